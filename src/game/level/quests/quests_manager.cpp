/*
 * Carries a quest from waiting, through started, to completed and paid. Init fills the waiting
 * list; a wave start or a completion schedules the next start, and StartQuest subscribes to the
 * quest, starts it and announces it. QuestCompleted undoes the subscriptions, pays the reward and
 * schedules again, so the chain runs until a delayed call finds nothing to start, after which a
 * later wave start can pick it up.
 */
#include "game/level/quests/quests_manager.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/level_events.h"
#include "game/foundation/time_manager.h"
#include "game/level/enemy_generator.h"
#include "game/level/quests/kill_quests.h"
#include "game/level/quests/timed_quests.h"

namespace game {
namespace {

Global<Ref<QuestsManager>> instance;

bool HasQuests(WaveTypeId wave) {
    return wave != WaveTypeId::Boss && wave != WaveTypeId::Bonus;
}

} // namespace

Ref<QuestsManager> QuestsManager::Instance() {
    return *instance;
}

QuestsManager::QuestsManager() {
    *instance = this;
}

void QuestsManager::Init() {
    const QuestList* quests = Data().LevelsDataManager().MapQuestData();
    if (!quests) {
        Log::Warning("No quests on this level");
        return;
    }
    const InLevelProgress& saved = Data().InLevelProgress();
    _questIndex = saved.InProgress ? saved.CurrentQuest : 0;
    _allQuests.clear();
    // With five quests and a saved index of 3, the last two are copied. The index also counts
    // made-up quests, so it can lie past the end of the list, and then none are.
    for (int i = std::max(0, _questIndex); i < std::ssize(*quests); ++i)
        _allQuests.push_back((*quests)[i]->Copy());
    // Saved progress goes to the first listed quest. If the list is used up it is not applied, and
    // a made-up quest starts afresh.
    if (saved.InProgress && !_allQuests.empty())
        _allQuests.front()->Count = saved.CurrentQuestProgress;
}

void QuestsManager::OnWaveStarted(const EventWaveStarted& event) {
    if (HasQuests(event.WaveTypeId) && _activeQuests.empty())
        TimeManager::DelayedCall(WaveQuestDelay, {this, &QuestsManager::StartNewQuest});
}

void QuestsManager::StartQuest(std::shared_ptr<BaseQuest> quest) {
    // This list owns the quest; the active list below holds a bare pointer, which stays valid only
    // because nothing is removed from here.
    _startedQuests.push_back(quest);
    _activeQuests.push_back(quest.get());
    // Subscribed before OnStarted, so that progress made while the quest is starting is heard.
    quest->OnQuestCompleted.Add(this, &QuestsManager::QuestCompleted);
    quest->OnQuestCounterUpdate.Add(this, &QuestsManager::QuestUpdate);
    quest->OnStarted();
    OnQuestStarted.Raise(*quest);
}

void QuestsManager::Clear() {
    // The active list is emptied before any OnEnded runs, so code called from there already finds
    // no active quest.
    for (BaseQuest* quest : std::exchange(_activeQuests, {}))
        RemoveQuestListeners(*quest);
}

int QuestsManager::CurrentQuestProgress() const {
    return _activeQuests.empty() ? 0 : _activeQuests.front()->Count;
}

void QuestsManager::StartNewQuest() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    // Asked again although OnWaveStarted checks the type, since the wave may have changed during
    // the delay, and a call after a completion has had no such check.
    if (generator->WavesCount() == 0 || !HasQuests(generator->Wave().WaveTypeId))
        return;
    if (!_allQuests.empty()) {
        const std::shared_ptr<BaseQuest> listed = _allQuests.front();
        _allQuests.pop_front();
        StartQuest(listed);
    } else if (generator->IsGenerationStopped()) {
        StartQuest(std::make_shared<QuestKillEnemiesAlive>());
    } else {
        const auto survival = std::make_shared<QuestSurvivalTime>();
        // With spawning still going on and 41.6 seconds left, the quest is to survive 42 seconds.
        survival->MaxCount = RoundToInt(generator->TimeLeft());
        StartQuest(survival);
    }
}

void QuestsManager::StartNextQuest() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    // Once spawning has stopped, listed quests are held back for a later wave start, and the
    // enemies still alive become the quest. With none alive, nothing starts.
    if (!generator->IsGenerationStopped())
        StartNewQuest();
    else if (generator->EnemiesLive() > 0)
        StartQuest(std::make_shared<QuestKillEnemiesAlive>());
}

void QuestsManager::QuestCompleted(BaseQuest& quest) {
    std::erase(_activeQuests, &quest);
    RemoveQuestListeners(quest);
    // Raised before the index moves on, so a handler that reads CurrentQuestIndex after the first
    // quest of a run still gets 0. Listeners to EventQuestDone, sent last, find the index raised
    // and the reward paid.
    OnQuestCompleted.Raise(quest);
    ++_questIndex;
    GiveReward(quest);
    TimeManager::DelayedCall(NextQuestDelay, {this, &QuestsManager::StartNextQuest});
    Broadcast(EventQuestDone{});
}

void QuestsManager::GiveReward(const BaseQuest& quest) {
    RunData().AddHC(quest.Reward);
}

void QuestsManager::RemoveQuestListeners(BaseQuest& quest) {
    quest.OnEnded();
    quest.OnQuestCompleted.RemoveAll(this);
    quest.OnQuestCounterUpdate.RemoveAll(this);
}

} // namespace game
