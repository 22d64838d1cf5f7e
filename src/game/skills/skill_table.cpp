/*
 * Lists which kind of skill stands behind each id and with what numbers. `SkillsArray` fills a
 * table with the general skills, adds the equipment skills on request, and then gives every entry
 * its manager, top grade, id and hero. Nothing is graded on the way, so a table can be built just
 * to read its keys or texts. A new skill needs a line in one of the two lists; which one decides
 * whether it can be offered without equipment.
 */
#include "game/data/data_manager.h"
#include "game/skills/bonus_skills.h"
#include "game/skills/counter_skills.h"
#include "game/skills/create_drone_skill.h"
#include "game/skills/defence_skills.h"
#include "game/skills/hit_skills.h"
#include "game/skills/parameter_skills.h"
#include "game/skills/skill_manager.h"
#include "game/skills/strike_skills.h"

namespace game {
namespace {

// Creates the skill with `std::make_shared`, as `enable_shared_from_this` requires. An id that is
// added twice keeps only the later skill.
template <class Kind, class... Args>
void Add(SkillTable& table, SkillId id, Args... arguments) {
    table[id] = std::make_shared<Kind>(arguments...);
}

void AddGeneralSkills(SkillTable& table, float gradeConst) {
    // Negative, because a smaller spread is the gain: an ordinary grade takes off 0.2 of the
    // starting value and the top one 0.3.
    Add<GradeGunMultiSkill>(table, SkillId::Accuracy, GunParameterId::Miss, -0.2f);
    Add<GunDamageGradeSkill>(table, SkillId::Damage, gradeConst);
    Add<GradeRangeSkill>(table, SkillId::Range, gradeConst);
    Add<GradeGunMultiSkill>(table, SkillId::Ammo, GunParameterId::Ammo, gradeConst);
    Add<GradeGunMultiSkill>(table, SkillId::Rate, GunParameterId::Rate, gradeConst);
    Add<GradeGunMultiSkill>(table, SkillId::Reloading, GunParameterId::Reloading, -0.2f);
    Add<RestorePart>(table, SkillId::Armor);
    Add<RestoreChance>(table, SkillId::Dodge);
    Add<Regeneration>(table, SkillId::Regeneration);
    Add<Vampire>(table, SkillId::Vampiric);
    Add<HeroMultiGradeSkill>(table, SkillId::MaxHp, PlayerParameterId::Hp, gradeConst);
    // With a `gradeConst` of 0.1, an ordinary grade adds 0.2 and the top one 0.3.
    Add<HeroMultiGradeSkill>(table, SkillId::Magnet, PlayerParameterId::Magnet, 2 * gradeConst);
    Add<HeroMultiGradeSkill>(table, SkillId::SpeedUp, PlayerParameterId::Speed, 0.1f);
    Add<SlowBulletSkill>(table, SkillId::SlowHit);
    Add<PoisonBulletSkill>(table, SkillId::Poison);
    Add<DamageAroundPlayer>(table, SkillId::DamageAura);
    Add<BombClosedEnemy>(table, SkillId::Bombing);
    Add<HealSkill>(table, SkillId::Heal, 0.5f);
    Add<RevengeSkill>(table, SkillId::Revenge);
    Add<HeadShot>(table, SkillId::HeadShotHit, gradeConst);
    Add<HitSkill>(table, SkillId::PassiveHitSkill);
    Add<HitBackByForceSkill>(table, SkillId::HitBackByForce);
    Add<OneMoreSkillToChoose>(table, SkillId::OneMoreSkillToChoose);
    Add<MeleeHitSkill>(table, SkillId::MeleeFight);
    Add<PassiveVictimSkill>(table, SkillId::VictimKill);
    Add<FiverSkill>(table, SkillId::Fiver);
    Add<BurnChanceSkill>(table, SkillId::FireChance);
    // One kind can serve several ids, so a skill does not know its id until `SkillsArray` sets it.
    Add<CreateDroneSkill>(table, SkillId::CreateGunDrone, DroneType::GunDrone);
    Add<CreateDroneSkill>(table, SkillId::CreateBombDrone, DroneType::BombDrone);
    Add<StunOnGloryKillSkill>(table, SkillId::StunOnGloryKill);
    Add<ShieldSkill>(table, SkillId::Shield);
    Add<DoubleShotSkill>(table, SkillId::DoubleShotChance);
}

void AddEquipmentSkills(SkillTable& table, float gradeConst) {
    Add<GrenadeShotSkill>(table, SkillId::GrenadeDrop, gradeConst);
    Add<StunOnReloading>(table, SkillId::StunOnReloading);
    Add<CreateDroneSkill>(table, SkillId::CreateLaserDrone, DroneType::LaserDrone);
    Add<ExplosionHitSkill>(table, SkillId::BombHit);
    Add<StunHitSkill>(table, SkillId::ShockHit, StunState::StunType::Electric);
    Add<ShortGunBulletsSkill>(table, SkillId::ShortGunBullets);
    Add<ShortGunTargetsSkill>(table, SkillId::ShortGunTargets);
    Add<ShortGunMoveBackSkill>(table, SkillId::ShortGunMoveBack);
    Add<ShortGunHeadOffChance>(table, SkillId::ShortGunHeadOffChance);
    Add<SawCritChance>(table, SkillId::SawCriticalChance);
    Add<SawTargetsSkill>(table, SkillId::SawTargetsCount);
    Add<SawHeadOffChanceSkill>(table, SkillId::SawHeadOffChance);
    // This kind and the next take no constant here: their constructors read
    // `PassiveSkillGradeConst` through the global `Data()`, which must be ready before a full
    // table is built.
    Add<RateGradePassiveSkill>(table, SkillId::RateGradePassiveSkill);
    Add<DamageGradePassiveSkill>(table, SkillId::DamageGradePassiveSkill);
    Add<BurnSkill>(table, SkillId::BurnFlame);
}

} // namespace

SkillTable SkillManager::SkillsArray(DataManager& dataManager, bool isAll, HeroId heroId) {
    const StaticData& settings = dataManager.StaticData();
    SkillTable table;
    AddGeneralSkills(table, settings.SkillGradeConst);
    if (isAll)
        AddEquipmentSkills(table, settings.SkillGradeConst);
    // The usual top grade goes only to kinds that left theirs at 0. Each skill keeps a plain
    // pointer to the manager, which must therefore outlive any grading of the table.
    for (const auto& [id, skill] : table)
        skill->SetManager(dataManager.InLevelManager())
            .SetDefaultMaxCount(settings.GradeMaxCount())
            .SetId(id)
            .SetHeroId(heroId);
    return table;
}

} // namespace game
