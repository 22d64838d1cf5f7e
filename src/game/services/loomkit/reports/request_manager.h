#pragma once

#include "game/services/loomkit/base_manager.h"

namespace platform {
struct WebRequest;
}

namespace game::Loomkit {

/// Talks to the games server. A request that fails is answered with the empty text, and is not sent again.
class RequestManager final : public BaseManager {
public:
    static constexpr int VERSION = 6;

    void Bind(Fields& fields) override;

    std::string GetUrlEmptyStatic(std::string_view path, bool forceProduction) const;
    std::string GetUrlEmpty(std::string_view path) const { return GetUrlEmptyStatic(path, false); }
    /// With a query that says who asks. `extra` is added to it as it stands.
    std::string GetUrl(std::string_view path, std::string_view extra = {}) const;

    void SendPost(const std::string& url, const std::string& json, Action<const std::string&> onAnswer = nullptr);
    void SendGet(const std::string& url, Action<const std::string&> onAnswer = nullptr);

    /// The server's number for Android.
    static int GetPlatform() { return 2; }
    static int GetDevicePlatform() { return GetPlatform(); }
    static std::string GetDeviceKey();
    /// Empty if the player has refused its use.
    static std::string GetAdvertisingId();
    static std::string GetGameKey();
    static std::string GetGameVersion();
    static std::string GetGameAbTesting();

    /// Base addresses, ending in a slash. Nothing is sent to an empty one.
    std::string URL_PROD;
    std::string URL_DEV;
    bool DEV_MODE = false;

private:
    struct Running {
        std::string_view Method;
        std::shared_ptr<const platform::WebRequest> Request;
        Action<const std::string&> OnAnswer;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Running> _requests;
};

} // namespace game::Loomkit
