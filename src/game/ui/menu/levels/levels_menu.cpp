#include "game/ui/menu/levels/levels_menu.h"

#include "engine/scene/scenes.h"
#include "game/data/settings/static_data.h"

namespace game {

REGISTER_CLASS(LevelIcon);
REGISTER_CLASS(LevelsMenu);
REGISTER_CLASS(MapIcon);

void LevelIcon::Bind(Fields& fields) {
    FIELDS(fields, _button, _id);
}

void LevelIcon::OnEnable() {
    Listen(_button->Clicked, [this] { Scenes::Load(_id); });
}

void LevelsMenu::Bind(Fields& fields) {
    FIELDS(fields, _levelIconTemplate, _levelsContainer);
}

void LevelsMenu::OnStart() {
    for (int scene = StaticData::MenuScene; scene < Scenes::Count(); ++scene)
        _levelIconTemplate.Instantiate(_levelsContainer)->Init(scene);
}

} // namespace game
