#pragma once

#include "game/level/quests/base_quest.h"

#include <deque>

namespace game {

struct EventWaveStarted;

/// Gives a run its quests one after another: the day's list first, then quests made up to suit the wave. The quest
/// panel owns it and drives it. Every quest that it has started lives as long as it does.
class QuestsManager : public Trackable {
public:
    /// Seconds of game time, from the start of a wave and from a completion.
    static constexpr float WaveQuestDelay = 3;
    static constexpr float NextQuestDelay = 5;

    /// The newest, or none once that has gone.
    static Ref<QuestsManager> Instance();

    QuestsManager();
    QuestsManager(const QuestsManager&) = delete;

    /// Takes the day's list, from where a resumed run left it.
    void Init();
    void OnWaveStarted(const EventWaveStarted& event);
    void StartQuest(std::shared_ptr<BaseQuest> quest);
    /// Ends the active quests unpaid. A start that is already scheduled still comes.
    void Clear();

    /// How many have been completed in this run, the made-up ones included.
    int CurrentQuestIndex() const { return _questIndex; }
    /// Of the oldest active quest, or 0.
    int CurrentQuestProgress() const;

    Event<BaseQuest&> OnQuestStarted;
    Event<BaseQuest&> OnQuestCompleted;
    Event<BaseQuest&> OnQuestCounterUpdate;

private:
    void StartNewQuest();
    void StartNextQuest();
    void QuestUpdate(BaseQuest& quest) { OnQuestCounterUpdate.Raise(quest); }
    void QuestCompleted(BaseQuest& quest);
    static void GiveReward(const BaseQuest& quest);
    void RemoveQuestListeners(BaseQuest& quest);

    std::deque<std::shared_ptr<BaseQuest>> _allQuests;      ///< Not yet started.
    std::vector<std::shared_ptr<BaseQuest>> _startedQuests; ///< A quest goes on running after it reports its end.
    std::vector<BaseQuest*> _activeQuests;
    int _questIndex = 0;
};

} // namespace game
