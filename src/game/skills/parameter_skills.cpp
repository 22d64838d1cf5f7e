/*
 * Turns a change of grade into a share of a gun or hero parameter and hands it to the
 * `InLevelManager`. `Grade` and `DeGrade` work out the share, and each kind's `AddShare` decides
 * which values it reaches.
 */
#include "game/skills/parameter_skills.h"

#include "game/data/data_manager.h"

namespace game {
namespace {

float PassiveGradeConst() {
    return Data().StaticData().PassiveSkillGradeConst;
}

} // namespace

void ParameterSkill::Grade() {
    // The level rises first, so that the step onto the top grade gets the factor 1.5: a constant
    // of 0.2 then adds 0.3.
    Skill::Grade();
    AddShare(GradeConst() * BonusPercent(Level));
}

void ParameterSkill::DeGrade() {
    // Taken back before the level falls, so that the factor is the one its grade used.
    AddShare(-GradeConst() * BonusPercent(Level));
    Skill::DeGrade();
}

void GradeGunMultiSkill::AddToGuns(GunParameterId parameter, float share) {
    for (const GunId gun : Data().GunDataManager().GunIds())
        InLevelManager->MultiplyStartGunValue(parameter, share, gun);
}

void GunDamageGradeSkill::Grade() {
    GradeGunMultiSkill::Grade();
    InLevelManager->GameLevelData().GradeSkill(SkillId::Damage);
}

void GunDamageGradeSkill::DeGrade() {
    GradeGunMultiSkill::DeGrade();
    InLevelManager->GameLevelData().DeGradeSkill(SkillId::Damage);
}

void GradeRangeSkill::AddShare(float share) {
    GradeGunMultiSkill::AddShare(share);
    // A degrade passes its negative share through here too, so range and spread return together.
    AddToGuns(GunParameterId::Miss, share);
}

RateGradePassiveSkill::RateGradePassiveSkill() : GradeGunMultiSkill(GunParameterId::Rate, PassiveGradeConst()) {}

DamageGradePassiveSkill::DamageGradePassiveSkill() : GradeGunMultiSkill(GunParameterId::Damage, PassiveGradeConst()) {}

int DamageGradePassiveSkill::GradePercentByLevel(int level) const {
    return Skill::GradePercentByLevel(level, PassiveGradeConst());
}

int HeroMultiGradeSkill::GradePercentByLevel(int level) const {
    return Skill::GradePercentByLevel(level, _gradeConst * BonusPercent(level));
}

void HeroMultiGradeSkill::AddShare(float share) {
    InLevelManager->MultiplyPlayerValue(_playerParameterId, share);
}

} // namespace game
