/*
 * Turns each haptic into a strength for two motors and a duration, and plays it on a single pad.
 * The pad is chosen once, at construction; without one every call falls through silently.
 */
#include "platform/desktop/rumble_haptics.h"

#include <SDL.h>

namespace platform {
namespace {

struct Rumble {
    float Deep; ///< The strength of each of the two motors, from 0 to 1.
    float Fine;
    Uint32 Milliseconds;
};

constexpr Rumble PlainBuzz{0.6f, 0.6f, 400};

Rumble RumbleOf(Haptic haptic) {
    switch (haptic) {
    case Haptic::Selection: return {0, 0.3f, 25};
    case Haptic::Success: return {0.2f, 0.6f, 120};
    case Haptic::Warning: return {0.5f, 0.2f, 120};
    case Haptic::Failure: return {0.8f, 0.4f, 250};
    case Haptic::LightImpact: return {0.1f, 0.3f, 40};
    case Haptic::MediumImpact: return {0.4f, 0.4f, 60};
    case Haptic::HeavyImpact: return {1, 0.6f, 140};
    }
    // A value outside the enumeration gives zero strength for zero time.
    return {};
}

} // namespace

struct RumbleHaptics::Pad {
    Pad() {
        // The search ends at the first joystick that is kept. One without rumble is closed and the
        // pointer set back to null, which lets the loop go on and leaves null if none fits.
        for (int index = 0; !Joystick && index < SDL_NumJoysticks(); ++index) {
            Joystick = SDL_JoystickOpen(index);
            if (Joystick && !SDL_JoystickHasRumble(Joystick))
                SDL_JoystickClose(std::exchange(Joystick, nullptr));
        }
    }

    /// This closes the joystick too.
    ~Pad() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void Play(Rumble rumble) const {
        // Strengths are scaled to SDL's 16-bit range: 0.6 becomes 39321 and 1 becomes 65535. A new
        // rumble replaces one still running.
        if (Joystick)
            SDL_JoystickRumble(Joystick, static_cast<Uint16>(rumble.Deep * SDL_MAX_UINT16),
                               static_cast<Uint16>(rumble.Fine * SDL_MAX_UINT16), rumble.Milliseconds);
    }

    SDL_Joystick* Joystick = nullptr;
};

RumbleHaptics::RumbleHaptics(bool hasPlayer) {
    // A Pad exists only after the subsystem has started, so its destructor's quit always matches a
    // successful start.
    if (hasPlayer && SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0)
        _pad = std::make_unique<Pad>();
}

RumbleHaptics::~RumbleHaptics() = default;

void RumbleHaptics::Vibrate() {
    if (_pad)
        _pad->Play(PlainBuzz);
}

void RumbleHaptics::Pulse(Haptic haptic) {
    if (_pad)
        _pad->Play(RumbleOf(haptic));
}

} // namespace platform
