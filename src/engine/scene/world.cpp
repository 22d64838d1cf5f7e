/*
 * Keeps the list of root objects and runs the hooks of their components. A component enabled for
 * the first time waits in one list until `RunStarts` calls its start hook; from then on it sits in
 * one list for each repeating hook it has, which `RunHook` walks. Destruction is put off:
 * `Condemn` only notes the object, and `DestroyCondemned` runs the hooks and deletes.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

struct State {
    std::vector<SceneObject*> Roots;
    /// For each repeating hook, the started components in the order they were enabled. One that leaves becomes a gap,
    /// which the next walk closes.
    std::array<std::vector<Component*>, 3> Hooked;
    std::vector<Ref<Component>> Unstarted;
    std::vector<Ref<SceneObject>> Condemned;
};

Global<State> state;

} // namespace

std::vector<SceneObject*>& World::RootList() {
    return state->Roots;
}

void World::ForEachComponent(Search search, const std::function<void(Component&)>& visit) {
    for (const SceneObject* root : Roots())
        if (root->IsActive() || search == Search::IncludeInactive)
            root->ForEachComponent(search, visit);
}

// A component that has not started goes only to the waiting list; `RunStarts` calls this again
// once it has. The index check keeps it from being listed twice for a hook.
void World::List(Component& component) {
    if (!component._isStarted) {
        state->Unstarted.emplace_back(component);
        return;
    }
    for (size_t hook = 0; hook < Component::HookCount; ++hook)
        if (component._hasHook[hook] && component._hookIndex[hook] == Component::NotListed) {
            component._hookIndex[hook] = static_cast<uint32_t>(state->Hooked[hook].size());
            state->Hooked[hook].push_back(&component);
        }
}

// Leaves a null in place of the component, so the indices of the others stay right and a walk in
// progress does not shift.
void World::Unlist(Component& component, Component::Hook hook) {
    const uint32_t index = std::exchange(component._hookIndex[hook], Component::NotListed);
    if (index != Component::NotListed)
        state->Hooked[hook][index] = nullptr;
}

// System components go through both passes before the others. Within each group all are woken
// before any is enabled, so an enable hook finds its whole group awake.
void World::Activate(const std::vector<Component*>& components) {
    for (const bool isSystem : {true, false}) {
        for (Component* component : components)
            if (component->_isSystem == isSystem)
                component->WakeIfActive();
        for (Component* component : components)
            if (component->_isSystem == isSystem)
                component->RefreshRunning();
    }
}

// The reverse of `Activate`: system components stop last, so the others can still use them in
// their disable hooks.
void World::Deactivate(const std::vector<Component*>& components) {
    for (Component* component : components)
        component->StopAllRoutines();
    for (const bool isSystem : {false, true})
        for (Component* component : components)
            if (component->_isSystem == isSystem)
                component->RefreshRunning();
}

void World::RunStarts() {
    // A start hook may enable more components, which start in the same call.
    for (size_t i = 0; i < state->Unstarted.size(); ++i) {
        Component* component = state->Unstarted[i].Get();
        // Passes over components that are gone, were disabled before their start, or are in the
        // list twice and have started already.
        if (!component || !component->_isRunning || component->_isStarted)
            continue;
        // Set before `List`, which would otherwise put the component back among the unstarted.
        component->_isStarted = true;
        List(*component);
        component->Call(&Component::OnStart);
    }
    state->Unstarted.clear();
}

void World::RunHook(Component::Hook hook, void (Component::*call)()) {
    RunStarts();
    std::vector<Component*>& hooked = state->Hooked[hook];
    // The count is taken once, so a component that a hook adds to this list waits for the next
    // walk.
    for (size_t i = 0, count = hooked.size(); i < count; ++i)
        if (hooked[i])
            hooked[i]->Call(call);

    // Closing gaps moves the later entries: from A, null, C the list becomes A, C, and the index
    // of C must go from 2 to 1 for `Unlist` to find it.
    if (std::erase(hooked, nullptr) > 0)
        for (uint32_t i = 0; i < hooked.size(); ++i)
            hooked[i]->_hookIndex[hook] = i;
}

void World::NotifyPause(bool isPaused) {
    for (const Ref<Component>& component : FindAll<Component>())
        Guarded("a pause hook", [&] { component->OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : FindAll<Component>())
        component->Call(&Component::OnApplicationQuit);
}

void World::Condemn(SceneObject& object) {
    state->Condemned.emplace_back(object);
}

void World::DestroyCondemned() {
    while (!state->Condemned.empty()) {
        // Taking the batch out lets the hooks condemn further objects, which the outer loop
        // handles in its next round.
        const std::vector<Ref<SceneObject>> batch = std::exchange(state->Condemned, {});
        std::vector<Component*> affected;
        for (const Ref<SceneObject>& object : batch)
            if (object) {
                object->_isDormant = true;
                object->MarkActivity(false, affected);
            }
        Deactivate(affected);

        // Everything in the batch can still be reached from the destroy hooks.
        for (const Ref<SceneObject>& object : batch)
            if (object)
                for (const Ref<Component>& component :
                     object->GetComponentsInChildren<Component>(Search::IncludeInactive))
                    if (std::exchange(component->_isAwake, false))
                        component->Call(&Component::OnDestroy);

        // Checked again for each object, since one that was condemned twice must be deleted only
        // once.
        for (const Ref<SceneObject>& object : batch)
            if (SceneObject* doomed = object.Get()) {
                std::erase(doomed->Siblings(), doomed);
                delete doomed;
            }
    }
}

// Repeats until a pass finds no root left to condemn. `Condemn` does not change the root list, so
// it can be called while walking it.
void World::DestroyRoots(bool evenKept) {
    // A disable hook may set a child free as a new root, or make one.
    do {
        DestroyCondemned();
        for (SceneObject* root : Roots())
            if (evenKept || !root->_isKept)
                Condemn(*root);
    } while (!state->Condemned.empty());
}

} // namespace engine
