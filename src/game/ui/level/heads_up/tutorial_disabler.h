#pragma once

#include "game/ui/widgets/floating_joystick.h"

namespace game {

/// The hint on how to move. It shows on the very first day, until the stick is touched.
class TutorialDisabler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { StartRoutine(ShowToNewcomer()); }
    Routine ShowToNewcomer();

    Ref<FloatingJoystick> _joystick;
    Ref<SceneObject> _container;
};

} // namespace game
