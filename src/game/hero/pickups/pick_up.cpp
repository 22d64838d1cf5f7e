/*
 * Carries a drop from the ground to the hero. After its delay a drop either flies at once or joins
 * the shared list that the magnet sweeps. Both flights begin with TakeOff, which hangs the drop on
 * the player point, and end in Arrive, which applies the effect, broadcasts the event and returns
 * the drop to the pool. Disabling clears the routines, tweens, list entry and flight flag, so that
 * a pooled drop can be used again.
 */
#include "game/hero/pickups/pick_up.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/combat_events.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/feedback.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/camera/fallow_player.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

constexpr float AtFeetDistance = 1; ///< Metres. So near the hero it needs no magnet.
constexpr float ArrivalHeight = 0.8f;
constexpr float HopPeak = 1.5f;      ///< Times the height of arrival.
constexpr float HopRiseTime = 0.15f; ///< Seconds.
constexpr float ClosingTime = 0.3f;

Global<std::vector<Ref<PickUp>>> pickUps;

// Callers need a leading hero to exist, since the instance is dereferenced untested.
HealthBar& HeroHealth() {
    return *PlayerController::Instance()->HealthController()->HealthBar();
}

} // namespace

REGISTER_CLASS(PickUp);
REGISTER_CLASS(PickUpCoin);
REGISTER_CLASS(PickUpBox);
REGISTER_CLASS(PickUpExp);
REGISTER_CLASS(PickUpHealth);
REGISTER_CLASS(PickUpKey);

std::vector<Ref<PickUp>>& PickUp::PickUps() {
    return *pickUps;
}

void PickUp::Bind(Fields& fields) {
    FIELDS(fields, TypeId, Count, IsFastPickUp, _delay);
}

void PickUp::OnPickUp() {
    Feedback::Pulse(Haptic::LightImpact);
}

void PickUp::OnPickUpByPlayer() {
    if (!TakeOff())
        return;
    // The parent is the player point that TakeOff has just set. With that point at height 0, the
    // drop rises to 1.5 * 0.8 = 1.2 in 0.15 seconds and sinks to 0.8 in the remaining 0.25.
    const float height = Object().Parent()->Position().y + ArrivalHeight;
    // Sideways the drop moves in its parent's space, so it keeps up with a running hero. It is
    // centred after 0.3 seconds, before the hop's 0.4 are over.
    Tweens::LocalMoveX(Object(), 0, ClosingTime).SetEase(Ease::Linear);
    Tweens::LocalMoveZ(Object(), 0, ClosingTime).SetEase(Ease::Linear);
    // Takes the object as its id because OnDisable kills tweens by the object.
    Tweens::Sequence(this)
        .SetId(Object())
        .Append(Tweens::MoveY(Object(), HopPeak * height, HopRiseTime).SetEase(Ease::OutCirc))
        .Append(Tweens::MoveY(Object(), height, PickUpMoveTime - HopRiseTime).SetEase(Ease::InCirc))
        .OnComplete({this, &PickUp::Arrive});
}

void PickUp::PickUpFast(float time) {
    // The hero is tested first because TakeOff already changes the drop's state and parent.
    if (PlayerController::Instance() && TakeOff())
        Tweens::LocalMove(Object(), Vector::Up * ArrivalHeight, time)
            .SetDelay(FallTime)
            .OnComplete({this, &PickUp::Arrive});
}

void PickUp::OnEnable() {
    StartRoutine(Appear());
}

void PickUp::OnDisable() {
    StopAllRoutines();
    // A flight left running would call Arrive on a drop that is already back in the pool.
    Tweens::Kill(Object());
    RemoveFirst(PickUps(), this);
    _isFlying = false;
}

Routine PickUp::Appear() {
    co_await Seconds(_delay);
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (IsFastPickUp || (hero && TransformExtensions::InRange(Object(), hero->Position(), AtFeetDistance)))
        PickUpFast(FastPickUpMoveTime);
    else
        PickUps().emplace_back(this);
}

bool PickUp::TakeOff() {
    if (_isFlying || !IsRunning())
        return false;
    _isFlying = true;
    // Ends a delay that is still running, which would otherwise list the drop in mid-flight.
    StopAllRoutines();
    RemoveFirst(PickUps(), this);
    Object().SetParent(FallowPlayer::Instance()->PlayerPoint());
    return true;
}

void PickUp::Arrive() {
    OnPickUp();
    // Sent before the return to the pool, so listeners get the object while it is still out.
    Broadcast(EventPickUp{.TypeId = TypeId, .PickedObject = Object()});
    ReturnToPool();
}

void PickUpCoin::OnPickUp() {
    PickUp::OnPickUp();
    RunData().AddGold(Count);
    SoundManager::PlaySound(SoundType::Coin);
}

void PickUpExp::OnPickUp() {
    PickUp::OnPickUp();
    RunData().AddXp(Count);
    SoundManager::PlaySound(SoundType::ExpPickUp);
}

bool PickUpHealth::IsCanPickUp() const {
    return HeroHealth().Hp() < HeroHealth().MaxHp();
}

void PickUpHealth::OnPickUp() {
    PickUp::OnPickUp();
    HeroHealth().AddHealth(Count);
}

void PickUpKey::OnPickUp() {
    PickUp::OnPickUp();
    SoundManager::PlaySound(SoundType::Coin);
}

} // namespace game
