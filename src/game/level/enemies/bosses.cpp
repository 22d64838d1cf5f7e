/*
 * Builds each boss as a stack of states made of command lines, which SetUp hands to the state
 * machine. Cooldowns, and some speeds and counts, are functions of the boss's health rather than
 * fixed numbers, so a fight grows fiercer as it goes on. The orb boss also works outside its
 * states: its volley schedules balls, which do their harm through a command that they carry to the
 * ground.
 */
#include "game/level/enemies/bosses.h"

#include "game/behaviour/behaviour.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/time_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/player_controller.h"
#include "game/hero/projectiles/rocket.h"
#include "game/hero/projectiles/spider_web.h"
#include "game/hero/projectiles/zombie_stone.h"

namespace game {

REGISTER_CLASS(SpiderBoss);
REGISTER_CLASS(Venom);
REGISTER_CLASS(OrbBoss);
REGISTER_CLASS(ScreenHandBoss);

namespace {

constexpr float WebLeadTime = 1;

constexpr float BallInterval = 0.5f;
constexpr float BallHeight = 10;
constexpr float BallDrift = 5; ///< How far it travels over the ground, going up and again coming down.
constexpr float BallSplashRange = 2;
constexpr float AboveGround = 0.1f;

constexpr float LaserLineIndent = 2;
constexpr float LaserLineInterval = 0.08f;
constexpr int LaserLineLength = 14;

} // namespace

void Boss::SetUp(const std::vector<LineState>& states) {
    AddImmunities<HitState, StunState, FallDown, FallNoImmunity>();
    StateMachine.AddStates(states);
    StateMachine.AddState(DeathState());
}

Delegates::GetFloat Boss::ByHealth(float atFullHealth, float nearDeath) const {
    // Holds the health bar and reads it at every call, so the value follows the fight. With 5 and
    // 1, full health gives 5, half gives 3 and none gives 1.
    return [=, health = _healthBar] { return Lerp(nearDeath, atFullHealth, health->HpPercent()); };
}

void SpiderBoss::Bind(Fields& fields) {
    Boss::Bind(fields);
    FIELDS(fields, _castDistance, _castMinCoolDown, _castMaxCoolDown, _firePoint, _stone, _web, _secondAttackDistance,
           _secondAttackDamageDistance, _secondAttackDamageAngle, _secondAttackMinCD, _secondAttackMaxCD,
           _fastRunDistance, _fastRunSpeed, _fastRunMinCD, _fastRunMaxCD);
}

void SpiderBoss::Initialize() {
    const LineState spit = Attack(
        CastHash, _castDistance, ByHealth(_castMaxCoolDown, _castMinCoolDown),
        ExecuteInLine(HitFrame(), ThrowStone(Object(), _firePoint, _stone, {this, &SpiderBoss::SpinWeb}, WebLeadTime),
                      AnimationEnd()));
    const LineState dash =
        FastMoveToPlayerCastState(this, _fastRunDistance, _fastRunSpeed, ByHealth(_fastRunMaxCD, _fastRunMinCD));
    const LineState stab = Attack(
        Cast2Hash, _secondAttackDistance, ByHealth(_secondAttackMaxCD, _secondAttackMinCD),
        ExecuteInLine(HitFrame(), HitHeroAhead(_secondAttackDamageDistance, _secondAttackDamageAngle), AnimationEnd()));
    // Later states rank higher, so the stab comes before the melee blow, and chasing or standing
    // is what remains when no attack applies.
    SetUp({Stay(), Chase(), spit, dash, MeleeAttackState(), stab});
}

void SpiderBoss::SpinWeb(Vector3 point) const {
    // Placed under the boss's parent, not the boss, so the web does not move along with it.
    Pool::Get(_web, point, Object().Forward(), Object().Parent());
}

void Venom::Bind(Fields& fields) {
    Boss::Bind(fields);
    FIELDS(fields, _secondAttackRotationSpeed, _secondAttackDistance, _secondAttackDamageRange,
           _secondAttackDamageAngle, _minCD, _maxCD, _firePoint, _jumpAttackDistance, _jumpAttackDamageRange,
           _damageToEnemies, _jumpDuration);
}

void Venom::Initialize() {
    const Delegates::GetFloat coolDown = ByHealth(_maxCD, _minCD);
    // Both attacks begin with this same wind-up, so a change to its turning speed alters the
    // strike and the leap alike.
    const LineCommand windUp = Turning(HitFrame(), _secondAttackRotationSpeed);
    // The flash follows the wind-up, but the damage waits for the end event, which leaves the hero
    // a moment to step aside.
    const LineState strike = Attack(
        CastHash, _secondAttackDistance, coolDown,
        ExecuteInLine(windUp, CreateForwardEffect(EffectTypeId::TVShineRed, _firePoint, _firePoint, _firePoint),
                      EndEvent(), HitHeroAhead(_secondAttackDamageRange, _secondAttackDamageAngle), AnimationEnd()));
    const LineState leap = Attack(Cast2Hash, _jumpAttackDistance, coolDown,
                                  Smash({windUp, JumpToPlayerPosition(this, _jumpDuration)}, PositionOf(Object()),
                                        _jumpAttackDamageRange, _damageToEnemies));
    SetUp({Stay(), Chase(), MeleeAttackState(), strike, leap});
}

void OrbBoss::Bind(Fields& fields) {
    Boss::Bind(fields);
    FIELDS(fields, _poisonDamage, _minBallsCount, _maxBallsCount, _poisonDuration, _slow, _castDistance,
           _castMinCoolDown, _castMaxCoolDown, _firePoint, _dropTime);
}

void OrbBoss::Initialize() {
    const LineState volley =
        Attack(CastHash, _castDistance, ByHealth(_castMaxCoolDown, _castMinCoolDown),
               ExecuteInLine(HitFrame(), CallAction({this, &OrbBoss::FireVolley}), AnimationEnd()));
    SetUp({Stay(), Chase(), MeleeAttackState(), volley});
}

void OrbBoss::FireVolley() {
    const Ref<Rocket> orb = Pool::Get(Visuals().Rocket(RocketTypeId::Poison), _firePoint->Position());
    // This orb does no damage of its own; the harm comes from the balls scheduled below.
    orb->SetDamageCommand(nullptr);
    orb->Set(Position() + Object().Forward() * BallDrift + Vector::Up * BallHeight, _dropTime);

    // With 4 and 12, half health gives 8 balls and a quarter gives 10.
    const int count = RoundToInt(ByHealth(static_cast<float>(_minBallsCount), static_cast<float>(_maxBallsCount))());
    // The first ball waits for the orb to finish its rise. With a drop time of 0.5, the calls come
    // at 0.5, 1, 1.5 seconds and so on, and each ball lands 0.5 seconds after its call.
    for (int i = 0; i < count; ++i)
        TimeManager::DelayedCall(static_cast<float>(i) * BallInterval + _dropTime, {this, &OrbBoss::CreateFireBall});
}

void OrbBoss::CreateFireBall() {
    const Vector3 target = PlayerController::Instance()->NextPosition(_dropTime) + Vector::Up * AboveGround;
    // The aim leads the hero by the ball's own flight time. With the boss facing +z, a target of
    // (0, 0.1, 20) gives a start of (0, 10.1, 15), so the ball slants down along the boss's
    // facing.
    const Vector3 start = target + Vector::Up * BallHeight - Object().Forward() * BallDrift;
    const Ref<Rocket> ball = Pool::Get(Visuals().Rocket(RocketTypeId::Poison), start);
    // Carries the spot fixed at launch, so the blast, the pool and the danger mark share one place
    // even if the hero has moved.
    ball->SetDamageCommand(LineCommand(CallAction({this, &OrbBoss::OnBallLanded}, target)));
    ball->Set(target, _dropTime);
    EffectsManager::Instance()->Create(EffectTypeId::DangerZone, target);
}

void OrbBoss::OnBallLanded(Vector3 point) const {
    EffectsManager::Instance()->Create(EffectTypeId::PoisonExplosion, point);
    EffectsManager::Instance()->Create(EffectTypeId::ToxicPool, point);
    const Ref<PlayerController> hero = PlayerController::Instance();
    // Judged on landing, so a hero who has left the marked spot by then escapes, and there may be
    // no hero at all.
    if (hero && Distance(hero->Position(), point) <= BallSplashRange) {
        hero->AddCommand(LineCommand(PlayerPoison(_poisonDamage, _poisonDuration)));
        hero->AddCommand(LineCommand(ChangePlayerSpeed(_slow, _poisonDuration)));
    }
}

void ScreenHandBoss::Bind(Fields& fields) {
    Boss::Bind(fields);
    FIELDS(fields, _rotationSpeed, _castDistance, _distAttackDistance, _damageDelay, _minCoolDown, _maxCoolDown,
           _minSpeed, _maxSpeed, _firePoint, _onAttackComponents);
}

void ScreenHandBoss::Initialize() {
    // Takes the place of the usual chase. Here the lower number comes first, so the speed climbs
    // from 2 to 6 as health falls.
    const LineState lurch = TVHandMoveState(this, _animationEvents, _attackRange, ByHealth(_minSpeed, _maxSpeed));
    const LineState farLaser = Laser(Cast2Hash, _distAttackDistance, nullptr, Wait(_damageDelay));
    const LineState nearLaser = Laser(
        CastHash, _castDistance, _firePoint,
        CreateForwardLine(EffectTypeId::LaserLine, Object(), LaserLineIndent, LaserLineInterval, 1, LaserLineLength));
    SetUp({Stay(_rotationSpeed), lurch, MeleeAttackState(), farLaser, nearLaser});
}

LineState ScreenHandBoss::Laser(AnimatorId flag, float range, Ref<SceneObject> effectParent, LineCommand lead) {
    // The cooldown shrinks from 20 seconds to 6, with 13 at half health. The order matters: the
    // preparing sound and the attack components come between the wind-up and the end event, and
    // the beam harms only after the lead has run.
    return Attack(flag, range, ByHealth(_maxCoolDown, _minCoolDown),
                  ExecuteInLine(Turning(HitFrame(), _rotationSpeed), PlaySoundCommand(SoundType::LaserPrepare),
                                OnAttackComponent::CommandFor(_onAttackComponents), EndEvent(),
                                PlaySoundCommand(SoundType::LaserFire),
                                CreateForwardEffect(EffectTypeId::LaserShoot, effectParent, _firePoint, _firePoint),
                                std::move(lead), Beam(), AnimationEnd()));
}

} // namespace game
