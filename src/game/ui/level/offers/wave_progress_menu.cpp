/*
 * Grants the cleared wave's prizes, then shows them with the progress bar and the optional heal
 * and doubling buttons. Init grants before it checks for the last wave, so the prizes do not
 * depend on the window being shown. The waits are unscaled because the window stands over stopped
 * time. The stored callback runs either from Init at once or from the next-wave button.
 */
#include "game/ui/level/offers/wave_progress_menu.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/level/wave_progress_bar.h"
#include "game/ui/widgets/prize_shower.h"

namespace game {

REGISTER_CLASS(WaveProgressMenu);

namespace {

// Unscaled seconds.
constexpr float StepTime = 1.5f; ///< The bar moves on to the next wave, and then the way there opens.
constexpr float ButtonGrowTime = 0.5f;
constexpr float RelistDelay = 0.1f;

constexpr float HurtShare = 0.9f; ///< A heal is offered below this share of full health.

HealthBar& LeaderHealth() {
    return *PlayerController::Instance()->HealthController()->HealthBar();
}

bool CanPayForHeal() {
    return Data().ResourceDataManager().HC() >= Data().StaticData().HealCost;
}

} // namespace

void WaveProgressMenu::Bind(Fields& fields) {
    FIELDS(fields, _waveProgressBar, _prizeShower, _title, _nextWaveButton, _healButton, _healCostText, _topResourceBar,
           _healButtonAds, _2XRewardsButtonAds);
}

void WaveProgressMenu::Init(int wave, int wavesCount, Action<> callBack) {
    _callBack = std::move(callBack);
    GrantPrizes(wave);
    ReportTutorialWave(wave, /*isCleared=*/true);
    LevelsDataManager& levels = Data().LevelsDataManager();
    // Waves count from zero: of 10 waves, number 9 is the last and calls back here, while number 8
    // opens the window with 9 in its title.
    if (wave >= std::ssize(levels.BalanceForLevel().Waves) - 1)
        return _callBack();

    Object().SetActive(true);
    _title->SetText(Localize(TitleKey, wave + 1));
    _listing = StartRoutine(_prizeShower->Show(_prizes, 0));
    _waveProgressBar->SetState(levels.CurrentMap(), wave);
    _waveProgressBar->Animate(wave, wavesCount, StepTime);
    StartRoutine(ShowNextButton());
    ShowExtras(wave);
}

void WaveProgressMenu::OnEnable() {
    Listen(_nextWaveButton->Clicked, &WaveProgressMenu::OnNextWaveButton);
    Listen(_healButton->Clicked, &WaveProgressMenu::OnPayHealButton);
    Listen(_healButtonAds->OnRewarded, &WaveProgressMenu::OnAdsHealButton);
    Listen(_2XRewardsButtonAds->OnRewarded, &WaveProgressMenu::OnAds2xRewardButton);
}

void WaveProgressMenu::GrantPrizes(int wave) {
    PrizeManager& manager = Data().PrizeManager();
    _prizes.clear();
    // Null entries are skipped. The clones keep a later doubling of the counts away from the
    // manager's own prizes.
    for (const std::shared_ptr<CountAble>& prize : manager.Prizes(wave, true))
        if (prize)
            _prizes.push_back(prize->Clone());
    manager.AddCashedWavePrizes(_prizes);
    manager.GivePrizes(_prizes);
}

void WaveProgressMenu::ShowExtras(int wave) {
    const HealthBar& health = LeaderHealth();
    // With a maximum of 1000, a hero at 899 counts as hurt and one at 900 does not.
    const bool isHurt = HurtShare * static_cast<float>(health.MaxHp()) > static_cast<float>(health.Hp());
    const bool isHealForGems = isHurt && Data().LevelsDataManager().IsMapOpened(MapId::Map2) && CanPayForHeal();
    _healCostText->SetText(std::to_string(Data().StaticData().HealCost));
    _healButton->Object().SetActive(isHealForGems);
    _topResourceBar->SetActive(isHealForGems);

    const int day = FirstMapDay();
    const bool hasVideo = Ads::AdsManager::IsRewardedReady();
    // The doubling offer waits for day 2, or for the wave with index 1 on day 1, unless the
    // EquipHeroItem check is already done.
    const bool knowsPrizes = day >= 2 || (day == 1 && wave >= 1) || Data().IsCheckDone(CheckId::EquipHeroItem);
    _healButtonAds->Object().SetActive(hasVideo && isHurt && day >= 1);
    _2XRewardsButtonAds->Object().SetActive(hasVideo && knowsPrizes && !_prizes.empty());
}

Routine WaveProgressMenu::ShowNextButton() {
    SceneObject& button = _nextWaveButton->Object();
    button.SetActive(false);
    co_await UnscaledSeconds(StepTime);
    button.SetActive(true);
    button.SetLocalScale(Vector3(0.5f));
    Tweens::Scale(button, 1, ButtonGrowTime).SetEase(Ease::OutBack).SetUnscaled();
}

void WaveProgressMenu::OnNextWaveButton() {
    SoundManager::PlaySound(SoundType::ButtonClick);
    _callBack();
    Object().SetActive(false);
}

void WaveProgressMenu::OnPayHealButton() {
    // The button was chosen when the window opened, so the price is checked again against the
    // present balance.
    if (!CanPayForHeal())
        return Feedback::Refused();
    Data().ResourceDataManager().AddHC(-Data().StaticData().HealCost, "");
    HealPlayer();
}

// Both buttons go, whichever was used, so one showing of the window gives one heal. At 640 of 1000
// it adds the missing 360.
void WaveProgressMenu::HealPlayer() {
    _healButton->Object().SetActive(false);
    _healButtonAds->Object().SetActive(false);
    HealthBar& health = LeaderHealth();
    health.AddHealth(health.MaxHp() - health.Hp());
}

void WaveProgressMenu::OnAds2xRewardButton() {
    _2XRewardsButtonAds->Object().SetActive(false);
    // The second grant has to use the single counts: a prize of 50 gives 50 more, 100 in total,
    // and then its entry is raised to 100 for the list. Doubling first would give 150.
    Data().PrizeManager().GivePrizes(_prizes);
    for (const std::shared_ptr<CountAble>& prize : _prizes)
        AddSaturated(prize->Count, prize->Count);
    // The first listing may still be running and would go on beside the new one.
    _listing.Stop();
    _listing = StartRoutine(ListAgain());
}

Routine WaveProgressMenu::ListAgain() {
    _prizeShower->Hide();
    co_await UnscaledSeconds(RelistDelay);
    co_await _prizeShower->Show(_prizes, 0);
}

} // namespace game
