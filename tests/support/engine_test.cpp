#include "support/engine_test.h"

#include "engine/content/installation.h"
#include "engine/content/node.h"
#include "engine/core/calendar.h"

#include <fstream>
#include <regex>

namespace engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quelmark-test-XXXXXX";
    _path = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const fs::path& file, std::string_view bytes) const {
    fs::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
}

namespace {

/// The content path in an error of the form "... (loading PATH, named at PLACE)", which is how a failed load is logged.
std::optional<std::string> FailedToLoad(std::string_view line) {
    static const std::regex loading(R"(\(loading ([^,]+), named at [^)]*\)$)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(line.begin(), line.end(), match, loading))
        return std::nullopt;
    return match[1].str();
}

/// Whether the folder holds a file of that content path, with any extension.
bool IsWrittenIn(const fs::path& folder, std::string_view path) {
    const fs::path file = folder / path;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored))
        if (entry.path().filename().string().starts_with(file.filename().string() + "."))
            return true;
    return false;
}

} // namespace

EngineTest::EngineTest()
    : _listener([this](LogLevel level, std::string_view line) {
          _logged.append(line).append("\n");
          if (level != LogLevel::Error || IsLeftToTheLoadingCheck(line))
              return;
          _errors.append(line).append("\n");
          // What a test writes for itself may be broken on purpose.
          if (const std::optional<std::string> path = FailedToLoad(line);
              path && _brokenContent.empty() && !IsWrittenIn(_content.Path(), *path))
              _brokenContent = line;
      }) {
    // The game warns of much that is routine in a test, such as services left unset; errors fail the test, and show.
    Log::SetShownLevel(LogLevel::Error);
    RestartEngine();
}

EngineTest::~EngineTest() {
    StopEngine();
    EXPECT_EQ(_errors, "") << "Errors were logged";
}

bool EngineTest::IsLeftToTheLoadingCheck(std::string_view line) const {
    return std::ranges::any_of(_leftToTheLoadingCheck, [line](const std::string& path) {
        return line.find("(loading " + path + ",") != std::string_view::npos ||
               line.starts_with(path + " could not be loaded");
    });
}

void EngineTest::RestartEngine(uint64_t seed) {
    std::vector<fs::path> folders = InstalledContentFolders();
    folders.insert(folders.begin(), _content.Path());
    _engine.emplace(std::move(folders), seed);
    Calendar::Simulate(*ParseDate("20270104120000"));
}

SceneObject& EngineTest::Spawn(std::string_view yaml) {
    const std::string path = fmt::format("spawned{}", ++_spawned);
    WriteContent(path + ".yaml", yaml);
    return *Template<>(path).Instantiate();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StopIfContentIsBroken();
        _engine->Step();
    }
    StopIfContentIsBroken();
}

void EngineTest::StopIfContentIsBroken() const {
    if (!_brokenContent.empty())
        throw ContentError("The content does not load, so the test stops: " + _brokenContent);
}

void EngineTest::Run(float seconds) {
    Step(RoundToInt(seconds * 60));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds * 60); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

} // namespace engine
