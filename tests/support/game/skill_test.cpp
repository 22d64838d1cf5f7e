/*
 * Gives skill tests fixed numbers by overwriting the pistol's and the first hero's settings in the
 * loaded static data. The constructor does so before `StartLevel`, so that the level starts on
 * them; `Choose` then raises skills through the skill manager.
 */
#include "support/game/skill_test.h"

namespace game {
namespace {

GunSettings& Editable(GunId gun) {
    return const_cast<GunSettings&>(*Data().StaticData().GunSettings(gun));
}

HeroSettings& Editable(HeroId hero) {
    return const_cast<HeroSettings&>(*Data().StaticData().HeroSettings(hero));
}

} // namespace

SkillTest::SkillTest() {
    Carry({GunId::Pistol});
    SetStartSkills({});
    SetStartSkills(GunId::Pistol, {});

    using enum GunParameterId;
    // Each list holds one value, for the first level. Reloading, range and miss are in hundredths,
    // so 200 is 2 s and 800 is 8 m.
    Editable(GunId::Pistol).Parameters = {{Damage, {40}}, {Ammo, {8}},    {Reloading, {200}},
                                          {Rate, {120}},  {Range, {800}}, {Miss, {40}}};
    using enum PlayerParameterId;
    Editable(HeroId::Hero1).Parameters = {{Hp, {100}}, {Speed, {400}}, {Magnet, {200}}, {BonusDamage, {0}}};
}

void SkillTest::SetStartSkills(std::vector<SkillLevel> skills) {
    Editable(HeroId::Hero1).StartSkills[Level::Level1] = std::move(skills);
}

void SkillTest::SetStartSkills(GunId gun, std::vector<SkillLevel> skills) {
    Editable(gun).StartSkills[Level::Level1] = std::move(skills);
}

void SkillTest::Choose(SkillId skill, int grades) {
    for (int grade = 0; grade < grades; ++grade)
        Manager().GradeSkill(skill, HeroId::Hero1);
    // Sent once after the last grade, so listeners meet the final level.
    Broadcast(EventSkillGrade{});
}

} // namespace game
