#pragma once

#include "game/data/data_manager.h"
#include "game/foundation/events/events.h"
#include "support/game_test.h"

namespace game {

/// The game's data, and one canvas to put widgets on.
class WidgetTest : public GameTest {
protected:
    /// `children` is YAML, indented; `record` is laid over the player record.
    void Show(std::string_view children, std::string_view record = "{}") {
        StartData(record);
        _canvas = Spawn(fmt::format("Canvas: {{}}\nchildren:\n{}", children));
        Bus<EventShowHint>().Add(Forever(), [this](const EventShowHint& hint) { Hints.push_back(hint.Text); });
        Step();
    }

    SceneObject& At(std::string_view path) const { return *_canvas->Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }

    /// The text of every hint event so far; one that hides the hint has none.
    std::vector<std::string> Hints;

private:
    Ref<SceneObject> _canvas;
};

} // namespace game
