#pragma once

#include "game/hero/control/melee_hit.h"
#include "game/hero/guns/shooter.h"
#include "game/skills/skill_manager.h"
#include "support/game/level_test.h"

namespace game {

/// Whatever in the gun's numbers would stop it from firing at some level, alone or with the worst attachments that fit
/// its slots, one line a number at the file and line that give it. Empty for a gun that can always fire.
std::vector<std::string> NumbersThatStopItFiring(GunId gun);

/// A shooting range: a hero who never kicks, and dummies to hit.
class GunTest : public LevelTest {
protected:
    static constexpr int DummyHealth = 100'000;

    void StartWith(const std::vector<GunId>& guns) {
        Carry(guns);
        StartLevel();
        Hero().GetComponent<MeleeHit>()->SetEnabled(false);
    }
    /// Without the skills that come with the gun, and with a magazine of the bare gun's size: one that it starts with
    /// may have filled a larger one.
    void StartWithBare(GunId gun) {
        StartWith({gun});
        for (const auto& [id, skill] : Data().SkillManager().Skills())
            while (skill->Level > 0)
                skill->DeGrade();
        Broadcast(EventSkillGrade());
        Gun().SetAmmoLeft(Gun().MaxAmmo());
    }

    Shooter& Gun() const { return *Hero().Shooter(); }
    int Param(GunParameterId parameter) const {
        return Data().InLevelManager().GetGunValue(Hero().HeroId(), parameter, Gun().GunId());
    }
    static void Grade(SkillId counter, int grades) {
        for (int grade = 0; grade < grades; ++grade)
            RunData().GradeSkill(counter);
    }

    Ref<Enemy> Dummy(Vector3 position, int health = DummyHealth) {
        const Ref<Enemy> dummy = SpawnEnemy(EnemyTypeId::GunTestSmall, position);
        dummy->HealthBar()->SetHealth(health);
        return dummy;
    }
    static int DamageTo(Ref<Enemy> enemy) { return enemy->HealthBar()->MaxHp() - enemy->HealthBar()->Hp(); }

    /// Returns in the frame of the next shot, and lets no other follow.
    void FireOnce() {
        const auto& shots = Hear<EventPlayerFireBullet>();
        Gun().SetEnabled(true);
        ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 5));
        Gun().SetEnabled(false);
    }
};

} // namespace game
