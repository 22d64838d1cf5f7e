#pragma once

#include "game/foundation/prelude.h"

// What guns, attachments, heroes and hero items are worth at each upgrade level. Content may spell the tables out, but
// as a rule gives `_parametersToGenerate` and `_skillsToGenerate`, from which they are filled at load.
namespace game {

/// A skill that a run starts with, and how many times it is taken.
struct SkillLevel {
    void Bind(Fields& fields);
    int Grades() const { return static_cast<int>(Level) + 1; }
    bool operator==(const SkillLevel&) const = default;

    game::SkillId SkillId = game::SkillId::Default;
    LevelOfSkill Level = LevelOfSkill::Level1;
};

struct ParameterStartStep {
    void Bind(Fields& fields);

    int Start = 0;  ///< The value at the first level.
    float Step = 0; ///< Its growth per level.
};

/// The tables that all four kinds have.
template <class ParameterId>
class LevelledSettings : public Settings {
public:
    using SkillsByLevel = OrderedMap<Level, std::vector<SkillId>>;

    void Bind(Fields& fields) override;
    void OnLoaded() override;

    /// The skills that become available at exactly that level.
    std::vector<SkillId> Skills(Level level) const { return _unlockedSkills.ValueOr(level); }
    /// The skills available at that level.
    std::vector<SkillId> AllSkills(Level level) const;
    std::vector<SkillLevel> GetStartSkills(Level level) const { return StartSkills.ValueOr(level); }

    /// 0 for a parameter that it lacks. A level beyond the list counts as the nearest end.
    int GetValue(ParameterId parameter, Level level) const;

    OrderedMap<ParameterId, std::vector<int>> Parameters;
    OrderedMap<Level, std::vector<SkillLevel>> StartSkills;

protected:
    /// Gives every level the same start skills.
    void GenerateSkills(const std::vector<SkillLevel>& skills);

    SkillsByLevel _unlockedSkills; ///< In content, a gun's `NewSkills` and the others' `LevelSkills`.

private:
    virtual void OnMissingParameter(ParameterId) const {}
    virtual void OnLevelOutOfRange(ParameterId, Level) const {}

    OrderedMap<ParameterId, ParameterStartStep> _parametersToGenerate;
};

extern template class LevelledSettings<GunParameterId>;
extern template class LevelledSettings<PlayerParameterId>;

class GunSettings final : public LevelledSettings<GunParameterId> {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    game::RarityId RarityId = game::RarityId::Common;
    GunId Id = GunId::None;
    std::vector<GunGradeSlotId> GunSlots;

private:
    void OnMissingParameter(GunParameterId parameter) const override;
    void GenerateSkillsInTurn();

    std::vector<SkillId> _skillsToGenerate; ///< Each level adds one grade, to these in turn. At least four.
};

/// An attachment. Its values are added to the gun's.
class GunGradeSettings final : public LevelledSettings<GunParameterId> {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    game::RarityId RarityId = game::RarityId::Common;
    GunGradeSlotId SlotId = GunGradeSlotId::Any;

private:
    void OnLevelOutOfRange(GunParameterId parameter, Level level) const override;

    std::optional<std::vector<SkillLevel>> _skillsToGenerate;
};

class HeroSettings final : public LevelledSettings<PlayerParameterId> {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    HeroId Id = HeroId::Hero1;

private:
    void OnLevelOutOfRange(PlayerParameterId parameter, Level level) const override;

    std::optional<std::vector<SkillLevel>> _skillsToGenerate;
};

/// A hero item. Its values are added to the hero's.
class HeroItemSettings final : public LevelledSettings<PlayerParameterId> {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    game::RarityId RarityId = game::RarityId::Common;
    HeroItemSlotId SlotId = HeroItemSlotId::Any;

private:
    std::optional<std::vector<SkillLevel>> _skillsToGenerate;
    SkillId _skillToChange =
        SkillId::Default; ///< If set, it takes the place of every start skill, at that one's grade.
};

} // namespace game
