#pragma once

#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

namespace game {

/// Switches the game speed between 1 and 2. Only players whose record lacks `CheckId::HideSpeedButton` see it.
class SpeedUpButton final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void OnClick();
    void UpdateIcon(float speed);

    Ref<SceneObject> _speedOn;
    Ref<SceneObject> _speedOff;
};

/// A round of game speeds that a button steps through. Until there is a `DataManager`, the choice is not kept.
class SpeedCycle {
public:
    void Bind(Fields& fields);

    /// Starts from the present game speed.
    void Begin();
    void Next();

private:
    std::vector<float> _speed;
    Ref<Label> _text;
    bool _isSetSpeedNow = false; ///< Otherwise the speed counts from when game time next resumes.
    int _currentSpeedIndex = 0;
};

/// Steps through a list of speeds. It hides itself before its first frame, until something shows it again.
class SpeedButton final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override { _cycle.Bind(fields); }

private:
    void Enabled() override;
    void OnStart() override { Object().SetActive(false); }

    SpeedCycle _cycle;
};

/// The same for the loader: it neither waits for the data nor hides.
class SpeedButtonLoading final : public Component {
public:
    void Bind(Fields& fields) override { _cycle.Bind(fields); }

private:
    void OnEnable() override;

    SpeedCycle _cycle;
};

} // namespace game
