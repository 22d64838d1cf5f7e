#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/prelude.h"

namespace game {

class CountAble;
class PriseGun;
class PrizeGunGrade;
class PrizeHeroItem;

/// The tile of a currency amount, or of any prize that has no view of its own.
class PrizeRewardView final : public Component {
public:
    void Bind(Fields& fields) override;
    void Set(const CountAble& prize);

private:
    Ref<Image> _image;
    Ref<Label> _countText;
};

/// The tile of some parts of a piece of equipment. It is filled after the prize has been granted, and tells from the
/// player's record whether the piece is new.
class PrizePartsView : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void Show(Asset<Sprite> icon, Asset<Sprite> rarityBack, int count, bool isNew);

private:
    Ref<Image> _image;
    Ref<Image> _rarityBack;
    Ref<Label> _countText;
    Ref<SceneObject> _countContainer;
    Ref<Label> _levelText;
    Ref<SceneObject> _new;
};

class PrizeGunView final : public PrizePartsView {
public:
    void Set(const PriseGun& prize);
};

class PrizeGradeView final : public PrizePartsView {
public:
    void Set(const PrizeGunGrade& prize);
};

class PrizeItemView final : public PrizePartsView {
public:
    void Set(const PrizeHeroItem& prize);
};

} // namespace game
