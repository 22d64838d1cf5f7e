#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/pool.h"

namespace game {

/// A counter to which copies of its icon fly from where something was gained. Points are screen pixels, times are
/// seconds of game time. The copies come from the scene's `Pool`.
class UIAnimatedIcon : public Component {
public:
    static constexpr int MaxCount = 15; ///< Copies in one flight.
    static constexpr float ScaleAnimationTime = 0.5f;

    void Bind(Fields& fields) override;

    /// Launches the copies into a cloud over `duration`; each reaches the icon after `moveTime`.
    void StartAnimation(Vector3 point, float moveTime, float duration, int count);
    /// One copy flies straight to the icon, and then `callback` runs.
    void MoveFromPointOne(Vector3 point, float time, Action<> callback = nullptr);
    /// Pulses the icon.
    void ScaleIcon();

    Ref<Image> Icon;

protected:
    static constexpr float MoveTime = 1;
    static constexpr float AnimTime = 0.5f; ///< Over which the copies are launched, and a number counts up.

    /// The usual flight; it ends when the first copy arrives.
    Routine Fly(Vector3 point, int count);

private:
    Routine Launch(Vector3 point, float moveTime, float duration, int count);
    void MoveFromPoint(Vector3 point, float time, float factor);
    Ref<Pooled> TakeCopy(Vector3 point) const;
    Action<> Arrival(Ref<Pooled> copy, Action<> callback);

    Template<Pooled> _copyTemplate{"ui/widgets/flying_icon"}; ///< Takes on the icon's sprite and size.
    float _coinCloudRadius = 150;                             ///< Reference units.
};

/// The coins of the run.
class CoinAnimatedIcon final : public UIAnimatedIcon {
public:
    void Bind(Fields& fields) override;

    /// Flies the icons, then counts up.
    void Animate(Vector3 point, int count);
    /// Counts the last `count` coins up to the run's total.
    void AnimateCounter(int count, float animationTime);

private:
    void OnEnable() override;
    Routine CreateAnimation(Vector3 point, int count);

    Ref<Label> _goldText;
};

/// The hard currency of the run.
class HcAnimatedIcon final : public UIAnimatedIcon {
public:
    void Bind(Fields& fields) override;

    /// Flies the icons, and ends when the count-up starts.
    Routine CreateAnimation(Vector3 point, int count);
    void AnimateCounter(int count, float animationTime);

private:
    void OnStart() override { _goldText->SetText("0"); }

    Ref<Label> _goldText;
};

/// A counter of whatever its caller says.
class AnimatedByCodeIcon final : public UIAnimatedIcon {
public:
    void Bind(Fields& fields) override;

    void Animate(Vector3 point, int count, int endCount);
    /// Counts the last `count` up to `currentCount`.
    void AnimateCounter(int count, float animationTime, int currentCount);

private:
    void OnStart() override { _text->SetText("0"); }
    Routine CreateAnimation(Vector3 point, int count, int endCount);

    Ref<Label> _text;
};

/// The menu's counters, which fly at a bus event and leave their numbers to the top bar.
class MainMenuAnimatedIcon : public UIAnimatedIcon {
public:
    static constexpr int MaxCount = 30;

    static int Clamped(int value) { return Clamp(value, 0, MaxCount); }
};

/// Answers `EventShowCoinAnimation` for its currency.
class MainMenuCoinsAnimator final : public MainMenuAnimatedIcon {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    CurrencyId _currencyId{};
};

/// Answers `EventShowKeyAnimation`.
class MainMenuKeysAnimation final : public MainMenuAnimatedIcon {
private:
    void OnEnable() override;
};

} // namespace game
