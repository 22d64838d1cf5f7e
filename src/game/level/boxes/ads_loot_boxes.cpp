/*
 * Runs two level boxes tied to ads, which switch themselves off when in-level ads are disabled.
 * The first stops time when its zone is done and requests a video; a reward knocks down those
 * around the hero, brings on the rage and starts the recharge. Each outcome of the request starts
 * time again under the same hold. The second asks through a menu event and opens only on a yes.
 */
#include "game/level/boxes/ads_loot_boxes.h"

#include "game/behaviour/behaviour.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/player_controller.h"
#include "game/services/ads/rewarded_video_command.h"
#include "game/skills/counter_skills.h"

namespace game {
namespace {

constexpr float PauseTime = 0.3f; ///< To stop time for the video, and to start it after a reward.
constexpr float RefusedResumeTime = 1;

constexpr float KnockDownRange = 3;
constexpr float KnockDownDistance = 5;
constexpr float KnockDownTime = 0.5f;

constexpr float NoRage = 0.1f;
constexpr float RageSpeed = 1.3f;
constexpr float RageRate = 2;

constexpr float ReturnScale = 0.1f;
constexpr float ReturnTime = 0.5f;

} // namespace

REGISTER_CLASS(AdsLootBox);
REGISTER_CLASS(AdsBonusLootBox);

void AdsLootBox::Bind(Fields& fields) {
    BindMachine(fields);
    FIELDS(fields, _adsIcon, _actionZone, _activationTime, _rageDuration);
}

void AdsLootBox::OnEnable() {
    if (!StaticData::IsInLevelAdsEnabled) {
        Object().SetActive(false);
        return;
    }
    _actionZone->Init(_activationTime, true, ActionZone::UsualRange);
    Listen(_actionZone->EventDone, &AdsLootBox::OnZoneDone);
    // Its stop of time would cut short the easing back that leads to the end screen.
    Listen(Bus<EventPlayerDeath>(), &AdsLootBox::OnRunOver);
    Listen(Bus<EventLevelEnded>(), &AdsLootBox::OnRunOver);
    BecomeReady();
}

void AdsLootBox::OnDisable() {
    // Stops a Reward still waiting for its punch, so it cannot enrage the hero once the box is
    // off.
    StopAllRoutines();
    Interrupt();
}

// Serves both enabling and the end of a recharge, so it must undo all that a reward switched off.
void AdsLootBox::BecomeReady() {
    _adsIcon->SetActive(true);
    HideBar();
    _enableOnActive->SetActive(true);
    _actionZone->SetEnabled(true);
}

void AdsLootBox::OnRunOver() {
    _isRunOver = true;
    _actionZone->SetEnabled(false);
}

void AdsLootBox::OnZoneDone() {
    // Switching the zone off is not enough: a recharge that ends after the run is over turns it on
    // again.
    if (_isRunOver)
        return;
    // The video is requested from the callback, once time has stopped.
    TimeManager::StopTime(TimeHold::VideoBox, PauseTime, {this, &AdsLootBox::RequestVideo});
}

void AdsLootBox::RequestVideo() {
    // A blow that fell as time slowed leaves the revive offer alone on screen: its countdown would run under the video.
    if (PlayerController::Instance()->IsDead())
        return TimeManager::StartTime(TimeHold::VideoBox, RefusedResumeTime);
    RewardedVideoCommand(AdsPlacementNameId::InLevelLootBox, {this, &AdsLootBox::OnRewarded},
                         {this, [] { TimeManager::StartTime(TimeHold::VideoBox, RefusedResumeTime); }})
        .Execute();
}

void AdsLootBox::OnRewarded() {
    TimeManager::StartTime(TimeHold::VideoBox, PauseTime);
    // Stays off through the recharge, until BecomeReady.
    _actionZone->SetEnabled(false);
    StartRoutine(Reward());
    // The knock-down is ordered at once, while the rage waits for the punch in Reward.
    PlayerController::Instance()->AddCommand(
        CastAroundPlayer(SetFallState(KnockDownDistance, KnockDownTime, true), Constant(KnockDownRange)));
}

Routine AdsLootBox::Reward() {
    co_await Punch(Object());
    Enrage();
    _adsIcon->SetActive(false);
    Recharge({this, &AdsLootBox::BecomeReady});
}

void AdsLootBox::Enrage() const {
    // A box set to 0.1 or less gives no rage, though it still knocks down and recharges.
    if (_rageDuration <= NoRage)
        return;
    const auto feverDuration = static_cast<float>(FiverSkill::Duration(RunData().SkillGradeCount(SkillId::Fiver)));
    // The longer time wins: a box set to 5 under a skill worth 8 gives 8.
    PlayerController::Instance()->AddCommand(FiverPlayer(RageSpeed, RageRate, std::max(_rageDuration, feverDuration)),
                                             true);
}

void AdsBonusLootBox::Bind(Fields& fields) {
    OpeningBox::Bind(fields);
    FIELDS(fields, _content, _pickUps, _cooldown);
}

void AdsBonusLootBox::OnEnable() {
    if (!StaticData::IsInLevelAdsEnabled) {
        Object().SetActive(false);
        return;
    }
    OpeningBox::OnEnable();
    _content->SetActive(true);
    Init(_openTime, true, UsualRange);
}

void AdsBonusLootBox::OnStood() {
    // While the content is hidden for its cooldown, standing here brings up no menu.
    if (_content->IsActive())
        Broadcast(EventShowAdsMenu{.Callback = {this, &AdsBonusLootBox::OnAnswer}});
}

void AdsBonusLootBox::OnAnswer(bool isOk) {
    // A refusal changes nothing, so the box can ask again.
    if (isOk)
        Open();
}

Routine AdsBonusLootBox::HideForAWhile() {
    _content->SetActive(false);
    co_await Seconds(_cooldown);
    _content->SetActive(true);
    // The tween grows from the scale it finds, so the content is first shrunk to 0.1 and then
    // swells to 1 in half a second.
    _content->SetLocalScale(Vector::One * ReturnScale);
    Tweens::Scale(_content, 1, ReturnTime).SetEase(Ease::OutBack);
}

} // namespace game
