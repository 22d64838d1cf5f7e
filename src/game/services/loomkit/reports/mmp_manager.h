#pragma once

#include "game/services/loomkit/base_manager.h"
#include "game/services/loomkit/reports/session_report.h"
#include "platform/reports.h"

namespace game::Loomkit {

/// The client of one service that measures which campaigns bring players.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    virtual void SendEvent(const std::string& /*name*/) {}
    virtual void SetConsent(bool /*isOptedIn*/) {}
};

/// The client of the attribution service. It neither connects nor sends while the player refuses analytics.
class AttributionManager final : public MmpBaseManager {
public:
    void Bind(Fields& fields) override;

    void Init() override;
    void SendEvent(const std::string& name) override;
    void SetConsent(bool isOptedIn) override;

    AttributionData attributionData;

private:
    void OnApplicationPause(bool isPaused) override;
    void OnDeepLink(const platform::TextMap& link);

    std::string _apiKey;
    bool _isConnected = false;
};

/// Starts the attribution services once the mediation service is ready, and passes events on to them all.
class MmpManager final : public BaseManager {
public:
    void Bind(Fields& fields) override;

    void Init();
    bool IsInit() const { return _isInit; }
    void SendEvent(const std::string& name) const;
    void SetConsent(bool isOptedIn) const;

    Event<> OnMmpsInit;
    Ref<AttributionManager> attributionManager;

private:
    void OnWake() override;

    std::vector<Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};

} // namespace game::Loomkit
