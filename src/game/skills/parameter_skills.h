#pragma once

#include "game/skills/skill.h"

namespace game {

/// Each grade adds a share of the value with which a parameter began the run, and the top grade half as much again.
/// A degrade takes back exactly what its grade gave.
class ParameterSkill : public Skill {
public:
    void Grade() override;
    void DeGrade() override;

private:
    /// The share of one ordinary grade.
    virtual float GradeConst() const = 0;
    virtual void AddShare(float share) = 0;
};

/// A parameter of every gun that the active hero carries. A negative share lowers it.
class GradeGunMultiSkill : public ParameterSkill {
public:
    GradeGunMultiSkill(GunParameterId gunParameterId, float gradeConst)
        : _gunParameterId(gunParameterId), _gradeConst(gradeConst) {}

protected:
    void AddShare(float share) override { AddToGuns(_gunParameterId, share); }
    void AddToGuns(GunParameterId parameter, float share);

private:
    float GradeConst() const override { return _gradeConst; }

    GunParameterId _gunParameterId;
    float _gradeConst;
};

/// Damage. Its grades are also counted in the run, for the colour of the bullets' trails.
class GunDamageGradeSkill final : public GradeGunMultiSkill {
public:
    explicit GunDamageGradeSkill(float gradeConst) : GradeGunMultiSkill(GunParameterId::Damage, gradeConst) {}
    void Grade() override;
    void DeGrade() override;
};

/// Range. The spread, which is measured at full range, grows with it.
class GradeRangeSkill final : public GradeGunMultiSkill {
public:
    explicit GradeRangeSkill(float gradeConst) : GradeGunMultiSkill(GunParameterId::Range, gradeConst) {}

private:
    void AddShare(float share) override;
};

/// The smaller steps in rate of fire that equipment brings.
class RateGradePassiveSkill final : public GradeGunMultiSkill {
public:
    RateGradePassiveSkill();
};

/// The smaller steps in damage that equipment brings. The trails do not show them.
class DamageGradePassiveSkill final : public GradeGunMultiSkill {
public:
    DamageGradePassiveSkill();
    int GradePercentByLevel(int level) const override;
};

/// A parameter of every hero in the run.
class HeroMultiGradeSkill final : public ParameterSkill {
public:
    HeroMultiGradeSkill(PlayerParameterId playerParameterId, float gradeConst)
        : _playerParameterId(playerParameterId), _gradeConst(gradeConst) {}
    int GradePercentByLevel(int level) const override;

private:
    float GradeConst() const override { return _gradeConst; }
    void AddShare(float share) override;

    PlayerParameterId _playerParameterId;
    float _gradeConst;
};

} // namespace game
