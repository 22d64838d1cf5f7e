/*
 * Shares out a rectangle among an element's active children in a row, a column or a grid, and
 * sizes elements to their content. Widths are measured first and heights then follow from them;
 * arranging repeats the same measures and hands each child its slot. Measures nest down the tree:
 * a group asks a child's fitter, which asks the child's own group, label or image. Y grows
 * upwards, so columns and grids work downwards from a top edge.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/graphic.h"

namespace engine {

REGISTER_CLASS(Row);
REGISTER_CLASS(Column);
REGISTER_CLASS(Grid);
REGISTER_CLASS(Fitter);

namespace {

constexpr int X = 0;
constexpr int Y = 1;

// The test also guards the unsigned subtraction, which would wrap round for a count of 0.
float Gaps(size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

const Fitter* FitterOf(const Element& element, int axis) {
    const Fitter* fitter = element.GetParts().Fit;
    return fitter && fitter->Fits(axis) ? fitter : nullptr;
}

} // namespace

void LayoutGroup::Bind(Fields& fields) {
    fields.Add("spacing, padding, align", _spacing, _padding, _align);
}

// Refills one list per group, so calling this, or a measure that uses it, inside a loop over the
// result would upset that loop. Callers work out their shares and totals beforehand.
const std::vector<Element*>& LayoutGroup::Members() const {
    _members.clear();
    for (const SceneObject* child : Object().Children())
        if (Element* element = child->IsActive() ? Element::Find(*child) : nullptr; element && !element->_ignoresLayout)
            _members.push_back(element);
    return _members;
}

bool LayoutGroup::Stretches(const Element& child, int axis) {
    return child._anchors.Size[axis] > 0 && !FitterOf(child, axis);
}

// A stretching child counts as 0, so it gets only what the others leave. Without an anchor span,
// the extra size is the whole width.
float LayoutGroup::WidthOf(const Element& child) {
    if (const Fitter* fitter = FitterOf(child, X))
        return fitter->Width();
    return Stretches(child, X) ? 0 : child._extraSize.x;
}

// A fitted height depends on the width the child will really have: for one that stretches
// sideways, what its anchors make of the slot; otherwise its own width.
float LayoutGroup::HeightOf(const Element& child, float slotWidth) {
    if (const Fitter* fitter = FitterOf(child, Y))
        return fitter->Height(Stretches(child, X) ? child.SizeIn({{}, {slotWidth, 0}}).x : WidthOf(child));
    return Stretches(child, Y) ? 0 : child._extraSize.y;
}

// A spare 300 over weights 1 and 2 gives 100 a unit. A shortage gives 0, never a negative length.
float LayoutGroup::LengthPerWeight(int axis, float spare) const {
    float weights = 0;
    for (const Element* child : Members())
        weights += Stretches(*child, axis) ? child->Weight() : 0;
    return weights > 0 ? std::max(spare, 0.f) / weights : 0;
}

float Row::ContentWidth() const {
    float width = Gaps(Members().size(), Spacing().x);
    for (const Element* child : Members())
        width += WidthOf(*child);
    return width;
}

float Row::ContentHeight(float width) const {
    const float share = LengthPerWeight(X, width - ContentWidth());
    float height = 0;
    for (const Element* child : Members())
        height = std::max(height, HeightOf(*child, share * child->Weight()));
    return height;
}

// Short by 30 with 120 of fitted widths, each fitted child keeps 0.75. If they cannot absorb the
// whole shortage, nothing is squeezed and the row overflows.
float Row::Squeeze(float spare) const {
    if (spare >= 0)
        return 1;
    float fitted = 0;
    for (const Element* child : Members())
        fitted += FitterOf(*child, X) ? WidthOf(*child) : 0;
    return fitted > -spare ? 1 + spare / fitted : 1;
}

void Row::ArrangeIn(const Rect& room) const {
    const float spare = room.Size.x - ContentWidth();
    const float share = LengthPerWeight(X, spare);
    const float squeeze = Squeeze(spare);
    // Stretching or squeezing uses up the difference, so the row starts at the left edge.
    // Otherwise the alignment splits the spare room, or the overhang when it is negative.
    float left = room.Min.x + (share > 0 || squeeze < 1 ? 0 : spare * Alignment().x);
    for (Element* child : Members()) {
        const float ownWidth = WidthOf(*child) * (FitterOf(*child, X) ? squeeze : 1);
        const float width = Stretches(*child, X) ? share * child->Weight() : ownWidth;
        const float height = Stretches(*child, Y) ? room.Size.y : HeightOf(*child, width);
        Give(*child, {{left, room.Min.y + (room.Size.y - height) * Alignment().y}, {width, height}});
        left += width + Spacing().x;
    }
}

float Column::ContentWidth() const {
    float width = 0;
    for (const Element* child : Members())
        width = std::max(width, WidthOf(*child));
    return width;
}

float Column::ContentHeight(float width) const {
    float height = Gaps(Members().size(), Spacing().y);
    for (const Element* child : Members())
        height += HeightOf(*child, width);
    return height;
}

void Column::ArrangeIn(const Rect& room) const {
    const float spare = room.Size.y - ContentHeight(room.Size.x);
    const float share = LengthPerWeight(Y, spare);
    // Alignment counts from the bottom, hence the inversion: 60 spare at 0.5 starts the column 30
    // below the top.
    float top = room.Max().y - (share > 0 ? 0 : spare * (1 - Alignment().y));
    for (Element* child : Members()) {
        // Fitted widths are capped at the room; fixed ones are kept and may stick out.
        const float ownWidth = FitterOf(*child, X) ? std::min(WidthOf(*child), room.Size.x) : WidthOf(*child);
        const float width = Stretches(*child, X) ? room.Size.x : ownWidth;
        const float height = Stretches(*child, Y) ? share * child->Weight() : HeightOf(*child, width);
        Give(*child, {{room.Min.x + (room.Size.x - width) * Alignment().x, top - height}, {width, height}});
        top -= height + Spacing().y;
    }
}

void Grid::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Add("cell, columns, centersLastRow", _cell, _columns, _centersLastRow);
}

int Grid::ColumnsIn(float width) const {
    // Keeps a rounding error in the width from costing a column that just fits.
    constexpr float Tolerance = 0.01f;
    // The extra spacing makes up for the last cell having no gap: 600 wide, with cells of 192 and
    // gaps of 12, is 612 / 204 = 3. At least one column, as callers divide by it.
    return _columns > 0 ? _columns : std::max(1, FloorToInt((width + Spacing().x + Tolerance) / (_cell + Spacing()).x));
}

float Grid::ContentWidth() const {
    // With no fixed count, the natural width is that of all members in a single row.
    const size_t columns = _columns > 0 ? _columns : Members().size();
    return static_cast<float>(columns) * _cell.x + Gaps(columns, Spacing().x);
}

float Grid::ContentHeight(float width) const {
    const size_t columns = ColumnsIn(width);
    // Rounds up: 7 members in 3 columns take 3 rows.
    const size_t rows = (Members().size() + columns - 1) / columns;
    return static_cast<float>(rows) * _cell.y + Gaps(rows, Spacing().y);
}

void Grid::ArrangeIn(const Rect& room) const {
    const int columns = ColumnsIn(room.Size.x);
    const Vector2 pitch = _cell + Spacing();
    const Vector2 block(static_cast<float>(columns) * pitch.x - Spacing().x, ContentHeight(room.Size.x));
    // The bottom left corner of the top left cell, from which rows step down.
    const Vector2 first = room.Min + (room.Size - block) * Alignment() + Vector2(0, block.y - _cell.y);

    const std::vector<Element*>& members = Members();
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Zero for full rows. With 7 members in 3 columns the last row lacks 2, so its one cell
        // moves right by 1.
        const int missing = _centersLastRow ? std::max(0, (row + 1) * columns - count) : 0;
        const Vector2 place(static_cast<float>(i % columns) + static_cast<float>(missing) / 2, -row);
        Give(*members[i], {first + place * pitch, _cell});
    }
}

void Fitter::Bind(Fields& fields) {
    fields.Add("width, height, min, max", _width, _height, _min, _max);
}

float Fitter::Width() const {
    const Element::Parts& parts = GetElement().GetParts();
    // A layout group takes precedence over a picture; with neither, only the minimum gives a size.
    const float width = parts.Layout ? parts.Layout->NaturalWidth() : parts.Picture ? parts.Picture->NaturalWidth() : 0;
    return Clamp(width, _min.x, _max.x);
}

float Fitter::Height(float width) const {
    const Element::Parts& parts = GetElement().GetParts();
    if (parts.Layout)
        return Clamp(parts.Layout->NaturalHeight(width), _min.y, _max.y);
    return Clamp(parts.Picture ? parts.Picture->NaturalHeight(width) : 0, _min.y, _max.y);
}

// Width must be set before height, because the height is measured at the width that SizeIn then
// reports. Extra size comes on top of the anchors' span: 300 wanted over a span of 200 stores 100.
// In a slot the width is capped, so a child that a row has squeezed stays within its share.
void Fitter::Apply(const Rect& frame) const {
    Element& element = GetElement();
    const Vector2 spanned = frame.Size * element._anchors.Size;
    if (Fits(X))
        element._extraSize.x = (element.HasSlot() ? std::min(Width(), frame.Size.x) : Width()) - spanned.x;
    if (Fits(Y))
        element._extraSize.y = Height(element.SizeIn(frame).x) - spanned.y;
}

} // namespace engine
