#include "game/data/visual_data_manager.h"
#include "game/hero/enemy_parts/ragdoll_controller.h"
#include "game/level/enemies/bosses.h"
#include "support/game_test.h"

namespace game {
namespace {

using EnemyContent = GameTest;

/// A field that the class lacks reads as zero.
template <class T>
T Authored(Enemy& enemy, std::string_view name) {
    const std::optional<Field> field = Bound(enemy).FindField(name);
    return field ? *static_cast<T*>(field->Value) : T();
}

TEST_F(EnemyContent, EveryTemplateKeepsTheRulesThatTheCodeReliesOn) {
    StartData();
    bool hasOrbBoss = false;
    for (const EnemyTypeId kind : EnumValues<EnemyTypeId>()) {
        if (kind == EnemyTypeId::NotSet)
            continue;
        SCOPED_TRACE(EnumName(kind));
        const SceneObject& root = Asset<Prototype>(Visuals().Enemy(kind).Path())->Root();
        Enemy& enemy = *root.GetComponent<Enemy>();
        EXPECT_EQ(enemy.EnemyTypeId(), kind);
        EXPECT_TRUE(enemy.Head());
        EXPECT_GT(Authored<float>(enemy, "_speed"), Authored<float>(enemy, "_randomSpeed"));
        EXPECT_FALSE(Authored<bool>(enemy, "_victimOnDeath"));
        EXPECT_FALSE(Authored<bool>(enemy, "_canBeVictim") && root.GetComponentInChildren<RagdollController>());
        hasOrbBoss |= static_cast<bool>(root.GetComponent<OrbBoss>());
    }
    EXPECT_TRUE(hasOrbBoss);
}

} // namespace
} // namespace game
