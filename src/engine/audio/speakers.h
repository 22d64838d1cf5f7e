#pragma once

#include <vector>

namespace engine {

/// Where the audio channels are heard. Until one of the two is opened the game is silent; they close with the engine.
class Speakers {
public:
    static constexpr int LoopbackRate = 44100; ///< Hertz.

    /// The system's sound device. Where there is none, a line is logged and the game goes on silently.
    static void Open();

    /// No device: the mix moves on only as `Listen` asks for it.
    static void OpenLoopback();
    /// The next `seconds` of the loopback mix, left and right in turn; 1 is full scale.
    static std::vector<float> Listen(float seconds);

private:
    friend class Engine;
    static void Advance();
    static void SetPaused(bool isPaused);
};

} // namespace engine
