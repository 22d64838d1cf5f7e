/*
 * One-shot steps that act on a single unit: its immunities, casts, animator, health, return to the
 * pool, and what follows its death. Each does its work in one Execute and returns true, so none
 * holds up a sequence. Dropping pick-ups is the one that leaves work behind: it schedules a
 * delayed callback for each drop, which creates the object and tosses it to a spot chosen in
 * advance.
 */
#include "game/behaviour/commands/unit_commands.h"

#include "engine/animation/animator.h"
#include "game/data/data_manager.h"
#include "game/data/settings/game_social_data.h"
#include "game/foundation/events/combat_events.h"
#include "game/foundation/pool.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/pickups/pick_up.h"
#include "game/level/enemies/caster.h"
#include "game/level/enemy_generator.h"
#include "game/services/social/social_data_manager.h"

namespace game {
namespace {

constexpr float InnerRingRadius = 0.1f;
constexpr float RingSpacing = 0.4f;
constexpr float RingsAhead = 0.5f; // Of the enemy.
constexpr float DropInterval = 0.05f;
constexpr float DropHeight = 0.5f;
constexpr float DropRise = 1;
constexpr float DropTime = 0.3f;
constexpr int AchievementDone = 100;

/// The rings hold 1, 3, 5 and so on.
Vector3 PlaceInRings(int index, float startAngle) {
    // Ring r starts at index r * r: index 0 is ring 0, 1 to 3 are ring 1, and 4 to 8 are ring 2.
    const float ring = std::floor(std::sqrt(static_cast<float>(index)));
    // A ring's 2r + 1 places share the circle evenly. In ring 2 they are 72 degrees apart, and
    // indices 4 to 8 stand at 0, 72, 144, 216 and 288 from the start angle.
    const float angle = (startAngle + 360 / (2 * ring + 1) * (static_cast<float>(index) - 2 * ring)) * RadiansPerDegree;
    // The radii are 0.1, 0.5, 0.9 and so on, so even a single drop lies slightly off the centre.
    return Vector3(std::cos(angle), 0, std::sin(angle)) * (RingSpacing * ring + InnerRingRadius);
}

} // namespace

bool AddImmunity::Execute() {
    _zombie->AddImmunity(_type);
    return true;
}

bool RemoveImmunity::Execute() {
    _zombie->RemoveImmunity(_type);
    return true;
}

bool SetImmunityCommand::Execute() {
    for (const std::type_index type : _type)
        _isOn ? _enemy->AddImmunity(type) : _enemy->RemoveImmunity(type);
    return true;
}

bool CastToZombie::Execute() {
    _zombie->Caster().Cast(_castCommand);
    return true;
}

bool SetTrigger::Execute() {
    _animator->SetTrigger(_triggerHash);
    return true;
}

bool MakeDamage::Execute() {
    _healthBar->MakeDamage(_damage, DamageType::Default);
    return true;
}

bool SetBoolean::Execute() {
    _animator->SetBool(_triggerHash, _value);
    return true;
}

bool MakeDead::Execute() {
    // The damage equals the hit points left at this moment, so they must be read here and not when
    // the step is built.
    _healthBar->MakeDamage(_healthBar->Hp());
    return true;
}

bool ReturnToPool::Execute() {
    _pooled->ReturnToPool();
    return true;
}

bool ZombieDeathEventsCall::Execute() {
    RunData().EnemyKilled(1);
    Broadcast(EventEnemyDeath{.Position = _zombie->Transform()->Position(), .EnemyTypeId = _zombie->EnemyTypeId()});
    CheckAchievements();
    return true;
}

void ZombieDeathEventsCall::CheckAchievements() const {
    const AchievementId achievement = Data().StaticData().GameSocialData().EnemyAchievementId(_zombie->EnemyTypeId());
    // Default stands for an enemy without an achievement.
    if (achievement != AchievementId::Default)
        Data().SocialDataManager().SetAchievementProgress(achievement, AchievementDone);
}

bool CreatePickUp::Execute() {
    const std::vector<PickUpId>& pickUps = _zombie->PickUps();
    // Leaving here also keeps the division by the number of drops below from a zero.
    if (pickUps.empty())
        return true;

    const Ref<SceneObject> enemy = _zombie->Transform();
    // The forward vector is flattened, so that the centre stays at the enemy's height even if the
    // enemy is tilted.
    const Vector3 center = enemy->Position() + WithY(enemy->Forward(), 0) * RingsAhead;
    const float startAngle = Random::Range(0.0f, 360 / static_cast<float>(pickUps.size()));
    for (int i = 0; i < std::ssize(pickUps); ++i) {
        // Captures copies and not the command, which may be gone when the callback runs. The
        // landing spot is fixed now, while the starting point is read from the enemy at the moment
        // of the drop.
        auto drop = [enemy, id = pickUps[i], spot = center + PlaceInRings(i, startAngle)] {
            Create(id, enemy->Position() + Vector::Up * DropHeight, spot);
        };
        // The first drop comes after 0.05 seconds, the third after 0.15.
        Tweens::Delayed(static_cast<float>(i + 1) * DropInterval, {enemy, drop});
    }
    return true;
}

void CreatePickUp::Create(PickUpId id, Vector3 from, Vector3 spot) {
    // No pick-up may come back, and then there is nothing to toss.
    if (const Ref<PickUp> pickUp = EnemyGenerator::Instance()->CreatePickUp(id, from))
        TossPickUp(pickUp->Object(), spot, spot.y + DropRise, DropTime);
}

void TossPickUp(Ref<SceneObject> pickUp, Vector3 spot, float peak, float time) {
    Tweens::MoveX(pickUp, spot.x, time);
    Tweens::MoveZ(pickUp, spot.z, time);
    // The height runs beside the two horizontal tweens: half the time up, slowing towards the
    // peak, and half down, gathering speed. A toss of 0.3 seconds turns at 0.15.
    Tweens::Sequence(pickUp)
        .Append(Tweens::MoveY(pickUp, peak, time / 2).SetEase(Ease::OutCirc))
        .Append(Tweens::MoveY(pickUp, spot.y, time / 2).SetEase(Ease::InCirc))
        .SetId(pickUp);
}

} // namespace game
