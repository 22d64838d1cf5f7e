#pragma once

#include "engine/content/classes.h"
#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

/// An object as content describes it, with everything that it extends and overrides worked out.
struct Blueprint {
    struct Part {
        std::string Key; ///< The class's name, perhaps with "#" and a tag after it.
        Classes::Factory Make = nullptr;
        bool IsEnabled = true;
        Node Fields;
    };

    std::string Name;
    bool IsActive = true;
    std::optional<Layer> OwnLayer; ///< Without one it is on its parent's.
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector::One;
    std::vector<Part> Components;
    std::vector<Blueprint> Children;
    /// The files whose top this object is. Paths written in them start here.
    std::vector<const std::string*> Files;

    /// The scene, template or model at a content path, worked out at first use. Throws `ContentError`.
    static const Blueprint& Of(const std::string& path);
    static bool Exists(const std::string& path);

    /// Lets a model stand wherever a template can. `describe` answers what a template file for it would hold.
    static void SetModelReader(bool (*exists)(const std::string& path), Node (*describe)(const std::string& path));
};

} // namespace engine
