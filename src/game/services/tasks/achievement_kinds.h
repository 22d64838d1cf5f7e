#pragma once

#include "game/foundation/events/events.h"
#include "game/services/tasks/achievement.h"

// What tasks can count. A description is the class's text, filled in with the task's numbers and names.
namespace game {

/// A task that counts one type of bus record.
template <class Heard>
class CountingAchievement : public Achievement {
public:
    void RemoveListener() final { Bus<Heard>().RemoveAll(this); }
    void AddListener() final { Bus<Heard>().Add(this, &CountingAchievement::OnHeard); }

private:
    /// How far the record advances the task; 0 or less for not at all.
    virtual int Worth(const Heard&) const { return 1; }

    void OnHeard(const Heard& event) {
        if (const int worth = Worth(event); worth > 0)
            AddProgress(worth);
    }
};

/// Quests done in levels.
class CompleteQuest final : public CountingAchievement<EventQuestDone> {
public:
    std::string Description() const override;
};

/// Gains of one currency.
class GetCurrency final : public CountingAchievement<EventGetCurrency> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;

    game::CurrencyId CurrencyId{};

private:
    int Worth(const EventGetCurrency& event) const override { return event.CurrencyId == CurrencyId ? event.Count : 0; }
};

/// A kill as the tasks would be told it. The kill tasks hear `EventEnemyDeath` itself, and nothing raises this.
struct AchieveEventKillEnemy : GameEvent {
    game::EnemyTypeId EnemyTypeId{};
};

/// Kills of some kinds of enemy. It is drawn only while the present day has one of them.
class KillEnemyAchievement final : public CountingAchievement<EventEnemyDeath> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;
    bool IsCanBeSelected() const override;

private:
    int Worth(const EventEnemyDeath& event) const override;

    std::vector<EnemyTypeId> _enemyTypeIds; ///< Empty for any enemy. The first one names them all.
};

/// Kills of some kinds of enemy, by anything, while the leading hero holds a gun.
class KillTypeWithGunId final : public CountingAchievement<EventEnemyDeath> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;
    bool IsCanBeSelected() const override;

private:
    int Worth(const EventEnemyDeath& event) const override;

    std::vector<EnemyTypeId> _enemyTypeIds; ///< Never empty. The first one names them all.
    GunId _gunId{};
};

/// Kills, by anything, while the leading hero holds a gun.
class KillWithGun final : public CountingAchievement<EventEnemyDeath> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;
    bool IsCanBeSelected() const override;

private:
    int Worth(const EventEnemyDeath& event) const override;

    GunId _gunId{};
};

/// Days won.
class LevelPass final : public CountingAchievement<EventLevelEnded> {
public:
    std::string Description() const override;
};

/// Days won with a gun among the carried ones.
class LevelPassWithTheGun final : public CountingAchievement<EventLevelEnded> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;
    bool IsCanBeSelected() const override;

private:
    int Worth(const EventLevelEnded& event) const override;

    GunId _gunId{};
};

/// Upgrades of any gun.
class LevelUpAnyGun final : public CountingAchievement<EventLevelUpGun> {
public:
    bool IsCanBeSelected() const override;
};

/// Upgrades of one gun.
class LevelUpGun final : public CountingAchievement<EventLevelUpGun> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;
    bool IsCanBeSelected() const override;

    game::GunId GunId{};

private:
    int Worth(const EventLevelUpGun& event) const override { return event.Id == GunId; }
};

/// Maps opened.
class LocationUnlocked final : public CountingAchievement<EventMapOpened> {
public:
    std::string Description() const override;
    bool IsCanBeSelected() const override;
};

/// Skill choices that leave a run with all its normal skills chosen and at their top grade.
class MaxAllSkills final : public CountingAchievement<EventSkillUp> {
public:
    std::string Description() const override;

private:
    int Worth(const EventSkillUp& event) const override;
};

/// Guns brought to the last level. It is drawn only when one is near it.
class MaxLevelAnyGun final : public CountingAchievement<EventLevelUpGun> {
public:
    bool IsCanBeSelected() const override;

private:
    int Worth(const EventLevelUpGun& event) const override;
};

/// Runs in which one skill reaches its top grade.
class MaxSkill : public CountingAchievement<EventSkillUp> {
public:
    void Bind(Fields& fields) override;
    std::string Description() const override;

protected:
    SkillId _skillId{};

private:
    int Worth(const EventSkillUp& event) const override;
};

/// The same for a general skill picked at random. The pick is not saved, so each start of the game makes a new one.
class MaxSkillRandom final : public MaxSkill {
public:
    void Init(std::shared_ptr<AchievementSaveData> saveData, DailyAchievementId id) override;
};

} // namespace game
