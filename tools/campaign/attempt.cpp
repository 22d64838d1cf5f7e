/*
 * Loads a fresh level, lets the bot play it and measures how the day went. Checks for an end
 * screen alternate with the bot's turns, and the run's counters are sampled in between. Kills
 * serve as the sign of life: if none comes for too long, the run ends in a failure that describes
 * the scene.
 */
#include "campaign/attempt.h"

#include "drive/bot/bot.h"
#include "drive/commands.h"
#include "game/data/data_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/level/level_cleaner.h"

namespace campaign {

using namespace game;

namespace {

// Seconds.
constexpr float LoadingPatience = 30;
constexpr float HangPatience = 120; ///< Without a kill.

void EnterLevel(drive::Driver& driver, MapId map) {
    // Held so that the wait below can tell the old hero from the new one. Otherwise a hero still
    // on its way out would pass for a started level.
    const Ref<PlayerController> oldHero = PlayerController::Instance();
    if (const Ref<LevelCleaner> cleaner = LevelCleaner::Instance())
        cleaner->Clean();
    Data().LevelsDataManager().StartMap(map);
    if (!driver.WaitUntil([&] { return !oldHero && PlayerController::Instance(); }, LoadingPatience))
        throw drive::Failure("the level did not start");
}

std::string DescribeHang() {
    const auto place = [](const Component& who) {
        return fmt::format("at {:.1f}, {:.1f}", who.Position().x, who.Position().z);
    };
    std::string text = fmt::format("wave {} hangs at time scale {}, with the hero {}", RunData().Wave() + 1,
                                   Time::Scale(), place(*PlayerController::Instance()));
    for (const Ref<Enemy>& enemy : Enemy::Enemys())
        text += fmt::format("; {} {}, {} hp", enemy->EnemyTypeId(), place(*enemy), enemy->HealthBar()->Hp());
    return text;
}

bool IsShown(std::string_view screen) {
    return !drive::FindActive(screen).empty();
}

} // namespace

Attempt PlayDay(drive::Driver& driver, MapId map, bool walks) {
    EnterLevel(driver, map);
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    const Ref<HealthBar> health = PlayerController::Instance()->HealthController()->HealthBar();
    const float start = Time::Real();
    float lastKill = start;
    Attempt attempt;
    // Sets `IsWon` as it looks, so the call that ends the loop also settles the result. A health
    // bar that no longer exists is a reason to look too.
    const auto isOver = [&] {
        // Looking for a screen is slow, so only when one is due.
        if (health && !health->IsDead() && generator->CurrentWave() < generator->WavesCount())
            return false;
        attempt.IsWon = IsShown("WinMenu");
        return attempt.IsWon || IsShown("LoseMenu") || IsShown("SurvivalMenu");
    };
    for (drive::Bot bot(driver, walks); !isOver(); bot.TakeTurn()) {
        // Must come before the count is overwritten below, or a new kill would go unnoticed and
        // the patience would run from the start.
        if (attempt.Kills != RunData().TotalKills())
            lastKill = Time::Real();
        attempt.Kills = RunData().TotalKills();
        if (Time::Real() - lastKill > HangPatience)
            throw drive::Failure(DescribeHang());
        // The upper bound is the lowest share so far, which makes this a running minimum: 0.8
        // followed by 0.9 stays 0.8.
        if (health && generator->Wave().WaveTypeId != WaveTypeId::Bonus)
            attempt.LowestHealth = Clamp(health->HpPercent(), 0, attempt.LowestHealth);
    }
    attempt.Seconds = Time::Real() - start;
    attempt.Wave = RunData().Wave();
    attempt.Level = RunData().Level();
    attempt.Coins = RunData().Gold();
    return attempt;
}

} // namespace campaign
