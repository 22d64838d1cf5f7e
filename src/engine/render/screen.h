#pragma once

#include "engine/core/math.h"

namespace engine {

/// The portrait picture that the game is shown in, in pixels with the origin at the bottom left. In a wide window it is
/// only the middle of the window. It has a size whether or not anything is drawn.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width();
    static int Height();
    static Vector2 Size() { return {Width(), Height()}; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// Fits the picture into a window of this many pixels: all of it up to a shape of 3:4, the middle 9:16 beyond that.
    static void SetWindowSize(int width, int height);
    /// Where the picture's bottom left corner lies in the window.
    static glm::ivec2 Origin();
    /// Pixels covered at the bottom and at the top.
    static void SetUnsafeBands(int bottom, int top);
};

} // namespace engine
