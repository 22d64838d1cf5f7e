#pragma once

#include "engine/core/calendar.h"
#include "game/services/loomkit/base_manager.h"
#include "game/services/loomkit/reports/session_report.h"

namespace game::Loomkit {

/// Measures each session, and posts its report to the games server when the application is paused or quits, unless
/// the player has refused analytics.
class AnalyticsManager final : public BaseManager {
public:
    static constexpr int TIME_LOAD_NB = 10; ///< This many first frames count as loading.
    static constexpr int LastCustomEvent = 63;

    void Bind(Fields& fields) override;

    void OnGameStarted(int level);
    void OnGameFinished(bool isWin, float score);

    void AddEvent(const std::string& name, int count = 1);
    void AddCustomEvent(int id, int count);
    void InterstitialShow() { AddEvent("interstitial_show"); }
    void InterstitialClick() { AddEvent("interstitial_click"); }
    void RewardedShow() { AddEvent("rewarded_show"); }
    void RewardedClick() { AddEvent("rewarded_click"); }
    void BannerShow() { AddEvent("banner_show"); }
    void BannerClick() { AddEvent("banner_click"); }

    /// Starts one if there is none.
    SessionData& GetSession();

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void StartSession();
    void EndSession();
    void Measure(SessionData& session) const;
    void LogSession();

    bool SHOW_DEBUG = false; ///< Logs the session after each change.

    bool _onStart = false;
    AppData _appData;
    GameData* _gameD = nullptr; ///< The session's last game while it runs.
    float _gamePlaytime = 0;    ///< Game time at its start.
    float _sessionPlaytime = 0;

    // Unscaled seconds and frames, since launch. A frame counts towards the loading time, or as one with or without a
    // full-screen advertisement.
    float _timeLoad = 0;
    int _timeNb = 0;
    float _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    float _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
    bool _isPaused = false;
    DateTime pauseTime{}; ///< When the application was last paused, in UTC.
    bool _isFirstFrameAfterPause = false;
};

} // namespace game::Loomkit
