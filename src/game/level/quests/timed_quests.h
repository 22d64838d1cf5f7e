#pragma once

#include "game/level/quests/base_quest.h"

namespace game {

class ILineCommand;
struct EventStayStateChanged;

/// Completes `MaxCount` seconds after its start.
class QuestSurvivalTime final : public QuestKind<QuestSurvivalTime> {
public:
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override { Tweens::Kill(this); }
};

/// Counts the seconds that the hero stands still. However it ends, an air strike follows.
class QuestStaySeconds final : public QuestKind<QuestStaySeconds> {
public:
    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;

private:
    void OnStaySecond();
    void OnStayStateChanged(const EventStayStateChanged& state);

    bool _isRepeatable = false; ///< Whether a step sets the count back to 0.
};

/// Counts down above the hero, and leaves a trap wherever it then stands, `MaxCount` times.
class QuestPlaceTrap final : public QuestKind<QuestPlaceTrap> {
public:
    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override { ScheduleTrap(); }
    void OnEnded() override { Tweens::Kill(this); }

private:
    void ScheduleTrap();
    void StartCountdown();
    void OnTrapPlaced();

    TrapId _trapId = TrapId::Mine;
    int _secondsDelay = 5;
    std::shared_ptr<ILineCommand> _command;
};

} // namespace game
