#pragma once

#include "platform/haptics.h"

#include <memory>

namespace platform {

/// Haptics as the rumble of the first game pad that has any. With none, or without a player, nothing is felt.
class RumbleHaptics final : public Haptics {
public:
    explicit RumbleHaptics(bool hasPlayer);
    ~RumbleHaptics() override;

    void Vibrate() override;

private:
    struct Pad;

    void Pulse(Haptic haptic) override;

    std::unique_ptr<Pad> _pad;
};

} // namespace platform
