#pragma once

#include "engine/core/application.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/services.h"
#include "platform/share_sheet.h"

#include <vector>

// Stand-ins for the device's own services, which keep what they were asked for.
namespace platform {

/// Puts a new fake in a service's place: `auto& haptics = Install<FakeHaptics>(Current().Haptics)`.
template <class Fake, class Service>
Fake& Install(std::shared_ptr<Service>& service) {
    service = std::make_shared<Fake>();
    return static_cast<Fake&>(*service);
}

struct FakeDevice final : Device {
    const DeviceInfo& Info() const override { return Facts; }
    const ProductInfo& Product() const override { return Installed; }
    bool IsNetworkReachable() const override { return HasNetwork; }
    void RequestAdvertisingId(engine::Action<std::string> answer) override {
        engine::Application::Post({engine::Forever(), [answer, id = AdvertisingId] { answer(id); }});
    }

    DeviceInfo Facts{.UniqueId = "device-1", .Model = "Test phone", .ProcessorCount = 4, .Memory = 4096};
    ProductInfo Installed{"Quelmark", "game.quelmark", "1.0.0"};
    bool HasNetwork = true;
    std::string AdvertisingId;
};

struct FakeHaptics final : Haptics {
    void Vibrate() override { ++Vibrations; }
    void Pulse(Haptic haptic) override { Felt.push_back(haptic); }

    std::vector<Haptic> Felt;
    int Vibrations = 0;
};

struct FakeLinks final : Links {
    void Launch(const std::string& address) override { Opened.push_back(address); }

    std::vector<std::string> Opened;
};

struct FakeShareSheet final : ShareSheet {
    void Share(const SharedPost& post) override { Shared.push_back(post); }

    std::vector<SharedPost> Shared;
};

/// Unlike a real scheduler it keeps two notifications of one id, so that a missing `Cancel` shows.
struct FakeNotifications final : Notifications {
    void Initialize(const NotificationChannel& channel, engine::Action<bool> answer) override {
        Channel = channel;
        Answer = answer;
        if (!IsSlow)
            engine::Application::Post({engine::Forever(), [answer, yes = IsSupported] { answer(yes); }});
    }
    void Schedule(const Notification& notification) override { Pending.push_back(notification); }
    void Cancel(int32_t id) override {
        std::erase_if(Pending, [id](const Notification& each) { return each.Id == id; });
    }

    bool IsSupported = true;
    bool IsSlow = false; ///< The test calls `Answer` itself.
    engine::Action<bool> Answer;
    NotificationChannel Channel;
    std::vector<Notification> Pending;
};

} // namespace platform
