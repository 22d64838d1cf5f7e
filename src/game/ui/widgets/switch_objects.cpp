/*
 * Puts two groups of objects into opposite states and remembers the choice for the next OnEnable;
 * an object in both groups ends up following the second.
 */
#include "game/ui/widgets/switch_objects.h"

namespace game {

REGISTER_CLASS(SwitchObjects);

void SwitchObjects::Bind(Fields& fields) {
    FIELDS(fields, _enabled, _disabled, _isEnabled);
    METHOD(fields, Set);
}

void SwitchObjects::Set(bool isOn) {
    for (const Ref<SceneObject>& object : _enabled)
        object->SetActive(isOn);
    for (const Ref<SceneObject>& object : _disabled)
        object->SetActive(!isOn);
    _isEnabled = isOn;
}

} // namespace game
