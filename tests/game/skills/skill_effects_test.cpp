/*
 * Each row of a table pairs a skill with a member function that turns its effect into one number,
 * and with the values expected at the first and the top grade. The parameterized fixture brings
 * the skill into a level by one of three routes, disarms the hero and invokes that function.
 * Measures of damage spawn a dummy enemy whose damage event fills a shared list, and the first
 * entry is the result. A closing test ties the table to the game's own skill list.
 */
#include "game/behaviour/states/urgent_states.h"
#include "game/data/visual_data_manager.h"
#include "game/hero/guns/shooter.h"
#include "game/level/drones/drone.h"
#include "game/level/turrets/turret.h"
#include "support/game/skill_test.h"

// Every skill, measured in a running level: chosen once, brought at its top grade, and restored at its top grade.
namespace game {
namespace {

/// The ways of measuring a skill. The hero is disarmed when each begins.
class Measures : public SkillTest {
public:
    float ShotDamage() {
        AddDummy(4);
        Arm();
        return FirstHit();
    }
    float Spread() { return Gun().Miss(); }
    float Range() { return Gun().Range(); }
    float Magazine() { return static_cast<float>(Gun().MaxAmmo()); }
    float ShotInterval() { return Gun().FireRate(); }
    float ReloadTime() { return Gun().ReloadingTime(GunId::Pistol); }
    float MaxHealth() { return static_cast<float>(HeroHealth().MaxHp()); }
    float MagnetRadius() { return PlayerController::RunLength(PlayerParameterId::Magnet); }
    float Speed() {
        Steer({1, 0});
        // Half a second to get up to speed first; the distance covered in the next full second
        // then equals the speed.
        Run(0.5f);
        const Vector3 from = Hero().Position();
        Run(1);
        return Distance(from, Hero().Position());
    }

    float LossToAHitOf50() {
        Hero().SetDamage(50);
        // Counts on the hero starting with 100 health, as does HitsBlocked().
        return static_cast<float>(100 - HeroHealth().Hp());
    }
    float ShareOfHitsDodged() {
        constexpr int Hits = 2000;
        // One point more than the hits, so the hero survives even if none is dodged. Each dodge
        // leaves one point: 200 of 2000 give 0.1. With so many hits, chance moves the share by
        // about 0.01, well inside the row's 0.04.
        HeroHealth().SetHealth(Hits + 1);
        for (int hit = 0; hit < Hits; ++hit)
            Hero().SetDamage(1);
        return static_cast<float>(HeroHealth().Hp() - 1) / Hits;
    }
    float HitsBlocked() {
        int hits = 0;
        for (; hits < 10 && HeroHealth().Hp() == 100; ++hits)
            Hero().SetDamage(1);
        // The last hit counted is the one that got through. With one block, the second hit hurts,
        // the loop ends at 2 and the result is 1. It gives up at 10 hits.
        return static_cast<float>(hits - 1);
    }
    float HealOverTime() {
        return HealWhile([] {});
    }
    float HealOnKill() {
        return HealWhile([] { Broadcast(EventEnemyDeath{.EnemyTypeId = EnemyTypeId::Simple}); });
    }
    float HealOnGloryKill() {
        // The kill comes before HealWhile() lowers the health, so the heal has to arrive later,
        // while the game runs on.
        StartGloryKill();
        return HealWhile([] {});
    }
    float FeverTime() {
        Choose(SkillId::VictimKill);
        StartGloryKill();
        return TimeOf([this] { return Gun().IsRateMode(); });
    }

    float DamageByItself() {
        AddDummy(4);
        return FirstHit();
    }
    float DamageOnAHitOf10() {
        AddDummy(4);
        Hero().SetDamage(10);
        return FirstHit();
    }
    float DamageOnGloryKill() {
        AddDummy(4);
        Broadcast(EventGloryKill{});
        return FirstHit();
    }
    float DamageWhileReloading() {
        AddDummy(1.4f);
        Arm();
        // An empty magazine keeps bullets out of the result, so the first hit comes from the
        // skill.
        Gun().SetAmmoLeft(0);
        Gun().StartReloading();
        return FirstHit();
    }
    float DamageBesideShots() {
        AddDummy(4);
        Arm();
        // A plain shot does 40. Each check removes such hits and succeeds when there were none to
        // remove and another hit remains. A 40 and a 25 arriving together therefore need two
        // checks, after which FirstHit() finds the 25 waiting.
        EXPECT_TRUE(RunUntil([this] { return std::erase(_hits, 40) == 0 && !_hits.empty(); }, 5));
        return FirstHit();
    }

    float SlowedShare() {
        ShotDamage();
        // The shot must have landed before the multiplier is read; 0.8 of the normal speed gives
        // 0.2.
        return 1 - _dummy->SpeedMultiplier();
    }
    float DamageOfCasts() {
        AddDummy(4);
        // Casts again at every check until something does damage, so a command that takes effect
        // only by chance is measured as well.
        EXPECT_TRUE(RunUntil([this] { return CastOnDummy(), !_hits.empty(); }));
        return FirstHit();
    }
    float StunTime() {
        AddDummy(4);
        CastOnDummy();
        // The pointer is null in any other state, so the condition holds exactly while the dummy
        // is stunned.
        return TimeOf([this] { return dynamic_cast<StunState*>(_dummy->StateMachine.CurrentState().get()); });
    }
    float ThrowFromCloseBy() {
        AddDummy(1.5f);
        CastOnDummy();
        Run(1.5f);
        // The dummy began 1.5 in front of the hero, so what remains is the distance it was thrown.
        return _dummy->Position().z - 1.5f;
    }

    /// Over that of the first grade.
    template <DroneType Type>
    float DroneDamage() {
        Run(2.5f); // The drones of the lower grades leave.
        return DamageByItself() / static_cast<float>(Visuals().Drone(Type)->GetComponent<Turret>()->Damage());
    }
    // Reads just the grade recorded for the run, for skills whose effect is not measured itself.
    float Counter() { return static_cast<float>(RunData().SkillGradeCount(_skill)); }
    float Cards() { return static_cast<float>(RunData().Skills()); }
    float Grades() { return static_cast<float>(LevelOf(_skill)); }

protected:
    SkillId _skill{};

private:
    Shooter& Gun() const { return *Hero().Shooter(); }
    void Arm() { Gun().SetEnabled(true); }

    void AddDummy(float distance) {
        _dummy = SpawnEnemy(EnemyTypeId::GunTestSmall, {0, 0, distance});
        // More than the strongest hit in the table, 11830, so the dummy outlives it.
        _dummy->HealthBar()->SetHealth(20000);
        _dummy->HealthBar()->EventDamage.Add(_dummy, [this](int amount) { _hits.push_back(amount); });
    }

    /// Only one death in so many leaves a victim.
    void StartGloryKill() {
        // Listening has to begin before the first kill; the list behind the reference then fills
        // as events come.
        const auto& kills = Hear<EventGloryKill>();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const Ref<Enemy> enemy = SpawnEnemy(EnemyTypeId::Simple, {0, 0, 1.2f});
            Kill(enemy);
            Step(4);
            if (!kills.empty())
                return;
            // A death without a victim is cleared away before the next attempt. After 100 of them
            // the function simply returns, and the measure that follows fails.
            enemy->ReturnToPool();
        }
    }

    void CastOnDummy() {
        // Copies are cast, so the manager's own commands stay as they were for the next round.
        for (const auto& cast : Data().InLevelManager().SkillDamageCommands(HeroId::Hero1))
            _dummy->Caster().Cast(cast->Copy());
    }

    float FirstHit() {
        // Gives 0 if no hit comes in time, so a skill without effect fails on its number instead
        // of reading an empty list.
        return RunUntil([this] { return !_hits.empty(); }, 15) ? static_cast<float>(_hits[0]) : 0;
    }

    float HealWhile(const std::function<void()>& eachFrame) {
        // Leaves exactly 10 health, and anything above that is the first heal: 15 gives 5.
        HeroHealth().MakeDamage(HeroHealth().Hp() - 10);
        EXPECT_TRUE(RunUntil([&] { return eachFrame(), HeroHealth().Hp() > 10; }, 5));
        return static_cast<float>(HeroHealth().Hp() - 10);
    }

    /// The game time for which the condition holds, once it does.
    float TimeOf(const std::function<bool()>& condition) {
        EXPECT_TRUE(RunUntil(condition, 5));
        // The start and the end are noticed only between steps, which is why timed rows in the
        // table allow 0.06.
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !condition(); }));
        return Time::Now() - start;
    }

    Ref<Enemy> _dummy;
    // Damage to the dummy in order of arrival.
    std::vector<int> _hits;
};

struct Effect {
    SkillId Skill;
    float (Measures::*Measure)();
    float AtFirstGrade;
    float AtTopGrade;
    float Tolerance = 0.001f;
};

using enum SkillId;

// The rows must keep the order of the game's skill list, which the last test compares. Shot
// intervals are written as 60 over the shots per minute, so 150 shots give 0.4 seconds. Rows that
// depend on chance, movement or timing carry a tolerance of their own.
const Effect Effects[] = {
    {Accuracy, &Measures::Spread, 0.32f, -0.04f},
    {Damage, &Measures::ShotDamage, 50, 95},
    {Range, &Measures::Range, 10, 19},
    {Ammo, &Measures::Magazine, 10, 19},
    {Rate, &Measures::ShotInterval, 60.0f / 150, 60.0f / 285},
    {Reloading, &Measures::ReloadTime, 1.6f, -0.2f},
    {Armor, &Measures::LossToAHitOf50, 45, 15},
    {Dodge, &Measures::ShareOfHitsDodged, 0.1f, 0.7f, 0.04f},
    {Regeneration, &Measures::HealOverTime, 1, 7},
    {Vampiric, &Measures::HealOnKill, 5, 15},
    {MaxHp, &Measures::MaxHealth, 125, 238},
    {Magnet, &Measures::MagnetRadius, 3, 7.5f},
    {SpeedUp, &Measures::Speed, 4.4f, 6.2f, 0.1f},
    {SlowHit, &Measures::SlowedShare, 0.2f, 0.832f},
    {Poison, &Measures::DamageOfCasts, 400, 800},
    {DamageAura, &Measures::DamageByItself, 2, 12},
    {Bombing, &Measures::DamageByItself, 30, 140},
    {Heal, &Measures::Grades, 1, 2},
    {Revenge, &Measures::DamageOnAHitOf10, 100, 700},
    {HeadShotHit, &Measures::DamageOfCasts, 80, 320},
    {PassiveHitSkill, &Measures::StunTime, 0.5f, 3.5f, 0.06f},
    {HitBackByForce, &Measures::DamageWhileReloading, 40, 280},
    {OneMoreSkillToChoose, &Measures::Cards, 4, 5},
    {MeleeFight, &Measures::DamageWhileReloading, 30, 11830},
    {VictimKill, &Measures::HealOnGloryKill, 10, 40},
    {Fiver, &Measures::FeverTime, 4, 12, 0.06f},
    {FireChance, &Measures::DamageOfCasts, 10, 40},
    {CreateGunDrone, &Measures::DroneDamage<DroneType::GunDrone>, 1, 1.72f / 1.12f, 0.05f},
    {CreateBombDrone, &Measures::DroneDamage<DroneType::BombDrone>, 1, 1.72f / 1.12f, 0.05f},
    {StunOnGloryKill, &Measures::DamageOnGloryKill, 200, 800},
    {Shield, &Measures::HitsBlocked, 1, 6},
    {DoubleShotChance, &Measures::Counter, 1, 5},
    {GrenadeDrop, &Measures::DamageBesideShots, 25, 81},
    {StunOnReloading, &Measures::DamageWhileReloading, 10, 70},
    {CreateLaserDrone, &Measures::DroneDamage<DroneType::LaserDrone>, 1, 1.72f / 1.12f, 0.05f},
    {BombHit, &Measures::DamageOfCasts, 20, 500},
    {ShockHit, &Measures::StunTime, 1, 4, 0.06f},
    {ShortGunBullets, &Measures::Counter, 1, 6},
    {ShortGunTargets, &Measures::Counter, 1, 6},
    {ShortGunMoveBack, &Measures::ThrowFromCloseBy, 1.4f, 5.6f, 0.3f},
    {ShortGunHeadOffChance, &Measures::Counter, 1, 5},
    {SawCriticalChance, &Measures::DamageOfCasts, 120, 200},
    {SawTargetsCount, &Measures::Counter, 1, 6},
    {SawHeadOffChance, &Measures::Counter, 1, 5},
    {RateGradePassiveSkill, &Measures::ShotInterval, 60.0f / 132, 60.0f / 186},
    {DamageGradePassiveSkill, &Measures::ShotDamage, 44, 62},
    {BurnFlame, &Measures::DamageOfCasts, 10, 40},
};

// The suite takes its test names from this output, so it must stay unique for each row and usable
// as an identifier.
void PrintTo(const Effect& effect, std::ostream* out) {
    *out << EnumName(effect.Skill);
}

class SkillEffectLong : public Measures, public testing::WithParamInterface<Effect> {
protected:
    SkillEffectLong() { _skill = GetParam().Skill; }

    // Taken from the skill list and not from a running level, so it can be asked before the level
    // starts.
    int TopGrade() const { return SkillManager::SkillsArray(Data(), true, HeroId::Hero1).At(_skill)->MaxCount(); }

    void ExpectMeasure(float expected) {
        Disarm();
        EXPECT_NEAR(std::invoke(GetParam().Measure, this), expected, GetParam().Tolerance);
    }
};

TEST_P(SkillEffectLong, WorksWhenChosen) {
    StartLevel();
    Choose(_skill);
    ExpectMeasure(GetParam().AtFirstGrade);
}

TEST_P(SkillEffectLong, WorksAsAStartSkill) {
    // LevelOfSkill counts from zero: a skill with two grades gets the value 1.
    SetStartSkills({{_skill, static_cast<LevelOfSkill>(TopGrade() - 1)}});
    StartLevel();
    ExpectMeasure(GetParam().AtTopGrade);
}

TEST_P(SkillEffectLong, WorksInAResumedRun) {
    InLevelProgress& saved = Data().InLevelProgress();
    saved.InProgress = true;
    // A saved run lists a skill once per grade.
    saved.SkillIds.assign(TopGrade(), _skill);
    saved.Hp = 100;
    // The number of cards is saved on its own, so the record must already hold what the grades
    // added: 3 and 2 make the expected 5.
    if (_skill == OneMoreSkillToChoose)
        saved.SkillsToChoose += TopGrade();
    // Has to exist before the level starts, so that the saved run is taken up.
    Spawn("SaveProgressInLevelManager: {}");
    StartLevel();
    ExpectMeasure(GetParam().AtTopGrade);
}

INSTANTIATE_TEST_SUITE_P(, SkillEffectLong, testing::ValuesIn(Effects), testing::PrintToStringParamName());

TEST_F(SkillTest, TheTableHoldsTheMeasuredSkillsInThatOrder) {
    std::vector<SkillId> measured;
    for (const Effect& effect : Effects)
        measured.push_back(effect.Skill);
    EXPECT_EQ(SkillManager::SkillsArray(Data(), true, HeroId::Hero1).Keys(), measured);
    // With false, the list ends at DoubleShotChance, which in the table still has rows after it.
    EXPECT_EQ(SkillManager::SkillsArray(Data(), false, HeroId::Hero1).Keys().back(), DoubleShotChance);
}

} // namespace
} // namespace game
