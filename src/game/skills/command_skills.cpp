/*
 * Keeps the run's command for a skill in step with its grade. Grade and DeGrade first let the base
 * class change the level and then call UpdateCommand, which the two subclasses direct to the
 * hero's spell commands or to the commands for hit enemies.
 */
#include "game/skills/command_skills.h"

#include "game/data/data_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/player_controller.h"

namespace game {

void CommandSkill::Grade() {
    Skill::Grade();
    UpdateCommand();
}

void CommandSkill::DeGrade() {
    Skill::DeGrade();
    UpdateCommand();
}

int CommandSkill::GunDamage() const {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return Data().GetGunValue(GunParameterId::Damage);
    return InLevelManager->GetGunValue(Data().HeroDataManager().ActiveHero(), GunParameterId::Damage,
                                       hero->Shooter()->GunId());
}

void HeroCommandSkill::UpdateCommand() {
    // The level is already the new one here, so 0 means that the last grade has just been taken
    // away.
    if (Level == 0)
        InLevelManager->RemoveSpellCommand(ClassOf(*this), HeroId());
    else
        InLevelManager->AddSpellCommand(ClassOf(*this), MakeCommand(), HeroId());
}

void HitCommandSkill::UpdateCommand() {
    if (Level == 0)
        InLevelManager->RemoveSkillDamageCommand(ClassOf(*this), HeroId());
    else
        InLevelManager->AddSkillDamageCommand(ClassOf(*this), MakeCommand(), HeroId());
}

} // namespace game
