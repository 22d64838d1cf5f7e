#pragma once

#include "game/skills/skill.h"

namespace game {

class Drone;

/// Calls a drone to the hero, and at each further grade a stronger one in its place. A degrade leaves none, whatever
/// grade remains.
class CreateDroneSkill final : public Skill {
public:
    explicit CreateDroneSkill(DroneType droneType) : _droneType(droneType) {}

    void Grade() override;
    void DeGrade() override;
    std::string GetDescription(SkillId skillId, int level) const override { return Describe(skillId, Count(level)); }

private:
    /// The level of the drone's turret.
    int Count(int level) const { return level + BonusOne(level); }
    void SendAway();

    DroneType _droneType;
    Ref<Drone> _drone;
};

} // namespace game
