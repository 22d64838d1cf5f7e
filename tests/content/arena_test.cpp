#include "engine/content/content_files.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/data/data_manager.h"
#include "game/data/record/save_data.h"
#include "game/hero/player_controller.h"
#include "game/level/boxes/ads_loot_boxes.h"
#include "game/level/boxes/atm.h"
#include "game/level/boxes/loot_box.h"
#include "game/level/enemy_generator.h"
#include "game/services/loomkit/vx_manager.h"
#include "support/game/level_test.h"

namespace game {
namespace {

/// As many as a quest or a gun try-out places.
constexpr int LeastPoints = 5;
constexpr int LeastLayouts = 3;
using ArenaContent = GameTest;

/// The payout lists of a box or machine.
const std::vector<ListOfPickUps>& PayoutsOf(Component& box) {
    return *static_cast<const std::vector<ListOfPickUps>*>(Bound(box).FindField("_randomPickUps")->Value);
}

// What the code takes for granted in a scene as it is authored, before anything wakes: a layout's objects show only
// when it is chosen, and a box or machine always has something to pay out.
TEST_F(ArenaContent, EveryArenaAuthorsItsLayoutsHiddenAndItsPayoutsFull) {
    size_t layoutObjects = 0, boxCount = 0;
    for (const MapId map : EnumValues<MapId>()) {
        const std::string scene = ScenePathOf(map);
        SCOPED_TRACE(scene);
        const SceneObject& root = Asset<Prototype>(scene)->Root();
        const Ref<EnemyGenerator> generator = root.GetComponentInChildren<EnemyGenerator>(Search::IncludeInactive);
        ASSERT_TRUE(generator);
        for (const SpawnPositions& layout : generator->SpawnPositions)
            for (const Ref<SceneObject>& shown : layout.EnableObjects) {
                EXPECT_FALSE(shown->IsActive()) << shown->Path();
                ++layoutObjects;
            }

        std::vector<Component*> boxes;
        for (const Ref<LootBoxInitializer>& box :
             root.GetComponentsInChildren<LootBoxInitializer>(Search::IncludeInactive))
            boxes.push_back(box.Get());
        for (const Ref<ATM>& box : root.GetComponentsInChildren<ATM>(Search::IncludeInactive))
            boxes.push_back(box.Get());
        for (const Ref<AdsLootBox>& box : root.GetComponentsInChildren<AdsLootBox>(Search::IncludeInactive))
            boxes.push_back(box.Get());
        boxCount += boxes.size();
        for (Component* box : boxes) {
            EXPECT_FALSE(PayoutsOf(*box).empty()) << box->Object().Path();
            for (const ListOfPickUps& payout : PayoutsOf(*box))
                EXPECT_FALSE(payout.PickUps.empty()) << box->Object().Path();
        }
    }
    EXPECT_GE(layoutObjects, EnumValues<MapId>().size() * LeastLayouts);
    EXPECT_GT(boxCount, 0u);
}

class ArenasLong : public GameTest, public testing::WithParamInterface<MapId> {
protected:
    static constexpr int LaterDays = 10; ///< More than any arena has layouts.

    // The days entered are the first map's, whose enemies a level pools as it starts; a template of theirs that does
    // not build is reported once, by the loading check.
    void SetUp() override {
        StartData();
        const Map& first = *Data().StaticData().Map(MapId::Map1);
        for (int day = 0; day < LaterDays; ++day)
            for (const std::string& broken : BrokenEnemiesOf(first.BalanceForLevel(day)))
                LeaveToTheLoadingCheck(broken);
    }

    /// The layout goes by the day of the current map, whichever scene is loaded.
    void Enter(int day) {
        Restart();
        ASSERT_TRUE(SaveData::Current().Load(fmt::format(R"({{"Maps": {{"0": {{"Level": {}}}}}}})", day)));
        Loomkit::VxBootstrapper::ExecuteVxManager();
        Scenes::Load(SceneIndexOf(GetParam()));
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

/// The top of the place seen from above: for each cell of a grid, the highest point of any of its faces there, or
/// nothing. A face counts across its whole rectangle, which errs towards seeing something.
class Heights {
public:
    explicit Heights(const SceneObject& place) : _top(size_t(Cells) * Cells, -std::numeric_limits<float>::infinity()) {
        for (const Ref<MeshRenderer>& piece : place.GetComponentsInChildren<MeshRenderer>()) {
            const std::span<const Vertex> vertices = piece->GetMesh()->Vertices();
            const std::span<const uint32_t> indices = piece->GetMesh()->Indices();
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                Bounds face;
                for (size_t corner = i; corner < i + 3; ++corner)
                    face.Include(piece->Object().LocalToWorld(vertices[indices[corner]].Position));
                for (int x = CellOf(face.Min.x); x <= CellOf(face.Max.x); ++x)
                    for (int z = CellOf(face.Min.z); z <= CellOf(face.Max.z); ++z)
                        _top[size_t(z) * Cells + size_t(x)] = std::max(_top[size_t(z) * Cells + size_t(x)], face.Max.y);
            }
        }
    }

    /// Whether a ray from above meets a face before it has gone well below the ground.
    bool Meets(Vector3 from, Vector3 ray) const {
        constexpr float Step = 0.25f;
        constexpr float Deepest = -3;
        ray = glm::normalize(ray);
        for (Vector3 point = from; point.y > Deepest; point += ray * Step)
            if (_top[size_t(CellOf(point.z)) * Cells + size_t(CellOf(point.x))] >= point.y)
                return true;
        return false;
    }

private:
    static constexpr float Across = 200;
    static constexpr float CellSize = 0.25f;
    static constexpr int Cells = int(Across / CellSize);

    static int CellOf(float metres) { return std::clamp(int((metres + Across / 2) / CellSize), 0, Cells - 1); }

    std::vector<float> _top;
};

// Every corner of the picture shows some of the place, on the tallest, the usual and the widest screen, wherever the
// camera leads the hero to. A corner that looks past the ground may still meet stands or buildings.
TEST_P(ArenasLong, TheCameraNeverSeesBeyondThePlace) {
    constexpr int Reach = 30;
    constexpr float Lead = 1.5f; ///< Metres that the camera runs ahead of a hero on the move.
    Enter(0);
    const auto scenery = std::ranges::find(World::Roots(), "Scenery", &SceneObject::Name);
    ASSERT_NE(scenery, World::Roots().end());
    const Heights place(**scenery);

    const NavigationAgent& agent = *PlayerController::Instance()->GetComponent<NavigationAgent>();
    const SceneObject& rest = *Camera::Main()->Object().Parent()->Parent()->Find("Rest");
    constexpr float UsualAspect = 9.f / 16;
    for (const float aspect : {9.f / 21, UsualAspect, 3.f / 4}) {
        const float slope = std::tan(glm::radians(45.f) / 2) * std::max(UsualAspect / aspect, 1.f);
        for (int x = -Reach; x <= Reach; x += 2)
            for (int z = -Reach; z <= Reach; z += 2) {
                if (!agent.CanReach(Vector3(x, 0, z)))
                    continue;
                const Viewpoint view = Viewpoint::Perspective(Vector3(x, 0, z) + rest.LocalPosition(), rest.Rotation(),
                                                              45, aspect, 2, 120);
                for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
                    const Vector3 ray =
                        view.Forward + view.Right * (corner.x * slope * aspect) + view.Up * (corner.y * slope);
                    for (const Vector3& lead :
                         {Vector3(-Lead, 0, 0), Vector3(Lead, 0, 0), Vector3(0, 0, -Lead), Vector3(0, 0, Lead)}) {
                        const Vector3 seen = view.Position + lead - ray * (view.Position.y / ray.y);
                        ASSERT_TRUE(place.Meets(view.Position + lead, ray))
                            << "at " << aspect << " from " << x << ", " << z << " sees " << seen.x << ", " << seen.z;
                    }
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(, ArenasLong, testing::ValuesIn(EnumValues<MapId>()),
                         [](const auto& map) { return std::string(EnumName(map.param)); });

} // namespace
} // namespace game
