#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// One possible content of a box. Each entry becomes one pick-up.
struct ListOfPickUps {
    std::vector<PickUpId> PickUps;

    void Bind(Fields& fields) { FIELDS(fields, PickUps); }
};

/// Any one of the lists, or nothing if there is none.
std::vector<PickUpId> DrawPayout(const std::vector<ListOfPickUps>& lists);

/// Throws one pick-up a frame from `height` above the box, to land scattered round the spot `distance` ahead of it.
Routine ThrowPayout(std::vector<PickUpId> pickUps, Ref<SceneObject> box, float height, float distance);

} // namespace game
