#pragma once

#include "game/foundation/prelude.h"

namespace game {

class AchievementsMenu;
class PopupDailyReward;
class PopupGunGradeInfo;
class PopupGunGradesList;
class PopupGunsToSelectList;
class PopupItemInfo;
class PopupItemsList;
class PopupReview;
class PopupReward;
class PopupSelectWeaponSlot;
class PopupSettings;
class PopupTutorial;
class PopupWeaponInfo;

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
    void ListenForEquipment();

    Ref<PopupSettings> _popupSettings;
    Ref<PopupReward> _popupReward;
    Ref<PopupReview> _popupReview;
    Ref<PopupSelectWeaponSlot> _popupSelectWeaponSlot;
    Ref<PopupGunsToSelectList> _popupGunsToSelectList;
    Ref<PopupItemsList> _popupItemsList;
    Ref<PopupWeaponInfo> _popupWeaponInfo;
    Ref<PopupGunGradesList> _popupGunGradesList;
    Ref<PopupGunGradeInfo> _popupGunGradeInfo;
    Ref<PopupItemInfo> _popupItemInfo;
    Ref<PopupDailyReward> _popupDailyReward;
    Ref<PopupTutorial> _popupTutorial;
    Ref<AchievementsMenu> _achievementsMenu;
    std::vector<Ref<SceneObject>> _allPopups;
};

} // namespace game
