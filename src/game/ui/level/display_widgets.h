#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"

// Small displays that the level's screens are built from. Times are seconds of game time.
namespace game {

/// Whole seconds as "01:30".
std::string ClockText(int seconds);

/// A text beside an icon, which can pop as it changes.
class TextIcon final : public Component {
public:
    static constexpr float AnimationTime = 0.2f;

    void Bind(Fields& fields) override;

    void Set(std::string_view text);
    /// The text changes at the top of the pop.
    void Animate(std::string text);
    void SetState(bool isShown) { Object().SetActive(isShown); }

private:
    Ref<Label> _text;
    Ref<SceneObject> _toAnimate;
};

/// A bar of two layers, the lower of which trails the upper.
class ProgressFiller final : public Component {
public:
    void Bind(Fields& fields) override;

    /// From 0 to 1.
    void Fill(float amount);
    void Animate(int current, int prev, int max);

private:
    Ref<Image> _topImage;
    Ref<Image> _bottomImage;
    float _animationTime = 0.7f;
};

/// The time, kills and coins of the run, counted up whenever it is shown.
class ProgressShower final : public Component {
public:
    void Bind(Fields& fields) override;

    void Show();

private:
    void OnEnable() override { Show(); }

    Ref<Label> _time;
    Ref<Label> _gold;
    Ref<Label> _kills;
};

/// Counts the seconds for which it has been enabled, in the label on its object.
class TimeCounter final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override { _text = GetComponent<Label>(); }
    void OnEnable() override { StartRoutine(Count()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Count();

    Ref<Label> _text;
    int _time = 0;
};

/// Keeps the label on its object at the gems that the player owns, for windows that take them.
class GemBalance final : public InitializationWaiter {
private:
    void Enabled() override;
    void Refresh();
};

} // namespace game
