/*
 * Gives the buttons of a running level their effects. Leaving cleans the level and loads the menu
 * after a short delay, while giving up and finishing the day only broadcast an event for others to
 * act on. The coin offer decides once, at its start, whether to show, and pays the wallet before
 * it plays its effects.
 */
#include "game/ui/level/endings/run_buttons.h"

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/level/level_cleaner.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/plugins_manager.h"
#include "game/ui/level/day_progress.h"
#include "game/ui/widgets/ads_reward_button.h"
#include "game/ui/widgets/prize_shower.h"

namespace game {

REGISTER_CLASS(MenuButton);
REGISTER_CLASS(LoseButton);
REGISTER_CLASS(WinButton);
REGISTER_CLASS(AdsGoldButton);

namespace {

constexpr float LeaveDelay = 0.2f;
constexpr int FirstDayWithGoldOffer = 3;
constexpr float PrizeDelay = 0.1f;
constexpr float PrizeScrollTime = 0.3f;

} // namespace

void MenuButton::OnEnable() {
    // `OnClick` is virtual, so this one subscription reaches the override of each derived button.
    Listen(GetComponent<Button>()->Clicked, &MenuButton::OnClick);
}

Routine MenuButton::Leave() {
    Plugins().Analytics().LogLoseLevel();
    LevelCleaner::Instance()->Clean();
    // Further clicks during the delay would otherwise log the loss and load the menu again.
    StopListening();
    co_await Seconds(LeaveDelay);
    Scenes::LoadInBackground(StaticData::MenuScene);
}

void LoseButton::OnClick() {
    Broadcast(EventPlayerDeath{});
}

void WinButton::OnStart() {
    Object().SetActive(Application::IsDebugBuild);
}

void WinButton::OnClick() {
    // The event carries the number of waves, 6 for a day of six, and not the last index, 5.
    Broadcast(EventWaveEnded{.Wave = static_cast<int>(Data().LevelsDataManager().BalanceForLevel().Waves.size())});
}

void AdsGoldButton::Bind(Fields& fields) {
    FIELDS(fields, _adsRewardButton, _coinIconPosition, _ammountText, _prizeShower);
}

void AdsGoldButton::Enabled() {
    Listen(_adsRewardButton->OnRewarded, &AdsGoldButton::OnAdsRewardButton);
}

void AdsGoldButton::Started() {
    _ammountText->SetText(Format("+{0}", Data().StaticData().AdsGoldReward));
    // Days 0 to 2 of the first map get no offer. Readiness is tested only here, so a video that
    // loads later doesn't bring the button back.
    if (FirstMapDay() < FirstDayWithGoldOffer || !Ads::AdsManager::IsRewardedReady() ||
        Data().GunDataManager().IsGunTest())
        Object().SetActive(false);
}

void AdsGoldButton::OnAdsRewardButton() {
    const int amount = Data().StaticData().AdsGoldReward;
    Data().ResourceDataManager().AddSC(amount, "ads_gold_button");
    Broadcast(
        EventShowCoinAnimation{.Count = amount, .From = _coinIconPosition->Position(), .CurrencyId = CurrencyId::Soft});
    SoundManager::PlaySound(SoundType::Coin);
    Feedback::Pulse(Haptic::Success);
    Object().SetActive(false);
    if (_prizeShower)
        StartTask(ListPrize(amount));
}

// This starts when the button's object is already inactive. The delay is unscaled, so a stopped
// game clock doesn't hold it up.
Routine AdsGoldButton::ListPrize(int amount) {
    co_await UnscaledSeconds(PrizeDelay);
    co_await _prizeShower->Show(GoldAble::Make(CurrencyId::Soft, amount), PrizeScrollTime);
}

} // namespace game
