#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/record/save_records.h"
#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class Graphic;
class ScrollView;
} // namespace engine

namespace game {

class LevelsView;
class LevelUpButton;
class TextRewardAdsButton;

/// What the popups of a gun, an attachment and a hero item share: the level and what the next one costs, the offers
/// to make up a small shortfall, the preview of any level, and levelling up. It is filled before it is shown, and again
/// at every change of what it shows.
class InfoPopup : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    static constexpr Level LastLevel() { return Level::Level20; }
    void OnCloseTap() { Object().SetActive(false); }

protected:
    /// `lesson` is that of levelling up this kind of thing; no shortfall is made up before it.
    explicit InfoPopup(CheckId lesson) : _lesson(lesson) {}

    void OnEnable() override;
    void Disabled() override;

    /// Fills the shared parts, and previews the next level.
    void ShowRecord(std::shared_ptr<LevelUpAble> save, RarityId rarity, bool isOwned);
    bool IsLevelUpLessonDue() const;
    /// `onLevelledUp` follows if the level-up takes place, which it does only if it can still be paid for.
    void PointAtLevelUp(Action<> onLevelledUp = {});
    /// Whether the equip button is shown and interactable.
    bool IsEquipOffered() const;
    void OnEquipTap();

    Ref<Button> _closeButton;
    Ref<Button> _equipButton;

private:
    /// Fills the popup again with what it shows.
    virtual void OnDataUpdate() = 0;
    virtual void ShowPreview(Level level) = 0;
    virtual void Equip() = 0;
    virtual void AddParts(int count) = 0;
    /// Raises the level, paid for or not.
    virtual void LevelUp() = 0;
    virtual void OnLevelledUp() {}

    void ShowPrice();
    void FitDetails(bool isPriceShown);
    void OnLevelSelected(Level level);
    void OnLevelUpTap();
    void GradeDebug() { LevelUp(); }

    Ref<LevelsView> _levelsView;
    Ref<Label> _rarityText;
    Ref<Label> _levelText;
    Ref<Label> _partsText;
    Ref<Label> _goldText;
    Ref<TextRewardAdsButton> _scRewardAdsButton;
    Ref<TextRewardAdsButton> _partsRewardAdsButton;
    Ref<LevelUpButton> _levelUpButton;
    Ref<SceneObject> _indicatorsContainer;  ///< Shown together with the level-up button.
    std::vector<Ref<Graphic>> _rarityTints; ///< They take the rarity's colour, and keep their alpha.
    Ref<ScrollView> _details;               ///< Starts from its top at each opening.
    Ref<SceneObject> _celebration;          ///< Activated afresh at each level-up.

    CheckId _lesson;
    std::shared_ptr<LevelUpAble> _shown;
    bool _isOwned = false;
    std::optional<float> _detailsBottom; ///< As authored, above the price.
};

} // namespace game
