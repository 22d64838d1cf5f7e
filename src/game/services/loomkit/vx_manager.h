#pragma once

#include "game/services/loomkit/base_manager.h"
#include "game/services/loomkit/vx_config.h"

namespace game::Loomkit {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class AppEventsSdkManager;
class GdprManager;
class I18nManager;
class MmpManager;
class NoInternetManager;
class RequestManager;
class SettingManager;
class VxDataManager;

/// The hub of the game-services kit, through which the game and the kit's sub-managers reach one another. It exists
/// from before the first scene until the end of the process.
class VxManager final : public BaseManager {
public:
    static constexpr std::string_view VERSION = "0.1.0";

    static Ref<VxManager> instance();
    static bool IsTestBuild();

    void Bind(Fields& fields) override;

    /// Ignored while a level is running. Levels count from 1.
    void OnGameStarted(int level);
    /// Ignored while none is.
    void OnGameFinished(bool isWin, float score);
    bool HasGameStarted() const { return _hasGameStarted; }

    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

    Asset<VxConfig> vxConfig;

    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<AppEventsSdkManager> appEventsSdkManager;
    Ref<GdprManager> gdprManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<NoInternetManager> noInternetManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<VxDataManager> dataManager;

private:
    void OnWake() override;
    void OnStart() override;

    bool _hasGameStarted = false;
    int _currentLevel = 0;
};

/// The hub. Throws before the bootstrap.
inline VxManager& Hub() {
    return *VxManager::instance();
}

inline const VxConfig& Config() {
    return *Hub().vxConfig;
}

/// Holds the hub's place for a connectivity check. The game plays offline, so there is nothing to check.
class NoInternetManager final : public BaseManager {
public:
    void CheckInternet() {}

private:
    void OnWake() override { Hub().noInternetManager = this; }
};

/// Makes the hub; the application does this before it loads the first scene.
class VxBootstrapper {
public:
    static void ExecuteVxManager();
};

} // namespace game::Loomkit
