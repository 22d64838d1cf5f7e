/*
 * Turns grades into the numbers that the hero commands and the card texts use. GetDescription
 * works from the grade it is given, which need not be the present one, while MakeCommand reads
 * Level. The two share their fields and helpers, and a formula written out in both must be changed
 * in both.
 */
#include "game/skills/defence_skills.h"

#include "game/behaviour/hero_commands/hero_conditions.h"
#include "game/behaviour/hero_commands/hero_reactions.h"
#include "game/behaviour/hero_commands/kicks.h"
#include "game/foundation/extensions.h"

namespace game {

std::string RestorePart::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, WithBonus(level) * GradePercent(_percentOfDamage));
}

LineCommand RestorePart::MakeCommand() const {
    // The share grows with the grade and the chance stays at 1: a factor of 3 restores 0.3 of each
    // hit.
    return PlayerRestoreDamage(_percentOfDamage * static_cast<float>(WithBonus(Level)), 1, Permanent);
}

std::string RestoreChance::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, WithBonus(level) * GradePercent(_chance));
}

LineCommand RestoreChance::MakeCommand() const {
    // The reverse of RestorePart: the share stays at 1 and the chance grows.
    return PlayerRestoreDamage(1, _chance * static_cast<float>(WithBonus(Level)), Permanent);
}

std::string Regeneration::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, HpByLevel(level), _regenerationTime);
}

LineCommand Regeneration::MakeCommand() const {
    return PlayerRegeneration(HpByLevel(Level), _regenerationTime);
}

int Regeneration::HpByLevel(int level) const {
    // Grades start at 1 and the list at 0, so grade 3 reads index 2 and heals 3. Grades past the
    // list get its last entry, 7.
    return ArrayExtensions::Nearest(_hpToAdd, level - 1);
}

std::string Vampire::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, GradePercent(Chance(level)), GradePercent(Value(level)));
}

LineCommand Vampire::MakeCommand() const {
    return PlayerVampire(Chance(Level), Value(Level), Permanent);
}

std::string RevengeSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, WithBonus(level) * GradePercent(_revengeValue));
}

LineCommand RevengeSkill::MakeCommand() const {
    return PlayerRevenge(_revengeValue * static_cast<float>(WithBonus(Level)), Permanent);
}

std::string PassiveVictimSkill::GetDescription(SkillId skillId, int level) const {
    return Describe(skillId, HpByLevel(level));
}

LineCommand PassiveVictimSkill::MakeCommand() const {
    return PlayerVictimCast(HpByLevel(Level));
}

} // namespace game
