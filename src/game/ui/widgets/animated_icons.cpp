/*
 * Sends copies of an icon flying from a point on the screen to a counter, and counts its number
 * up. `StartAnimation` launches pooled copies one after another; each heads for the icon, makes it
 * pulse on arrival and goes back to the pool. The counters with a text wait in `Fly` for the first
 * arrival before they count. The menu's animators only launch copies, in answer to events.
 */
#include "game/ui/widgets/animated_icons.h"

#include "engine/ui/canvas.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/foundation/tween_extensions.h"

namespace game {

REGISTER_CLASS(UIAnimatedIcon);
REGISTER_CLASS(CoinAnimatedIcon);
REGISTER_CLASS(HcAnimatedIcon);
REGISTER_CLASS(AnimatedByCodeIcon);
REGISTER_CLASS(MainMenuCoinsAnimator);
REGISTER_CLASS(MainMenuKeysAnimation);

namespace {

constexpr float LaunchScale = 0.1f;
constexpr float CloudScale = 0.4f;
constexpr float PulseScale = 1.2f;

// `end` is the total with `count` already in it: 30 added to reach 130 counts from 100 to 130. The
// amount must therefore be credited before this is called.
void CountUp(Ref<Label> text, int count, int end, float duration) {
    TweenExtensions::DoCounter(text, end - count, end, duration);
}

} // namespace

void UIAnimatedIcon::Bind(Fields& fields) {
    FIELDS(fields, Icon, _copyTemplate, _coinCloudRadius);
}

void UIAnimatedIcon::StartAnimation(Vector3 point, float moveTime, float duration, int count) {
    // At least one copy flies even for a count of 0, which also keeps `Launch` from dividing by
    // zero. Large amounts stop at `MaxCount` copies.
    StartRoutine(Launch(point, moveTime, duration, Clamp(count, 1, MaxCount)));
}

Routine UIAnimatedIcon::Launch(Vector3 point, float moveTime, float duration, int count) {
    for (int i = 0; i < count; ++i) {
        // A single copy gets a factor of 0 and rises on the spot, while several scatter into a
        // cloud.
        MoveFromPoint(point, moveTime, count == 1 ? 0 : 1);
        // Spreads the launches over the duration: 5 copies in 1 second leave 0.2 s apart.
        co_await Seconds(duration / static_cast<float>(count));
    }
}

// Returns when the first copy is due at the icon, not the last. The launching runs as a routine of
// its own meanwhile.
Routine UIAnimatedIcon::Fly(Vector3 point, int count) {
    StartAnimation(point, MoveTime, AnimTime, count);
    co_await Seconds(MoveTime);
}

void UIAnimatedIcon::MoveFromPoint(Vector3 point, float time, float factor) {
    const Ref<Pooled> copy = TakeCopy(point);
    SceneObject& object = copy->Object();
    // The parent's scale turns the radius into world units: 100 at a scale of 0.01 gives a cloud 1
    // unit wide from its centre.
    const float radius = _coinCloudRadius * object.Parent()->WorldScale().x * factor;
    const Vector3 inCloud = point + Vector3(Random::Cosmetic().InsideUnitCircle() * radius, 0);

    object.SetLocalScale(Vector3(LaunchScale));
    // Half the time goes on spreading into the cloud and half on flying to the icon. `Join` makes
    // each change of size run alongside its move. The icon's position is read now, so a copy does
    // not follow an icon that moves later.
    Tweens::Sequence(copy)
        .Append(Tweens::Move(object, inCloud, time / 2).SetEase(Ease::OutBack))
        .Join(Tweens::Scale(object, CloudScale, time / 2).SetEase(Ease::OutBack))
        .Append(Tweens::Move(object, Icon->Position(), time / 2).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(object, 1, time / 2).SetEase(Ease::OutBack))
        .OnComplete(Arrival(copy, nullptr));
}

void UIAnimatedIcon::MoveFromPointOne(Vector3 point, float time, Action<> callback) {
    const Ref<Pooled> copy = TakeCopy(point);
    Tweens::Move(copy->Object(), Icon->Position(), time).OnComplete(Arrival(copy, std::move(callback)));
}

Ref<Pooled> UIAnimatedIcon::TakeCopy(Vector3 point) const {
    SceneObject& canvas = Icon->Object().GetComponentInParent<Canvas>()->Object();
    const Ref<Pooled> copy = Pool::Get(_copyTemplate, point, std::nullopt, canvas);
    // A pooled copy may still have the size and picture of an earlier flight, so scale, sprite and
    // dimensions are set each time it is taken.
    copy->Object().SetLocalScale(Vector::One);
    const Ref<Image> image = copy->GetComponent<Image>();
    image->SetSprite(Icon->GetSprite());
    image->GetElement().SetSize(Icon->GetElement().Size());
    return copy;
}

Action<> UIAnimatedIcon::Arrival(Ref<Pooled> copy, Action<> callback) {
    // The copy owns this, so that it leaves the screen even if the counter has gone.
    return {copy, [counter = Ref(this), copy, callback = std::move(callback)] {
                if (counter)
                    counter->ScaleIcon();
                callback();
                copy->ReturnToPool();
            }};
}

void UIAnimatedIcon::ScaleIcon() {
    SceneObject& icon = Icon->Object();
    // Copies land in quick succession, so the pulse in progress is dropped and a new one begins
    // from the current size. It ends at a fixed 1, so the icon does not grow from one landing to
    // the next.
    Tweens::Kill(icon);
    Tweens::Sequence(Icon)
        .SetId(icon)
        .Append(Tweens::Scale(icon, PulseScale, ScaleAnimationTime / 2).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(icon, 1, ScaleAnimationTime / 2));
}

void CoinAnimatedIcon::Bind(Fields& fields) {
    UIAnimatedIcon::Bind(fields);
    FIELDS(fields, _goldText);
}

void CoinAnimatedIcon::OnEnable() {
    // Without a data manager there is no run to read, and the label shows 0.
    _goldText->SetText(std::to_string(DataManager::Instance() ? RunData().Gold() : 0));
    // Gold taken this way is counted at once, with no copies in flight.
    Listen(Bus<EventTakeGold>(), [this](const EventTakeGold& event) { AnimateCounter(event.Count, AnimTime); });
}

void CoinAnimatedIcon::Animate(Vector3 point, int count) {
    StartRoutine(CreateAnimation(point, count));
}

Routine CoinAnimatedIcon::CreateAnimation(Vector3 point, int count) {
    co_await Fly(point, count);
    AnimateCounter(count, AnimTime);
}

void CoinAnimatedIcon::AnimateCounter(int count, float animationTime) {
    // The total is read when the count starts, after the flight, so gold credited in the meantime
    // is part of the final number.
    CountUp(_goldText, count, RunData().Gold(), animationTime);
    SoundManager::PlaySound(SoundType::Coin);
}

void HcAnimatedIcon::Bind(Fields& fields) {
    UIAnimatedIcon::Bind(fields);
    FIELDS(fields, _goldText);
}

Routine HcAnimatedIcon::CreateAnimation(Vector3 point, int count) {
    co_await Fly(point, count);
    AnimateCounter(count, AnimTime);
}

void HcAnimatedIcon::AnimateCounter(int count, float animationTime) {
    CountUp(_goldText, count, RunData().HC(), animationTime);
    SoundManager::PlaySound(SoundType::Coin);
}

void AnimatedByCodeIcon::Bind(Fields& fields) {
    UIAnimatedIcon::Bind(fields);
    FIELDS(fields, _text);
}

void AnimatedByCodeIcon::Animate(Vector3 point, int count, int endCount) {
    StartRoutine(CreateAnimation(point, count, endCount));
}

// The final number comes from the caller and is fixed at launch, unlike the counters above, which
// read the run's total on arrival.
Routine AnimatedByCodeIcon::CreateAnimation(Vector3 point, int count, int endCount) {
    co_await Fly(point, count);
    AnimateCounter(count, AnimTime, endCount);
}

void AnimatedByCodeIcon::AnimateCounter(int count, float animationTime, int currentCount) {
    CountUp(_text, count, currentCount, animationTime);
}

void MainMenuCoinsAnimator::Bind(Fields& fields) {
    UIAnimatedIcon::Bind(fields);
    FIELDS(fields, _currencyId);
}

void MainMenuCoinsAnimator::OnEnable() {
    Listen(Bus<EventShowCoinAnimation>(), [this](const EventShowCoinAnimation& event) {
        // The event is heard by every animator, so each one answers only for its own currency. A
        // purchase in `ShopView` raises it with the amount bought.
        if (event.CurrencyId == _currencyId)
            StartAnimation(event.From, MoveTime, AnimTime, Clamped(event.Count));
    });
}

void MainMenuKeysAnimation::OnEnable() {
    Listen(Bus<EventShowKeyAnimation>(), [this](const EventShowKeyAnimation& event) {
        StartAnimation(event.From, MoveTime, AnimTime, Clamped(event.Count));
    });
}

} // namespace game
