#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/outside/service_screen.h"

namespace platform {

/// A full-screen advertisement, which counts down in unscaled time and then closes by itself.
class AdvertisementCard final : public ServiceScreen {
public:
    void Bind(engine::Fields& fields) override;

    bool IsWatched() const { return _shownFor >= _length; }

    engine::Ref<engine::Button> Picture;
    engine::Ref<engine::SceneObject> RewardNote; ///< Says that closing early earns nothing.

private:
    void OnEnable() override { ShowTimeLeft(); }
    void OnFrame() override;
    void ShowTimeLeft() const;

    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Image> _progress;
    float _length = 3; ///< Seconds.
    float _shownFor = 0;
};

class ConsentScreen final : public ServiceScreen {
public:
    void Bind(engine::Fields& fields) override;

    engine::Ref<engine::Toggle> Consent;
};

/// Shows a developer the state of the units.
class MediationDebugScreen final : public ServiceScreen {
public:
    void Bind(engine::Fields& fields) override;

    engine::Ref<engine::Label> Report;
};

} // namespace platform
