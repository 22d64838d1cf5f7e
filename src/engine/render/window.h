#pragma once

#include "engine/core/math.h"
#include "engine/render/screen.h"

#include <chrono>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

struct WindowOptions {
    std::string Title;
    std::string Icon; ///< A texture's content path; may be empty.
    /// In the desktop's units. A window that would not fit the desktop is made smaller, in the same shape; none is
    /// smaller than `Window::SmallestSize`.
    glm::ivec2 Size{Screen::DefaultWidth, Screen::DefaultHeight};
    bool IsFullscreen = false;
};

/// The game on the player's screen. It runs the engine at the target frame rate, hands it the touches and the mouse,
/// and pauses it while the window is minimised or the application is in the background.
class Window {
public:
    static constexpr glm::ivec2 SmallestSize{216, 384}; ///< In the desktop's units.

    /// Whether a display answers. Where none does, a window can still be drawn, offscreen, but nobody sees it.
    static bool HasDisplay();
    /// The size of a window asked to be `size` on a desktop whose free room is `desktop`.
    static glm::ivec2 FitToDesktop(glm::ivec2 size, glm::ivec2 desktop);

    /// Shows the window and gives `Screen` its size. Throws `GraphicsUnavailable`.
    Window(Engine& engine, const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Runs frames until the window is closed, the process is told to end, or the game asks to quit.
    void Run();
    /// One turn of `Run`: takes the events, steps and draws, then sleeps until the next frame is due.
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void SetIcon(const std::string& path);
    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void SetPaused(bool isPaused);
    void Measure();
    /// From shares of the window, counted from its top left, to pixels of the screen.
    Vector2 ToScreen(Vector2 share) const;
    void WaitForNextFrame();

    Engine& _engine;
    SDL_Window* _window;
    glm::ivec2 _units;  ///< The window's size as the mouse counts.
    glm::ivec2 _pixels; ///< More than that on a high-density display.
    bool _isPaused = false;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = Clock::now();
};

} // namespace engine
