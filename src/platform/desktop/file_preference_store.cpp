#include "platform/desktop/file_preference_store.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace platform {

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// The values of a file of preferences; none if there is no such file. Throws `ContentError` if it cannot be read.
std::optional<Node> Parse(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return std::nullopt;
    Node values = ParseJson(ReadFile(file), file.string());
    if (!values.IsMap() || !std::ranges::all_of(values.Entries(), &Node::IsScalar))
        values.Fail("expected keys with single values");
    return values;
}

} // namespace

FilePreferenceStore::FilePreferenceStore(const fs::path& folder)
    : _lock(folder), _file(folder / "preferences.json"), _previousFile(folder / "preferences.previous.json") {
    // The file is judged by the copy before it, as what it holds is the game's to say. A copy that cannot be read
    // judges nothing: it is set aside only if it is needed.
    std::optional<Node> previous;
    try {
        previous = Parse(_previousFile);
    } catch (const ContentError&) {
    }
    const bool isPreviousKnown = previous && !previous->Entries().empty();
    if (Read(_file, isPreviousKnown ? &*previous : nullptr) || !Read(_previousFile, nullptr))
        _onDisk = ToJson(_values);
    Application::Settled().Add(this, &FilePreferenceStore::WriteIfDue);
}

FilePreferenceStore::~FilePreferenceStore() {
    Flush();
    WriteIfDue();
}

bool FilePreferenceStore::Read(const fs::path& file, const Node* goodCopy) {
    try {
        std::optional<Node> values = Parse(file);
        if (!values)
            return false;
        // One of no key that the good copy has is somebody else's, and would start the player afresh.
        const auto isKnown = [&](const Node& entry) { return goodCopy->Find(entry.Key()) != nullptr; };
        if (goodCopy && std::ranges::none_of(values->Entries(), isKnown))
            values->Fail(fmt::format("it holds none of the keys of {}", _previousFile.filename().string()));
        _values = std::move(*values);
        return true;
    } catch (const ContentError& error) {
        SetAside(file, error.what());
        return false;
    }
}

void FilePreferenceStore::SetAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) {
        _isBlocked = true;
        Log::Warning("Damaged preferences: {0}", reason);
        Log::Error("Progress will not be saved: cannot move {0} aside: {1}", file.string(), error.message());
    } else {
        Log::Warning("Damaged preferences: {0}; kept them as {1}", reason, aside.filename().string());
    }
}

void FilePreferenceStore::WriteIfDue() {
    if (!std::exchange(_isFlushDue, false) || _isBlocked)
        return;
    std::string text = ToJson(_values);
    if (text == _onDisk)
        return;
    try {
        KeepPreviousCopy();
        ReplaceFile(_file, text);
        _onDisk = std::move(text);
    } catch (const std::system_error& error) {
        Log::Error("Progress was not saved: {0}", error.what());
    }
}

// A second name for the present file costs no write. Failing to make one is no reason not to save.
void FilePreferenceStore::KeepPreviousCopy() const {
    const fs::path draft = fs::path(_previousFile) += ".new";
    std::error_code error;
    fs::remove(draft, error);
    fs::create_hard_link(_file, draft, error);
    if (error)
        fs::copy_file(_file, draft, error);
    if (!error)
        fs::rename(draft, _previousFile, error);
    // A draft is left where making the copy failed, and where both names were one file already (as after a save that
    // failed), since a rename between them does nothing.
    fs::remove(draft, error);
}

bool FilePreferenceStore::HasKey(std::string_view key) const {
    return _values.Find(key) != nullptr;
}

std::string FilePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Node* value = _values.Find(key);
    return value && value->IsQuoted() ? value->Text() : std::string(fallback);
}

std::optional<double> FilePreferenceStore::Number(std::string_view key) const {
    const Node* value = _values.Find(key);
    return value && !value->IsQuoted() ? ParseNumber(value->Text()) : std::nullopt;
}

int FilePreferenceStore::GetInt(std::string_view key, int fallback) const {
    const std::optional<double> number = Number(key);
    const bool isInt = number && *number == std::floor(*number) && *number >= std::numeric_limits<int>::min() &&
                       *number <= std::numeric_limits<int>::max();
    return isInt ? static_cast<int>(*number) : fallback;
}

float FilePreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const std::optional<double> number = Number(key);
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

void FilePreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values.Set(key, Node::Quoted(std::string(value)));
}
void FilePreferenceStore::SetInt(std::string_view key, int value) {
    _values.Set(key, WriteValue(value));
}
void FilePreferenceStore::SetFloat(std::string_view key, float value) {
    _values.Set(key, WriteValue(value));
}
void FilePreferenceStore::DeleteKey(std::string_view key) {
    _values.Remove(key);
}
void FilePreferenceStore::DeleteAll() {
    _values = Node(Node::Kind::Map);
}

} // namespace platform
