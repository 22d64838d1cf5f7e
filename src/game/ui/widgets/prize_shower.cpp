/*
 * Builds a tile for each prize, picks its template by the prize's type, and resizes the
 * surrounding panel after each addition. The list version of Show awaits the single one, which
 * calls AddPrize and then scrolls; AddPrize can also be called directly, without waiting or
 * scrolling. Refit records the panel's authored height the first time, and Hide restores it.
 */
#include "game/ui/widgets/prize_shower.h"

#include "game/data/settings/prizes.h"

namespace game {

REGISTER_CLASS(PrizeShower);

void PrizeShower::Bind(Fields& fields) {
    FIELDS(fields, _prizeContainer, _prizeGunViewTemplate, _prizeGradeViewTemplate, _prizeItemViewTemplate,
           _prizeRewardViewTemplate, _scrollRect, _fitted);
}

// Taken by value, so the routine shares ownership of the prizes across its waits, even if the
// caller drops its list.
Routine PrizeShower::Show(std::vector<std::shared_ptr<CountAble>> prizes, float time) {
    for (const std::shared_ptr<CountAble>& prize : prizes) {
        // The single Show tests for null too, but skipping here also saves the pause that follows
        // a tile.
        if (!prize)
            continue;
        co_await Show(prize, time);
        co_await Seconds(time);
    }
}

Routine PrizeShower::Show(std::shared_ptr<CountAble> prize, float time) {
    if (!prize)
        co_return;
    AddPrize(*prize);
    co_await NextFrame();
    if (_scrollRect)
        _scrollRect->ScrollTo(0, time);
}

template <class View, class Prize>
void PrizeShower::AddTile(const Template<View>& tile, const Prize& prize) {
    const Ref<View> view = tile.Instantiate(_prizeContainer);
    view->Set(prize);
    AnimatePrize(view->Object());
    Refit();
}

void PrizeShower::AddPrize(const CountAble& prize) {
    // A prize that matches none of the three casts goes to the general reward tile as a plain
    // CountAble.
    if (const auto* gun = dynamic_cast<const PriseGun*>(&prize))
        AddTile(_prizeGunViewTemplate, *gun);
    else if (const auto* grade = dynamic_cast<const PrizeGunGrade*>(&prize))
        AddTile(_prizeGradeViewTemplate, *grade);
    else if (const auto* item = dynamic_cast<const PrizeHeroItem*>(&prize))
        AddTile(_prizeItemViewTemplate, *item);
    else
        AddTile(_prizeRewardViewTemplate, prize);
}

void PrizeShower::AnimatePrize(SceneObject& tile) {
    constexpr float StartScale = 0.1f;
    tile.SetLocalScale(Vector3(StartScale));
    // Unscaled, so a tile still reaches full size while the game is paused.
    Tweens::Scale(tile, 1, AnimationTime).SetEase(Ease::OutBack).SetUnscaled();
}

void PrizeShower::Refit() {
    if (!_fitted)
        return;
    // Recorded before the first resize; read any later, it would be a height that is already
    // reduced.
    if (!_fullHeight)
        _fullHeight = _fitted->Size().y;
    // From the group that places the panel down, so that every rectangle measured is that of its present height.
    const Ref<SceneObject> group = _fitted->Object().Parent();
    (group ? Element::Of(*group) : *_fitted).LayOutNow();
    const Element& content = Element::Of(*_prizeContainer);
    // Room left below the rows, or below zero when they overflow. With a panel of 800, a list area
    // of 600 and rows of 200, 400 is unfilled and the panel shrinks to 400. If the area is then
    // 200 and the rows grow to 350, the value is -150 and the panel grows to 550. This relies on
    // the list area changing height along with the panel.
    const float unfilled = Element::Of(Object()).LocalRect().Size.y - content.LocalRect().Size.y;
    _fitted->SetSize({_fitted->Size().x, std::min(*_fullHeight, _fitted->Size().y - unfilled)});
}

void PrizeShower::Hide() {
    for (SceneObject* tile : _prizeContainer->Children())
        tile->Destroy();
    // Without a recorded height Refit has never resized the panel, so there is nothing to restore.
    if (_fitted && _fullHeight)
        _fitted->SetSize({_fitted->Size().x, *_fullHeight});
}

} // namespace game
