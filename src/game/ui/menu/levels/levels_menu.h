#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// A tester's way into any scene: one button for each.
class LevelIcon final : public Component {
public:
    void Bind(Fields& fields) override;

    /// `id` is a scene index.
    void Init(int id);

private:
    void OnEnable() override;
    void OnTap();

    Ref<Button> _button;
    Ref<Label> _text;
    int _id = 0;
};

/// The debug list of scenes, from the menu's onwards.
class LevelsMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Template<LevelIcon> _levelIconTemplate;
    Ref<SceneObject> _levelsContainer;
};

} // namespace game
