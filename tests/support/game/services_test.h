#pragma once

#include "game/services/loomkit/vx_manager.h"
#include "support/fake_services.h"
#include "support/game/widget_test.h"

namespace game {

/// The game on fakes of the device and of every outside service. Set them and `KitConfig` up, then `Start`.
class ServicesTest : public WidgetTest {
protected:
    ServicesTest() { InstallFakes(); }

    /// Runs until the services are up. `widgets` are the children of a canvas.
    void Start(std::string_view record = "{}", std::string_view widgets = "  Empty: {}") {
        Show(widgets, record);
        Step(4);
    }
    /// Quits, and leaves a fresh engine with fresh fakes to be started.
    void Relaunch() {
        Restart();
        InstallFakes();
    }

    static Loomkit::VxConfig& KitConfig() { return *Loomkit::VxConfig::Create(); }

    platform::FakeDevice* Phone = nullptr;
    platform::FakeAdvertisements* Mediation = nullptr;
    platform::FakeGamesService* Games = nullptr;
    platform::FakeAnalytics* Reports = nullptr;
    platform::FakeAttribution* Attribution = nullptr;
    platform::FakeWeb* Web = nullptr;

private:
    void InstallFakes() {
        using namespace platform;
        Phone = &Install<FakeDevice>(Current().Device);
        Mediation = &Install<FakeAdvertisements>(Current().Advertisements);
        Games = &Install<FakeGamesService>(Current().Games);
        Reports = &Install<FakeAnalytics>(Current().Analytics);
        Attribution = &Install<FakeAttribution>(Current().Attribution);
        Web = &Install<FakeWeb>(Current().Web);
    }
};

} // namespace game
