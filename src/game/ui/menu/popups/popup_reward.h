#pragma once

#include "engine/ui/button.h"
#include "game/data/settings/prizes.h"

namespace engine {
class Camera;
class CanvasGroup;
class Light;
class RawImage;
class Texture;
} // namespace engine

namespace game {

class PrizeShower;

/// Shows a chest opening on a stage of its own, and then what was in it. The caller has granted the prizes already.
class PopupReward final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Comes before the popup is activated.
    void Init(PrizeList prizes, RewardChestTypeId rewardChestTypeId);
    void Close() { Object().SetActive(false); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FilmStage();
    /// Either the stage's light is on, or all the others are.
    void LightStage(bool isLit);
    Routine StartAnimation();

    Ref<PrizeShower> _prizeShower;
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _overlay;
    Ref<CanvasGroup> _window;
    Ref<SceneObject> _chestToRender; ///< The stage, which stands outside the interface.
    Ref<Camera> _camera;
    Ref<RawImage> _rawImage;
    Ref<Light> _light;
    OrderedMap<RewardChestTypeId, Ref<SceneObject>> _chests;

    std::shared_ptr<Texture> _renderTexture;
    std::vector<Ref<Light>> _lights;
    PrizeList _prizes;
    RewardChestTypeId _rewardChestTypeId{};
};

} // namespace game
