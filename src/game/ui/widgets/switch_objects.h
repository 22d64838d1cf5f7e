#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Shows one of two groups of objects.
class SwitchObjects final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Whether the first group is the one shown. `Component::IsEnabled` is the component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void Set(bool isOn);

private:
    void OnEnable() override { Set(_isEnabled); }

    std::vector<Ref<SceneObject>> _enabled;
    std::vector<Ref<SceneObject>> _disabled;
    bool _isEnabled = false;
};

} // namespace game
