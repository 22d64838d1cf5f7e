/*
 * Connects a hero's animator with the rest of the game. `AnimatorChecker` swaps the animator's
 * controller when its hero changes guns, and `GroundStepsMaker` turns the step events relayed by
 * `PlayerAnimatorEvents` into effects on the ground.
 */
#include "game/hero/looks/animator_hooks.h"

#include "engine/animation/animator.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/events/combat_events.h"
#include "game/hero/effects/effects_manager.h"

namespace game {

REGISTER_CLASS(PlayerAnimatorEvents);
REGISTER_CLASS(AnimatorChecker);
REGISTER_CLASS(MainMenuHeroInitializer);
REGISTER_CLASS(GroundStepsMaker);

void PlayerAnimatorEvents::Bind(Fields& fields) {
    METHOD(fields, FireBullet);
    METHOD(fields, GunChanged);
    METHOD(fields, OnStep);
}

void AnimatorChecker::Bind(Fields& fields) {
    FIELDS(fields, _animator);
}

void AnimatorChecker::Initialize(HeroId heroId) {
    // Stored even when there is no gun to show, since the listener in `OnEnable` compares later
    // gun changes with it.
    _heroId = heroId;
    if (DataManager::Instance() && !Data().GunDataManager().Guns(heroId).empty())
        OnGunUpdate(Data().GunDataManager().Guns(heroId).front());
}

void AnimatorChecker::OnGunUpdate(GunId gunId) {
    // A gun without visual settings leaves the present controller in place.
    if (const VisualGunSettings* gun = Visuals().Gun(gunId))
        _animator->SetController(gun->AnimatorOverrideController);
}

void AnimatorChecker::OnEnable() {
    Listen(Bus<EventGunChanged>(), [this](const EventGunChanged& event) {
        // The bus carries the gun changes of every hero, so those of others are passed over.
        if (event.HeroId == _heroId)
            OnGunUpdate(event.GunId);
    });
}

void MainMenuHeroInitializer::Bind(Fields& fields) {
    FIELDS(fields, _animatorChecker);
}

void GroundStepsMaker::Bind(Fields& fields) {
    FIELDS(fields, _effectTypeId, _playerAnimatorEvents, _rightDistance);
}

void GroundStepsMaker::OnEnable() {
    Listen(_playerAnimatorEvents->EventStep, &GroundStepsMaker::OnStep);
}

void GroundStepsMaker::OnStep(int side) {
    // `side` sets the direction: 1 puts the effect 0.1 to the right of the middle, -1 as far to
    // the left.
    EffectsManager::Instance()->Create(_effectTypeId,
                                       Position() + Object().Right() * _rightDistance * static_cast<float>(side));
}

} // namespace game
