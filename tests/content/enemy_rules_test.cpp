/*
 * Loads each enemy kind's template from the catalogue and checks the values on its root Enemy
 * against rules that the types alone cannot enforce. Values are read by name through the bound
 * fields, and a failed check looks the same name up in the blueprint to print where it is set.
 * Kinds with no path or a failed build are skipped before their prototype is touched.
 */
#include "engine/scene/blueprint.h"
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
    // The cast is unchecked, so T must be the field's declared type.
    return field ? *static_cast<T*>(field->Value) : T();
}

/// Where the template's root gives the field its value, as "file:line: field", or the template's own file.
std::string WhereIs(const std::string& path, std::string_view field) {
    // The first part that has the field wins; parts whose fields are not a map are passed over.
    for (const Blueprint::Part& part : Blueprint::Of(path).Components)
        if (const Node* value = part.Fields.IsMap() ? part.Fields.Find(field) : nullptr)
            return fmt::format("{}: {}", value->Where().ToString(), field);
    return fmt::format("{}.yaml: {}, which it leaves at its default", path, field);
}

TEST_F(EnemyContent, EveryTemplateKeepsTheRulesThatTheCodeReliesOn) {
    StartData();
    bool hasOrbBoss = false;
    for (const EnemyTypeId kind : EnumValues<EnemyTypeId>()) {
        if (kind == EnemyTypeId::NotSet)
            continue;
        SCOPED_TRACE(EnumName(kind));
        const std::string path(Visuals().Enemy(kind).Path());
        if (path.empty())
            continue; // The catalogue has logged that it lacks the kind.
        if (!BuildFailure(path).empty())
            continue; // The loading check reports it.
        const SceneObject& root = Asset<Prototype>(path)->Root();
        Enemy& enemy = *root.GetComponent<Enemy>();
        EXPECT_EQ(enemy.EnemyTypeId(), kind) << WhereIs(path, "_enemyTypeId");
        EXPECT_TRUE(enemy.Head()) << path << ".yaml: no child has an EnemyHead";
        // Equal speeds fail too, as does a class with neither field, since 0 > 0 is false.
        EXPECT_GT(Authored<float>(enemy, "_speed"), Authored<float>(enemy, "_randomSpeed"))
            << WhereIs(path, "_speed") << " must be above " << WhereIs(path, "_randomSpeed");
        EXPECT_FALSE(Authored<bool>(enemy, "_victimOnDeath"))
            << WhereIs(path, "_victimOnDeath") << " must stay off: it holds the wave open";
        EXPECT_FALSE(Authored<bool>(enemy, "_canBeVictim") && root.GetComponentInChildren<RagdollController>())
            << WhereIs(path, "_canBeVictim") << " must be off, since it has a RagdollController";
        // Skipped kinds never get here, so if the only OrbBoss template fails to build, the check
        // after the loop fails as well.
        hasOrbBoss |= static_cast<bool>(root.GetComponent<OrbBoss>());
    }
    EXPECT_TRUE(hasOrbBoss) << "settings/catalogue/enemies.yaml: no kind is an OrbBoss";
}

} // namespace
} // namespace game
