#include "game/ui/widgets/fitting_widgets.h"

#include "engine/ui/element.h"

namespace game {

REGISTER_CLASS(UIPreserveAspectRatio);

void UIPreserveAspectRatio::Bind(Fields& fields) {
    FIELDS(fields, _width, _height);
}

void UIPreserveAspectRatio::OnFrame() {
    const Vector2 room = Element::Of(*Object().Parent()).Size();
    const float ratio = _width / _height;
    Element::Of(Object()).SetSize(room.x / ratio <= room.y ? Vector2(room.x, room.x / ratio)
                                                           : Vector2(ratio * room.y, room.y));
}

} // namespace game
