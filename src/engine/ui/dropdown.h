#pragma once

#include "engine/ui/button.h"

namespace engine {

class Label;

/// Shows the chosen one of several texts, and when tapped a list to choose from.
class Dropdown final : public Control {
public:
    void Bind(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// The caption follows.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Raises `Changed` if it differs.
    void SetValue(int index);

    BoundEvent<int> Changed;

private:
    void OnEnable() override;
    void OnTapped() override;
    void Close();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<Button> _popup; ///< Covers the screen while the list is open; a tap on it closes the list.
    Ref<Element> _list;
    Template<Button> _item;
};

} // namespace engine
