/*
 * Turns SDL's events into engine input, pauses and frames for one window. Run repeats RunFrame,
 * which drains the event queue, measures the window, steps the engine by the time since the last
 * frame, swaps the buffers and sleeps until the next frame is due. Pointer positions pass through
 * ToScreen, which relies on the sizes stored by Measure, so the constructor measures once before
 * events are handled. The SDL window comes from the graphics context, and is shown and hidden here
 * but not destroyed.
 */
#include "engine/render/window.h"

#include "engine/content/asset.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/gl/context.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

/// Of the desktop's free room; the rest is for the title bar and the frame.
constexpr float LargestShareOfDesktop = 0.94f;
// While paused, the loop sleeps in SDL for at most this long, so it does not spin and still
// notices a termination signal soon.
constexpr int PausedPollMilliseconds = 200;

volatile std::sig_atomic_t isToldToEnd = false;

/// The first signal ends the game in good order, so that it is saved; a second one ends it at once.
void OnSignal(int signal) {
    isToldToEnd = true;
    std::signal(signal, SIG_DFL);
}

/// SDL's stand-ins for a display, which draw where nobody sees.
bool IsUnseen(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

/// Without a folder to look in, Wayland's library can find no display, and says so on standard error, in a line of
/// its own beside the game's. SDL is then left to try its other drivers, unless the player has named them.
void SkipWaylandWithoutItsFolder() {
    const auto isSet = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && value[0] != '\0';
    };
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    // An absolute path in WAYLAND_DISPLAY names the socket by itself, so the folder is not needed
    // then.
    if (isSet("SDL_VIDEODRIVER") || isSet("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/'))
        return;
    std::string others;
    for (int driver = 0; driver < SDL_GetNumVideoDrivers(); ++driver)
        if (const std::string_view name = SDL_GetVideoDriver(driver); name != "wayland")
            others.append(others.empty() ? "" : ",").append(name);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

} // namespace

glm::ivec2 Window::FitToDesktop(glm::ivec2 size, glm::ivec2 desktop) {
    const Vector2 room = Vector2(desktop) * LargestShareOfDesktop;
    // Both sides shrink by one factor, capped at 1 so that nothing is enlarged. With 720 by 1280
    // asked for and 1920 by 1080 free, the room is 1804.8 by 1015.2, the height decides with about
    // 0.793, and the result is 571 by 1015.
    const float scale = std::min({1.f, room.x / static_cast<float>(size.x), room.y / static_cast<float>(size.y)});
    if (scale < 1)
        size = glm::ivec2(glm::floor(Vector2(size) * scale));
    // The minimum comes last and wins, so on a very small desktop the result may exceed the room
    // and lose its shape.
    return glm::max(size, SmallestSize);
}

bool Window::HasDisplay() {
    SkipWaylandWithoutItsFolder();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // The driver's name has to be read before the subsystem closes, since afterwards there may be
    // no current driver.
    const bool isSeen = !IsUnseen(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isSeen;
}

Window::Window(Engine& engine, const WindowOptions& options) : _engine(engine), _window(gl::context::Require()) {
    if (IsUnseen(SDL_GetCurrentVideoDriver()))
        Log::Warning("There is no display: the window is drawn unseen");

    SDL_Rect desktop;
    const glm::ivec2 size = SDL_GetDisplayUsableBounds(0, &desktop) == 0
                                ? FitToDesktop(options.Size, {desktop.w, desktop.h})
                                : glm::max(options.Size, SmallestSize);
    SDL_SetWindowTitle(_window, options.Title.c_str());
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SetIcon(options.Icon);
    SDL_ShowWindow(_window);
    SDL_SetWindowFullscreen(_window, options.IsFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Adaptive where there is such a thing: a frame that is a little late is then not held back for a whole refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    Measure();
}

Window::~Window() {
    SDL_HideWindow(_window);
}

void Window::Run() {
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, OnSignal);
    while (!Application::IsQuitRequested() && !isToldToEnd)
        RunFrame();
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, SIG_DFL);
}

void Window::RunFrame() {
    const gl::context::Talking talking;
    SDL_Event event;
    // An event that ends the wait has already left the queue, so it is handled here before the
    // rest are drained.
    if (_isPaused && SDL_WaitEventTimeout(&event, PausedPollMilliseconds))
        Handle(event);
    while (SDL_PollEvent(&event))
        Handle(event);
    if (_isPaused || Application::IsQuitRequested())
        return;

    Measure();
    const Clock::time_point now = Clock::now();
    // The exchange stores the new time and yields the old one: frames at 10.000 s and 10.016 s
    // step the engine by 0.016 s.
    _engine.Step(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count(), Graphics::Draw);
    SDL_GL_SwapWindow(_window);
    WaitForNextFrame();
}

void Window::SetIcon(const std::string& path) {
    const Texture* texture = path.empty() ? nullptr : Asset<Texture>(path).Get();
    Picture icon = texture ? texture->Decode() : Picture();
    if (icon.IsEmpty())
        return;
    // The surface borrows the pixels of the icon, which must outlive it. SDL copies them for the
    // window, so both can go when this method ends.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * sizeof(PackedColor), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Application::Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelAll(); break;
        default: break;
        }
        break;
    default: HandlePointer(event);
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    // The half moves the point to the middle of its unit. In a window of 400 by 800 units and 800
    // by 1600 pixels, the unit at (0, 799) becomes pixel (1, 1) from the bottom left, before the
    // screen's origin is subtracted. Fingers need no such step, because SDL reports them as shares
    // already.
    const auto mouseAt = [this](int x, int y) { return ToScreen((Vector2(x, y) + 0.5f) / Vector2(_units)); };
    const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    const bool isLeftButton = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                              event.button.button == SDL_BUTTON_LEFT;

    if (isLeftButton && event.type == SDL_MOUSEBUTTONDOWN)
        Input::Press(Input::MouseFinger, mouseAt(event.button.x, event.button.y));
    else if (isLeftButton)
        Input::Release(Input::MouseFinger, mouseAt(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION)
        Input::Move(Input::MouseFinger, mouseAt(event.motion.x, event.motion.y));
    else if (event.type == SDL_FINGERDOWN)
        Input::Press(event.tfinger.fingerId, finger());
    else if (event.type == SDL_FINGERMOTION)
        Input::Move(event.tfinger.fingerId, finger());
    else if (event.type == SDL_FINGERUP)
        Input::Release(event.tfinger.fingerId, finger());
}

void Window::SetPaused(bool isPaused) {
    // Minimising and going to the background may both ask for a pause; the engine is told of a
    // change once.
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    Input::CancelAll();
    _engine.SetPaused(isPaused);
}

void Window::Measure() {
    SDL_GetWindowSize(_window, &_units.x, &_units.y);
    SDL_GL_GetDrawableSize(_window, &_pixels.x, &_pixels.y);
    Screen::SetWindowSize(_pixels.x, _pixels.y);
}

Vector2 Window::ToScreen(Vector2 share) const {
    return Vector2(share.x, 1 - share.y) * Vector2(_pixels) - Vector2(Screen::Origin());
}

void Window::WaitForNextFrame() {
    if (Application::TargetFrameRate() <= 0)
        return;
    // Counted from when the last frame was due, so that oversleeping does not add up; a late frame earns no credit.
    const Clock::duration interval = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    // At 50 frames a second the interval is 20 ms. After a frame due at 100 ms the next is due at
    // 120, even if the sleep lasted until 102. If the work ends at 150 instead, that becomes the
    // due time and the sleep returns at once.
    _nextFrame = std::max(_nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

} // namespace engine
