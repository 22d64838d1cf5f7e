/*
 * Fills the settings panel and answers its buttons. Waking registers the panel in the hub, writes
 * the version text and hides the language button. The start counts the kit's languages to decide
 * whether that button comes back, then connects the remaining clicks. These hide the content, open
 * the privacy screen, or move to the next language and redraw the flag.
 */
#include "game/services/loomkit/panels/setting_manager.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/services/loomkit/ab_testing_manager.h"
#include "game/services/loomkit/ads_manager.h"
#include "game/services/loomkit/panels/i18n_manager.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::Loomkit {
namespace {

constexpr float LandscapeMatch = 0.69f;
constexpr float DoubleTapSeconds = 0.3f;

} // namespace

REGISTER_CLASS(SettingManager);

std::string SettingManager::VersionText() {
    const std::string text =
        fmt::format("v{}  sdk{}", platform::Current().Device->Product().Version, VxConfig::VERSION);
    const std::string& sample = Hub().abTestingManager->GetPlayerSample();
    // Version 1.2, kit 3.4 and sample B give "v1.2  sdk3.4 (B)"; without a sample the brackets go
    // too.
    return sample.empty() ? text : fmt::format("{} ({})", text, sample);
}

void SettingManager::Bind(Fields& fields) {
    FIELDS(fields, content, bClose, bCloseBlackBG, bDataPrivacy, panelBts, bLang, tVersion, bVersion);
}

void SettingManager::OnWake() {
    UpdateCanvasScaler();
    Hub().settingManager = this;
    bLang->Object().SetActive(false);
    tVersion->SetText(VersionText());
    bVersion->Clicked.Add(this, &SettingManager::OnVersionClick);
}

void SettingManager::OnStart() {
    const bool hasChoice = Hub().i18nManager->i18NResourcesManager->i18ns.size() >= 2;
    // With fewer than two languages there is nothing to switch to.
    bLang->Object().SetActive(hasChoice);
    panelBts->SetActive(hasChoice);
    if (hasChoice) {
        ShowFlag();
        bLang->Clicked.Add(this, &SettingManager::NextLanguage);
    }
    bClose->Clicked.Add(this, &SettingManager::Hide);
    bCloseBlackBG->Clicked.Add(this, &SettingManager::Hide);
    bDataPrivacy->Clicked.Add(Hub().adsManager, &AdsManager::DisplayGDPR);
}

void SettingManager::UpdateCanvasScaler() {
    GetComponent<Canvas>()->SetMatch(Screen::Width() > Screen::Height() ? LandscapeMatch : 0);
}

void SettingManager::OnVersionClick() {
    // Clicks at 10.0 and 10.2 seconds open the screen, at 10.0 and 10.5 they don't. A hit also
    // stores its time, so a quick third click opens it again.
    if (_versionLastClick && Time::Now() - *_versionLastClick < DoubleTapSeconds)
        platform::Current().Advertisements->ShowDebugScreen();
    _versionLastClick = Time::Now();
}

void SettingManager::NextLanguage() {
    Hub().i18nManager->NextLanguages();
    ShowFlag();
}

void SettingManager::ShowFlag() {
    bLang->GetComponent<Image>()->SetSprite(Hub().i18nManager->GetCurrentStrite());
}

} // namespace game::Loomkit
