/*
 * Acts as an advertising service by opening the game's own screens. Load makes a unit ready after
 * the call has returned, Show uses that readiness up and opens a card, and clicks on the card and
 * its closing become notices. The banner takes another path: RefreshBanner works out from the wish
 * to see it and its readiness whether it is up. Notices are posted rather than raised within the
 * call, so the caller finishes its own work before listeners react.
 */
#include "platform/desktop/outside/house_advertisements.h"

#include "engine/core/application.h"
#include "platform/desktop/outside/advertisement_screens.h"
#include "platform/preference_store.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view ConsentKey = "HouseAdvertisements.Consent";
constexpr auto NetworkName = "House";

} // namespace

void HouseAdvertisements::Initialize(const std::string&, bool isVerbose) {
    _isVerbose = isVerbose;
    const auto announce = [this] {
        // Set before the event is raised, so that its listeners already find the service
        // initialized.
        _isInitialized = true;
        // Not knowing where it is, it asks for consent everywhere.
        Initialized.Raise({.IsGdprRegion = true});
    };
    // Two frames on, so that whatever woke with the caller has had its first frame.
    Application::Post({this, [this, announce] { Application::Post({this, announce}); }});
}

void HouseAdvertisements::SetExtraParameter(const std::string&, const std::string& name, const std::string&) {
    if (_isVerbose)
        Log::Info("[Mediation] The house network has no use for {0}", name);
}

void HouseAdvertisements::Load(AdFormat format, const std::string& unitId) {
    UnitOf(format).Id = unitId;
    const auto finish = [this, format] {
        UnitOf(format).IsLoaded = true;
        if (_isVerbose)
            Log::Info("[Mediation] {0} loaded", format);
        // Brings up a banner that SetBannerVisible(true) asked for before it had loaded.
        RefreshBanner();
        Notices(format).Loaded.Raise();
    };
    Application::Post({this, finish});
}

void HouseAdvertisements::Show(AdFormat format) {
    // One load allows one showing: a second Show without another finished load ends in
    // DisplayFailed.
    if (!std::exchange(UnitOf(format).IsLoaded, false))
        return Notify(format, &AdNotices::DisplayFailed);

    // It is up at once, so that no second tap reaches the game.
    auto& card = ServiceScreen::Open<AdvertisementCard>("advertisement");
    card.RewardNote->SetActive(format == AdFormat::Rewarded);
    card.Picture->Clicked.Add(this, [this, format] { Notify(format, &AdNotices::Clicked); });
    // A rewarded card of 3 seconds that is closed after 2 posts only Hidden; one watched to the
    // end posts RewardReceived first.
    card.Closed.Add(this, [this, format, &card] {
        if (format == AdFormat::Rewarded && card.IsWatched())
            Notify(format, &AdNotices::RewardReceived);
        Notify(format, &AdNotices::Hidden);
    });
    Notify(format, &AdNotices::Displayed);
    CountImpression(format);
}

void HouseAdvertisements::CreateBanner(const std::string& unitId, const std::string& placement) {
    UnitOf(AdFormat::Banner).Placement = placement;
    Load(AdFormat::Banner, unitId);
}

void HouseAdvertisements::SetBannerVisible(bool isVisible) {
    _isBannerVisible = isVisible;
    RefreshBanner();
}

void HouseAdvertisements::RefreshBanner() {
    const bool isSeen = _isBannerVisible && IsReady(AdFormat::Banner);
    // While `_banner` holds an object it is only switched on and off, so hiding the banner and
    // showing it again counts no further impression.
    if (isSeen && !_banner) {
        _banner = ServiceScreen::Open("banner").Object();
        _banner->GetComponentInChildren<Button>()->Clicked.Add(
            this, [this] { Notify(AdFormat::Banner, &AdNotices::Clicked); });
        CountImpression(AdFormat::Banner);
    }
    if (_banner)
        _banner->SetActive(isSeen);
}

void HouseAdvertisements::ShowConsentScreen() {
    Toggle& consent = *ServiceScreen::Open<ConsentScreen>("advertising_consent").Consent;
    // Set before the listener is added, so that showing the stored choice cannot write it back to
    // the preferences.
    consent.SetOn(HasConsent());
    consent.Changed.Add(this, [this](bool isGiven) {
        _preferences->SetInt(ConsentKey, isGiven);
        _preferences->Flush();
    });
}

void HouseAdvertisements::ShowDebugScreen() {
    std::string report =
        fmt::format("Network: {}\nInitialized: {}\nConsent: {}\n", NetworkName, _isInitialized, HasConsent());
    for (const AdFormat format : EnumValues<AdFormat>()) {
        const Unit& unit = UnitOf(format);
        const std::string_view state = unit.Id.empty() ? "no unit" : unit.IsLoaded ? "ready" : "loading";
        report += fmt::format("\n{}: {}, {} shown", format, state, unit.Shows);
    }
    ServiceScreen::Open<MediationDebugScreen>("mediation_debug").Report->SetText(report);
}

// The member pointer picks which notice of the format is raised, so one method serves them all.
void HouseAdvertisements::Notify(AdFormat format, Event<> AdNotices::* notice) {
    Application::Post({this, [this, format, notice] { (Notices(format).*notice).Raise(); }});
}

void HouseAdvertisements::CountImpression(AdFormat format) {
    Unit& unit = UnitOf(format);
    // Counted with or without consent, as the debug screen shows it; consent only governs the
    // report below.
    ++unit.Shows;
    if (!HasConsent())
        return;
    // The lambda keeps its own copy of this, so that a later Load with another id does not alter a
    // report still waiting. Only CreateBanner sets a placement.
    const AdImpression impression{
        .UnitId = unit.Id, .Format = EnumName(format), .NetworkName = NetworkName, .Placement = unit.Placement};
    Application::Post({this, [this, format, impression] { Notices(format).RevenuePaid.Raise(impression); }});
}

bool HouseAdvertisements::HasConsent() const {
    // The fallback of 1 means that consent counts as given until the player chooses otherwise.
    return _preferences->GetInt(ConsentKey, 1) != 0;
}

void HouseBidder::RequestBid(const BidRequest&, Action<const BidAnswer&> answer) {
    Application::Post({Forever(), [answer] { answer({.Text = "No bid"}); }});
}

} // namespace platform
