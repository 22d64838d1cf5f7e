/*
 * Small components that act on scene objects or the event bus at the moment they are activated,
 * with their targets and values bound from content.
 */
#include "game/foundation/components/activation_behaviours.h"

#include "game/foundation/events/combat_events.h"
#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(DontDestroyOnLoadMe);
REGISTER_CLASS(ActivateRandom);
REGISTER_CLASS(EnableOnEnable);
REGISTER_CLASS(ShakeOnEnabled);
REGISTER_CLASS(ZeroLocalPositions);

void ActivateRandom::Bind(Fields& fields) {
    FIELDS(fields, _gameObjects);
}

void ActivateRandom::OnEnable() {
    if (_gameObjects.empty())
        return;
    // Picked once, before the loop, so that all entries are compared with the same choice. Of
    // objects A, B and C with B chosen, A and C go off and B goes on.
    const Ref<SceneObject> chosen = ArrayExtensions::Random(_gameObjects);
    for (const Ref<SceneObject>& object : _gameObjects)
        object->SetActive(object == chosen);
}

void EnableOnEnable::Bind(Fields& fields) {
    FIELDS(fields, _objectsToEnable);
}

void EnableOnEnable::OnEnable() {
    for (const Ref<SceneObject>& object : _objectsToEnable)
        object->SetActive(true);
}

void ShakeOnEnabled::Bind(Fields& fields) {
    FIELDS(fields, _magnitude, _duration);
}

void ShakeOnEnabled::OnEnable() {
    Broadcast(EventExplosion{.Magnitude = _magnitude, .Duration = _duration});
}

} // namespace game
