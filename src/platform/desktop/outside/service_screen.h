#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace platform {

/// The root of a screen that belongs to an outside service. It lies over the game, outlasts a change of scene, and is
/// destroyed when it closes.
class ServiceScreen : public engine::Component {
public:
    /// `name` is a template in ui/services/.
    template <class T = ServiceScreen>
    static T& Open(std::string_view name) {
        return *engine::Template<T>(fmt::format("ui/services/{}", name)).Instantiate();
    }

    void Bind(engine::Fields& fields) override;
    void Close();

    engine::Event<> Closed;

private:
    void OnWake() final;

    std::vector<engine::Ref<engine::Button>> _closeButtons;
};

} // namespace platform
