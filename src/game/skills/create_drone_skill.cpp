/*
 * Keeps at most one drone for the skill, by sending the old one away before making its successor.
 * The drone gets its level once, at creation, so a new grade needs a new drone.
 */
#include "game/skills/create_drone_skill.h"

#include "game/data/visual_data_manager.h"
#include "game/hero/player_controller.h"
#include "game/level/drones/drone.h"
#include "game/level/enemy_generator.h"

namespace game {

void CreateDroneSkill::Grade() {
    Skill::Grade();
    // Start skills are graded before the heroes are made.
    const Ref<PlayerController> hero = PlayerController::Instance();
    const Vector3 position = hero ? hero->Position() : EnemyGenerator::Instance()->HeroPoint();
    SendAway();
    _drone = Visuals().Drone(_droneType).Instantiate(position, Quaternion());
    _drone->SetLevel(Count(Level));
}

void CreateDroneSkill::DeGrade() {
    Skill::DeGrade();
    SendAway();
}

void CreateDroneSkill::SendAway() {
    // Empties the field before the call, and does nothing at the first grade, when there is no
    // drone yet.
    if (const Ref<Drone> drone = std::exchange(_drone, nullptr))
        drone->FlyAway();
}

} // namespace game
