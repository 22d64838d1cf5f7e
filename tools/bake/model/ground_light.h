#pragma once

#include "bake/model/face.h"

namespace bake {

/// How the ground of a piece of scenery is lit.
struct Daylight {
    glm::vec3 Sun{0, -1, 0};             ///< The way its rays go.
    glm::vec3 Shade{0.62f, 0.65f, 0.8f}; ///< Multiplies what lies in shadow.
    float Mottle = 0.05f;                ///< How uneven the ground's brightness is.
    float Ambient = 1;                   ///< What the picture holds in the open. Below 1 leaves room for lamps.
};

/// Whether a face lies so low that it takes its light from the ground's picture.
bool IsGround(const Face& face);

/// A picture of the ground from above, to multiply its colours: cast shadows, the shade where things stand, stains
/// and pools of light.
class GroundLight {
public:
    GroundLight(const Faces& faces, const std::vector<Mark>& marks, const Daylight& daylight);

    glm::vec2 UvAt(glm::vec3 position) const { return ToTexels(position) / glm::vec2(_size); }
    /// What the lamps add at that place, as a share of the light in the open.
    glm::vec3 LamplightAt(glm::vec3 position) const;
    Picture ToPicture() const;

private:
    using Mask = std::vector<float>;

    glm::vec2 ToTexels(glm::vec3 position) const;
    size_t Index(int x, int y) const { return size_t(y) * size_t(_size.x) + size_t(x); }
    /// Raises the mask to `weight` wherever the face falls when it is moved along `direction` to the ground.
    void Cover(Mask& mask, const Face& face, glm::vec3 direction, float weight) const;
    void Blur(Mask& mask, int radius) const;
    void AddShadows(const Faces& faces);
    void AddPool(const Mark& mark);

    Daylight _daylight;
    glm::vec3 _corner{0};
    glm::ivec2 _size{1};
    std::vector<glm::vec3> _shade;
    std::vector<glm::vec3> _lamplight;
};

} // namespace bake
