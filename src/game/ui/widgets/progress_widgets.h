#pragma once

#include "engine/ui/canvas.h"
#include "game/foundation/prelude.h"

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

} // namespace game
