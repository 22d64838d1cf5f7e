#pragma once

#include "game/foundation/prelude.h"

namespace game {

class AchievementsMenu;
class PopupDailyReward;
class PopupReview;
class PopupReward;
class PopupSettings;
class PopupTutorial;

/// The menu's popup layer. Its children are the popups, which it fills and shows when a bus event asks for one. There
/// is no stack: any number may be open, lying in the order of the children, and each closes itself.
class PopupsManager final : public Component {
public:
    void Bind(Fields& fields) override;

    /// No popup's close action runs.
    void HideAll();

private:
    void OnWake() override;
    void OnEnable() override;

    Ref<PopupSettings> _popupSettings;
    Ref<PopupReward> _popupReward;
    Ref<PopupReview> _popupReview;
    Ref<PopupDailyReward> _popupDailyReward;
    Ref<PopupTutorial> _popupTutorial;
    Ref<AchievementsMenu> _achievementsMenu;
    std::vector<Ref<SceneObject>> _allPopups;
};

} // namespace game
