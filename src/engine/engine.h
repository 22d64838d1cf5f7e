#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

/// The engine's lifetime and its frame loop. One exists at a time; when it ends, so does every `Global`.
/// It draws nothing and opens no device until it is asked to.
class Engine {
public:
    static constexpr double SimulatedFrame = 1.0 / 60; ///< Seconds; the frame length of tests and tools.

    Engine(std::vector<std::filesystem::path> contentFolders, uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Gives the quit notice, then destroys every object.
    ~Engine();

    /// Runs one frame of `realDelta` seconds. `draw`, if given, is called at the point where the frame is ready to
    /// be seen; the game goes the same way with or without it.
    void Step(double realDelta = SimulatedFrame, const std::function<void()>& draw = nullptr);

    /// Tells the game that it has gone to the background, or come back.
    void SetPaused(bool isPaused);

private:
    void StepPhysics();
    void EndFrame();

    bool _isPaused = false;
};

} // namespace engine
