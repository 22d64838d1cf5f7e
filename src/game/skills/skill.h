#pragma once

#include "game/foundation/localization/localization_manager.h"

#include <memory>
#include <typeindex>

namespace game {

class InLevelManager;

/// A perk of one hero for one run. A kind acts only when it is graded or degraded: what it gives lives on as a bonus,
/// a counter or a command in the run's `InLevelManager`. Skills are always held by `std::shared_ptr`.
///
/// The top grade is worth more than the others: two levels more, one unit more, or half as much again.
class Skill : public std::enable_shared_from_this<Skill> {
public:
    static constexpr std::string_view LocalizationKeySkillName = "SkillId.";
    static constexpr std::string_view LocalizationKeySkillDescription = "SkillDescription.";

    /// A kind with a top grade of its own names it here.
    explicit Skill(int maxCount = 0) : _maxCount(maxCount) {}
    virtual ~Skill() = default;

    Skill& SetManager(game::InLevelManager& manager);
    Skill& SetHeroId(game::HeroId heroId);
    Skill& SetId(SkillId id);
    /// Only for a kind without a top grade of its own.
    Skill& SetDefaultMaxCount(int gradeMaxCount);

    game::HeroId HeroId() const { return _heroId; }
    /// The top grade; 0 until it is set.
    int MaxCount() const { return _maxCount; }
    bool IsMax(int level) const { return level == _maxCount; }
    bool CanGrade() const { return Level < _maxCount; }

    /// Nothing stops these at the top grade, or at 0.
    virtual void Grade() { ++Level; }
    virtual void DeGrade() { --Level; }
    /// Takes back nothing that the grades gave.
    void Reset() { Level = 0; }

    std::string GetName() const { return GetName(Id); }
    static std::string GetName(SkillId skillId);
    std::string GetDescription() const { return GetDescription(Id, Level); }
    /// What the skill does at that grade, counted from 1.
    virtual std::string GetDescription(SkillId skillId, int level) const;

    /// The top-grade bonuses at the present grade.
    int MaxBonus() const { return Bonus(Level); }
    int OneIfMax() const { return BonusOne(Level); }
    int Bonus(int level) const { return IsMax(level) ? 2 : 0; }
    int BonusOne(int level) const { return IsMax(level) ? 1 : 0; }
    float BonusPercent(int level) const { return IsMax(level) ? 1.5f : 1; }

    /// A share as whole per cent, rounded up.
    static int GradePercent(float value) { return CeilToInt(value * 100); }
    virtual int GradePercentByLevel(int level) const;
    static int GradePercentByLevel(int level, float value) { return level * GradePercent(value); }
    /// To two decimals.
    static float RoundedFloat(float value) { return static_cast<float>(RoundToInt(value * 100)) / 100; }
    /// The chance that at least one of `count` tries succeeds.
    static float FactorValue(int count, float value);
    /// `min` up to the first grade, `max` from the top one on, and a straight line between. `min` may be the greater.
    float MinMaxByLevel(float min, float max, int level) const;
    int MinMaxByLevel(int min, int max, int level) const;

    game::InLevelManager* InLevelManager = nullptr;
    SkillId Id = SkillId::Default;
    int Level = 0; ///< The grades taken in this run.

protected:
    /// The skill's description, with these for its placeholders.
    template <class... Args>
    static std::string Describe(SkillId skillId, const Args&... arguments) {
        return Localize(fmt::format("{}{}", LocalizationKeySkillDescription, skillId), arguments...);
    }

    /// The grade, counting the top one as two more.
    int WithBonus(int level) const { return level + Bonus(level); }

private:
    /// From 0 at the first grade to 1 at the top one.
    float Progress(int level) const;

    int _maxCount;
    game::HeroId _heroId{};
};

} // namespace game
