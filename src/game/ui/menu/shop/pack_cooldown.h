#pragma once

#include "engine/core/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/ids/ids.h"
#include "game/foundation/prelude.h"

namespace game {

class AdsRewardButton;

/// The wait between two takings of a free or advertisement pack: it switches the tile's button off, and counts down.
/// It is a member of its tile, which calls one of the `Watch` methods whenever it is enabled.
class PackCooldown {
public:
    static constexpr std::string_view WithHours = "hh:mm:ss";
    static constexpr std::string_view MinutesOnly = "mm:ss"; ///< For a wait of less than an hour.

    PackCooldown(Component& tile, TimerId timer, std::string_view format)
        : _tile(tile), _timer(timer), _format(format) {}

    /// `text` says that the pack is free, or how long it is until then.
    void WatchFree(Ref<Button> button, Ref<Label> text);
    /// The countdown in `text` takes the place of `icon`. The button's tap is refused, as by `ConfirmOver`, before
    /// anything is paid for it.
    void WatchAds(Ref<AdsRewardButton> button, Ref<Label> text, Ref<SceneObject> icon);
    /// Whether the wait is over at this moment. If it is not, as when the clock has been set back since the button was
    /// switched on, the tap is refused and the wait shown again.
    bool ConfirmOver();
    /// Stores the end of a new wait.
    void Start(int minutes);
    /// Starts a new wait if the last is over, as `ConfirmOver` finds.
    bool Restart(int minutes);

private:
    void Watch(Ref<Label> text, std::function<void(bool)> showOffer);
    void EnableButton(bool isOn);
    Routine TimeToUnlock(TimeSpan span);

    Component& _tile;
    TimerId _timer;
    std::string_view _format;
    Ref<Label> _text;
    std::function<void(bool)> _showOffer;
    RoutineHandle _countdown;
};

} // namespace game
