#pragma once

#include "engine/core/event.h"

#include <array>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What the mediation service found out when it started.
struct MediationConfiguration {
    std::string CountryCode;
    bool IsGdprRegion = false;
};

/// One showing that was paid for.
struct AdImpression {
    std::string UnitId;
    std::string Format;
    double Revenue = 0; ///< US dollars.
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeId;
};

/// The notices about one format. A full-screen show gives `DisplayFailed`, or else `Displayed`, `RewardReceived` if
/// it was earned, and `Hidden`, in that order.
struct AdNotices {
    engine::Event<> Loaded;
    engine::Event<> LoadFailed;
    engine::Event<> Displayed;
    engine::Event<> DisplayFailed;
    engine::Event<> Clicked;
    engine::Event<> RewardReceived;
    engine::Event<> Hidden;
    engine::Event<const AdImpression&> RevenuePaid;
};

/// The advertisement mediation service, with one unit of each format. Every notice comes in a later frame than the
/// call that caused it.
class Advertisements {
public:
    virtual ~Advertisements() = default;

    engine::Event<const MediationConfiguration&> Initialized;
    AdNotices& Notices(AdFormat format) { return _notices[static_cast<size_t>(format)]; }

    virtual void Initialize(const std::string& userId, bool isVerbose) = 0;
    virtual bool IsInitialized() const = 0;

    /// Hands something to the unit's next load, such as the answer of the `AdBidder`.
    virtual void SetExtraParameter(const std::string& unitId, const std::string& name, const std::string& value) = 0;

    /// For the two full-screen formats. Showing uses the load up.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    /// The banner stands at the bottom centre, and is seen once it has loaded and is set visible, in either order.
    virtual void CreateBanner(const std::string& unitId, const std::string& placement) = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;

    /// The service's own screens.
    virtual void ShowConsentScreen() = 0;
    virtual void ShowDebugScreen() = 0;

private:
    std::array<AdNotices, 3> _notices;
};

struct BidRequest {
    AdFormat Format;
    std::string UnitId;
    int Width;
    int Height;
};

struct BidAnswer {
    bool IsOk = false;
    std::string Text; ///< The bid, or what went wrong.
};

/// The mediation service's companion, which bids for a unit before it is loaded.
class AdBidder {
public:
    virtual ~AdBidder() = default;

    virtual void Initialize(const std::string& appId, bool mayUseLocation) = 0;
    /// Answers in a later frame. A new request drops an unanswered one of the same format.
    virtual void RequestBid(const BidRequest& request, engine::Action<const BidAnswer&> answer) = 0;
};

} // namespace platform
