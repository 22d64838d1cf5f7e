#pragma once

namespace platform {

enum class Haptic { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Feedback that the player feels.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// The player's vibration setting. While it is off, `Play` does nothing.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsEnabled() const { return _isEnabled; }

    void Play(Haptic haptic) {
        if (_isEnabled)
            Pulse(haptic);
    }

    /// One plain buzz, whatever the setting.
    virtual void Vibrate() = 0;

private:
    virtual void Pulse(Haptic haptic) = 0;

    bool _isEnabled = true;
};

} // namespace platform
