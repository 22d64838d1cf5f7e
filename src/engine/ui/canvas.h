#pragma once

#include "engine/ui/element.h"

namespace engine {

class Sprite;

/// The root of some interface. It covers the screen, wherever its object stands in the hierarchy, and is scaled so
/// that it measures at least `ReferenceSize` both ways. Below it, later children lie over earlier ones.
class Canvas final : public Widget {
public:
    static inline const Vector2 ReferenceSize{1080, 1920};

    /// The running canvases, the lowest first.
    static const std::vector<Canvas*>& All();

    void Bind(Fields& fields) override;

    /// Screen pixels for each reference unit.
    float Scale() const;
    /// Scales by the screen's width alone (0), by its height alone (1), or in between.
    void SetMatch(float widthOrHeight) { _match = widthOrHeight; }

private:
    friend class Element;

    void OnEnable() override;
    void OnDisable() override;

    Vector2 Size() const;
    void CoverScreen();

    int _order = 0; ///< A higher one lies on top; among equals, the one enabled later.
    std::optional<float> _match;
};

/// Fades all that is below it, and can shut it off from touches.
class CanvasGroup final : public Widget {
public:
    void Bind(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    Tween FadeTo(float alpha, float duration);

    /// When off, touches still stop at its elements, but nothing hears them: right for a window that is closing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// When off, touches pass through as if it were not there.
    bool Blocks() const { return _blocks; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocks = true;
};

/// Shows its children only inside its rectangle, or inside a sprite's shape; if inverted, only outside.
/// Touches go by the rectangle.
class Mask final : public Widget {
public:
    void Bind(Fields& fields) override;

    const Asset<Sprite>& Shape() const { return _sprite; }
    bool IsInverted() const { return _isInverted; }

private:
    Asset<Sprite> _sprite;
    bool _isInverted = false;
};

/// Keeps an element whose parent covers the screen clear of notches and system bars. With `bottomOnly` it keeps clear
/// of the bottom band alone, for an interface whose top panels make room for the top band themselves.
class SafeArea final : public Widget {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    bool _isBottomOnly = false;
};

} // namespace engine
