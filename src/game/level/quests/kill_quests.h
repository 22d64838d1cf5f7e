#pragma once

#include "game/level/quests/base_quest.h"

namespace game {

struct EventEnemyDeath;

/// What the quests that count deaths share.
class KillQuest : public BaseQuest {
public:
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;

protected:
    virtual bool IsCounted(EnemyTypeId /*kind*/) const { return true; }
    /// Replaces all that was authored, for a quest that works out its own target.
    void SetTarget(int kills);

private:
    void OnEnemyDeath(const EventEnemyDeath& death);
};

/// As many kills as there are enemies alive at its start.
class QuestKillEnemiesAlive final : public QuestKind<QuestKillEnemiesAlive, KillQuest> {
public:
    void OnStarted() override;
};

/// As many kills as the wave has enemies left, spawned or not.
class QuestKillEnemiesLeft final : public QuestKind<QuestKillEnemiesLeft, KillQuest> {
public:
    void OnStarted() override;
};

class QuestKillEnemiesCount final : public QuestKind<QuestKillEnemiesCount, KillQuest> {
    bool IsCounted(EnemyTypeId kind) const override { return kind != EnemyTypeId::NotSet; }
};

/// Spawns the enemies that it asks for. Those of the wave count too.
class QuestKillEnemyType final : public QuestKind<QuestKillEnemyType, KillQuest> {
public:
    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override;

    EnemyTypeId EnemyType{};
    std::vector<EnemyTypeId> SubTypes; ///< Further kinds that count.

private:
    bool IsCounted(EnemyTypeId kind) const override { return kind == EnemyType || Contains(SubTypes, kind); }
};

} // namespace game
