#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/widgets/floating_joystick.h"

// Times are unscaled seconds.
namespace game {

/// Explains the first glory kill, and stays until the stick is touched through it.
class GloryKillHelpMenu final : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Action<> onHide);

private:
    void OnEnable() override;
    void Hide();

    Ref<FloatingJoystick> _joystick;
    Ref<CanvasGroup> _help;
    Action<> _onHide;
};

/// A banner that springs up some time after it is activated, and then deactivates itself.
class GloryKillMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Tweens::Kill(this); }

    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _toScale;
    float _showTime = 0.3f;
    float _duration = 1;
    float _delay = 1;
};

} // namespace game
