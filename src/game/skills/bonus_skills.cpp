/*
 * Carries out skills whose effect is set off directly inside Grade, after the base class has
 * recorded the grade. They reach the hero through PlayerController::Instance(), which is still
 * null while start skills are graded; only the healing allows for that, so the other two need a
 * hero in the level.
 */
#include "game/skills/bonus_skills.h"

#include "game/behaviour/hero_commands/hero_conditions.h"
#include "game/data/run/in_level_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"

namespace game {

void DevilContract::Grade() {
    Skill::Grade();
    GameLevelData& run = InLevelManager->GameLevelData();
    run.AddXp(run.XpToNextLevel(_levelsCount - 1));

    const Ref<PlayerController> hero = PlayerController::Instance();
    // The share is of the health left at this moment, rounded down: 0.5 of 75 costs 37.
    hero->SetDamage(FloorToInt(_percentOfLife * static_cast<float>(hero->HealthController()->HealthBar()->Hp())));
}

void HealSkill::Grade() {
    Skill::Grade();
    // As a start skill it comes before the hero, who begins at full health anyway.
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return;
    const Ref<HealthBar> health = hero->HealthController()->HealthBar();
    // Counts from full health, however little is missing: 0.3 of 75 adds 22.
    health->AddHealth(FloorToInt(_percent * static_cast<float>(health->MaxHp())));
    SoundManager::PlaySound(SoundType::Heal);
}

void FiverBonusSkill::Grade() {
    constexpr float BonusForSpeed = 1.3f;
    constexpr float BonusForRate = 2;
    Skill::Grade();
    PlayerController::Instance()->AddCommand(FiverPlayer(BonusForSpeed, BonusForRate, static_cast<float>(_duration)),
                                             true);
}

} // namespace game
