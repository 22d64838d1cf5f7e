#pragma once

#include "game/foundation/prelude.h"

namespace game {

class PopupDailyReward;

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

    Ref<PopupDailyReward> _popupDailyReward;
    std::vector<Ref<SceneObject>> _allPopups;
};

} // namespace game
