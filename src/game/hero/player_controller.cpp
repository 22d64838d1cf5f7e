/*
 * Ties the parts of a hero together and keeps two registries: the leading hero, and the heroes in
 * the level by id. Initialize enters a hero in the second and sets whom it follows. While the hero
 * lives, each frame runs its command executor. At the start and at each skill grade, the run's
 * values go out to movement, health and magnet, and the spell commands are replaced. Once the
 * player's death event has come, SetControl can no longer give control back.
 */
#include "game/hero/player_controller.h"

#include "engine/animation/animator.h"
#include "game/behaviour/hero_commands/hero_strikes.h"
#include "game/data/data_manager.h"
#include "game/foundation/components/animation_events.h"
#include "game/foundation/events/events.h"
#include "game/hero/control/glory_kill_direction_checker.h"
#include "game/hero/control/player_movement.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/looks/animator_hooks.h"
#include "game/hero/looks/fiver_visual_controller.h"
#include "game/hero/looks/rig_controller.h"
#include "game/hero/pickups/pick_uper.h"

namespace game {
namespace {

constexpr float StartFreezeTime = 2;     ///< Seconds of game time.
constexpr float LevelUpFallDistance = 3; ///< Metres.
constexpr float LevelUpFallRange = 5;
constexpr int FatalityCount = 8;
constexpr float FatalitySpacing = 0.1f; ///< Between the values of "Random" that choose them.

const AnimatorId CastHash{"Cast"};
const AnimatorId FatalityHash{"Fatality"};
const AnimatorId FinisherHash{"Finisher"}; ///< Without it "Fatality" plays a kick.
const AnimatorId RandomHash{"Random"};

Global<Ref<PlayerController>> instance;
Global<OrderedMap<HeroId, Ref<PlayerController>>> players;

} // namespace

REGISTER_CLASS(PlayerController);

Ref<PlayerController> PlayerController::Instance() {
    return *instance;
}

void PlayerController::SetInstance(Ref<PlayerController> leader) {
    *instance = leader;
}

const OrderedMap<HeroId, Ref<PlayerController>>& PlayerController::Players() {
    return *players;
}

// Reads the active hero's value, whichever controller asks, and turns it into metres: 350 gives
// 3.5.
float PlayerController::RunLength(PlayerParameterId parameter) {
    constexpr float MetresPerUnit = 0.01f;
    return static_cast<float>(Data().InLevelManager().GetHeroValue(Data().HeroDataManager().ActiveHero(), parameter)) *
           MetresPerUnit;
}

void PlayerController::Bind(Fields& fields) {
    FIELDS(fields, _fiverController, _animator, _animationEvents, _rigController, _healthController, _shooter,
           _playerMovement, _pickUper, _animatorChecker, _gloryKillDirectionChecker);
}

void PlayerController::Initialize(game::HeroId heroId) {
    // A second controller under the same id would displace the first in the registry, so it is
    // refused before anything has changed.
    if (players->Contains(heroId))
        throw std::logic_error(fmt::format("{} is in the level already", heroId));
    (*players)[heroId] = this;
    _heroId = heroId;

    const std::vector<game::HeroId> heroes = ActiveHeroes();
    const auto place = std::ranges::find(heroes, heroId);
    // The first active hero leads and each later one follows the one before it: of A, B and C, B
    // follows A and C follows B. A hero missing from the list counts as no follower.
    const bool isFollower = place != heroes.begin() && place != heroes.end();
    _gloryKillDirectionChecker->SetEnabled(!isFollower);
    // The hero ahead must be in the registry by now, so heroes have to be initialized in the order
    // of the active list.
    _playerMovement->Initialize(isFollower ? &players->At(*std::prev(place))->Object() : nullptr);
    _animatorChecker->Initialize(heroId);
    // The shooter receives a function and not a value, so it can ask at any moment whether the
    // hero is standing still.
    _shooter->Initialize(heroId, [movement = _playerMovement] { return movement->IsStaying(); });
}

std::vector<game::HeroId> PlayerController::ActiveHeroes() const {
    return Data().HeroDataManager().ActiveHeroes();
}

bool PlayerController::IsDead() const {
    return _healthController->HealthBar()->IsDead();
}

float PlayerController::NormalizedSpeed() const {
    return _playerMovement->NormalizedSpeed();
}

void PlayerController::SetNormalizedSpeed(float factor) {
    _playerMovement->SetNormalizedSpeed(factor);
}

float PlayerController::RateBonus() const {
    return _shooter->RateBonus();
}

void PlayerController::SetRateBonus(float factor) {
    _shooter->SetRateBonus(factor);
}

void PlayerController::AddCommand(LineCommand command, bool isOnlyOne) {
    _executor.AddCommand(std::move(command), isOnlyOne);
}

void PlayerController::RemoveCommand(const std::shared_ptr<ILineCommand>& command) {
    _executor.RemoveCommand(command);
}

void PlayerController::SetDamage(int damage) {
    if (!IsDead())
        _healthController->SetDamage(damage);
}

int PlayerController::DamageToGetByMap(int damage) const {
    if (Data().LevelsDataManager().BalanceForLevel().Wave(RunData().Wave()).WaveTypeId == WaveTypeId::Bonus)
        return damage;
    // Each map beyond the first adds the same share of the base damage. With a constant of 0.1,
    // damage 20 and 3 maps, the result is 20 + 0.1 * 40 = 24. Bonus waves have returned the plain
    // damage above.
    const int furtherMaps = static_cast<int>(Data().SaveData().Maps.size()) - 1;
    return damage + RoundToInt(StaticData::EachNextMapMoreDamageAddConst() * static_cast<float>(damage * furtherMaps));
}

Vector3 PlayerController::NextPosition(float seconds) const {
    return _playerMovement->NextPosition(seconds);
}

void PlayerController::Cast() {
    _animator->SetTrigger(CastHash);
}

void PlayerController::PlayFatality() {
    // A draw of 3 sets "Random" to 0.3. The value and the finisher trigger are set before
    // "Fatality", so the choice is in place when that trigger fires.
    _animator->SetFloat(RandomHash, static_cast<float>(Random::Range(0, FatalityCount)) * FatalitySpacing);
    _animator->SetTrigger(FinisherHash);
    _animator->SetTrigger(FatalityHash);
}

// Enabling is refused after the final death, so a late caller such as the end of the opening
// freeze cannot revive movement or shooting.
void PlayerController::SetControl(bool hasControl) {
    _playerMovement->SetEnabled(hasControl && !_isFinallyDead);
    _shooter->SetEnabled(hasControl && !_isFinallyDead);
}

void PlayerController::OnWake() {
    // The latest hero to wake takes the lead until SetInstance names another.
    SetInstance(this);
}

void PlayerController::OnEnable() {
    Listen(Bus<EventSkillGrade>(), &PlayerController::OnSkillGrade);
    Listen(Bus<EventPlayerDeath>(), [this] { _isFinallyDead = true; });
}

void PlayerController::OnStart() {
    StartRoutine(FreezeAtStart());
}

void PlayerController::OnFrame() {
    // Commands stay queued while the hero is dead and resume if it lives again; disabling is what
    // clears them.
    if (!IsDead())
        _executor.Execute();
}

void PlayerController::OnDisable() {
    _executor.Clear();
    // Removes the entry only if it is this controller's own, since another one may be registered
    // under the same id.
    if (players->ValueOr(_heroId) == this)
        players->Remove(_heroId);
}

Routine PlayerController::FreezeAtStart() {
    // Applies the run's values at once, without waiting for the first skill event.
    OnSkillGrade();
    SetControl(false);
    // RigController counts this request, so it must be matched by the EnableRig after the wait.
    _rigController->DisableRig();
    co_await Seconds(StartFreezeTime);
    _rigController->EnableRig();
    SetControl(true);
}

void PlayerController::OnSkillGrade() {
    _playerMovement->SetSpeed(RunLength(PlayerParameterId::Speed));
    _healthController->OnLevelUp();
    _pickUper->OnLevelUp();

    const InLevelManager& run = Data().InLevelManager();
    // Stores the new spells and hands the previous ones to ClearCommands, so the old set is
    // dropped before the new one is added.
    _executor.ClearCommands(std::exchange(_spellCommands, run.SpellCommands(_heroId)));
    // Joins the stored list so that the next grade clears it along with the spells.
    _spellCommands.push_back(std::make_shared<PlayerCastFallOnLevelUp>(LevelUpFallDistance, LevelUpFallRange));
    for (const CommandsExecutor::Command& command : _spellCommands)
        AddCommand(command);
    for (const std::type_index type : run.GetImmunity())
        _executor.AddImmunityType(type);
}

} // namespace game
