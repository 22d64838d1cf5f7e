#include "game/hero/enemy_parts/visibility_checker.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER_CLASS(VisibilityChecker);

void VisibilityChecker::Bind(Fields& fields) {
    FIELDS(fields, OnBecomeVisible, OnBecomeInvisible);
}

void VisibilityChecker::OnWake() {
    // For life, since the renderer gives its last notice after this component has been disabled.
    GetComponent<Renderer>()->VisibilityChanged().Add(this, &VisibilityChecker::OnVisibilityChanged);
}

void VisibilityChecker::OnVisibilityChanged(bool isVisible) {
    _isVisible = isVisible;
    (isVisible ? OnBecomeVisible : OnBecomeInvisible).Raise();
}

} // namespace game
