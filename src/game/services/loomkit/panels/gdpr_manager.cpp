/*
 * Leads the player through the consent steps and stores the answer. Show sets the switches from
 * the saved choice and opens the first step, and the buttons move between steps through ShowStep.
 * Both ways of consenting end in Choose, which saves the answer, passes it on, closes the panel
 * and runs the callback given to Show.
 */
#include "game/services/loomkit/panels/gdpr_manager.h"

#include "game/services/loomkit/panels/i18n_manager.h"
#include "game/services/loomkit/reports/mmp_manager.h"
#include "game/services/loomkit/vx_data_manager.h"
#include "game/services/loomkit/vx_manager.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/services.h"

namespace game::Loomkit {

REGISTER_CLASS(GdprManager);

void GdprManager::Bind(Fields& fields) {
    FIELDS(fields, canvas, pfBPrivacy, gridPrivacies, step1, step2, step3, bS1Accept, bS1No, bS2Accept, bS2Next,
           bS3Accept, bS3Back, togAnalytics, togAds, texts, privacies);
}

void GdprManager::OnWake() {
    Hub().gdprManager = this;
    for (const Privacy& privacy : privacies)
        if (privacy.display)
            AddLink(privacy);
    HideAllSteps();
    // A language change gives the labels new text with the placeholder in it, so the name has to
    // be filled in again.
    Hub().i18nManager->onChange.Add(this, &GdprManager::FillInProductName);

    bS1Accept->Clicked.Add(this, &GdprManager::Accept);
    bS2Accept->Clicked.Add(this, &GdprManager::Accept);
    bS1No->Clicked.Add(this, [this] { ShowStep(step2); });
    bS3Back->Clicked.Add(this, [this] { ShowStep(step2); });
    bS2Next->Clicked.Add(this, [this] { ShowStep(step3); });
    bS3Accept->Clicked.Add(this, [this] { Choose(togAnalytics->IsOn(), togAds->IsOn()); });
}

void GdprManager::Show(Action<> callback) {
    togAnalytics->SetOn(Hub().dataManager->GetGdprAnalytics());
    togAds->SetOn(Hub().dataManager->GetGdprAds());
    _action = std::move(callback);
    ShowStep(step1);
}

void GdprManager::ShowStep(Ref<SceneObject> step) {
    // Hiding everything first keeps a single step on screen, whichever one was open before.
    HideAllSteps();
    canvas->SetActive(true);
    step->SetActive(true);
    // Only now, because the labels are translated as they appear.
    FillInProductName();
}

void GdprManager::HideAllSteps() {
    for (const Ref<SceneObject>& part : {canvas, step1, step2, step3})
        part->SetActive(false);
}

void GdprManager::AddLink(const Privacy& privacy) {
    const Ref<Button> button = pfBPrivacy.Instantiate(gridPrivacies);
    button->Object().GetComponentInChildren<Label>()->SetText(privacy.label);
    button->Clicked.Add(this, [link = privacy.link] { platform::Current().Links->Open(link); });
}

void GdprManager::FillInProductName() {
    // Safe to repeat: a label whose placeholder is already replaced keeps its text.
    for (const Ref<Label>& label : texts)
        label->SetText(ReplaceAll(label->Text(), "[GAME]", platform::Current().Device->Product().Name));
}

void GdprManager::Choose(bool analytics, bool ads) {
    Hub().dataManager->SetGdprAnalytics(analytics);
    Hub().dataManager->SetGdprAds(ads);
    // Saved at once, so the choice is on record before the callback lets the game go on.
    ADataManager::ForceSave();
    // These two also report by themselves.
    platform::Current().Analytics->SetCollectionEnabled(analytics);
    Hub().mmpManager->SetConsent(analytics);

    // Closed before the callback, so that a panel opened from there is not hidden again.
    HideAllSteps();
    _action();
}

} // namespace game::Loomkit
