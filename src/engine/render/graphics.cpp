#include "engine/render/graphics.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/gl/compositor.h"
#include "engine/render/ribbons.h"
#include "engine/render/screen.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// Beside the picture in a wide window, and behind it when no camera fills it.
constexpr Color Surround{0.04f, 0.053f, 0.1f};

struct Choices {
    int QualityLevel = 0;
};

/// Made at the first draw.
struct Workshop {
    gl::Compositor Compositor;
    DrawList Interface;
    std::unique_ptr<gl::FrameBuffer> Film;
    Ref<Camera> WarmedFor; ///< The main camera when the compositor last warmed up.
};

Global<Choices> choices;
Global<Workshop> workshop;

void DrawCameras(const gl::Destination& screen, void (gl::Compositor::*draw)(const Camera&, const gl::Destination&)) {
    for (const Ref<Camera>& camera : Camera::InDrawingOrder()) {
        if (!camera->Target())
            (workshop->Compositor.*draw)(*camera, screen);
        else if (const Texture* target = camera->Target().Get(); target && target->Format() == TextureFormat::Target)
            (workshop->Compositor.*draw)(*camera, gl::Destination::Whole(target->AsTarget()));
    }
}

void DrawFrame(const gl::Destination& screen) {
    // A new main camera comes with a new scene, whose objects have just been made: the first frame of a scene is drawn
    // late anyway.
    if (const Ref<Camera> main = Camera::Main(); main && main != workshop->WarmedFor) {
        workshop->WarmedFor = main;
        DrawCameras(screen, &gl::Compositor::WarmUp);
    }
    gl::Painter& painter = gl::Painter::Get();
    // From the origin it is not clipped, and so clears the sides of a wide window too.
    painter.Clear({screen.Buffer, {0, 0}, screen.Size}, Surround);
    DrawCameras(screen, &gl::Compositor::Draw);

    DrawList& interface = workshop->Interface;
    interface.Clear();
    Interface::Draw(interface);
    painter.Paint(screen, interface);
}

} // namespace

int Graphics::QualityLevel() {
    return choices->QualityLevel;
}

void Graphics::SetQualityLevel(int level) {
    choices->QualityLevel = level;
}

void Graphics::Step() {
    TrailRenderer::UpdateAll();
    Renderer::UpdateVisibility();
}

void Graphics::Draw() {
    gl::context::Require();
    DrawFrame({0, Screen::Origin(), Screen::Size()});
}

Picture Graphics::Capture(const DrawList* extra) {
    const glm::ivec2 size = Screen::Size();
    std::unique_ptr<gl::FrameBuffer>& film = workshop->Film;
    if (!film || film->Size() != size)
        film = std::make_unique<gl::FrameBuffer>(size, gl::FrameBuffer::Kind::Scene);
    DrawFrame(gl::Destination::Whole(*film));
    if (extra)
        gl::Painter::Get().Paint(gl::Destination::Whole(*film), *extra);

    Picture picture = film->Read();
    for (PackedColor& pixel : picture.Pixels)
        pixel.a = 255;
    return picture;
}

} // namespace engine
