#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/record/save_records.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

/// Asks for a level-up if the parts and coins are there, and otherwise tells the player what is missing. It spends
/// nothing itself and does not know of the top level, at which its popup hides it.
class LevelUpButton final : public QuitMonoChecker {
public:
    static constexpr std::string_view NotEnoughPartsKey = "Menu.Hint.NotEnoughParts";
    static constexpr std::string_view NotEnoughGoldKey = "Menu.Hint.NotEnoughGold";

    void Bind(Fields& fields) override;

    void Set(std::shared_ptr<LevelUpAble> save);
    void UpdateView();
    void OnButtonClick();

    int GradeCost() const;
    int PartsToLevelUp() const;
    bool IsEnoughGold() const;
    bool IsEnoughParts() const { return _save->Parts >= PartsToLevelUp(); }

    Event<> EventTap;
    Event<> NotEnoughtParts;
    Event<> NotEnoughtGold; ///< Only when the parts suffice.

private:
    void OnEnable() override;
    void Disabled() override { _button->Clicked.Clear(); }
    void Refuse();

    Ref<Button> _button;
    Ref<SceneObject> _arrow;
    std::shared_ptr<LevelUpAble> _save;
    float _slipEndTime = 0; ///< Unscaled. Until then a tap is taken for the second half of a double tap.
};

/// A counter button of the same family: it shows how many attachments there are to look at, and only when there are.
class GradeButton final : public Component {
public:
    void Bind(Fields& fields) override;

    void SetGradesCount(int count);

    Event<> EventGradeTap;

private:
    void OnEnable() override;

    Ref<Button> _button;
    Ref<Label> _gradesCountText;
};

} // namespace game
