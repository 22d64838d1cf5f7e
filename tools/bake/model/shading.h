#pragma once

#include "bake/model/face.h"

namespace bake {

/// The light and shade that is painted into a mesh's vertex colours. Strengths run from 0 to 1.
struct Shading {
    float Ground = 0.22f;   ///< How much darker the foot of the model is than its top.
    float Occlusion = 0.5f; ///< How dark a corner gets that the mesh hems in from every side.
    float Reach = 0.15f;    ///< How far a neighbour darkens, as a share of the mesh's longest side.
    float Edges = 0.1f;     ///< How much lighter bevels are.
};

/// `model` are the bounds of all the meshes that are seen together. Glowing faces stay as they are.
void Shade(Faces& faces, const Shading& shading, const Bounds& model);

} // namespace bake
