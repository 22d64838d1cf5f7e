#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/widgets/switch_objects.h"

namespace game {

/// Cross-fades between the stages of blood on the map screen.
class DayBloodShower final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Stage 0 counts as shown from the start, so it appears only after another one.
    void Show(int day);

private:
    void OnStart() override;
    void Fade(int stage, float alpha);

    std::vector<Ref<CanvasGroup>> _canvasGroups;
    float _fadeDuration = 0; ///< Seconds of game time.
    int _currentDay = 0;
};

/// A bar of percentages, with a dot that follows its end.
class PrizeProgressBar final : public QuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void Init(MapId mapId);
    void SetProgress(float percent);
    /// `time` is unscaled seconds.
    void AnimateProgress(float from, float to, float time);

private:
    void Disabled() override { UpdatePrizeIcons(); }
    void SetDotPosition();
    void UpdatePrizeIcons();

    Ref<Image> _progressBar;
    Ref<Slider> _sliderForDotMove; ///< Optional; its handle is the dot.
    std::vector<Ref<SwitchObjects>> _prizeIcons;
    MapId _mapId{};
    Ref<SceneObject> _prizesContainer;
    Template<SwitchObjects> _prizeIconTemplate;
};

} // namespace game
