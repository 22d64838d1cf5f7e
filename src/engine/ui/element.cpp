/*
 * Places objects inside a frame, which is the rectangle of the nearest element above or a slot
 * given by a layout group. An object's position is a home, computed from anchors, pivot and size,
 * plus the offset `_at`. Game code may also move the object directly: `_placedAt` remembers where
 * it was last put, and FollowObject turns a difference into a new offset. Setters therefore follow
 * the object before they change what its home depends on, and place it afterwards. LayOut runs
 * from the top down, since children need their parent's final size.
 */
#include "engine/ui/element.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_CLASS(Element);

// Gives the minimum and size as shares of the frame, with y pointing up. A size of 0 on an axis is
// a point to hang on, and 1 stretches with the frame.
Rect AreaOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Center: return {{0.5f, 0.5f}, {0, 0}};
    case Anchor::Top: return {{0.5f, 1}, {0, 0}};
    case Anchor::Bottom: return {{0.5f, 0}, {0, 0}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0}};
    case Anchor::Right: return {{1, 0.5f}, {0, 0}};
    case Anchor::TopLeft: return {{0, 1}, {0, 0}};
    case Anchor::TopRight: return {{1, 1}, {0, 0}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {0, 0}};
    case Anchor::StretchTop: return {{0, 1}, {1, 0}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchRight: return {{1, 0}, {0, 1}};
    case Anchor::StretchX: return {{0, 0.5f}, {1, 0}};
    case Anchor::StretchY: return {{0.5f, 0}, {0, 1}};
    case Anchor::Stretch: break;
    }
    return {{0, 0}, {1, 1}};
}

void Codec<Insets>::Read(Insets& insets, const Node& node, const Reading&) {
    if (node.IsList() && node.Items().size() == 4) {
        // Four numbers are the low x and y, then the high x and y; anything else is read as one
        // pair for both sides.
        const auto edges = ReadAs<Vector4>(node);
        insets = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    } else {
        insets.Low = insets.High = ReadAs<Vector2>(node);
    }
}

Element& Element::Of(SceneObject& object) {
    Element* element = Find(object);
    return element ? *element : object.AddComponent<Element>();
}

Element* Element::Find(const SceneObject& object) {
    for (Component* component : object.Components())
        if (auto* element = dynamic_cast<Element*>(component))
            return element;
    return nullptr;
}

void Element::Bind(Fields& fields) {
    fields.Add("anchor, anchors, pivot, size, at, margin", _authored.Preset, _authored.Anchors, _authored.Pivot,
               _authored.Size, _authored.At, _authored.Margin);
    fields.Add("weight, reach, blocks, ignoresLayout", _weight, _reach, _blocks, _ignoresLayout);
}

void Element::OnLoaded() {
    _anchors = AreaOf(_authored.Preset.value_or(_authored.Size ? Anchor::Center : Anchor::Stretch));
    // Corners become a minimum and a size: 0.1, 0.2, 0.9, 0.8 turn into (0.1, 0.2) and (0.8, 0.6).
    if (const std::optional<Vector4>& corners = _authored.Anchors)
        _anchors = {{corners->x, corners->y}, {corners->z - corners->x, corners->w - corners->y}};
    _pivot = _authored.Pivot.value_or(Vector2(0.5f));
    // `_hold` is the point of the element that is tied to the same share of the anchor area. A
    // preset such as Top yields (0.5, 1), which ties top edge to top edge although the pivot stays
    // in the middle.
    _hold = _authored.Pivot.value_or(_authored.Anchors ? _pivot : _anchors.Center());

    const Insets& margin = _authored.Margin;
    for (const int axis : {0, 1}) {
        if (_anchors.Size[axis] > 0) {
            _extraSize[axis] = -margin.Sum()[axis];
            // In a frame 100 wide, margins of 10 and 30 make the extra size -40 and, held at 0.5,
            // the offset 10 - 20 = -10. The element is then 60 wide around 40, from 10 to 70. The
            // sum goes into the authored offset itself, so it must be applied only once.
            _authored.At[axis] += margin.Low[axis] - _hold[axis] * margin.Sum()[axis];
        } else {
            _extraSize[axis] = _authored.Size.value_or(Vector2())[axis];
        }
    }
    ForgetMoves();
}

// The layout also marks the elements below as laid out, so those that wake later skip it.
void Element::OnWake() {
    // The game's wake hooks may ask where anything below stands, hidden or not.
    if (!_isLaidOut)
        LayOut(Frame(), Search::IncludeInactive);
}

// Forgetting moves makes the present position count as already placed. Without a slot,
// FollowObject instead takes a position set from outside as the new offset.
void Element::OnEnable() {
    // A pool hands out its objects at any position, but one in a layout group belongs in its slot.
    if (HasSlot())
        ForgetMoves();
    else
        _slotGiver = nullptr;
    const Rect frame = Frame();
    FollowObject(frame);
    PlaceObject(frame);
}

Vector2 Element::Size() const {
    const Canvas* canvas = GetParts().Root;
    return canvas ? canvas->Size() : SizeIn(Frame());
}

void Element::SetSize(Vector2 size) {
    const Rect frame = Frame();
    FollowObject(frame);
    // Stores only what the anchors do not supply, so a stretched element keeps growing with its
    // frame: 60 in a frame of 100 is kept as -40, and becomes 80 when the frame grows to 120.
    _extraSize = size - frame.Size * _anchors.Size;
    PlaceObject(frame);
}

Rect Element::LocalRect() const {
    const Vector2 size = Size();
    return {-_pivot * size, size};
}

// The upright box around all four corners, which for a turned element is larger than the element.
Rect Element::ScreenRect() const {
    const Rect rect = LocalRect();
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector2 point = Object().LocalToWorld({rect.Min + rect.Size * corner, 0});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Vector2 Element::ToLocal(Vector2 screenPoint) const {
    return Object().WorldToLocal({screenPoint, 0});
}

bool Element::IsTouchedAt(Vector2 screenPoint) const {
    const Vector3 scale = Object().WorldScale();
    const Insets reach{Vector2(-_reach), Vector2(-_reach)};
    // Negative insets widen the rectangle by the reach, in local units. The scale test comes first
    // because an element scaled to 0 has no way back to local space; it also turns away one
    // mirrored on a single axis.
    return scale.x * scale.y > 0 && reach.Shrink(LocalRect()).Contains(ToLocal(screenPoint));
}

Vector2 Element::AnchoredPosition() const {
    const Vector2 position = Object().LocalPosition();
    return position == _placedAt ? _at : position - HomeIn(Frame());
}

// No need to follow the object first, as its offset is replaced anyway.
void Element::SetAnchoredPosition(Vector2 position) {
    _at = position;
    PlaceObject(Frame());
}

Tween Element::AnchoredMoveTo(Vector2 position, float duration) {
    return Tweens::To(
        &Object(), [this] { return AnchoredPosition(); }, [this](Vector2 now) { SetAnchoredPosition(now); }, position,
        duration);
}

void Element::SetPivot(Vector2 pivot) {
    const Rect frame = Frame();
    FollowObject(frame);
    // The object stays where it is and the rectangle shifts around it: an element 100 wide whose
    // pivot goes from 0.5 to 0 covers 0 to 100 about its object instead of -50 to 50. The offset
    // makes up for the changed home.
    const Vector2 position = HomeIn(frame) + _at;
    _pivot = _hold = pivot;
    _at = position - HomeIn(frame);
    PlaceObject(frame);
}

void Element::SetAnchors(Rect anchors) {
    const Rect frame = Frame();
    FollowObject(frame);
    _anchors = anchors;
    PlaceObject(frame);
}

Vector2 Element::OffsetMin() const {
    // Measured from the low corner of the anchor area. With an offset of -10, a hold of 0.5 and an
    // extra size of -40 this is 10, and OffsetMax is -30 from the high corner.
    return AnchoredPosition() - _hold * _extraSize;
}

Vector2 Element::OffsetMax() const {
    return OffsetMin() + _extraSize;
}

void Element::SetOffsets(Vector2 min, Vector2 max) {
    _extraSize = max - min;
    SetAnchoredPosition(min + _hold * _extraSize);
}

const Element::Parts& Element::GetParts() const {
    const std::vector<Component*>& components = Object().Components();
    // Looks at each component once and carries on from there when more are added; the first of a
    // kind wins. This relies on components being appended and staying in place.
    for (; _componentsSeen < components.size(); ++_componentsSeen) {
        const auto note = [component = components[_componentsSeen]]<class T>(T*& part) {
            if (!part)
                part = dynamic_cast<T*>(component);
        };
        note(_parts.Root);
        note(_parts.Group);
        note(_parts.Pressable);
        note(_parts.Fit);
        note(_parts.Picture);
        note(_parts.Layout);
        note(_parts.Window);
    }
    return _parts;
}

void Element::LayOutNow() {
    LayOut(Frame(), Search::ActiveOnly);
}

void Element::LayOut(const Rect& frame, Search search) {
    const Parts& parts = GetParts();
    // Moves have to be read against the old size, before the fitter may change it. Arranging comes
    // before going down, so that children find their new slots.
    FollowObject(frame);
    if (parts.Fit)
        parts.Fit->Apply(frame);
    PlaceObject(frame);
    _isLaidOut = true;

    const Vector2 size = parts.Root ? parts.Root->Size() : SizeIn(frame);
    const Rect rect{-_pivot * size, size};
    if (parts.Layout && parts.Layout->IsEnabled())
        parts.Layout->Arrange(rect);
    LayOutBelow(Object(), rect, search);
}

void Element::LayOutBelow(const SceneObject& object, const Rect& frame, Search search) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive() && search == Search::ActiveOnly)
            continue;
        // An object without an element is transparent to layout: its children get the same frame,
        // just as Frame finds it by searching upwards.
        if (Element* element = Find(*child))
            element->LayOut(element->HasSlot() ? element->_slot : frame, search);
        else
            LayOutBelow(*child, frame, search);
    }
}

Rect Element::Frame() const {
    if (HasSlot())
        return _slot;
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent())
        if (const Element* element = Find(*above))
            return element->LocalRect();
    // With nothing above, the frame is empty, so only the extra size counts.
    return {};
}

void Element::SetSlot(const Rect& slot) {
    // Moves are dropped only on entering a slot. Later slots keep the offset, so an element moved
    // by the game stays displaced while its group is arranged again.
    if (!HasSlot())
        ForgetMoves();
    _slot = slot;
    _slotGiver = Object().Parent();
}

Vector2 Element::HomeIn(const Rect& frame) const {
    // Finds the held point in the frame, then steps from it to the pivot. For Top in a frame
    // reaching up to 100, an element 40 high is held at 100 and its pivot goes to 100 - 0.5 * 40 =
    // 80.
    const Vector2 anchor = frame.Min + frame.Size * (_anchors.Min + _anchors.Size * _hold);
    return anchor + (_pivot - _hold) * SizeIn(frame);
}

void Element::FollowObject(const Rect& frame) {
    const Vector2 position = Object().LocalPosition();
    if (position != _placedAt)
        _at = position - HomeIn(frame);
}

void Element::ForgetMoves() {
    _at = _authored.At;
    _placedAt = Object().LocalPosition();
}

void Element::PlaceObject(const Rect& frame) {
    // A canvas takes its pose from the screen, so offsets and anchors have no effect on it.
    if (Canvas* canvas = GetParts().Root) {
        canvas->CoverScreen();
        return;
    }
    _placedAt = HomeIn(frame) + _at;
    if (Vector2(Object().LocalPosition()) != _placedAt)
        Object().SetLocalPosition({_placedAt, 0});
}

} // namespace engine
