/*
 * Spawns particle systems from short emitter descriptions, steps the engine and checks how many
 * particles live, where they are drawn and when the end is announced. Positions are read from the
 * quads submitted to a draw queue, so the tests see what a camera would get and not just the
 * simulation's state.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/draw_queue.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The emitter text fills the single emitter, while the rest goes beside the components, for a
    // transform or children. An empty rest leaves a trailing comma, which YAML allows in a flow
    // map.
    Ref<ParticleSystem> System(std::string_view emitter, std::string_view rest = "") {
        const Ref<ParticleSystem> system =
            Spawn(fmt::format("{{ParticleSystem: {{_emitters: {{Only: {{{}}}}}}}, {}}}", emitter, rest))
                .GetComponent<ParticleSystem>();
        system->Stopped.Add(system, [this] { ++stops; });
        return system;
    }

    /// The box round what a camera above and behind the origin would be given to draw.
    static Bounds Drawn(const ParticleSystem& system) {
        DrawQueue queue;
        queue.Begin(Viewpoint::Perspective({0, 20, -20}, Euler(45, 0, 0), 45, 1, 1, 100));
        system.Submit(queue);
        Bounds bounds;
        for (const QuadVertex& vertex : queue.QuadVertices())
            bounds.Include(vertex.Position);
        return bounds;
    }

    // Grows with every Stopped notice from any system the test made through System.
    int stops = 0;
};

TEST_F(ParticleSystemTest, BurstsAndRatesGiveTheSameCountAtAnyFrameLength) {
    // In one second, 5 + 20 x 0.5 = 15; bursts of 2 at 0, 0.4 and 0.8 s make 6; and the cap holds
    // a rate of 100 at 7. A life of 9 s keeps any from dying before the count.
    for (const auto& [emitter, count] : {std::pair("Burst: 5, Rate: 20, Duration: 0.5, Delay: 0.1", 15u),
                                         {"Burst: 2, Duration: 0.4, IsLooping: true", 6u},
                                         {"Rate: 100, Duration: 1, MaxCount: 7", 7u}})
        for (const double frame : {1 / 120., 0.25}) {
            const Ref<ParticleSystem> system = System(fmt::format("{}, Life: 9", emitter));
            // Stopping at 0.999 rather than 1 keeps rounding in the sum of 120 short frames from
            // adding one more.
            for (double time = 0; time < 0.999; time += frame)
                TheEngine().Step(frame);
            EXPECT_EQ(system->Particles().size(), count) << emitter << " " << frame;
        }
}

TEST_F(ParticleSystemTest, TheStoppedNoticeComesOnceAfterTheLongestLifeOfItAndItsChildren) {
    const Ref<ParticleSystem> system =
        System("Burst: 1, Life: [0.1, 0.5]", "children: {Embers: {ParticleSystem: {_emitters: {Only: {Rate: 60, "
                                             "Duration: 1, IsLooping: true, Life: [0.1, 1]}}}}}");
    Run(3);
    system->Stop();
    // The system's own particles live 0.5 s at most, but its child's live up to 1 s, so the notice
    // is due between 0.9 and 1.05 s.
    Run(0.9f);
    EXPECT_EQ(stops, 0);
    Run(0.15f);
    EXPECT_EQ(stops, 1);

    system->Play();
    Step();
    // Switching the object off drops its particles at once and sends no notice.
    system->Object().SetActive(false);
    Run(2);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ParticlesFlyStayBehindOrFollowWithinTheSystemsBounds) {
    // Rotated by 90 degrees, forward is +x, and the scale doubles lengths. Speed 1 thus covers 2
    // in the sixty frames; speed 20 with drag 10 levels off at 2 x 20 / 10 = 4. Gravity 2 falls 2
    // x 1 = 2, from 6 to 4. The last quad is 0.1 x 2 x 10 = 2 long, and its pivot puts the centre
    // 1 ahead.
    for (const auto& [emitter, place] : {std::pair("Speed: 1", Vector3(2, 6, 0)),
                                         {"Speed: 1, IsLocal: true", {2, 6, 5}},
                                         {"Speed: 20, Drag: 10", {4, 6, 0}},
                                         {"Gravity: 2", {0, 4, 0}},
                                         {"Gravity: 50", {0, 0.07f, 0}},
                                         {"Facing: Ground, IsOnGround: true, IsLocal: true", {0, 0.04f, 5}},
                                         {"Facing: Direction, Aspect: 10, Pivot: 0.5", {1, 6, 0}}}) {
        const Ref<ParticleSystem> system =
            System(fmt::format("Burst: 1, Life: 2, Size: 0.1, {}", emitter), "rotation: 90, scale: 2");
        system->Object().SetPosition({0, 6, 0});
        Step();
        // Moved after the burst, so particles in world space stay at z = 0 while local ones follow
        // to z = 5.
        system->Object().SetPosition({0, 6, 5});
        Step(60);
        const Vector3 center = Drawn(*system).Center();
        EXPECT_LT(Distance(center, place), 0.02f) << emitter;
        // Clamping leaves the centre unchanged only if it already lies inside the bounds.
        EXPECT_EQ(glm::clamp(center, system->WorldBounds().Min, system->WorldBounds().Max), center) << emitter;
    }
}

TEST_F(ParticleSystemTest, ItDrawsNoNumbersFromTheGamesStream) {
    // A copy of the stream, not a reference. If the particles had drawn from the game's stream,
    // its next bits would differ from the copy's.
    RandomStream untouched = Random::Stream();
    System("Burst: 20, Spread: 180, Speed: [1, 5]");
    Step(5);
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

} // namespace
} // namespace engine
