/*
 * Films a chest on a stage into a texture, shows that in the popup, and follows it with the prizes
 * and at last the close button. `Init` just stores what to show; enabling picks the chest, swaps
 * the scene's lights for the stage's and starts the timed routine. Disabling undoes the swap and
 * hides the stage.
 */
#include "game/ui/menu/popups/popup_reward.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/ui/widgets/prize_shower.h"

namespace game {

REGISTER_CLASS(PopupReward);

namespace {

// Seconds of game time.
constexpr float FadeTime = 0.5f;
constexpr float OpeningTime = 3;
constexpr float TimePerPrize = 0.3f;

} // namespace

void PopupReward::Bind(Fields& fields) {
    FIELDS(fields, _prizeShower, _closeButton, _overlay, _window, _chestToRender, _camera, _rawImage, _light, _chests);
}

void PopupReward::Init(PrizeList prizes, RewardChestTypeId rewardChestTypeId) {
    _prizes = std::move(prizes);
    _rewardChestTypeId = rewardChestTypeId;
}

void PopupReward::OnWake() {
    // Gathered once: a light created later is not switched, and one destroyed since is skipped in
    // `LightStage`.
    _lights = World::FindAll<Light>();
}

void PopupReward::OnEnable() {
    FilmStage();
    // The chest of an earlier opening may still be on.
    for (const auto& [kind, chest] : _chests)
        chest->SetActive(false);
    if (const Ref<SceneObject> chest = _chests.ValueOr(_rewardChestTypeId))
        chest->SetActive(true);
    LightStage(true);
    _chestToRender->SetActive(true);

    _overlay->SetAlpha(0);
    _window->SetAlpha(0);
    _closeButton->Object().SetActive(false);
    Listen(_closeButton->Clicked, &PopupReward::Close);
    StartRoutine(StartAnimation());
}

void PopupReward::OnDisable() {
    Tweens::Kill(this);
    LightStage(false);
    if (_chestToRender) // When the scene ends, it may go first.
        _chestToRender->SetActive(false);
}

// Keeps the texture between openings until the screen's size differs, and then gives the new one
// to both the camera and the picture.
void PopupReward::FilmStage() {
    if (_renderTexture && _renderTexture->Width() == Screen::Width() && _renderTexture->Height() == Screen::Height())
        return;
    _renderTexture = std::make_shared<Texture>(Screen::Width(), Screen::Height(), TextureFormat::Target);
    _camera->SetTarget(_renderTexture);
    _rawImage->SetTexture(_renderTexture);
}

void PopupReward::LightStage(bool isLit) {
    // When `isLit` is true, the stage's light compares equal and goes on while the others go off;
    // false turns both round.
    for (const Ref<Light>& light : _lights)
        if (light)
            light->SetEnabled((light == _light) == isLit);
}

Routine PopupReward::StartAnimation() {
    _overlay->FadeTo(1, FadeTime).SetId(this);
    // The window starts to fade in at 3 s and the prizes at 3.5 s. The close button waits for the
    // last prize.
    co_await Seconds(OpeningTime);
    _window->FadeTo(1, FadeTime).SetId(this);
    co_await Seconds(FadeTime);
    co_await _prizeShower->Show(_prizes, TimePerPrize);
    _closeButton->Object().SetActive(true);
}

} // namespace game
