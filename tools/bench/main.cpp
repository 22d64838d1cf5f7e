// Measures the game's frame, drawing, start and level loading on the real first map. docs/performance.md tells how
// to read the figures. With --short each benchmark runs only a few frames, to see that it still works.

#include "bench/game_run.h"
#include "bench/horde.h"
#include "bench/measures.h"
#include "engine/core/random.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "game/foundation/ids/progress_ids.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace bench {

using namespace engine;

namespace {

/// The first map's fourth day, with energy for many days and drawing at the given quality.
std::string Record(game::QualityId quality = game::QualityId::Low) {
    return fmt::format(R"({{"Maps": {{"0": {{"Level": 3}}}}, "Energy": 500, "QualityId": {}}})",
                       static_cast<int>(quality));
}

struct Lengths {
    int Frames = 600;   ///< Measured frames of a horde or of the crowd: ten seconds of play.
    int Drawn = 300;    ///< Measured drawings.
    int Levels = 20;    ///< Levels loaded one after another.
    float Settling = 5; ///< Seconds of play before measuring.
};

Lengths lengths;

constexpr int DrawnHorde = 150;
constexpr int WarmDrawings = 10;

void RunGuarded(benchmark::State& state, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void HordeFrame(benchmark::State& state, int size) {
    RunGuarded(state, [&] {
        GameRun run(Record());
        run.EnterLevel();
        Horde horde(run, size);
        horde.Settle(lengths.Settling);
        FrameTimes frames;
        for (auto _ : state) {
            horde.Tend();
            frames.Measure(state, [&] {
                horde.TopUp();
                run.Step();
            });
        }
        frames.Report(state);
    });
}

/// The same walkers without anything else of the game: one crowd on a fresh copy of the level's mesh, chasing a point
/// that circles as the hero does. Each walker looks for its way anew twice a second, by turns.
void CrowdOnly(benchmark::State& state, int size) {
    constexpr Gait Walker{.Speed = 3.5f, .Acceleration = 16, .Radius = 0.4f, .StoppingDistance = 0.1f};
    constexpr float Circle = 6;        ///< Metres.
    constexpr float CirclingSpeed = 1; ///< Radians a second.
    constexpr int ReplanFrames = 30;
    constexpr float Scatter = 8; ///< Metres about a spawn point.

    RunGuarded(state, [&] {
        GameRun run(Record());
        run.EnterLevel();
        const Ref<game::EnemyGenerator> generator = game::EnemyGenerator::Instance();
        const Vector3 centre = generator->HeroPoint();
        const std::vector<Vector3>& points = generator->SpawnPoints();
        Crowd crowd(World::Find<NavigationSurface>()->Bake());
        std::vector<int> slots;
        for (int walker = 0; walker < size; ++walker) {
            const Vector3 offset(Random::Range(-Scatter, Scatter), 0, Random::Range(-Scatter, Scatter));
            slots.push_back(crowd.Add(points[walker % points.size()] + offset));
        }

        constexpr float Delta = static_cast<float>(Engine::SimulatedFrame);
        int frame = 0;
        const auto advance = [&] {
            const float angle = static_cast<float>(frame) * Delta * CirclingSpeed;
            const Vector3 goal = centre + Vector3(std::cos(angle), 0, std::sin(angle)) * Circle;
            for (size_t walker = 0; walker < slots.size(); ++walker) {
                if ((walker + frame) % ReplanFrames == 0)
                    crowd.SetGoal(slots[walker], goal);
                crowd.Prepare(slots[walker], Walker);
            }
            crowd.Advance(Delta);
            ++frame;
        };
        for (int settling = RoundToInt(lengths.Settling / Delta); settling > 0; --settling)
            advance();
        FrameTimes frames;
        for (auto _ : state)
            frames.Measure(state, advance);
        frames.Report(state);
    });
}

/// Only the drawing of a horde's frame, finished.
void Draw(benchmark::State& state, game::QualityId quality) {
    RunGuarded(state, [&] {
        GameRun run(Record(quality));
        run.EnterLevel();
        Horde horde(run, DrawnHorde);
        horde.Settle(lengths.Settling);
        // The first drawings meet each shader; LevelLoad measures that.
        for (int frame = 0; frame < WarmDrawings; ++frame) {
            horde.Tend();
            horde.TopUp();
            run.Step(true);
        }
        FrameTimes frames;
        for (auto _ : state) {
            horde.Tend();
            horde.TopUp();
            double seconds = 0;
            run.Step(true, &seconds);
            frames.Add(state, seconds);
        }
        frames.Report(state);
    });
}

/// From nothing to the loader's first frame on the screen, in a process that has drawn nothing yet.
void Start(benchmark::State& state) {
    RunGuarded(state, [&] {
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            GameRun run(Record());
            run.Step(true);
            state.SetIterationTime(SecondsSince(start));
        }
        state.counters["peak_mb"] = PeakMegabytes();
    });
}

/// From Play in the menu to the level's first frame with the hero in it, drawn all the way. Then some seconds of drawn
/// play in which a horde of the kinds that the level brings grows by one enemy at a time, so that each of them, its
/// effects and sounds and the level-up window are met for the first time: the slowest of those frames shows a hitch.
/// Then back to the menu, and again.
void LevelLoad(benchmark::State& state) {
    constexpr int Playing = 240; ///< Frames.
    constexpr int FramesPerNewcomer = 6;

    RunGuarded(state, [&] {
        GameRun run(Record());
        run.Drive("until SelectLevelMenu");
        std::vector<double> played;
        double firstResident = 0;
        for (auto _ : state) {
            run.Drive("tap SelectLevelMenu._playButton");
            const auto start = std::chrono::steady_clock::now();
            while (!game::PlayerController::Instance())
                run.Step(true);
            run.Step(true);
            state.SetIterationTime(SecondsSince(start));

            Horde horde(run, 0, Horde::LevelsKinds());
            for (int frame = 1; frame <= Playing; ++frame) {
                horde.Tend();
                if (frame % FramesPerNewcomer == 0)
                    horde.SetSize(frame / FramesPerNewcomer);
                const auto frameStart = std::chrono::steady_clock::now();
                horde.TopUp();
                run.Step(true);
                played.push_back(SecondsSince(frameStart));
            }
            run.Drive("cheat Kill Hero\nautoplay 60 SelectLevelMenu");
            if (firstResident == 0)
                firstResident = ResidentMegabytes();
        }
        std::ranges::sort(played);
        state.counters["median_frame_ms"] = played[played.size() / 2] * 1000;
        state.counters["worst_frame_ms"] = played.back() * 1000;
        state.counters["first_mb"] = firstResident;
        state.counters["last_mb"] = ResidentMegabytes();
        state.counters["peak_mb"] = PeakMegabytes();
    });
}

void Register() {
    const auto add = [](const std::string& name, int iterations, auto run, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), run, arguments...)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("Start", 1, Start);
    add("LevelLoad", lengths.Levels, LevelLoad);
    for (const int size : {50, 150, 400})
        add(fmt::format("Horde/{}", size), lengths.Frames, HordeFrame, size);
    for (const int size : {50, 150, 400})
        add(fmt::format("CrowdOnly/{}", size), lengths.Frames, CrowdOnly, size);
    add("Draw/Low", lengths.Drawn, Draw, game::QualityId::Low);
    add("Draw/High", lengths.Drawn, Draw, game::QualityId::High);
}

} // namespace

} // namespace bench

int main(int argc, char** argv) {
    // Taken out before the library reads the rest.
    const auto isShort =
        std::find_if(argv + 1, argv + argc, [](const char* word) { return std::strcmp(word, "--short") == 0; });
    if (isShort != argv + argc) {
        bench::lengths = {.Frames = 5, .Drawn = 3, .Levels = 2, .Settling = 0.5f};
        std::rotate(isShort, isShort + 1, argv + argc);
        --argc;
    }
    engine::Log::SetShownLevel(engine::LogLevel::Error);
    bench::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
