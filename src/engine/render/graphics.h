#pragma once

#include "engine/render/picture.h"

#include <stdexcept>

namespace engine {

class DrawList;

/// There is no OpenGL ES 3.0 on this machine. The message is meant for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Draws the game. Only `Draw` and `Capture` need a graphics driver; they throw `GraphicsUnavailable` without one.
class Graphics {
public:
    /// 0 is the fastest; 1 adds anti-aliasing; 2 and above add real shadows.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    static bool HasAntialiasing() { return QualityLevel() >= 1; }
    static bool HasShadows() { return QualityLevel() >= 2; }

    /// The part of a frame that is done whether or not it is drawn: trails and visibility notices.
    static void Step();

    /// Draws the cameras' pictures and the interface into the window's back buffer.
    static void Draw();
    /// Draws the same into a picture of the screen's size; needs no window. `extra` is laid over it.
    static Picture Capture(const DrawList* extra = nullptr);
};

} // namespace engine
