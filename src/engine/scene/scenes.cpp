/*
 * Holds at most one pending scene change and carries it out in `Advance`. `Load` and
 * `LoadInBackground` only record the request. `Prepare` then builds the new scene's objects, and
 * once they are ready `Advance` destroys the old roots and releases the new objects.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/builder.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// One scene change. In the background it takes one stage a frame.
struct Change {
    enum class Stage { Read, Build, Swap };

    int Index = 0;
    bool IsInBackground = false;
    Stage Next = Stage::Read;
    std::unique_ptr<SceneObject> Built;
    std::shared_ptr<SceneLoad> Status = std::make_shared<SceneLoad>();
};

struct State {
    int ActiveIndex = -1;
    std::optional<Change> Pending;
};

Global<State> state;

Change& Request(int index, bool isInBackground) {
    if (index < 0 || index >= Scenes::Count())
        throw std::out_of_range(fmt::format("There is no scene {}", index));
    // Assigning drops an earlier pending change, along with anything it had built.
    return *(state->Pending = Change{index, isInBackground});
}

/// Does all that can fail, so that a broken scene leaves the old one running. True when it is time to swap.
bool Prepare(Change& change) {
    const Blueprint& scene = Blueprint::Of(EngineSettings::Get().Scenes[change.Index]);
    if (change.Next == Change::Stage::Read) {
        change.Next = Change::Stage::Build;
        change.Status->Progress = 0.5f;
    } else if (change.Next == Change::Stage::Build) {
        change.Built = Builder::Build(scene);
        change.Next = Change::Stage::Swap;
        change.Status->Progress = 1;
    } else {
        return true;
    }
    // A foreground change calls itself until the swap is due, so all stages pass in one frame. A
    // background change answers false twice and swaps on its third frame.
    return !change.IsInBackground && Prepare(change);
}

} // namespace

int Scenes::ActiveIndex() {
    return state->ActiveIndex;
}

int Scenes::Count() {
    return static_cast<int>(EngineSettings::Get().Scenes.size());
}

void Scenes::Load(int index) {
    Request(index, false);
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(int index) {
    return Request(index, true).Status;
}

void Scenes::Advance() {
    // Taken out first, so a change whose `Prepare` throws is not tried again, and a `Load` made by
    // a hook during the swap is kept as a new request.
    std::optional<Change> change = std::exchange(state->Pending, std::nullopt);
    if (!change)
        return;
    if (!Prepare(*change)) {
        state->Pending = std::move(change);
        return;
    }
    World::DestroyRoots(false);
    state->ActiveIndex = change->Index;
    change->Status->IsDone = true;
    Builder::ReleaseChildren(std::move(change->Built));
}

} // namespace engine
