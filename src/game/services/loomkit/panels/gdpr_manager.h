#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/loomkit/base_manager.h"

namespace game::Loomkit {

/// The kit's consent panel, in three steps: the request, who gets the data, and a switch for each use of it.
class GdprManager final : public BaseManager {
public:
    /// Somebody's privacy policy.
    struct Privacy {
        void Bind(Fields& fields) { FIELDS(fields, label, link, display); }

        std::string label;
        std::string link;
        bool display = true;
    };

    void Bind(Fields& fields) override;

    /// `callback` runs when the player's choice has been stored.
    void Show(Action<> callback = nullptr);
    void ShowStep(Ref<SceneObject> step);
    void HideAllSteps();
    /// Consents to everything.
    void Accept() { Choose(true, true); }

private:
    void OnWake() override;
    void AddLink(const Privacy& privacy);
    void FillInProductName();
    void Choose(bool analytics, bool ads);

    Ref<SceneObject> canvas;
    Template<Button> pfBPrivacy;
    Ref<SceneObject> gridPrivacies;
    Ref<SceneObject> step1;
    Ref<SceneObject> step2;
    Ref<SceneObject> step3;
    Ref<Button> bS1Accept;
    Ref<Button> bS1No;
    Ref<Button> bS2Accept;
    Ref<Button> bS2Next;
    Ref<Button> bS3Accept;
    Ref<Button> bS3Back;
    Ref<Toggle> togAnalytics;
    Ref<Toggle> togAds;
    std::vector<Ref<Label>> texts; ///< Those that say "[GAME]".
    std::vector<Privacy> privacies;
    Action<> _action;
};

} // namespace game::Loomkit
