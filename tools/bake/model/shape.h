#pragma once

#include "bake/model/face.h"
#include "bake/model/scope.h"

namespace bake {

/// The keys that the entry's kind of solid reads, with spaces between them. Fails if it names no solid.
std::string ShapeKeys(const Value& entry);

/// Stretches a picture over the faces, upright for someone who looks at them from `direction`.
void MapPicture(Faces& faces, const Value& direction);

/// The one solid that the entry describes, painted and turned to its axis, but not yet placed or repeated.
Faces BuildShape(const Value& entry, glm::vec3 colour);

} // namespace bake
