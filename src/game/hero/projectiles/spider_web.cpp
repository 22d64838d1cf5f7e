/*
 * Grows a web, checks at intervals whether the leading hero is in range, and adds or removes one
 * slowing command as that changes. When its time is up it lifts the slow, shrinks and returns to
 * the pool.
 */
#include "game/hero/projectiles/spider_web.h"

#include "game/behaviour/hero_commands/hero_conditions.h"
#include "game/foundation/extensions.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

constexpr float FoldedScale = 0.1f;

} // namespace

REGISTER_CLASS(SpiderWeb);

void SpiderWeb::Bind(Fields& fields) {
    FIELDS(fields, _interval, _animationTime, _range, _speed, _duration);
}

void SpiderWeb::OnEnable() {
    Object().SetLocalScale(Vector::One * FoldedScale);
    Tweens::Scale(Object(), 1, _animationTime).SetEase(Ease::OutBack);
    StartRoutine(Live());
}

Routine SpiderWeb::Live() {
    const float end = Time::Real() + _duration;
    // Made once, so that the command removed is the very one that was added.
    const LineCommand slow = ChangePlayerSpeed(_speed, _duration);
    bool wasInside = false;
    while (Time::Real() < end) {
        // There may be no leading hero for a while, so the hero is fetched anew on each round,
        // after this wait.
        co_await Until([] { return static_cast<bool>(PlayerController::Instance()); });
        const Ref<PlayerController> hero = PlayerController::Instance();
        const bool isInside = TransformExtensions::InRange(hero->Object(), Position(), _range);
        // Only a change counts: out, in, in, out gives one add and one remove.
        if (isInside && !wasInside)
            hero->AddCommand(slow, true);
        if (!isInside && wasInside)
            hero->RemoveCommand(slow);
        wasInside = isInside;
        co_await Seconds(_interval);
    }

    // A hero still inside at the end was never seen leaving, so the loop has not lifted the slow.
    if (wasInside && PlayerController::Instance())
        PlayerController::Instance()->RemoveCommand(slow);
    Tweens::Scale(Object(), FoldedScale, _animationTime).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                               ReturnToPool();
                                                                                           }});
}

} // namespace game
