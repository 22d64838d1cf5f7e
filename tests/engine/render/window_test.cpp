/*
 * Pushes SDL events into the queue and checks what the window's frames make of them: touches,
 * pause notices, and the end of the loop. A table covers the opening size, and a child process
 * covers a start without a usable video driver. Events wait in the queue until a frame runs, so a
 * Send must precede the RunFrame that is to see it.
 */
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace engine {
namespace {

class PauseRecorder final : public Component {
public:
    std::vector<bool> Notices;

private:
    void OnApplicationPause(bool isPaused) override { Notices.push_back(isPaused); }
};

void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

using Windows = EngineTest;

TEST_F(Windows, HandOnTouchesPausesAndTheQuitAndKeepTheFrameRate) {
    const auto& recorder = SceneObject::Create("Recorder").AddComponent<PauseRecorder>();
    Window window(TheEngine(), {.Size = {600, 400}});
    // SDL counts y down from the top, while touch positions count up from the bottom: y 100 of 400
    // becomes 0.75 of the height. Fingers arrive as fractions, so y 1 becomes 0.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 100}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 1}});
    window.RunFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_LT(Distance(Input::Touches()[0].Position, Screen::Size() * Vector2(0.5f, 0.75f)), 3);
    EXPECT_LT(Distance(Input::Touches()[1].Position, Screen::Size() * Vector2(0.5f, 0)), 3);

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    const auto frame = Time::Frame();
    window.RunFrame();
    EXPECT_EQ(Time::Frame(), frame);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    window.RunFrame();
    EXPECT_THAT(recorder.Notices, testing::ElementsAre(true, false));

    Application::SetTargetFrameRate(20);
    const float start = Time::Real();
    for (int i = 0; i < 4; ++i)
        window.RunFrame();
    // Three whole intervals at 20 frames a second take 0.15 s, so the bound holds even if one of
    // the four frames does not wait.
    EXPECT_GT(Time::Real() - start, 0.14f);

    Send({.type = SDL_QUIT});
    window.Run();
}

TEST(WindowSizes, FitTheDesktopBothWaysInTheirShapeAndNeverBelowTheSmallest) {
    // The longer fit decides: 4000 wide shrinks to 94% of 1920, cut to 1804, and 900 shrinks alike
    // to 406. In the last case the height would be 90, so the minimum of 384 wins over the shape.
    constexpr struct {
        glm::ivec2 Wanted, Desktop, Opened;
    } Cases[] = {{{540, 960}, {1920, 1080}, {540, 960}},    {{4000, 900}, {1920, 1080}, {1804, 406}},
                 {{1000, 2000}, {1920, 1080}, {507, 1015}}, {{8192, 8192}, {1280, 720}, {676, 676}},
                 {{100, 100}, {1920, 1080}, {216, 384}},    {{4000, 200}, {1920, 1080}, {1804, 384}}};
    for (const auto& [wanted, desktop, opened] : Cases)
        EXPECT_EQ(Window::FitToDesktop(wanted, desktop), opened) << wanted.x << "x" << wanted.y;
}

TEST(WindowsDeathTest, WithoutADriverTheMessageIsPlain) {
    // This style runs the test binary anew for the child, so the driver is chosen before any
    // window of this process could matter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
        try {
            Graphics::Capture();
        } catch (const GraphicsUnavailable& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "OpenGL ES 3.0 is needed");
}

} // namespace
} // namespace engine
