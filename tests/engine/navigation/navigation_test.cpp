/*
 * Sends agents across a small walled yard and checks where they end up, how far they think they
 * have to go and what they do when moved, disabled or left without ground. The fixture spawns the
 * yard and steps once before any agent appears. Tests then steer agents through their public calls
 * and let simulated time pass, so most checks allow for a margin of movement.
 */
#include "engine/navigation/navigation_agent.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A yard of 40 m with a thin wall across its middle, from x = -5 to 5, and a fenced-off strip beyond x = 15.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Turned by 90 degrees, the fence runs along z and cuts off the strip beyond x = 15. The
        // kerb rises just 0.1 above the ground and the awning's underside is at 3.5, so the spot
        // at (-10, 10) which they share must stay walkable.
        _yard = Spawn(R"(
layer: Walls
components: {NavigationSurface: {_size: [40, 40], _obstacles: Walls}}
children:
  Wall: {components: {BoxCollider: {_size: [10, 4, 0.05]}}}
  Fence: {position: [15, 0, 0], rotation: 90, components: {BoxCollider: {_size: [40, 4, 0.1]}}}
  Kerb: {position: [-10, 0, 10], components: {BoxCollider: {_size: [4, 0.2, 4]}}}
  Awning: {position: [-10, 4, 10], components: {BoxCollider: {_size: [4, 1, 4]}}})");
        Step();
    }

    NavigationAgent& AgentAt(Vector3 at, std::string_view fields = "") {
        // Doubled braces come out as single ones, and the fields land inside the agent's own map;
        // with none given the agent keeps its defaults.
        return *Spawn(fmt::format("{{position: [{}, {}, {}], components: {{NavigationAgent: {{{}}}}}}}", at.x, at.y,
                                  at.z, fields))
                    .GetComponent<NavigationAgent>();
    }

    // Kept so that a test can switch the ground off and on again.
    Ref<SceneObject> _yard;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallFacingItsWayAndHaltsAtItsStoppingDistance) {
    NavigationAgent& agent = AgentAt({1, 0, 4}, "_speed: 4, _stoppingDistance: 1");
    EXPECT_EQ(agent.Destination(), agent.Position());
    EXPECT_EQ(agent.RemainingDistance(), 0);

    agent.SetDestination({1, 0, -4});
    // Straight through the wall it would be 8 m. Round the end at x = 5 it is two legs of about
    // 5.7 m, or 11.3 m, and the clearance the agent keeps from the corner adds the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 12.2f, 0.8f);
    float seconds = 0;
    ASSERT_TRUE(RunUntil([&] {
        seconds += Time::Delta();
        EXPECT_FALSE(std::abs(agent.Position().x) < 5 && std::abs(agent.Position().z) < 0.2f);
        return agent.RemainingDistance() <= 1;
    }));
    // Some 11.2 m at 4 m/s take 2.8 s, plus time for getting up to speed.
    EXPECT_NEAR(seconds, 3.1f, 0.4f);
    Run(1);
    EXPECT_NEAR(Distance(agent.Position(), agent.Destination()), 0.7f, 0.3f);
    EXPECT_LT(Angle(agent.Object().Forward(), agent.Destination() - agent.Position()), 15);
}

TEST_F(NavigationTest, OnlyFreeGroundJoinedToTheYardCanBeReached) {
    NavigationAgent& agent = AgentAt({0, 0, 4});
    // The third point lies behind the fence and the fourth off the surface, which ends at z = 20.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, -4}, true}, {{-10, 0, 10}, true}, {{18, 0, 0}, false}, {{0, 0, 25}, false}};
    for (const auto& [point, isReachable] : cases)
        EXPECT_EQ(agent.CanReach(point), isReachable) << point.x << " " << point.z;

    // The strip behind the fence is nearer to x = 100, but the agent lands on this side of it, at
    // ground height.
    EXPECT_TRUE(agent.Warp({100, 3, 2}));
    EXPECT_LT(Distance(agent.Position(), Vector3(14.5f, 0, 2)), 0.4f);
}

TEST_F(NavigationTest, AMoveSlidesAlongAnEdgeAtOnceWithoutTurning) {
    NavigationAgent& agent = AgentAt({0, 0, 1}, "_speed: 0");
    // No step is taken between the moves, so they must act at once. Together they ask for 2 along
    // x and -2 along z; x is granted in full while z stops short of the wall.
    for (int i = 0; i < 20; ++i)
        agent.Move({0.1f, 0, -0.1f});
    EXPECT_NEAR(agent.Position().x, 2, 0.1f);
    EXPECT_NEAR(agent.Position().z, 0.45f, 0.25f);

    const Vector3 moved = agent.Position();
    Run(0.5f);
    EXPECT_LT(Distance(agent.Position(), moved), 0.001f);
    EXPECT_EQ(agent.Object().Forward(), Vector::Forward);
}

TEST_F(NavigationTest, MovesByHandHoldAndADisabledAgentLetsGo) {
    NavigationAgent& agent = AgentAt({0, 0, 4});
    agent.SetDestination({0, 0, 10});
    // Puts the agent in the air on the far side of the wall. It must stay there for the step and
    // then still walk to the destination it was given earlier.
    agent.Object().SetPosition({0, 2, -6});
    Step();
    EXPECT_LT(Distance(agent.Position(), Vector3(0, 2, -6)), 0.1f);
    EXPECT_TRUE(RunUntil([&] { return agent.Position().z > 9; }));

    agent.SetEnabled(false);
    agent.Object().SetPosition({2, -1, 0.1f});
    // While disabled the agent ignores these calls, and the exact comparison below shows that
    // nothing pulled it back to the ground.
    agent.SetDestination({5, 0, 5});
    agent.Move({1, 0, 0});
    EXPECT_FALSE(agent.Warp(Vector::Zero));
    Run(0.5f);
    EXPECT_EQ(agent.Position(), Vector3(2, -1, 0.1f));

    agent.SetEnabled(true);
    // Enabling it again snaps it to the nearest free ground, clear of the wall, and its
    // destination is where it stands, so the one set meanwhile left no trace.
    EXPECT_LT(Distance(agent.Position(), Vector3(2, 0, 0.45f)), 0.3f);
    EXPECT_EQ(agent.Destination(), agent.Position());
}

TEST_F(NavigationTest, AnAgentOutlivesItsSurface) {
    NavigationAgent& agent = AgentAt({0, 0, 4});
    _yard->SetActive(false);
    agent.SetDestination({0, 0, 10});
    Run(0.5f);
    // Without a surface the agent stays put and reports the straight line from z = 4 to z = 10.
    // The destination is remembered and pursued once the ground is back.
    EXPECT_NEAR(agent.RemainingDistance(), 6, 0.01f);

    _yard->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return agent.Position().z > 9; }));
}

TEST_F(NavigationTest, EvenASlowAgentClosesInOnAnother) {
    const NavigationAgent& prey = AgentAt({0, 0, 10}, "_avoidancePriority: 10");
    NavigationAgent& agent = AgentAt({0, 0, 7}, "_speed: 0.3");
    agent.SetDestination(prey.Position());
    // Closing from 3 m to 1.3 m at a speed of 0.3 takes about 5.7 s, within the limit of 9.
    EXPECT_TRUE(RunUntil([&] { return Distance(agent.Position(), prey.Position()) < 1.3f; }, 9));
}

TEST_F(NavigationTest, AHordeArrivesWithoutPilingUpOrShovingItsBetters) {
    const NavigationAgent& prey = AgentAt({0, 0, 10}, "_avoidancePriority: 10");
    std::vector<NavigationAgent*> horde;
    // Ten rows of 25, from x = -12 to 12 and z = -5 to -14, so the wall stands between the horde
    // and its prey.
    for (int i = 0; i < 250; ++i)
        horde.push_back(&AgentAt({i % 25 - 12, 0, -5 - i / 25}));
    for (int frame = 0; frame < 900; ++frame) {
        // A sixth of the horde gets its destination anew each frame, so every agent is sent again
        // each six frames and must make headway in spite of it.
        for (size_t i = frame % 6; i < horde.size(); i += 6)
            horde[i]->SetDestination(prey.Position());
        Step();
    }

    EXPECT_LT(Distance(prey.Position(), Vector3(0, 0, 10)), 0.01f);
    int piledUp = 0;
    for (const NavigationAgent* agent : horde) {
        EXPECT_LT(Distance(agent->Position(), prey.Position()), 14);
        // Counts agents with a neighbour closer than 0.4, so one overlapping pair adds two.
        piledUp += std::ranges::any_of(horde, [&](const NavigationAgent* other) {
            return other != agent && Distance(other->Position(), agent->Position()) < 0.4f;
        });
    }
    EXPECT_LT(piledUp, 20);
}

} // namespace
} // namespace engine
