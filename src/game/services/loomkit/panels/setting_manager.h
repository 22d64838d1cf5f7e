#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/loomkit/base_manager.h"

namespace game::Loomkit {

/// The kit's settings panel: the way to the privacy screen, the kit's language and the versions. A double tap on the
/// versions opens the mediation service's debugging screen. It stands on the panel's canvas.
class SettingManager final : public BaseManager {
public:
    /// The versions of the game and of the kit, and the A/B sample if there is one.
    static std::string VersionText();

    void Bind(Fields& fields) override;

    void Show() { content->SetActive(true); }
    void UpdateCanvasScaler();

private:
    void OnWake() override;
    void OnStart() override;
    void Hide() { content->SetActive(false); }
    void OnVersionClick();
    void NextLanguage();
    void ShowFlag();

    Ref<SceneObject> content;
    Ref<Button> bClose;
    Ref<Button> bCloseBlackBG;
    Ref<Button> bDataPrivacy;
    Ref<SceneObject> panelBts;
    Ref<Button> bLang; ///< Its own image is the flag.
    Ref<Label> tVersion;
    Ref<Button> bVersion;
    std::optional<float> _versionLastClick; ///< Game time.
};

} // namespace game::Loomkit
