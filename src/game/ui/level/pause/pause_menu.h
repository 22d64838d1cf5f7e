#pragma once

#include "engine/ui/button.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/level/pause/pause_icons.h"

namespace engine {
class Fitter;
} // namespace engine

namespace game {

/// Lists the skills that the hero has taken, and the present parameters of the hero and the gun in hand.
class SkillsInfoMenu : public ProtectedDisableable {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    virtual void Close();

private:
    void CreateIcons();
    void ShowSkills() const;
    void ShowParameters() const;

    Ref<SceneObject> _skillsContainer;
    Ref<SceneObject> _parametersContainer;
    Ref<Button> _continueButton;
    Ref<Button> _closeButton;
    Template<PauseSkillIcon> _pauseSkillIconTemplate;
    Template<PauseParameterIcon> _pauseParameterIcon;
    Ref<Fitter> _contentSizeFitter;

    OrderedMap<SkillId, Ref<PauseSkillIcon>> _skillIcons;
    OrderedMap<PlayerParameterId, Ref<PauseParameterIcon>> _playerParameters;
    OrderedMap<GunParameterId, Ref<PauseParameterIcon>> _gunParameters;
    bool _isInitDone = false;
};

/// The same lists, with the way to the settings and to a free restart. Time and the banner are its caller's.
class PauseMenu final : public SkillsInfoMenu {
public:
    void Bind(Fields& fields) override;

    void Show(Action<> onClose);

private:
    void OnEnable() override;
    void Close() override;
    void Restart();

    Ref<Button> _settingsButton;
    Ref<Button> _restartButton;
    Action<> _onClose;
};

/// Marks the place of the settings in a level's interface.
class SettingsMenu final : public Component {};

} // namespace game
