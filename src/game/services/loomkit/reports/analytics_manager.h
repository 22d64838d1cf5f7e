#pragma once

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
    /// Frames, and the unscaled seconds that they took.
    struct FrameSum {
        int Count = 0;
        float Seconds = 0;

        int Rate() const { return Count > 0 && Seconds > 0 ? RoundToInt(static_cast<float>(Count) / Seconds) : 0; }
    };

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
    bool _isGameRunning = false; ///< If so, it is the session's last.
    float _gamePlaytime = 0;     ///< Game time at its start.
    float _sessionPlaytime = 0;

    FrameSum _loading;
    FrameSum _noAds;
    FrameSum _ads;
    bool _isPaused = false;
    bool _isFirstFrameAfterPause = false;
};

} // namespace game::Loomkit
