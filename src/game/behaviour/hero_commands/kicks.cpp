/*
 * Lets the hero kick enemies in slow motion: a finishing kick on a dead victim, whose head flies
 * into the crowd, or a melee kick on a standing target during a reload. Execute calls TryKick
 * while no kick is in progress; TryKick picks the enemy and direction and gives Start a callback
 * for the hit. Start plays the animation and queues the hit, the return of control and the end of
 * the rest. AnimateHit and EnablePlayer are a pair: what the first changes in control, animator
 * and time scale, the second must restore.
 */
#include "game/behaviour/hero_commands/kicks.h"

#include "engine/animation/animator.h"
#include "game/behaviour/behaviour.h"
#include "game/data/data_manager.h"
#include "game/foundation/extensions.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/time_manager.h"
#include "game/hero/effects/effects_manager.h"
#include "game/hero/enemy_parts/enemy_head.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/pickups/pick_up.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/skills/counter_skills.h"

namespace game {
namespace {

using namespace TransformExtensions;
using Direction = Kick::Direction;

const AnimatorId FatalityHash("Fatality");
const AnimatorId RandomHash("Random");
const AnimatorId InputMagnitudeHash("InputMagnitude");

constexpr int DirectionCount = 6;
constexpr float TurnTime = 0.1f;
constexpr float FollowThroughTime = 0.15f;
constexpr float RestTime = 0.5f;

constexpr float HeadRange = 5;
constexpr float CrowdRadius = 2.5f;
constexpr float HomingRange = 3;
constexpr float HeadArc = 2;
constexpr float LobbedHeadArc = 6;
constexpr float LobbedFlyTime = 1;
constexpr float HeadHeight = 2;
constexpr float HealthDropAhead = 0.5f;
constexpr float HealthDropRise = 1;
constexpr float FiverSpeed = 1.3f;
constexpr float FiverRate = 2;

constexpr float FootReach = 0.96f;
constexpr float FootHeight = 1.8f;
constexpr float UpwardKickHop = 5;

Direction AnyDirection() {
    return static_cast<Direction>(Random::Range(0, DirectionCount));
}

void PlayVaried(SoundType sound) {
    SoundManager::PlaySound(sound, 0, Random::Range(0.8f, 1.2f));
}

/// Where a head that is kicked along `forward` comes down.
Vector3 LandingOf(Direction direction, Vector3 hero, Vector3 forward) {
    // With the hero at the origin facing (0, 0, 1), left is (-1, 0, 0), so a left kick lands at
    // (-5, 0, 2.5), a right one at (5, 0, 2.5), an upward one at (0, 0, 2.5) and one ahead at (0,
    // 0, 5).
    const Vector3 left = Normalized(Cross(forward, Vector::Up));
    switch (direction) {
    case Direction::Right:
    case Direction::SecondRight: return hero + forward * CrowdRadius - left * HeadRange;
    case Direction::Left:
    case Direction::SecondLeft: return hero + forward * CrowdRadius + left * HeadRange;
    case Direction::Up: return hero + forward * CrowdRadius;
    case Direction::Ahead: break;
    }
    return hero + forward * HeadRange;
}

/// The kick whose landing has the most living enemies around it, if any has one.
std::optional<Direction> ThickestCrowd(Vector3 hero, Vector3 forward) {
    std::optional<Direction> best;
    size_t most = 0;
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Ahead}) {
        const size_t count = Enemy::LivingWithin(LandingOf(direction, hero, forward), CrowdRadius).size();
        // The strict comparison leaves the result empty when no landing has an enemy near it, and
        // lets the earlier direction win a tie.
        if (count > most) {
            best = direction;
            most = count;
        }
    }
    // The second variants share a landing point with the first, so they are not counted above;
    // half the time they replace the first for variety.
    if (best == Direction::Left && Random::Value() <= 0.5f)
        return Direction::SecondLeft;
    if (best == Direction::Right && Random::Value() <= 0.5f)
        return Direction::SecondRight;
    return best;
}

Ref<Enemy> NearestVictim(Vector3 point) {
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Enemy::Enemys())
        if (enemy->IsVictim() && enemy->IsDead() &&
            (!nearest || Distance2(enemy->Object(), point) < Distance2(nearest->Object(), point)))
            nearest = enemy;
    return nearest;
}

int FiverGradesCount() {
    return RunData().SkillGradeCount(SkillId::Fiver);
}

float FiverDuration() {
    return static_cast<float>(FiverSkill::Duration(FiverGradesCount()));
}

bool IsOnItsFeet(const Enemy& enemy) {
    // Leaves out the dead, the fallen and marked victims, so the melee kick does not compete with
    // the finishing one.
    return !enemy.IsDead() && !enemy.IsFallState() && !enemy.IsVictim();
}

} // namespace

// Never finishes by itself, so the hero can go on kicking for as long as the command stays in the
// runner.
bool Kick::Execute() {
    if (!_isCastInProgress)
        TryKick();
    return false;
}

void Kick::Start(const Enemy& enemy, Direction direction, std::function<void()> hit, std::function<void()> afterwards) {
    AnimateHit(enemy, direction);
    const Ref<PlayerController> hero = PlayerController::Instance();
    // Unscaled, because AnimateHit slows the game down and would stretch these waits with it.
    const Tween sequence = Tweens::Sequence(hero).SetId(_tweenId).SetUnscaled();
    sequence.AppendInterval(TO_HIT_ANIMATION_TIME).AppendCallback({enemy.Transform(), std::move(hit)});
    sequence.AppendInterval(FollowThroughTime).AppendCallback({hero, &Kick::EnablePlayer});
    if (afterwards)
        sequence.AppendCallback({hero, std::move(afterwards)});
    // Control is already back by now; this further half second only keeps the next kick from
    // starting.
    sequence.AppendInterval(RestTime).AppendCallback({this, [this] { _isCastInProgress = false; }});
    _isCastInProgress = true;
}

void Kick::AnimateHit(const Enemy& enemy, Direction direction) {
    TimeManager::SetTimeScale(TimeHold::SlowMotion, TimeScale, TimeScaleChangeTime, Ease::OutQuad);
    PlayerController& hero = *PlayerController::Instance();
    hero.SetControl(false);

    Animator& animator = *hero.Animator();
    // The animator leaves scaled time, so the kick plays at full speed while the world around it
    // is slow.
    animator.SetUnscaled(true);
    animator.SetFloat(InputMagnitudeHash, 0);
    // The direction selects the clip variant in tenths: the enumerator with the value 3 sets 0.3.
    // Reordering the enumerators would therefore change which clip goes with which landing.
    animator.SetFloat(RandomHash, static_cast<float>(direction) * 0.1f);
    animator.SetTrigger(FatalityHash);

    const Vector3 toEnemy = Normalized(enemy.Position() - hero.Position());
    Tweens::Rotate(hero.Object(), LookRotation(toEnemy), TurnTime);
    // Stops AnimationHitDistance short of the enemy on the hero's side, and arrives when the
    // sequence calls the hit.
    Tweens::Move(hero.Object(), enemy.Position() - toEnemy * AnimationHitDistance, TO_HIT_ANIMATION_TIME);
    PlayVaried(SoundType::MeleePunch);
}

void Kick::EnablePlayer() {
    PlayerController& hero = *PlayerController::Instance();
    hero.SetControl(true);
    hero.Animator()->SetUnscaled(false);
    TimeManager::StartTime(TimeHold::SlowMotion, TimeScaleChangeTime, nullptr, Ease::OutQuad);
}

void PlayerVictimCast::TryKick() {
    const Vector3 hero = PlayerController::Instance()->Position();
    const Ref<Enemy> victim = NearestVictim(hero);
    if (!victim || NotInRange(victim->Object(), hero, HitDistance) || victim->IsFallState())
        return;

    const Vector3 forward = Normalized(victim->Position() - hero);
    const std::optional<Direction> aimed = ThickestCrowd(hero, forward);
    const Direction direction = aimed ? *aimed : AnyDirection();
    Vector3 targetPosition = LandingOf(direction, hero, forward);
    // With no crowd to aim at, the direction is random and the landing is shifted by up to 1.25 on
    // x and z.
    if (!aimed) {
        targetPosition.x += Random::Range(-CrowdRadius / 2, CrowdRadius / 2);
        targetPosition.z += Random::Range(-CrowdRadius / 2, CrowdRadius / 2);
    }

    // Clears earlier kick tweens before Start queues new ones; in the reverse order the new kick
    // could be cancelled too.
    Tweens::Kill(KickTweenId());
    // Takes the mark off at once, so that NearestVictim does not offer the same body for another
    // kick.
    victim->SetVictim(false);
    Start(*victim, direction, [=, hp = _hp] { HitEnemy(*victim, direction, targetPosition, hp); }, &StartFiver);
    // Listeners hear of the glory kill as the kick begins, before the hit lands.
    Broadcast(EventGloryKill{});
}

void PlayerVictimCast::HitEnemy(const Enemy& victim, Direction direction, Vector3 targetPosition, int hp) {
    PlayVaried(SoundType::MeleeHit);
    // A living enemy close to the landing point draws the head onto itself; with none the point
    // stays as chosen.
    for (const Ref<Enemy>& enemy : Enemy::LivingWithin(targetPosition, HomingRange, 1))
        targetPosition = enemy->Position();

    const bool isLobbed = direction == Direction::Up;
    const float flyTime = isLobbed ? LobbedFlyTime : FlyTime;
    const Ref<EnemyHead> head = victim.Head();
    if (head) {
        head->ThrowToPoint(targetPosition, isLobbed ? LobbedHeadArc : HeadArc, flyTime);
        EffectsManager::Instance()->Create(EffectTypeId::LegHitEffect, head->Position());
    }

    HealthBar& health = *PlayerController::Instance()->HealthController()->HealthBar();
    // A hurt hero gets the health directly and no pickup appears. At full health it would be
    // wasted, so a health pickup is tossed out in front of the body instead, with the same flight
    // time as the head.
    if (health.Hp() < health.MaxHp())
        return health.AddHealth(hp);

    const Vector3 from = head ? head->Position() : victim.Position() + Vector::Up * HeadHeight;
    const Vector3 spot = victim.Position() + victim.Object().Forward() * HealthDropAhead;
    if (const Ref<PickUp> pickUp = EnemyGenerator::Instance()->CreatePickUp(PickUpId::Health, from))
        TossPickUp(pickUp->Object(), spot, from.y + HealthDropRise, flyTime);
}

void PlayerVictimCast::StartFiver() {
    // Runs after EnablePlayer in the sequence, so the fever begins once the hero has control
    // again. Without a grade of the skill there is none.
    if (FiverGradesCount() > 0)
        PlayerController::Instance()->AddCommand(FiverPlayer(FiverSpeed, FiverRate, FiverDuration()), true);
}

void MeleeHitCast::TryKick() {
    const PlayerController& hero = *PlayerController::Instance();
    const Ref<Enemy> target = hero.Shooter()->Target();
    if (!target || !hero.Shooter()->IsReloading() || !IsOnItsFeet(*target) ||
        NotInRange(hero.Object(), target->Position(), HitDistance))
        return;

    const Direction direction = AnyDirection();
    Tweens::Kill(KickTweenId());
    // The range is asked for when the hit lands and not when the kick starts, and the damage
    // function is passed on uncalled.
    Start(*target, direction, [=, damage = _damage, range = _range] { HitEnemy(*target, direction, range(), damage); });
}

void MeleeHitCast::HitEnemy(const Enemy& target, Direction direction, float distance, const Delegates::GetInt& damage) {
    PlayVaried(SoundType::MeleeHit);
    const SceneObject& hero = PlayerController::Instance()->Object();
    Vector3 origin = hero.Position();
    float hop = 1;
    if (direction == Direction::Right || direction == Direction::SecondRight) {
        // Puts the origin of the throw beside the target, on the side opposite to the kick: left
        // of it for a right kick, right of it for a left one. Other kicks keep the hero's own
        // position.
        origin = target.Position() - hero.Right() * AnimationHitDistance;
    } else if (direction == Direction::Left || direction == Direction::SecondLeft) {
        origin = target.Position() + hero.Right() * AnimationHitDistance;
    } else if (direction == Direction::Up) {
        // An upward kick trades distance for height: a range of 4 becomes 2, while the hop rises
        // from 1 to 5.
        distance /= 2;
        hop = UpwardKickHop;
    }

    const Vector3 hitPoint = hero.Position() + hero.Forward() * FootReach;
    EffectsManager::Instance()->Create(EffectTypeId::LegHitEffect, hitPoint + Vector::Up * FootHeight);
    for (const Ref<Enemy>& enemy : Enemy::Enemys()) {
        // The foot hits a circle centred 0.96 ahead of the hero with the same radius, so it
        // reaches from the hero to just under 1.92 ahead. The original target is tested like the
        // rest, and is passed over if it has died or fallen since the start.
        if (!IsOnItsFeet(*enemy) || Distance2(enemy->Object(), hitPoint) >= FootReach * FootReach)
            continue;
        enemy->SetUrgentState(FallNoImmunity(enemy, origin, distance, FlyTime, hop));
        // The damage waits for FlyTime, the same time that the throw is given, so the enemy is
        // hurt at the end of its flight.
        enemy->Caster().Cast(CastWithDelay(SetDamage(damage), FlyTime));
    }
}

void MeleeHitCast::HitOtherEnemies(const Enemy& enemy, float range, float flyTime, Vector3 hitPoint) {
    PushEnemiesBehind(enemy, enemy.Position(), hitPoint, range, flyTime);
}

} // namespace game
