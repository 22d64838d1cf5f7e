/*
 * Shows the hero's skills and parameters afresh at each activation, on icons that are created at
 * the first one and then kept. PauseMenu adds its own buttons and a close action: Show stores the
 * action before activating the object, and Close hides the window before calling it.
 */
#include "game/ui/level/pause/pause_menu.h"

#include "engine/scene/scenes.h"
#include "engine/ui/layout_group.h"
#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/hero/guns/shooter.h"
#include "game/hero/player_controller.h"
#include "game/level/level_cleaner.h"
#include "game/skills/skill_manager.h"
#include "game/ui/widgets/fitting_widgets.h"

namespace game {

REGISTER_CLASS(SkillsInfoMenu);
REGISTER_CLASS(PauseMenu);
REGISTER_CLASS(SettingsMenu);

void SkillsInfoMenu::Bind(Fields& fields) {
    FIELDS(fields, _skillsContainer, _parametersContainer, _continueButton, _closeButton, _pauseSkillIconTemplate,
           _pauseParameterIcon, _contentSizeFitter);
}

void SkillsInfoMenu::OnEnable() {
    // Close is virtual, so both buttons reach PauseMenu::Close when the object is a pause menu.
    Listen(_continueButton->Clicked, &SkillsInfoMenu::Close);
    Listen(_closeButton->Clicked, &SkillsInfoMenu::Close);
    // The exchange returns the old value, so the icons are created once, at the first showing.
    if (!std::exchange(_isInitDone, true))
        CreateIcons();
    ShowSkills();
    ShowParameters();
    // The lists change at each showing, so the fitter sizes them again from what they now hold.
    StartRoutine(RefitAfterAFrame(_contentSizeFitter));
}

void SkillsInfoMenu::Close() {
    SoundManager::PlaySound(SoundType::ButtonClick);
    Object().SetActive(false);
}

void SkillsInfoMenu::CreateIcons() {
    // A skill not taken yet gets an icon too, which ShowSkills hides while the level is 0.
    for (const auto& [id, skill] : Data().SkillManager().Skills())
        _skillIcons[id] = _pauseSkillIconTemplate.Instantiate(_skillsContainer);
    for (const PlayerParameterId id : EnumValues<PlayerParameterId>())
        _playerParameters[id] = _pauseParameterIcon.Instantiate(_parametersContainer);
    for (const GunParameterId id : EnumValues<GunParameterId>())
        _gunParameters[id] = _pauseParameterIcon.Instantiate(_parametersContainer);
}

void SkillsInfoMenu::ShowSkills() const {
    for (const auto& [id, icon] : _skillIcons) {
        const int level = Data().SkillManager().Skills().At(id)->Level;
        icon->Object().SetActive(level > 0);
        if (level > 0)
            icon->Set(id, level);
    }
}

void SkillsInfoMenu::ShowParameters() const {
    const InLevelManager& run = Data().InLevelManager();
    const HeroId hero = Data().HeroDataManager().ActiveHero();
    // Read at each showing, since the gun in hand may have changed since the last one. The hero
    // has to exist by now.
    const GunId gun = PlayerController::Instance()->Shooter()->GunId();
    for (const auto& [id, icon] : _playerParameters)
        icon->Set(id, run.GetHeroValue(hero, id));
    for (const auto& [id, icon] : _gunParameters)
        icon->Set(id, run.GetGunValue(hero, id, gun));
}

void PauseMenu::Bind(Fields& fields) {
    SkillsInfoMenu::Bind(fields);
    FIELDS(fields, _settingsButton, _restartButton);
}

void PauseMenu::Show(Action<> onClose) {
    _onClose = std::move(onClose);
    SoundManager::PlaySound(SoundType::ButtonClick);
    Object().SetActive(true);
}

void PauseMenu::OnEnable() {
    SkillsInfoMenu::OnEnable();
    Listen(_settingsButton->Clicked, [] { Broadcast(EventShowSettings{}); });
    Listen(_restartButton->Clicked, &PauseMenu::Restart);
}

void PauseMenu::Close() {
    SkillsInfoMenu::Close();
    // The window is already inactive here, so the banner update that UIManager makes in this
    // action finds it hidden.
    _onClose();
}

void PauseMenu::Restart() {
    // The clean-up comes first, so that UIManager sees the level as left and takes no new hold on
    // time while the scene changes. `_onClose` is not called on this way out.
    LevelCleaner::Instance()->Clean();
    Scenes::Load(Scenes::ActiveIndex());
}

} // namespace game
