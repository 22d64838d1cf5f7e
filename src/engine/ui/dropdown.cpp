/*
 * Builds a list of buttons from a template on each opening and destroys it on closing, so changed
 * options show up at the next opening. A tap on an item closes the list and goes through SetValue,
 * the same way as a change from code, which updates the caption and then raises the event.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/label.h"

namespace engine {

REGISTER_CLASS(Dropdown);

void Dropdown::Bind(Fields& fields) {
    Control::Bind(fields);
    fields.Add("options, value, caption, popup, list, item, changed", _options, _value, _caption, _popup, _list, _item,
               Changed);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (std::exchange(_value, index) == index)
        return;
    ShowCaption();
    Changed.Raise(index);
}

void Dropdown::OnEnable() {
    Listen(_popup->Clicked, &Dropdown::Close);
    Close();
    ShowCaption();
}

void Dropdown::OnTapped() {
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Button> item = _item.Instantiate(_list->Object());
        item->Object().GetComponentInChildren<Label>()->SetText(_options[index]);
        item->Clicked.Add(this, [this, index] {
            // Closing comes first, so that listeners of Changed find the popup already hidden.
            Close();
            SetValue(index);
        });
    }
    _popup->Object().SetActive(true);

    // The list hangs below the box, or stands above it where there is no room.
    const Rect box = GetElement().ScreenRect();
    _list->SetSize({GetElement().Size().x, 0});
    _popup->GetElement().LayOutNow();
    const float height = _list->ScreenRect().Size.y;
    // With a list 300 high, a box whose bottom is at 500 gets it centred at 350. A box from 200 to
    // 280 has no room below, so the centre goes to 430. This places the pivot, which must
    // therefore be the list's middle.
    const float middle = height <= box.Min.y ? box.Min.y - height / 2 : box.Max().y + height / 2;
    _list->Object().SetPosition({box.Center().x, middle, 0});
}

void Dropdown::Close() {
    _popup->Object().SetActive(false);
    // Clears every child of the list, including any not made by OnTapped, so nothing lasting may
    // be kept there.
    for (SceneObject* item : _list->Object().Children())
        item->Destroy();
}

void Dropdown::ShowCaption() {
    // An index out of range, such as -1 for no choice, gives an empty caption.
    _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

} // namespace engine
