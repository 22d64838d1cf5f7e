#include "engine/navigation/navigation_agent.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/record/save_data.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"
#include "game/services/loomkit/vx_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

/// As many as a quest or a gun try-out places.
constexpr int LeastPoints = 5;
constexpr int LeastLayouts = 3;
constexpr int FirstArena = StaticData::MenuScene + 1;
constexpr int ArenaCount = 8;

class ArenasLong : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The layout goes by the day of the current map, whichever scene is loaded.
    void Enter(int day) {
        Restart();
        ASSERT_TRUE(SaveData::Current().Load(fmt::format(R"({{"Maps": {{"0": {{"Level": {}}}}}}})", day)));
        Loomkit::VxBootstrapper::ExecuteVxManager();
        Scenes::Load(GetParam());
        Run(1);
    }

    /// With the camera as far out as it goes, wherever the hero can stand.
    void ExpectEnoughOffScreen(const NavigationAgent& agent, const std::vector<Vector3>& points) {
        constexpr int Reach = 30;
        constexpr float Margin = 1.5f;
        const SceneObject& rig = *Camera::Main()->Object().Parent()->Parent();
        const SceneObject& rest = *rig.Find("Rest");
        for (int x = -Reach; x <= Reach; x += 2)
            for (int z = -Reach; z <= Reach; z += 2) {
                const Vector3 hero(x, 0, z);
                if (!agent.CanReach(hero))
                    continue;
                const Frustum view(
                    Viewpoint::Perspective(hero + rest.LocalPosition(), rest.Rotation(), 45, 9.f / 16, 2, 120)
                        .ViewProjection);
                const auto isHidden = [&](Vector3 point) {
                    return !view.Touches(Bounds::Around(point + Vector::Up * Margin, Vector3(Margin)));
                };
                ASSERT_GE(std::ranges::count_if(points, isHidden), LeastPoints) << "from " << x << ", " << z;
            }
    }
};

TEST_P(ArenasLong, EveryLayoutHasEnoughSpawnPointsWithinReachAndOutOfSight) {
    Enter(0);
    const int layouts = std::ssize(EnemyGenerator::Instance()->SpawnPositions);
    EXPECT_GE(layouts, LeastLayouts);
    for (int day = 0; day < layouts; ++day) {
        SCOPED_TRACE(fmt::format("layout {}", day));
        Enter(day);
        const EnemyGenerator& generator = *EnemyGenerator::Instance();
        const NavigationAgent& agent = *PlayerController::Instance()->GetComponent<NavigationAgent>();
        EXPECT_TRUE(agent.CanReach(generator.HeroPoint()));
        for (const Vector3& point : generator.SpawnPoints())
            EXPECT_TRUE(agent.CanReach(point)) << point.x << ", " << point.z;
        ExpectEnoughOffScreen(agent, generator.SpawnPoints());
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, ArenasLong, testing::Range(FirstArena, FirstArena + ArenaCount));

} // namespace
} // namespace game
