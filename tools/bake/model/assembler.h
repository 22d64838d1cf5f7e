#pragma once

#include "bake/model/model.h"
#include "bake/model/recipe.h"

namespace bake {

struct Assembly {
    bake::Faces Faces;
    std::vector<Mark> Marks;
};

/// Builds the faces of a list of shapes: opens its groups and parts, and places, repeats, skins and mirrors each entry.
class Assembler {
public:
    /// `skeleton` holds the bones that shapes may name.
    Assembler(const Recipe& recipe, const Model& skeleton) : _recipe(recipe), _skeleton(skeleton) {}

    Assembly Build(const Value& shapes);

private:
    /// What an entry takes over from the groups round it.
    struct Setting {
        glm::mat4 ToModel{1};
        glm::vec3 Colour{1};
        bool Glows = false;
        std::vector<int> Bones;
        float Blend = 0.06f; ///< Metres on either side of a joint over which two bones share a point.
    };

    Faces BuildList(const Value& shapes, const Setting& setting);
    Faces BuildEntry(const Value& entry, const Setting& outer);
    Faces BuildCopy(const Value& entry, Setting setting);
    Faces BuildPart(const Value& entry, const Setting& setting);
    /// The marks from `firstMark` on belong to the faces.
    void Mirror(Faces& faces, size_t firstMark, const Value& axes, const glm::mat4& toModel);
    void Skin(Faces& faces, const Setting& setting) const;

    const Recipe& _recipe;
    const Model& _skeleton;
    std::vector<Mark> _marks;
};

} // namespace bake
