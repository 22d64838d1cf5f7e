/*
 * Keeps one shared record of the picture's size, its offset in the window and the covered bands,
 * which the two setters write and the rest read.
 */
#include "engine/render/screen.h"

#include "engine/core/global.h"

namespace engine {
namespace {

struct State {
    glm::ivec2 Size{Screen::DefaultWidth, Screen::DefaultHeight};
    glm::ivec2 Origin{0};
    int UnsafeBottom = 0;
    int UnsafeTop = 0;
};

Global<State> state;

} // namespace

int Screen::Width() {
    return state->Size.x;
}

int Screen::Height() {
    return state->Size.y;
}

Rect Screen::SafeArea() {
    return {{0, state->UnsafeBottom}, {Width(), Height() - state->UnsafeBottom - state->UnsafeTop}};
}

void Screen::SetWindowSize(int width, int height) {
    const bool isWide = width * 4 > height * 3;
    // A window of 1600 by 900 gives a picture 506 wide, starting at x = 547. The minimum of 1
    // covers a window of no size.
    state->Size = glm::max(glm::ivec2(isWide ? height * DefaultWidth / DefaultHeight : width, height), 1);
    state->Origin = {(width - state->Size.x) / 2, 0};
}

glm::ivec2 Screen::Origin() {
    return state->Origin;
}

void Screen::SetUnsafeBands(int bottom, int top) {
    state->UnsafeBottom = bottom;
    state->UnsafeTop = top;
}

} // namespace engine
