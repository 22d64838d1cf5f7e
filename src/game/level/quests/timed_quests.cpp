/*
 * Runs quests whose progress comes with time, each by its own clock: a looping tween, events for
 * seconds stood still, or a countdown carried out as a command of the hero. All of them report
 * through OnEvent(1). The tweens carry the quest as their id, which is how OnEnded finds and kills
 * them.
 */
#include "game/level/quests/timed_quests.h"

#include "game/behaviour/behaviour.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/effects/damage_shower.h"
#include "game/hero/player_controller.h"

namespace game {
namespace {

constexpr float StayTextHeight = 3;
constexpr float AirStrikeRange = 100;
constexpr float AirStrikeRadius = 3;
constexpr int AirStrikeDamage = 50;
constexpr int AirStrikeRockets = 5;

constexpr float TrapPause = 1; ///< Seconds before each countdown.
constexpr float CountdownHeight = 2;

} // namespace

REGISTER_CLASS(QuestSurvivalTime);
REGISTER_CLASS(QuestStaySeconds);
REGISTER_CLASS(QuestPlaceTrap);

std::string QuestSurvivalTime::GetDescription() const {
    return Localize("Quests.Type.Survival");
}

void QuestSurvivalTime::OnStarted() {
    // One tick a second, MaxCount times, and at least one even for a target of 0. A quest resumed
    // with progress needs fewer ticks than that; the kill in OnEnded drops the rest.
    Tweens::Delayed(1, {this, [this] { OnEvent(1); }}).SetLoops(std::max(1, MaxCount)).SetId(this);
}

void QuestStaySeconds::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, _isRepeatable);
}

std::string QuestStaySeconds::GetDescription() const {
    return Localize("Quests.Type.Stay");
}

void QuestStaySeconds::OnStarted() {
    Bus<EventStaySecond>().Add(this, &QuestStaySeconds::OnStaySecond);
    Bus<EventStayStateChanged>().Add(this, &QuestStaySeconds::OnStayStateChanged);
}

void QuestStaySeconds::OnEnded() {
    Bus<EventStaySecond>().RemoveAll(this);
    Bus<EventStayStateChanged>().RemoveAll(this);
    // With no hero in the level the quest still ends, without the strike.
    if (const Ref<PlayerController> hero = PlayerController::Instance())
        hero->AddCommand(CastExplosionToNearlyEnemy(Constant(AirStrikeRange), Constant(AirStrikeRadius),
                                                    Constant(AirStrikeDamage), AirStrikeRockets));
}

void QuestStaySeconds::OnStaySecond() {
    OnEvent(1);
    // With MaxCount 5 this shows 5 when Count is 1 and 1 when Count is 5, so the player sees a
    // countdown that ends on 1.
    DamageShower::Instance()->ShowText(DamageType::Default, HeroPosition(StayTextHeight)(),
                                       std::to_string(MaxCount - Count + 1));
}

void QuestStaySeconds::OnStayStateChanged(const EventStayStateChanged& state) {
    // When not repeatable, the count is kept, and seconds from several stops add up.
    if (_isRepeatable && !state.IsStaying)
        Count = 0;
}

void QuestPlaceTrap::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, _trapId, _secondsDelay);
}

std::string QuestPlaceTrap::GetDescription() const {
    return Localize("Quests.Type.Trap");
}

void QuestPlaceTrap::ScheduleTrap() {
    Tweens::Delayed(TrapPause, {this, &QuestPlaceTrap::StartCountdown}).SetId(this);
}

void QuestPlaceTrap::StartCountdown() {
    // Built at the first countdown and used again for each later trap, so _trapId and
    // _secondsDelay are read only once. Its steps run in line: the counter, the trap, then
    // OnTrapPlaced, which sets off the next round.
    if (!_command)
        _command = std::make_shared<ExecuteInLine>(
            WaitCounter(HeroPosition(CountdownHeight), static_cast<float>(_secondsDelay)),
            CreatePooled(HeroPosition(), Visuals().Trap(_trapId)), CallAction({this, &QuestPlaceTrap::OnTrapPlaced}));
    PlayerController::Instance()->AddCommand(_command);
}

void QuestPlaceTrap::OnTrapPlaced() {
    OnEvent(1);
    // Count is read after OnEvent. With MaxCount 3, counts of 1 and 2 schedule another trap and 3
    // ends the chain.
    if (Count < MaxCount)
        ScheduleTrap();
}

} // namespace game
