#pragma once

#include <span>
#include <vector>

namespace engine {

class AudioClip;

/// Where the audio channels are heard. Until one of the two is opened the game is silent; they close with the engine.
class Speakers {
public:
    static constexpr int LoopbackRate = 44100; ///< Hertz.

    /// The system's sound device. Where there is none, a line is logged and the game goes on silently.
    static void Open();

    /// Decodes the clips ahead of their first play, in the background, so that it need not wait for them. Nothing
    /// happens while the speakers are closed.
    static void Prepare(std::span<const AudioClip* const> clips);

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
