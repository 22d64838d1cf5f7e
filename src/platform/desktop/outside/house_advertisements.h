/*
 * Keeps one record per advertisement format, which loading, showing and reporting all read and
 * change. The banner has two more pieces of state, its screen object and the wish to see it, since
 * it can be asked for before it is ready. Consent is not held here but read from the preferences
 * whenever it matters.
 */
#pragma once

#include "platform/advertisements.h"

namespace engine {
class SceneObject;
}

namespace platform {

class PreferenceStore;

/// A mediation service whose only network is the game's own advertisement. It pays nothing and never fails to load.
/// Its consent screen decides whether impressions are reported.
class HouseAdvertisements final : public Advertisements, public engine::Trackable {
public:
    explicit HouseAdvertisements(std::shared_ptr<PreferenceStore> preferences) : _preferences(std::move(preferences)) {}

    void Initialize(const std::string& userId, bool isVerbose) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetExtraParameter(const std::string& unitId, const std::string& name, const std::string& value) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override { return UnitOf(format).IsLoaded; }
    void Show(AdFormat format) override;
    void CreateBanner(const std::string& unitId, const std::string& placement) override;
    void SetBannerVisible(bool isVisible) override;
    void ShowConsentScreen() override;
    void ShowDebugScreen() override;

private:
    // A format has one unit at a time, so loading another id takes the place of the first.
    struct Unit {
        std::string Id;
        std::string Placement;
        // Becomes true some time after Load and is taken back by Show.
        bool IsLoaded = false;
        int Shows = 0;
    };

    // The format's number is the index, so the values of AdFormat must stay within 0 to 2 or
    // `_units` must grow.
    Unit& UnitOf(AdFormat format) { return _units[static_cast<size_t>(format)]; }
    const Unit& UnitOf(AdFormat format) const { return _units[static_cast<size_t>(format)]; }
    void Notify(AdFormat format, engine::Event<> AdNotices::* notice);
    void CountImpression(AdFormat format);
    void RefreshBanner();
    bool HasConsent() const;

    std::shared_ptr<PreferenceStore> _preferences;
    std::array<Unit, 3> _units;
    // Empty until the banner is first both wanted and loaded.
    engine::Ref<engine::SceneObject> _banner;
    bool _isBannerVisible = false;
    bool _isInitialized = false;
    bool _isVerbose = false;
};

/// Nobody bids against the house.
class HouseBidder final : public AdBidder {
public:
    void Initialize(const std::string&, bool) override {}
    void RequestBid(const BidRequest& request, engine::Action<const BidAnswer&> answer) override;
};

} // namespace platform
