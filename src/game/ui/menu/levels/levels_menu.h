#pragma once

#include "engine/ui/button.h"
#include "game/foundation/prelude.h"

namespace game {

/// A developer's button that loads one scene.
class LevelIcon final : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(int id) { _id = id; }

private:
    void OnEnable() override;

    Ref<Button> _button;
    int _id = 0; ///< The scene's index.
};

/// A developer's list of the menu and every scene after it. The released menu does not show it.
class LevelsMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Template<LevelIcon> _levelIconTemplate;
    Ref<SceneObject> _levelsContainer;
};

/// Marks the picture of a map.
class MapIcon final : public Component {};

} // namespace game
