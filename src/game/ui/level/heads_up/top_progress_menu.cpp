/*
 * Keeps the level's bars, counters and banner in step with the events on the bus, and runs the
 * countdown of a normal wave. WaveStarted chooses which displays are on, stores the wave's type
 * and size for the later updates, and starts RunTimer where it is needed. RunTimer reports the
 * remaining seconds to the enemy generator and finally stops it. The end of the wave, the hero's
 * death or disabling the component ends that routine early. All messages go through ShowWaveInfo,
 * which lets the newest one replace the one on screen.
 */
#include "game/ui/level/heads_up/top_progress_menu.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemies/enemy.h"
#include "game/level/enemy_generator.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/widgets/animated_icons.h"

namespace game {

REGISTER_CLASS(TopProgressMenu);

void TopProgressMenu::Bind(Fields& fields) {
    FIELDS(fields, _hpProgress, _expProgress, _bossHpProgress, _finalWaveProgress, _timer, _enemiesLeft, _levelTextIcon,
           _coinAnimatedIcon, _finishThem, _finishThemText, _finishThemImage, _finishThemSprites);
}

void TopProgressMenu::OnEnable() {
    Listen(Bus<EventShowInGameText>(), &TopProgressMenu::ShowText);
    Listen(Bus<EventWaveStarted>(), &TopProgressMenu::WaveStarted);
    Listen(Bus<EventWaveEnded>(), &TopProgressMenu::WaveEnded);
    Listen(Bus<EventBossDamage>(), &TopProgressMenu::BossDamage);
    Listen(Bus<EventTakeExp>(), &TopProgressMenu::PlayerXpTake);
    Listen(Bus<EventEnemyDeath>(), &TopProgressMenu::EnemyDeath);
    Listen(Bus<EventLevelUp>(), &TopProgressMenu::EventLevelUpPlayer);
    Listen(Bus<EventPlayerDeath>(), &TopProgressMenu::OnPlayerDeath);
    Listen(Bus<EventPlayerDamage>(), &TopProgressMenu::OnPlayerDamage);
    Listen(Bus<EventRevive>(), &TopProgressMenu::OnRevive);
}

void TopProgressMenu::ShowText(const EventShowInGameText& event) {
    ShowWaveInfo(event.Text);
}

void TopProgressMenu::BossDamage(const EventBossDamage& event) {
    _bossHpProgress->Animate(event.Hp, event.PrevHp, event.MaxHp);
}

void TopProgressMenu::PlayerXpTake(const EventTakeExp& event) {
    // Only what was gained within the present run level.
    const int start = event.prevMaxExp;
    // With a level that runs from 100 to 200 experience, a step from 120 to 150 animates the bar
    // from 20 to 50 out of 100.
    _expProgress->Animate(event.exp - start, event.prevExp - start, event.maxExp - start);
}

void TopProgressMenu::EventLevelUpPlayer(const EventLevelUp& event) {
    // Levels count from 0 in the data and from 1 on screen, so level 0 reads "1".
    _levelTextIcon->Animate(std::to_string(event.Level + 1));
}

void TopProgressMenu::OnPlayerDamage(const EventPlayerDamage& event) {
    _hpProgress->Animate(event.Hp, event.PrevHp, event.MaxHp);
}

void TopProgressMenu::OnRevive() {
    _hpProgress->Animate(1, 0, 1);
}

void TopProgressMenu::OnStart() {
    _finishThem->Object().SetActive(false);
    _expProgress->Fill(0);
    _hpProgress->Fill(1);
    _bossHpProgress->Fill(1);
}

void TopProgressMenu::WaveStarted(const EventWaveStarted& event) {
    LevelsDataManager& levels = Data().LevelsDataManager();
    // The type, the survival flag and the enemy total have to be set before EnemyDeath is called
    // below, which reads them.
    _waveTypeId = event.WaveTypeId;
    _isSurvival = levels.CurrentMap() == MapId::Survival;
    // Outside survival the counter stays hidden until RunTimer runs out and shows the enemies that
    // are left.
    _enemiesLeft->SetState(_isSurvival);
    _timer->SetState(_waveTypeId == WaveTypeId::Normal);
    _bossHpProgress->Object().SetActive(_waveTypeId == WaveTypeId::Boss);
    _bossHpProgress->Fill(1);
    _coinAnimatedIcon->Object().SetActive(_waveTypeId == WaveTypeId::Bonus);
    _finalWaveProgress->Object().SetActive(_waveTypeId == WaveTypeId::Bonus);

    const BalanceForLevel& day = levels.BalanceForLevel();
    _maxEnemiesTotal = day.Wave(event.Wave).MaxCountOfEnemy();
    // No enemy has died here; the call refreshes the counter and, in a bonus wave, the progress
    // bar.
    EnemyDeath();
    _levelTextIcon->Set(std::to_string(RunData().Level() + 1));
    // A resumed run sets the health without a word.
    if (const Ref<PlayerController> hero = PlayerController::Instance())
        _hpProgress->Fill(hero->HealthController()->HealthBar()->HpPercent());

    if (_waveTypeId == WaveTypeId::Boss) {
        ShowWaveInfo(Localize(BossWaveKey));
    } else if (_waveTypeId == WaveTypeId::Bonus) {
        ShowWaveInfo(Localize(BonusWaveKey));
    } else if (_waveTypeId == WaveTypeId::Normal) {
        // Only on the very first day does the bonus wave count as one.
        const int total = static_cast<int>(day.Waves.size()) - (FirstMapDay() == 0 ? 0 : 1);
        // A day with six waves announces a total of 5 after the first day. If the wave with index
        // 5 is announced all the same, the maximum makes it 6 of 6 and not 6 of 5.
        ShowWaveInfo(Localize(WaveStartedKey, event.Wave + 1, std::max(total, event.Wave + 1)));
        StartRoutine(RunTimer(day.Wave(event.Wave).Duration));
    }
}

void TopProgressMenu::WaveEnded() {
    // This also cancels a StopGeneration that RunTimer has not reached yet, so it can't run into
    // the next wave.
    StopAllRoutines();
    _timer->Set(ClockText(0));
}

Routine TopProgressMenu::RunTimer(int waveDuration) {
    // A duration of 30 shows 30 while the generator is told 29, and the last pass shows 1 and
    // reports 0. The loop takes 30 seconds of waiting in all; a duration of 0 goes straight to the
    // closing message.
    for (_timeLeft = waveDuration; _timeLeft > 0;) {
        _timer->Set(ClockText(_timeLeft));
        --_timeLeft;
        // Looked up anew on each pass, since the generator may not be there.
        if (const Ref<EnemyGenerator> generator = EnemyGenerator::Instance())
            generator->SetTimeLeft(static_cast<float>(_timeLeft));
        co_await Seconds(1);
    }
    ShowWaveInfo(Localize(FinishThemKey));
    _timer->SetState(false);
    _enemiesLeft->SetState(true);
    _enemiesLeft->Set(std::to_string(EnemiesLeft()));
    // Spawning is stopped one second after the closing message has appeared.
    co_await Seconds(1);
    if (const Ref<EnemyGenerator> generator = EnemyGenerator::Instance())
        generator->StopGeneration();
}

void TopProgressMenu::ShowWaveInfo(std::string_view text) {
    // The range ends at the number of sprites, which is itself no valid index, so Range has to
    // exclude its upper bound.
    const int look = Random::Cosmetic().Range(0, static_cast<int>(_finishThemSprites.size()));
    _finishThemImage->SetSprite(_finishThemSprites.at(look));
    _finishThemText->SetText(text);
    _finishThem->SetAlpha(0);
    _finishThem->Object().SetActive(true);
    // The previous banner must go first, or its completion would switch off the new text halfway.
    // The banner has its own id, so killing it leaves other tweens alone.
    Tweens::Kill(_finishThem);
    Tweens::Sequence(this)
        .Append(_finishThem->FadeTo(1, AnimationTime))
        .AppendInterval(AnimationTime)
        .Append(_finishThem->FadeTo(0, AnimationTime))
        .OnComplete({this, [this] { _finishThem->Object().SetActive(false); }})
        .SetId(_finishThem);
}

void TopProgressMenu::UpdateEnemiesCount(bool isBonusWave) {
    const int kills = RunData().Kills();
    if (_isSurvival)
        _enemiesLeft->Set(std::to_string(kills));
    else
        _enemiesLeft->Animate(std::to_string(EnemiesLeft()));
    // With a maximum of 120, 30 kills fill a quarter of the bar. The casts matter, as a division
    // of integers would give 0 until the maximum is reached.
    if (isBonusWave)
        _finalWaveProgress->Fill(static_cast<float>(kills) / static_cast<float>(_maxEnemiesTotal));
}

int TopProgressMenu::EnemiesLeft() {
    // The list may hold empty references and enemies already dead, and neither counts as left.
    return static_cast<int>(
        std::ranges::count_if(Enemy::Enemys(), [](const Ref<Enemy>& enemy) { return enemy && !enemy->IsDead(); }));
}

} // namespace game
