#include "support/engine_test.h"

#include "engine/content/installation.h"
#include "engine/core/calendar.h"

#include <fstream>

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

EngineTest::EngineTest()
    : _listener([this](LogLevel level, std::string_view line) {
          _logged.append(line).append("\n");
          if (level == LogLevel::Error)
              _errors.append(line).append("\n");
      }) {
    Log::SetShownLevel(LogLevel::Warning);
    RestartEngine();
}

EngineTest::~EngineTest() {
    StopEngine();
    EXPECT_EQ(_errors, "") << "Errors were logged";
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
    for (int i = 0; i < frames; ++i)
        _engine->Step();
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
