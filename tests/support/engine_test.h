#pragma once

#include "engine/core/enum_names.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

#include <gmock/gmock.h>

namespace engine {

/// A number that no member of any enumeration can take, since only members from -1 to 254 have names: a test that needs
/// an id without settings uses it, so that no member added later can give it settings.
constexpr int NoMember = 300;
static_assert(NoMember >= detail::LowestEnumValue + detail::EnumValueCount);

template <ScopedEnum E>
constexpr E NoMemberOf() {
    return static_cast<E>(NoMember);
}

/// A folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way too.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

/// A running engine with the real content, and in front of that a folder for the test's own.
/// The test fails on any logged error that it has not taken. Once a file of the real content has failed to load, the
/// next step throws, so that the test stops with that error instead of running on into what was never made.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine, if one runs, and starts a fresh one.
    void RestartEngine(uint64_t seed = 1);
    void StopEngine() { _engine.reset(); }
    Engine& TheEngine() { return *_engine; }

    /// Adds a content file, named with its extension.
    void WriteContent(std::string_view file, std::string_view text) const { _content.Write(file, text); }
    /// Instantiates a template written here.
    SceneObject& Spawn(std::string_view yaml);

    void Step(int frames = 1);
    /// Seconds of the real clock.
    void Run(float seconds);
    /// Steps until the condition holds. False if it does not within that many seconds of the real clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Failures to load that real content file neither fail nor stop the test, which does not need it: the loading
    /// check reports them once.
    void LeaveToTheLoadingCheck(std::string path) { _leftToTheLoadingCheck.push_back(std::move(path)); }

    /// The errors logged since the last call, one to a line. They no longer fail the test.
    std::string TakeErrors() { return std::exchange(_errors, {}); }
    /// Every line logged so far, of any level.
    const std::string& Logged() const { return _logged; }

private:
    bool IsLeftToTheLoadingCheck(std::string_view line) const;
    /// Throws if the real content has failed to load.
    void StopIfContentIsBroken() const;

    TemporaryFolder _content;
    std::string _brokenContent; ///< The first error of the real content that failed to load.
    std::vector<std::string> _leftToTheLoadingCheck;
    std::string _errors;
    std::string _logged;
    LogListener _listener;
    std::optional<Engine> _engine;
    int _spawned = 0;
};

} // namespace engine
