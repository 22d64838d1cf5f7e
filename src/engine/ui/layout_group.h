#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Gives each active child element a slot, in which the child's anchors then place it. Switched off, it leaves the
/// children where they are.
class LayoutGroup : public Widget {
public:
    void Bind(Fields& fields) override;

    /// The size that holds all the children, padding included.
    float NaturalWidth() const { return ContentWidth() + _padding.Sum().x; }
    float NaturalHeight(float width) const { return ContentHeight(width - _padding.Sum().x) + _padding.Sum().y; }
    void Arrange(const Rect& rect) const { ArrangeIn(_padding.Shrink(rect)); }

protected:
    explicit LayoutGroup(Anchor align) : _align(align) {}

    /// Valid until the next call on this group.
    const std::vector<Element*>& Members() const;
    Vector2 Spacing() const { return _spacing; }
    /// Where the children gather, in shares of the spare room from the bottom left.
    Vector2 Alignment() const { return AreaOf(_align).Center(); }

    /// Whether the child takes the room that it is given on this axis, instead of having a size of its own.
    static bool Stretches(const Element& child, int axis);
    /// The least room that a child needs; its height may depend on its slot's width.
    static float WidthOf(const Element& child);
    static float HeightOf(const Element& child, float slotWidth);
    /// What each unit of weight gets of the spare length; 0 when no child stretches along the axis.
    float LengthPerWeight(int axis, float spare) const;
    static void Give(Element& child, const Rect& slot) { child.SetSlot(slot); }

private:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual void ArrangeIn(const Rect& room) const = 0;

    Vector2 _spacing;
    Insets _padding;
    Anchor _align;
    mutable std::vector<Element*> _members;
};

/// From left to right. Children that stretch sideways share the spare width by their weights; where there is
/// too little, those with a fitted width give way.
class Row final : public LayoutGroup {
public:
    Row() : LayoutGroup(Anchor::Center) {}

private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void ArrangeIn(const Rect& room) const override;
    /// The share of their widths that the fitted children keep.
    float Squeeze(float spare) const;
};

/// From top to bottom. Children that stretch upwards share the spare height by their weights.
class Column final : public LayoutGroup {
public:
    Column() : LayoutGroup(Anchor::Top) {}

private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void ArrangeIn(const Rect& room) const override;
};

/// Equal cells, in rows from the top left. The block of full rows is aligned as one.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup(Anchor::Top) {}

    void Bind(Fields& fields) override;

private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void ArrangeIn(const Rect& room) const override;
    int ColumnsIn(float width) const;

    Vector2 _cell{192, 192};
    int _columns = 0; ///< 0 is as many as fit.
    bool _centersLastRow = false;
};

/// Sizes its element to what it holds: the children of its layout group, or else its label or image.
class Fitter final : public Widget {
public:
    void Bind(Fields& fields) override;

    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? _width : _height); }
    float Width() const;
    float Height(float width) const;
    /// Resizes the element, which stands in `frame`.
    void Apply(const Rect& frame) const;

private:
    bool _width = false;
    bool _height = false;
    Vector2 _min;
    Vector2 _max{std::numeric_limits<float>::max()};
};

} // namespace engine
