#pragma once

#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "support/engine_test.h"

namespace engine {

/// One canvas, on a screen of half the reference size.
class InterfaceTest : public EngineTest {
protected:
    /// `children` is YAML, indented.
    void Show(std::string_view children) {
        _canvas = Spawn(fmt::format("Canvas: {{}}\nchildren:\n{}", children));
        Step();
    }

    SceneObject& At(std::string_view path) const { return *_canvas->Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }

    /// Left, bottom, width and height, in whole reference units.
    std::array<int, 4> BoxOf(std::string_view path) const {
        const Rect rect = Get<Element>(path).ScreenRect();
        const Vector4 box = Vector4(rect.Min, rect.Size) / _canvas->WorldScale().x;
        return {RoundToInt(box[0]), RoundToInt(box[1]), RoundToInt(box[2]), RoundToInt(box[3])};
    }

private:
    Ref<SceneObject> _canvas;
};

} // namespace engine
