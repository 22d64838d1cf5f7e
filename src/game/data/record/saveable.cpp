#include "game/data/record/saveable.h"

#include "platform/preference_store.h"
#include "platform/services.h"

namespace game {
namespace {

platform::PreferenceStore& Store() {
    return *platform::Current().Preferences;
}

std::string PreviousKey(const std::string& key) {
    return key + ".Previous";
}

/// A record of an older build may lack fields, but one that holds none of them at all is somebody else's text, which
/// would start the player afresh and be saved over every good copy.
void RequireAField(Bound record, std::string_view text, const std::string& key) {
    const Node stored = ParseJson(text, key);
    const auto isField = [&](const Node& entry) { return record.FindField(entry.Key()).has_value(); };
    if (stored.IsMap() && std::ranges::none_of(stored.Entries(), isField))
        stored.Fail("it holds none of the record's fields");
}

/// Text from the store must be a record of this kind; other text, such as a cloud copy, is laid over it as it is.
bool Overwrite(Bound record, const std::string& key, std::string_view text, bool isStored = false) {
    try {
        if (isStored)
            RequireAField(record, text, key);
        record.ReadJson(text, key);
        return true;
    } catch (const ContentError& error) {
        Log::Warning("Cannot read the record {0}: {1}", key, error.what());
        return false;
    }
}

void Read(Bound record, const std::string& key) {
    if (!Store().HasKey(key))
        return;
    const std::string text = Store().GetString(key);
    if (Overwrite(record, key, text, true))
        return;

    Store().SetString(key + ".Unreadable", text);
    if (Store().HasKey(PreviousKey(key)))
        Overwrite(record, PreviousKey(key), Store().GetString(PreviousKey(key)), true);
    // Otherwise the next save would keep the broken text as the previous good one.
    Store().SetString(key, record.ToJson());
    Store().Flush();
}

void Write(Bound record, const std::string& key) {
    if (Store().HasKey(key))
        Store().SetString(PreviousKey(key), Store().GetString(key));
    Store().SetString(key, record.ToJson());
    Store().Flush();
}

void Erase(const std::string& key) {
    Store().DeleteKey(key);
    Store().DeleteKey(PreviousKey(key));
}

} // namespace

void SaveAbleObject::Load() {
    Read(*this, Name());
}

bool SaveAbleObject::Load(std::string_view text) {
    return Overwrite(*this, Name(), text);
}

void SaveAbleObject::Save() {
    Write(*this, Name());
}

void SaveAbleObject::Clear() {
    Erase(Name());
    Store().Flush();
}

void SaveableScriptableObject::Load() {
    if (!std::exchange(_isLoaded, true))
        Read(*this, Name());
}

bool SaveableScriptableObject::Load(std::string_view text, std::string_view source) {
    const bool isRead = Overwrite(*this, source.empty() ? Name() : std::string(source), text);
    _isLoaded = _isLoaded || isRead;
    return isRead;
}

std::string SaveableScriptableObject::SaveString() {
    return Bound(*this).ToJson();
}

void SaveableScriptableObject::Save() {
    Write(*this, Name());
}

void SaveableScriptableObject::Delete() {
    Erase(Name());
}

} // namespace game
