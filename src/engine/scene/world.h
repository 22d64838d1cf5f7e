#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Every scene object that exists, and the calls that the frame loop makes to their components.
class World {
public:
    static const std::vector<SceneObject*>& Roots() { return RootList(); }

    /// These walk the whole hierarchy, so they are not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        ForEachComponent(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
        });
        return found;
    }
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        const std::vector<Ref<T>> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    static void ForEachComponent(Search search, const std::function<void(Component&)>& visit);

private:
    friend class Builder;
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend class Scenes;

    static std::vector<SceneObject*>& RootList();
    static void List(Component& component);
    static void Unlist(Component& component, Component::Hook hook);
    /// Runs the hooks of components whose objects have just become active, or inactive.
    static void Activate(const std::vector<Component*>& components);
    static void Deactivate(const std::vector<Component*>& components);

    static void RunStarts();
    static void RunHook(Component::Hook hook, void (Component::*call)());
    static void RunPhysicsStepHooks() { RunHook(Component::PhysicsStep, &Component::OnPhysicsStep); }
    static void RunFrameHooks() { RunHook(Component::Frame, &Component::OnFrame); }
    static void RunAfterAnimationHooks() { RunHook(Component::AfterAnimation, &Component::OnAfterAnimation); }
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

    static void Condemn(SceneObject& object);
    static void DestroyCondemned();
    /// Destroys at once every root, or every root that is not kept across scenes.
    static void DestroyRoots(bool evenKept);
};

} // namespace engine
