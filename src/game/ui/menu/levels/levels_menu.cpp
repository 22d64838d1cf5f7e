/*
 * Fills a menu with one button for each scene from MenuScene on, labelled with its index and a
 * readable name; a tap loads that scene.
 */
#include "game/ui/menu/levels/levels_menu.h"

#include "engine/scene/engine_settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {
namespace {

/// The loader and the intro come before it, and make no sense on their own.
constexpr int MenuScene = 2;

/// "scenes/main_street" reads "Main street".
std::string ShownName(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
    std::string name(path.substr(path.rfind('/') + 1));
    std::ranges::replace(name, '_', ' ');
    // An empty name has no first letter to change. The cast matters because std::toupper is
    // undefined for negative char values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

} // namespace

REGISTER_CLASS(LevelIcon);
REGISTER_CLASS(LevelsMenu);

void LevelIcon::Bind(Fields& fields) {
    FIELDS(fields, _button, _text, _id);
}

void LevelIcon::Init(int id) {
    _id = id;
    _text->SetText(fmt::format("{}  {}", id, ShownName(EngineSettings::Get().Scenes.at(id))));
}

void LevelIcon::OnEnable() {
    Listen(_button->Clicked, &LevelIcon::OnTap);
}

void LevelIcon::OnTap() {
    Scenes::Load(_id);
}

void LevelsMenu::Bind(Fields& fields) {
    FIELDS(fields, _levelIconTemplate, _levelsContainer);
}

void LevelsMenu::OnStart() {
    for (int id = MenuScene; id < Scenes::Count(); ++id)
        _levelIconTemplate.Instantiate(_levelsContainer)->Init(id);
}

} // namespace game
