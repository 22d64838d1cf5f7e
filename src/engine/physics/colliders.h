#pragma once

#include "engine/physics/collider.h"

#include <bit>

namespace engine {

/// Every enabled collider, by layer. They are kept in no spatial order: an arena has a few hundred, most of them move
/// every frame, and far fewer are ever asked about, so looking through one layer is cheaper than keeping a tree.
class Colliders {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);

    /// `visit` must not enable or disable a collider.
    template <class F>
    static void ForEach(LayerMask layers, F visit) {
        for (uint32_t bits = layers.Bits; bits != 0; bits &= bits - 1)
            for (Collider* collider : On({std::countr_zero(bits)}))
                visit(*collider);
    }
    static const std::vector<Collider*>& Triggers();

private:
    static std::vector<Collider*>& On(Layer layer);
};

} // namespace engine
