#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class Fitter;
class Graphic;
class LayoutGroup;
class Mask;

/// A place in a rectangle. The `Stretch` ones span it: wholly, along one edge, or through the middle.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchX,
    StretchY
};

/// The part of a rectangle that an anchor names, from (0, 0) at its bottom left to (1, 1).
Rect AreaOf(Anchor anchor);

/// Distances from the four edges of a rectangle. In content: one number, `[x, y]` or `[left, bottom, right, top]`.
struct Insets {
    Vector2 Low;  ///< Left and bottom.
    Vector2 High; ///< Right and top.

    Vector2 Sum() const { return Low + High; }
    Rect Shrink(Rect rect) const { return {rect.Min + Low, rect.Size - Sum()}; }
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Node& node, const Reading& reading);
};

/// The rectangle of an object in the interface, in reference units, tied to the rectangle above it by anchors.
///
/// It places its object at its pivot, and world positions are screen pixels. Move, scale and turn the object as any
/// other: the element follows, and stays tied to its anchors from there. docs/interface.md gives the fields.
class Element final : public SystemComponent {
public:
    /// The other components of the object that laying out, drawing and touching ask for. Any may be null.
    struct Parts {
        Canvas* Root = nullptr;
        CanvasGroup* Group = nullptr;
        Control* Pressable = nullptr;
        Fitter* Fit = nullptr;
        Graphic* Picture = nullptr;
        LayoutGroup* Layout = nullptr;
        Mask* Window = nullptr;
    };

    /// The object's element, which is added if it has none.
    static Element& Of(SceneObject& object);
    /// Null if it has none.
    static Element* Find(const SceneObject& object);

    void Bind(Fields& fields) override;
    void OnLoaded() override;

    Vector2 Size() const;
    void SetSize(Vector2 size);
    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box round it, in screen pixels.
    Rect ScreenRect() const;
    /// A screen point in the object's own space.
    Vector2 ToLocal(Vector2 screenPoint) const;

    /// How far it has been moved from its anchor: `at` in content.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Tween AnchoredMoveTo(Vector2 position, float duration);

    /// The point that it turns and scales about, from (0, 0) at its bottom left to (1, 1).
    Vector2 Pivot() const { return _pivot; }
    /// The object stays where it is, so the rectangle shifts.
    void SetPivot(Vector2 pivot);
    /// In shares of the parent's rectangle.
    Rect Anchors() const { return _anchors; }
    void SetAnchors(Rect anchors);
    /// From the anchors' bottom left corner to its own, and the same for the top right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// Its share of the spare room in a row or column along which it stretches.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    /// Lays out this element and all that is active below it now, instead of at the end of the frame.
    void LayOutNow();

    const Parts& GetParts() const;
    /// Whether it stops touches even where nothing handles them.
    bool Blocks() const { return _blocks; }
    /// Whether a touch at this screen point is on it.
    bool IsTouchedAt(Vector2 screenPoint) const;

private:
    friend class Canvas;
    friend class Fitter;
    friend class LayoutGroup;

    /// How content describes the rectangle; `OnLoaded` works the rest out.
    struct Authored {
        std::optional<Anchor> Preset;
        std::optional<Vector4> Anchors;
        std::optional<Vector2> Pivot;
        std::optional<Vector2> Size;
        Vector2 At;
        Insets Margin;
    };

    void OnWake() override;
    void OnEnable() override;

    static void LayOutBelow(const SceneObject& object, const Rect& frame, Search search);
    void LayOut(const Rect& frame, Search search);
    /// What the anchors refer to: the slot from a layout group, or else the rectangle of the element above.
    Rect Frame() const;
    bool HasSlot() const { return _slotGiver && _slotGiver == Object().Parent(); }
    void SetSlot(const Rect& slot);
    Vector2 SizeIn(const Rect& frame) const { return frame.Size * _anchors.Size + _extraSize; }
    /// The local position at an anchored position of zero.
    Vector2 HomeIn(const Rect& frame) const;
    /// Takes over any move of the object into the anchored position.
    void FollowObject(const Rect& frame);
    /// Goes back to the authored anchored position, at the next placing.
    void ForgetMoves();
    void PlaceObject(const Rect& frame);

    Authored _authored;
    Rect _anchors{{0, 0}, {1, 1}};
    Vector2 _pivot{0.5f};
    Vector2 _hold{0.5f}; ///< The point of its own that is held at the anchor, like the pivot in shares.
    Vector2 _at;
    Vector2 _extraSize; ///< Beyond what the anchors span.
    float _weight = 1;
    float _reach = 0; ///< Touches count this far outside the rectangle.
    bool _blocks = false;
    bool _ignoresLayout = false;

    Vector2 _placedAt; ///< The local position that it last gave its object.
    bool _isLaidOut = false;
    Rect _slot;
    Ref<SceneObject> _slotGiver;
    mutable Parts _parts;
    mutable size_t _componentsSeen = 0;
};

/// A component that works on its object's rectangle. An object with no `Element` gets one that fills its parent.
class Widget : public SystemComponent {
public:
    void OnLoaded() override { GetElement(); }
    Element& GetElement() const { return Element::Of(Object()); }

private:
    void OnWake() override { GetElement(); }
};

} // namespace engine
