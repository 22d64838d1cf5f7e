/*
 * Runs two menu buttons on one shared countdown. On enabling, each hides its container, waits for
 * the game data, follows its changes and decides whether to show; then UpdateTimer counts down and
 * starts the pulse once the time has come. A change of the daily data replaces the running
 * countdown with a new one. The chest button pays out on a tap, while the reward button only opens
 * its popup.
 */
#include "game/ui/menu/daily/timer_buttons.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/foundation/local_notifications.h"
#include "game/ui/menu/pulse.h"

namespace game {

REGISTER_CLASS(DailyChestButton);
REGISTER_CLASS(DailyRewardButton);

namespace {

constexpr float ReadyScale = 1.2f;
constexpr float ReadyPulseTime = 0.5f;
constexpr int NewItemParts = 5;
constexpr int HoursBetweenChests = 24;
constexpr int DaysBeforeCalendar = 2;

/// The authored prizes of every day that the player has done. The days past a map's own all have its loop prizes.
PrizeList SeenPrizes() {
    std::vector<PrizeList> days;
    for (const MapId map : Data().SaveData().Maps.Keys()) {
        const Map* settings = Data().StaticData().Map(map);
        const int done = Data().LevelsDataManager().MapProgress(map).Level;
        // One day past the map's own is enough to cover its loop prizes: with 10 days to unlock
        // and 25 done, days 0 to 10 are read. A map without settings adds none.
        for (int day = 0; settings && day < std::min(done, settings->DaysToUnlockNextMap + 1); ++day)
            days.push_back(Data().PrizeManager().Prizes(map, day, false));
    }
    return JoinPrizes(days);
}

/// Adds parts of each thing of one kind that is among `seen` and not among `owned`.
template <class Prize, class Id, class Record>
void AddNewItems(PrizeList& prizes, const PrizeList& seen, const OrderedMap<Id, Record>& owned) {
    OrderedSet<Id> added;
    // A gun met on three days is added once, with 5 parts; entries of another kind fail the cast
    // and are passed over.
    for (const auto& entry : seen)
        if (const auto* prize = dynamic_cast<const Prize*>(entry.get()))
            if (!owned.Contains(prize->Id) && added.Add(prize->Id))
                prizes.push_back(Prize::Make(prize->Id, NewItemParts));
}

PrizeList NewItems() {
    const PrizeList seen = SeenPrizes();
    PrizeList prizes;
    AddNewItems<PriseGun>(prizes, seen, Data().SaveData().Guns);
    AddNewItems<PrizeHeroItem>(prizes, seen, Data().SaveData().HeroItems);
    AddNewItems<PrizeGunGrade>(prizes, seen, Data().SaveData().GunGrades);
    return prizes;
}

} // namespace

void TimerButton::Bind(Fields& fields) {
    FIELDS(fields, _timerText, _button, _toAnimate, _container);
}

void TimerButton::OnEnable() {
    // Disabled may have cut a pulse short, leaving the object at an odd size.
    _toAnimate->SetLocalScale(Vector::One);
    _container->SetActive(false);
    Listen(_button->Clicked, [this] { OnTapButton(); });
}

void TimerButton::Disabled() {
    Tweens::Kill(_toAnimate);
    StopAllRoutines();
}

void TimerButton::StopAnimation() {
    StopPulse(_toAnimate);
}

void TimerButton::FollowDailyData() {
    Listen(Data().DailyChestDataManager().EventDataChanged, &TimerButton::RestartTimer);
}

void TimerButton::RestartTimer() {
    // Two countdowns must not run side by side, as both would write the text and the flag.
    StopAllRoutines();
    StartRoutine(UpdateTimer());
}

Routine TimerButton::UpdateTimer() {
    if (!IsDue())
        StopAnimation();
    while (!IsDue()) {
        _isTimerActive = true;
        co_await Seconds(1);
        // The due time may pass during the wait, so a remainder of -0.4 seconds is shown as zero.
        _timerText->SetText(FormatSpan(std::max(NextTime() - Calendar::LocalNow(), TimeSpan::zero()), "hh:mm:ss"));
    }
    _isTimerActive = false;
    _timerText->SetText("");
    PulseEndlessly(_toAnimate, ReadyScale, ReadyPulseTime);
}

DateTime DailyChestButton::NextTime() const {
    return Data().DailyChestDataManager().NextChestTime();
}

void DailyChestButton::OnEnable() {
    TimerButton::OnEnable();
    StartRoutine(Appear());
}

Routine DailyChestButton::Appear() {
    co_await DataReady();
    FollowDailyData();
    // At index 0 the button stays hidden through the countdown and shows only after it; from 1 up
    // the countdown is seen as well.
    _container->SetActive(Data().DailyChestDataManager().CurrentChestIndex() > 0);
    co_await UpdateTimer();
    _container->SetActive(true);
}

void DailyChestButton::OnTapButton() {
    constexpr auto Chest = RewardChestTypeId::DailyChest;
    if (IsTimerActive())
        return Feedback::Refused();
    if (!IsDue()) { // The clock has been set back since the countdown ended.
        RestartTimer();
        return Feedback::Refused();
    }
    StopAnimation();
    Feedback::Accepted();

    PrizeManager& prizeManager = Data().PrizeManager();
    // Both lists are put together before anything is given, so NewItems compares with what the
    // player owned before this chest.
    const PrizeList prizes =
        JoinPrizes({prizeManager.CheckRandomPrizes(Data().ChestsDataManager().ChestReward(Chest)), NewItems()});
    Data().ChestsDataManager().NextChest(Chest);
    prizeManager.GivePrizes(prizes);
    Broadcast(EventShowReward{.Prizes = prizes, .RewardChestTypeId = Chest});
    Data().DailyChestDataManager().NextDayChest();
    if (const Ref<LocalNotifications> notifications = LocalNotifications::Current())
        notifications->ScheduleDailyChest(HoursBetweenChests);
}

DateTime DailyRewardButton::NextTime() const {
    return Data().DailyChestDataManager().NextRewardTime();
}

void DailyRewardButton::OnEnable() {
    TimerButton::OnEnable();
    StartRoutine(Appear());
}

Routine DailyRewardButton::Appear() {
    co_await DataReady();
    FollowDailyData();
    // A Level of 2 keeps the button hidden and 3 shows it. The test is made once on each enabling.
    _container->SetActive(Data().LevelsDataManager().MapProgress(MapId::Map1).Level > DaysBeforeCalendar);
    co_await UpdateTimer();
}

void DailyRewardButton::OnTapButton() {
    // The popup opens whether or not a reward is due, and decides itself what can be claimed.
    Feedback::Accepted();
    Broadcast(EventShowDailyChestPopup{});
}

} // namespace game
