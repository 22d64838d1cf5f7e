/*
 * Builds small scenes from YAML text, queries them with casts or lets them run, and compares
 * distances, poses and reported contacts with values worked out by hand. The layer given to a
 * spawned object decides which casts and contacts can find it. Cast tests read their results at
 * once, while tests of bodies and triggers must advance time with Step or Run before poses and
 * logs can be read.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// As both a component and a listener, it hears the contacts of the object it is added to. Repeats
// are kept, so a contact reported twice shows as two entries.
class ContactLog final : public Component, public ContactListener {
public:
    void OnContact(Collider& other) override { Tags.push_back(other.Tag()); }

    std::vector<std::string> Tags;
};

class PhysicsTest : public EngineTest {
protected:
    // Callers pass only the inner pairs of the components map, since its braces are added here:
    // BoxCollider: {} becomes components: {BoxCollider: {}}.
    SceneObject& Place(std::string_view name, std::string_view layer, Vector3 at, std::string_view components) {
        return Spawn(fmt::format("{{name: {}, layer: {}, position: [{}, {}, {}], components: {{{}}}}}", name, layer,
                                 at.x, at.y, at.z, components));
    }
    static std::vector<std::string> Names(const std::vector<CastHit>& hits) {
        std::vector<std::string> names;
        for (const CastHit& hit : hits)
            names.push_back(hit.Collider->Object().Name());
        return names;
    }
    static LayerMask Enemies() { return LayerMask::Named("Enemy"); }
};

TEST_F(PhysicsTest, ARayMeetsEachShapeAtItsSurfaceWithItsPoseAndScale) {
    // With centres at z 10, the box 4 deep starts at 10 - 2, and the turned one shows its 3 m side
    // at 10 - 1.5. Scale 2 doubles the sphere's offset and radius alike, giving 10 + 2 - 2. The
    // capsule laid along Z reaches 3 m towards the ray.
    const std::pair<std::string_view, float> cases[] = {
        {"components: {BoxCollider: {_size: [1, 1, 4]}}", 8},
        {"rotation: 90, scale: [3, 1, 1], components: {BoxCollider: {}}", 8.5f},
        {"scale: 2, components: {SphereCollider: {_radius: 1, _center: [0, 0, 1]}}", 10},
        {"components: {CapsuleCollider: {_height: 6}}", 9.5f},
        {"components: {CapsuleCollider: {_height: 6, _axis: Z}}", 7},
    };
    for (const auto& [fields, distance] : cases) {
        SceneObject& target = Spawn(fmt::format("{{layer: Enemy, position: [0, 0, 10], {}}}", fields));
        // The direction has length 5, yet the distance must come out in metres and not in
        // multiples of that vector.
        const auto hit = Physics::CastRay(Vector::Zero, {0, 0, 5}, 20, Enemies());
        ASSERT_TRUE(hit) << fields;
        EXPECT_NEAR(hit->Distance, distance, 0.02f) << fields;
        EXPECT_NEAR(hit->Point.z, distance, 0.02f) << fields;
        EXPECT_LT(Angle(hit->Normal, Vector::Back), 2) << fields;
        EXPECT_FALSE(Physics::CastRay(Vector::Zero, Vector::Forward, distance - 0.1f, Enemies())) << fields;
        target.SetActive(false);
    }
}

TEST_F(PhysicsTest, CastsSeeEnabledCollidersOfTheirLayersWhereTheyAreNowNearestFirst) {
    SceneObject& far = Place("Far", "Enemy", {0, 0, 9}, "BoxCollider: {}");
    SceneObject& near = Place("Near", "Enemy", {0, 0, 3}, "BoxCollider: {}");
    Place("Middle", "Enemy", {0, 0, 6}, "SphereCollider: {}");
    Place("Wall", "Walls", {0, 0, 1}, "BoxCollider: {}");
    auto cast = [](int count) { return Names(Physics::CastRay(Vector::Zero, Vector::Forward, 20, Enemies(), count)); };

    EXPECT_THAT(cast(9), ElementsAre("Near", "Middle", "Far"));
    EXPECT_THAT(cast(2), ElementsAre("Near", "Middle"));
    near.GetComponent<Collider>()->SetEnabled(false);
    // No step runs before the next cast, which must still see the new pose. At x 2 a unit box
    // begins at 1.5, clear of the ray; at scale 5 it spans -0.5 to 4.5, takes in the origin and
    // comes first.
    far.SetPosition({2, 0, 2});
    EXPECT_THAT(cast(9), ElementsAre("Middle"));
    far.SetLocalScale(Vector3(5));
    EXPECT_THAT(cast(9), ElementsAre("Far", "Middle"));
    EXPECT_FALSE(Physics::CastRay(Vector::Zero, Vector::Zero, 20, Enemies()));
}

TEST_F(PhysicsTest, ABoxCastTakesInWhatItBrushesAndWhatItStartsIn) {
    Place("Brushed", "Enemy", {0.9f, 0, 5}, "BoxCollider: {}");
    Place("Missed", "Enemy", {-1.1f, 0, 5}, "BoxCollider: {}");
    Place("Around", "Enemy", {0, 0, 0}, "BoxCollider: {}");
    Place("Touching", "Enemy", {0, 0, -0.8f}, "SphereCollider: {}");
    Place("Behind", "Enemy", {0, 0, -1.2f}, "BoxCollider: {}");

    // The second argument is half the box's size. The box reaches x 0.5 and so meets Brushed,
    // which begins at 0.4, but not Missed, which ends at -0.6; Behind ends at z -0.7, short of its
    // rear face.
    const auto hits = Physics::CastBox(Vector::Zero, Vector3(0.5f), Vector::Forward, 10, Enemies(), 9);
    ASSERT_THAT(Names(hits), ElementsAre("Around", "Touching", "Brushed"));
    EXPECT_EQ(hits[1].Distance, 0);
    EXPECT_NEAR(hits[2].Distance, 4, 0.05f);
    EXPECT_EQ(Physics::CastRay(Vector::Zero, Vector::Forward, 10, Enemies()).value().Distance, 0);
}

TEST_F(PhysicsTest, ABodyFallsToRestOnTheGroundAndCanBeReused) {
    SceneObject& shell = Place("Shell", "Ragdoll", {0, 1.5f, 0}, "BoxCollider: {_size: 0.1}, RigidBody: {_mass: 0.05}");
    const Ref<RigidBody> body = shell.GetComponent<RigidBody>();
    // The second round reuses the deactivated body 20 m away. Both times an impulse of 0.1 on a
    // mass of 0.05 must give 2 m/s.
    for (const float x : {0.0f, 20.0f}) {
        shell.SetPosition({x, 1.5f, 0});
        shell.SetActive(true);
        body->AddImpulse({0.1f, 0, 0});
        body->AddTorqueImpulse({0, 0, 0.001f});
        Step(6);
        EXPECT_NEAR(body->Velocity().x, 2, 0.05f);
        Run(4);
        EXPECT_NEAR(shell.Position().y, 0.05f, 0.02f);
        EXPECT_NEAR(shell.Position().x, x + 1.2f, 0.8f);
        shell.SetActive(false);
    }

    shell.SetPosition({0, 3, 0});
    body->SetKinematic(true);
    shell.SetActive(true);
    Run(1);
    EXPECT_EQ(shell.Position(), Vector3(0, 3, 0));
}

TEST_F(PhysicsTest, AFastBodyHitsOnlyTheLayersItMeetsAndBothSidesHearOfItOnce) {
    Place("Coin", "PickUp", {0, 1, 3}, "BoxCollider: {_tag: Coin}");
    SceneObject& enemy = Place("Enemy", "Enemy", {9, 1, 8}, "BoxCollider: {_size: [2, 2, 0.2], _tag: Enemy}");
    SceneObject& bullet = Place("Bullet", "Projectile", {0, 1, 0},
                                "BoxCollider: {_size: 0.2, _tag: Bullet}, RigidBody: {_hasGravity: false}");
    const auto& enemyLog = enemy.AddComponent<ContactLog>();
    const auto& bulletLog = bullet.AddComponent<ContactLog>();

    bullet.GetComponent<RigidBody>()->AddForce({0, 0, 3000});
    Step(2);
    enemy.SetPosition({0, 1, 8});
    Run(1);
    // The coin lay in the path too, but on a layer the bullet does not meet.
    EXPECT_THAT(bulletLog.Tags, ElementsAre("Enemy"));
    EXPECT_THAT(enemyLog.Tags, ElementsAre("Bullet"));
    EXPECT_LT(bullet.Position().z, 8);
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryByTheTrueShapes) {
    const auto& log = Place("Gate", "Default", {0, 0, 0}, "SphereCollider: {_radius: 2, _isTrigger: true}")
                          .AddComponent<ContactLog>();
    SceneObject& hero = Place("Hero", "Player", {2, 0, 2}, "SphereCollider: {_tag: Player}");
    Place("Enemy", "Enemy", {0, 0, 0}, "BoxCollider: {}");

    // Each pair is an offset and the entries counted so far. At 2 the hero is 2.83 m from the
    // centre, where the bounding boxes overlap but the spheres do not; at 1.5 it is 2.12 m away
    // and enters. Staying inside adds nothing, while leaving and returning counts again.
    const std::pair<float, size_t> walk[] = {{2, 0}, {1.5f, 1}, {0, 1}, {5, 1}, {1, 2}};
    for (const auto& [offset, entries] : walk) {
        hero.SetPosition({offset, 0, offset});
        Step(3);
        EXPECT_EQ(log.Tags.size(), entries) << offset;
    }
}

TEST_F(PhysicsTest, ARagdollHoldsTogetherInFlightAndCanBeDestroyedInMidAir) {
    WriteContent("limb.yaml", R"(
position: [0, 0.5, 0]
components:
  CapsuleCollider: {_radius: 0.1, _height: 0.5, _center: [0, 0.25, 0]}
  RigidBody: {_mass: 3, _isKinematic: true}
  Joint: {_swing: 40})");
    SceneObject& hips = Spawn(R"(
layer: Ragdoll
position: [0, 1, 0]
components: {BoxCollider: {_size: 0.4}, RigidBody: {_mass: 10, _isKinematic: true}}
children: {Spine: {extends: limb, children: {Neck: {extends: limb}}}})");
    const Ref<SceneObject> neck = hips.Find("Spine/Neck");
    Place("Wall", "Walls", {0, 5, -3}, "BoxCollider: {_size: [20, 10, 1]}");
    Run(0.5f);
    EXPECT_EQ(neck->Position(), Vector3(0, 2, 0));

    for (const Ref<RigidBody>& body : hips.GetComponentsInChildren<RigidBody>())
        body->SetKinematic(false);
    hips.GetComponent<RigidBody>()->AddImpulse({10, 90, -110});
    Run(4);
    // The wall's near face is at -3 + 0.5 = -2.5, so this range ends where the wall begins.
    EXPECT_NEAR(hips.Position().z, -1.5f, 1);
    EXPECT_NEAR(neck->Position().y, 0.3f, 0.3f);
    EXPECT_LT(Distance(neck->LocalPosition(), Vector3(0, 0.5f, 0)), 0.03f);
    EXPECT_LT(Angle(neck->Up(), neck->Parent()->Up()), 45);

    hips.GetComponent<RigidBody>()->AddImpulse({0, 90, 0});
    Step(5);
    EXPECT_GT(hips.Position().y, 0.4f);
    // The body is still moving and its joints are in use, so the steps that follow would run into
    // anything left behind in the simulation.
    hips.Destroy();
    Step(5);
}

} // namespace
} // namespace engine
