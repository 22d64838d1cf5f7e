/*
 * Runs each frame as a fixed sequence over the engine's static systems and takes them down in
 * order at the end. Time and input move first, then physics catches up in fixed steps, then hooks,
 * routines, tweens, navigation and animation run, and drawing comes last before the cleanup. Later
 * stages work on what earlier ones left, so moving a call changes what the game sees within a
 * frame.
 */
#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/audio/speakers.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"
#include "engine/render/model_template.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

void Settle() {
    Guarded("storage", [] { Application::Settled().Raise(); });
}

} // namespace

Engine::Engine(std::vector<std::filesystem::path> contentFolders, uint64_t seed) {
    ContentFiles::SetFolders(std::move(contentFolders));
    Random::Seed(seed);
    Blueprint::SetModelReader(Model::Exists, DescribeModel);
}

// Settles twice, so that what the quit notice and the destruction of objects leave behind is each
// dealt with. The globals go last because registries such as the navigation agents live in them.
Engine::~Engine() {
    World::NotifyQuit();
    Settle();
    World::DestroyRoots(true);
    Routines::StopAll();
    Settle();
    ResetGlobals();
}

void Engine::Step(double realDelta, const std::function<void()>& draw) {
    Time::BeginFrame(realDelta);
    Application::BeginFrame();
    Input::Step();
    Interface::DeliverTouches();

    World::RunStarts();
    // Runs zero or more times a frame, about 15 at most at a time scale of 1, because the frame
    // delta is capped. It must run dry before the frame hooks, which would otherwise read the
    // physics delta.
    while (Time::NextPhysicsStep())
        StepPhysics();
    World::RunFrameHooks();
    Routines::Advance();
    Tweens::Advance();

    Guarded("navigation", Navigation::Advance);

    Animation::Advance();

    World::RunAfterAnimationHooks();

    ParticleSystem::AdvanceAll();

    Interface::LayOut();

    Graphics::Step();

    Speakers::Advance();

    if (draw) {
        StepSmoothing::BeforeDrawing();
        Guarded("drawing", draw);
        StepSmoothing::AfterDrawing();
    }
    EndFrame();
}

void Engine::StepPhysics() {
    StepSmoothing::BeforePhysicsStep();
    World::RunPhysicsStepHooks();
    Guarded("physics", Physics::Step);
    StepSmoothing::AfterPhysicsStep();
}

// Condemned objects go before the scene change, and again after it, so that those condemned by the
// change do not last into the next frame.
void Engine::EndFrame() {
    World::DestroyCondemned();
    Guarded("a scene change", Scenes::Advance);
    World::DestroyCondemned();
    Settle();
}

void Engine::SetPaused(bool isPaused) {
    // A repeated notice with the same value stops here, so the game hears only of real changes.
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    Speakers::SetPaused(isPaused);
    World::NotifyPause(isPaused);
    Settle();
}

} // namespace engine
