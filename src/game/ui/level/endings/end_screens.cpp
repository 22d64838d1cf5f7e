/*
 * Settles a level's result and then lets the player leave. The losing and winning screens share
 * one payout, made as they are activated, and keep their buttons hidden until the prizes have been
 * listed. The losing screen cleans the level at once, while the winning one waits until the player
 * leaves, because it still counts the live enemies. The ways out share a helper that silences the
 * screen and cleans the level before the next scene is loaded.
 */
#include "game/ui/level/endings/end_screens.h"

#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/foundation/tween_extensions.h"
#include "game/level/enemy_generator.h"
#include "game/level/level_cleaner.h"
#include "game/services/plugins_manager.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/social/social_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/display_widgets.h"
#include "game/ui/level/wave_progress_bar.h"
#include "game/ui/level/window_fades.h"
#include "game/ui/widgets/prize_shower.h"

namespace game {

REGISTER_CLASS(LoseMenu);
REGISTER_CLASS(WinMenu);
REGISTER_CLASS(GunTestWinMenu);
REGISTER_CLASS(SurvivalMenu);

namespace {

constexpr float FadeTime = 0.3f;
constexpr float PrizeInterval = 0.3f;
constexpr float HintDuration = 3;
constexpr float ScoreCountTime = 1;
constexpr float BestPulseTime = 0.5f;
constexpr float BestPulseScale = 1.3f;

constexpr int LastGuidedDay = 2; ///< Up to this day of the first map, an early loss can only be restarted.

/// Pays the run out, and answers all that it has brought, the waves' prizes first.
PrizeList CreditRun(int gold, std::string_view reason) {
    // Call this once for a run: each call pays the wallet and extends the prize list again.
    const GameLevelData& run = RunData();
    ResourceDataManager& wallet = Data().ResourceDataManager();
    wallet.AddSC(gold, reason);
    wallet.AddHC(run.HC(), reason);
    wallet.AddKillCoins(run.TotalKills());

    // This is a reference to the prize manager's own list, so the coins and gems are appended
    // there as well. The caller gets a copy.
    PrizeList& prizes = Data().PrizeManager().CashedWavePrizes();
    if (gold > 0)
        prizes.push_back(GoldAble::Make(CurrencyId::Soft, gold));
    if (run.HC() > 0)
        prizes.push_back(GoldAble::Make(CurrencyId::Hard, run.HC()));
    return prizes;
}

void PostWinScores() {
    LevelsDataManager& levels = Data().LevelsDataManager();
    const int day = levels.MapProgress().Level;
    Plugins().Analytics().PostScore(day, EnumName(levels.CurrentMap()));

    SocialDataManager& social = Data().SocialDataManager();
    social.SetLeaderboardScore(RunData().Gold(), LeaderboardId::BonusWave);
    social.SetLeaderboardScore(levels.GetMapLevelDay(levels.CurrentMap(), day) + 1, LeaderboardId::DaysDone);
    social.UnlockAchievementsByScore(RunData().Gold());
    if (Data().GunDataManager().IsMeleeOnly() && levels.IsMapOpened(MapId::Map2))
        social.SetAchievementProgress(AchievementId::WinLevelMelee, SocialDataManager::Unlocked);
}

/// The screen's buttons fall silent, since the scene takes some frames to load.
void LeaveLevel(Component& screen) {
    screen.StopListening();
    SoundManager::PlaySound(SoundType::ButtonClick);
    LevelCleaner::Instance()->Clean();
}

void LeaveForMenu(Component& screen) {
    LeaveLevel(screen);
    Scenes::LoadInBackground(StaticData::MenuScene);
}

} // namespace

void LoseMenu::Bind(Fields& fields) {
    FIELDS(fields, _restart, _menu, _prizeShower, _waveProgressBar, _progressText, _buttonsContainer);
}

void LoseMenu::OnEnable() {
    // The level goes first and the run is credited after it, so the figures in `RunData()` have to
    // outlive the cleaning.
    LevelCleaner::Instance()->Clean();
    Listen(_restart->Clicked, &LoseMenu::Restart);
    Listen(_menu->Clicked, &LoseMenu::GoToMenu);
    Feedback::Pulse(Haptic::Failure);

    LevelsDataManager& levels = Data().LevelsDataManager();
    const bool isTryOut = Data().GunDataManager().IsGunTest();
    // A try-out has no day to chart and pays nothing, so neither its progress nor an empty prize panel shows.
    _waveProgressBar->Object().Parent()->SetActive(!isTryOut);
    _prizeShower->Object().Parent()->Parent()->SetActive(!isTryOut);
    if (isTryOut) {
        // The routine runs even with nothing to list, since it is what brings up the buttons, here
        // the menu one alone.
        StartRoutine(ShowPrizes({}, false));
        return;
    }

    const int wave = RunData().Wave();
    const PrizeList prizes = CreditRun(wave == 0 ? FirstWaveGold : RunData().Gold(), "lose_level");
    Data().PrizeManager().EquipIfNew(prizes);
    _waveProgressBar->SetState(levels.CurrentMap(), wave);
    // On day 0 of the first map any loss leaves only the restart. On days 1 and 2 that holds for a
    // loss in wave 0, so losing day 2 in wave 1 already offers the menu, as does any loss from day
    // 3 on.
    StartRoutine(ShowPrizes(prizes, FirstMapDay() == 0 || (FirstMapDay() <= LastGuidedDay && wave == 0)));

    ReportTutorialWave(wave, /*isCleared=*/false);
    Plugins().Analytics().LogLoseLevel();
    const DayProgress progress = DayProgress::OfRun();
    // The save takes the wave with the share of that wave, while the label below shows the share
    // of the whole day.
    levels.SetLevelProgress(wave, progress.WavePercent);
    _progressText->SetText(Format("{0}%", progress.DayPercent));
}

// The prizes are taken by value because the coroutine outlives the locals of `OnEnable`. Exactly
// one of the two buttons is shown at the end.
Routine LoseMenu::ShowPrizes(PrizeList prizes, bool isRestartOnly) {
    _buttonsContainer->SetActive(false);
    co_await _prizeShower->Show(prizes, PrizeInterval);
    _menu->Object().SetActive(!isRestartOnly);
    _restart->Object().SetActive(isRestartOnly);
    _buttonsContainer->SetActive(true);
}

// The payout was made when the screen came up, so a restart keeps it and loads the active scene
// anew.
void LoseMenu::Restart() {
    Plugins().Analytics().LogRestartLevel();
    LeaveLevel(*this);
    Scenes::LoadInBackground(Scenes::ActiveIndex());
}

void LoseMenu::GoToMenu() {
    LeaveForMenu(*this);
}

void WinMenu::Bind(Fields& fields) {
    FIELDS(fields, _next, _prizeShower, _windowGroup, _leaderBoardButton, _buttonsContainer, _winTop, _niceTryTop,
           _progressFiller);
}

void WinMenu::OnEnable() {
    Listen(_next->Clicked, &WinMenu::GoOn);
    Listen(_leaderBoardButton->Clicked, &WinMenu::ShowLeaderboard);
    _leaderBoardButton->Object().SetActive(false);

    const PrizeList prizes = CreditRun(RunData().Gold(), "win_level");
    LevelCleaner::Instance()->UpdateLevelSave();
    // This has to come before any cleaning of the level, since the heading depends on how many
    // enemies are still alive.
    ShowKills();
    Plugins().Analytics().LogWinLevel();
    FadeIn(*_windowGroup, FadeTime);
    StartRoutine(ShowPrizes(prizes));

    // The steps above still see the day just played: its waves, and a first-map day of 0 on the
    // very first win. From here on the map has moved, which is why `GoOn` tests for 1 after that
    // same win.
    Data().LevelsDataManager().SetThisLevelDone();
    Data().PrizeManager().EquipIfNew(prizes);
    PostWinScores();
    Feedback::Pulse(Haptic::Success);
}

void WinMenu::ShowKills() {
    const bool isAnyLeft = EnemyGenerator::Instance()->EnemiesLive() > 0;
    _niceTryTop->SetActive(isAnyLeft);
    _winTop->SetActive(!isAnyLeft);

    const int enemies = Data().LevelsDataManager().BalanceForLevel().Waves.back().MaxCountOfEnemy();
    // Multiplying first keeps the whole-number division useful: 45 kills of 60 give 4500 / 60 =
    // 75, where 45 / 60 would give 0. A wave without enemies counts as 0 per cent.
    const int percent = enemies > 0 ? RunData().Kills() * 100 / enemies : 0;
    // On the first day the bar still fills, but the percentage isn't passed on to the player's
    // resources.
    if (FirstMapDay() > 0)
        Data().ResourceDataManager().SetMainProgress(percent);
    _progressFiller->Animate(percent, 0, 100);
}

Routine WinMenu::ShowPrizes(PrizeList prizes) {
    _buttonsContainer->SetActive(false);
    // The prizes wait for the window's fade, so that none is shown while it is still half
    // transparent.
    co_await Seconds(FadeTime);
    co_await _prizeShower->Show(prizes, PrizeInterval);
    _buttonsContainer->SetActive(true);
}

void WinMenu::GoOn() {
    // The very first win leads straight into the second day.
    if (FirstMapDay() != 1)
        return LeaveForMenu(*this);
    LeaveLevel(*this);
    Data().LevelsDataManager().StartMap(Data().LevelsDataManager().CurrentMap());
}

void WinMenu::ShowLeaderboard() {
    if (SocialManager::IsInitialized())
        return SocialManager::ShowLeaderboard();
    Broadcast(EventShowHint{.IsShow = true,
                            .Text = Localize(NoInternetConnectionHintKey),
                            .Duration = HintDuration,
                            .Position = Position()});
    Feedback::Refused();
}

void GunTestWinMenu::Bind(Fields& fields) {
    FIELDS(fields, _next, _windowGroup);
}

void GunTestWinMenu::OnEnable() {
    Listen(_next->Clicked, [this] { LeaveForMenu(*this); });
    FadeIn(*_windowGroup, FadeTime);
}

void SurvivalMenu::Bind(Fields& fields) {
    FIELDS(fields, _next, _leaderboard, _windowGroup, _backEffect, _scoreText, _bestScoreText);
}

void SurvivalMenu::OnEnable() {
    Listen(_next->Clicked, [this] { LeaveForMenu(*this); });
    Listen(_leaderboard->Clicked, [] { SocialManager::ShowLeaderboard(); });
    StartRoutine(ShowScore());
}

Routine SurvivalMenu::ShowScore() {
    const int score = RunData().Kills();
    // The old best is read before the new one is stored, because the label and the test after the
    // count both need it.
    const int64_t best = Data().SocialDataManager().LeaderboardScore(LeaderboardId::Survival);
    // The record is stored before the animation starts, so leaving early doesn't lose it.
    // Equalling the best is no new record.
    if (best < score)
        Data().SocialDataManager().SetLeaderboardScore(score, LeaderboardId::Survival);
    _backEffect->SetActive(false);
    _bestScoreText->SetText(std::to_string(best));
    FadeIn(*_windowGroup, FadeTime);
    co_await Seconds(FadeTime);

    TweenExtensions::DoCounter(_scoreText, 0, score, ScoreCountTime);
    // The wait matches the counter's duration, so the new best is revealed only once the score has
    // been counted up.
    co_await Seconds(ScoreCountTime);
    if (best >= score)
        co_return;
    _backEffect->SetActive(true);
    _bestScoreText->SetText(std::to_string(score));
    // Two yoyo loops are one swell and one return, so the label ends at its own scale after a
    // second.
    Tweens::Scale(_bestScoreText->Object(), BestPulseScale, BestPulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, LoopType::Yoyo);
}

} // namespace game
