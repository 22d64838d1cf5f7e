#pragma once

#include "engine/ui/image.h"
#include "game/foundation/prelude.h"

// The row of a day's waves. It moves on unscaled time.
namespace game {

/// One look of a `WaveIcon`.
class ImageIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    engine::Image& Image() const { return *_image; }

private:
    Ref<engine::Image> _image;
};

/// A wave on the bar, in the look of its state.
class WaveIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    void SetType(WaveTypeId type);
    void SetState(WaveIconStateId state);
    void AnimateState(WaveIconStateId state, float time);
    void ShowBackEffect(bool isShown);

private:
    Ref<ImageIcon> LookOf(WaveIconStateId state) const;

    Ref<ImageIcon> _locked;
    Ref<ImageIcon> _current;
    Ref<ImageIcon> _completed;
    Ref<SceneObject> _backEffects;
    Ref<ImageIcon> _currentState;
};

/// Spreads a day's waves along a bar that is filled up to the current one.
class WaveProgressBar final : public Component {
public:
    void Bind(Fields& fields) override;

    /// For the day that the player has reached on that map.
    void SetState(MapId mapId, int currentWave);
    /// Plays the step from `wave` to the next one.
    void Animate(int wave, int wavesCount, float time);

private:
    void AnimateIcon(int wave, WaveIconStateId state, float time);

    std::vector<Ref<WaveIcon>> _icons;
    Ref<Image> _progressBar;
    Ref<Element> _iconsContainer; ///< The icons are anchored at its left edge.
};

} // namespace game
