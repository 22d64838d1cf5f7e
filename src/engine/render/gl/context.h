#pragma once

struct SDL_Window;

/// The one system window and its OpenGL ES 3.0 context. Both are made at first need, hidden, and last as long as the
/// process; only `Window` shows the window.
namespace engine::gl::context {

/// Throws `GraphicsUnavailable` where there is no OpenGL ES 3.0.
SDL_Window* Require();

/// False before the first need, and while the process ends.
bool Exists();

/// Held while a frame talks to the display. An exit made meanwhile, as the display library makes one when the display
/// is lost, leaves the window and context to the system: closing them would wait on that display for ever.
class Talking {
public:
    Talking();
    Talking(const Talking&) = delete;
    Talking& operator=(const Talking&) = delete;
    ~Talking();
};

} // namespace engine::gl::context
