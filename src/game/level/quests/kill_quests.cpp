/*
 * Counts enemy deaths heard on the bus. KillQuest does the listening and asks IsCounted about each
 * death; the kinds that override OnStarted first set their target or spawn enemies, and then call
 * KillQuest::OnStarted, without which no death would reach them.
 */
#include "game/level/quests/kill_quests.h"

#include "game/data/data_manager.h"
#include "game/foundation/events/combat_events.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/level/enemy_generator.h"

namespace game {

REGISTER_CLASS(QuestKillEnemiesAlive);
REGISTER_CLASS(QuestKillEnemiesLeft);
REGISTER_CLASS(QuestKillEnemiesCount);
REGISTER_CLASS(QuestKillEnemyType);

std::string KillQuest::GetDescription() const {
    return Localize("Quests.Type.KillEnemy");
}

void KillQuest::OnStarted() {
    Bus<EventEnemyDeath>().Add(this, &KillQuest::OnEnemyDeath);
}

void KillQuest::OnEnded() {
    Bus<EventEnemyDeath>().RemoveAll(this);
}

void KillQuest::SetTarget(int kills) {
    IconTypeId = QuestIconTypeId::EnemySimple;
    Count = 0;
    // A negative number of kills becomes a target of 0.
    MaxCount = std::max(0, kills);
    Reward = 1;
}

void KillQuest::OnEnemyDeath(const EventEnemyDeath& death) {
    if (IsCounted(death.EnemyTypeId))
        OnEvent(1);
}

void QuestKillEnemiesAlive::OnStarted() {
    SetTarget(EnemyGenerator::Instance()->EnemiesLive());
    KillQuest::OnStarted();
}

void QuestKillEnemiesLeft::OnStarted() {
    const BalanceWave& wave = Data().LevelsDataManager().BalanceForLevel().Wave(RunData().Wave());
    // If the wave's figure is 40 and 12 kills are recorded, the target is 28. It is worked out
    // once, so later changes to either number do not move it.
    SetTarget(wave.MaxCountOfEnemy() - RunData().Kills());
    KillQuest::OnStarted();
}

void QuestKillEnemyType::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, EnemyType, SubTypes);
}

std::string QuestKillEnemyType::GetDescription() const {
    return Localize("Quests.Type.KillEnemyType");
}

void QuestKillEnemyType::OnStarted() {
    // One enemy for each kill asked for, all of EnemyType. The kinds in SubTypes count when they
    // die but are not spawned here.
    for (int i = 0; i < MaxCount; ++i)
        EnemyGenerator::Instance()->CreateEnemy(EnemyType);
    KillQuest::OnStarted();
}

} // namespace game
