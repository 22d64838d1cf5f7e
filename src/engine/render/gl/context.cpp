/*
 * Makes SDL's window and its OpenGL ES context at the first `Require`, and hands out the same
 * window from then on. `Close` undoes this at exit, or at once when `Open` fails part way. It
 * empties both pointers, so that `Exists` turns false and handles destroyed later leave the driver
 * alone. `Talking` objects raise a count, and while it is above zero `Close` does nothing.
 */
#include "engine/render/gl/context.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

#include <SDL.h>

namespace engine::gl::context {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
int talking = 0;

void Close() {
    if (talking > 0)
        return;
    // The pointer is emptied before the delete call runs, and the context goes before the window
    // it was made for.
    if (context)
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // SDL reads these when it makes the window and the context, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::DefaultWidth,
                              Screen::DefaultHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context != nullptr;
}

} // namespace

SDL_Window* Require() {
    if (context)
        return window;
    if (!Open()) {
        // Copied before `Close`, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw GraphicsUnavailable(fmt::format("OpenGL ES 3.0 is needed to draw, and is not available: {}", reason));
    }
    std::atexit(Close);
    return window;
}

bool Exists() {
    return context != nullptr;
}

Talking::Talking() {
    ++talking;
}

Talking::~Talking() {
    --talking;
}

} // namespace engine::gl::context
