#pragma once

#include "engine/render/gl/painter.h"

namespace engine {
class Bloom;
class Camera;
} // namespace engine

namespace engine::gl {

/// Makes one camera's picture: shadow map, scene, anti-aliasing and bloom, each as far as the quality asks for it.
class Compositor {
public:
    void Draw(const Camera& camera, const Destination& destination);
    /// Draws as `Draw` does, but everything of the camera's layers, active or not and seen or not, each the way it may
    /// be drawn later. The software rasteriser compiles a shader for each way of drawing when it first meets it,
    /// which can hold up a frame by a tenth of a second; after this, that happens while a scene loads.
    void WarmUp(const Camera& camera, const Destination& destination);

private:
    /// The same buffer for the same request. A few are kept; the one unused for longest makes room.
    FrameBuffer& Scratch(glm::ivec2 size, FrameBuffer::Kind kind, int number = 0);
    Shadows CastShadows(const Camera& camera, const Viewpoint& view, Vector3 direction, float distance);
    void AddBloom(const Bloom& bloom, FrameBuffer& scene, const Destination& destination);

    struct ScratchBuffer {
        std::tuple<int, int, FrameBuffer::Kind, int> Request;
        std::unique_ptr<FrameBuffer> Buffer;
    };

    DrawQueue _queue;
    bool _isWarmingUp = false;
    std::vector<ScratchBuffer> _scratch; ///< The latest used last.
    Material _copy{Material::UnlitShader};
    Material _add{Material::UnlitShader, BlendMode::Additive};
    Material _blur{"shaders/bloom"};
};

} // namespace engine::gl
