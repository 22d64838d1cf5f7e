#pragma once

#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace engine {

class Material;
struct Model;

/// One model in a portrait.
struct PortraitPart {
    Asset<Model> Source;
    std::vector<std::string> Only; ///< Names of the nodes whose meshes are shown; empty shows them all.
    std::string Pose;              ///< A clip, as "models/heroes/clips#Idle"; empty for the rest pose.
    float Time = 0;                ///< Seconds into that clip.
    std::string On;                ///< A node of an earlier part that carries this one.
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    OrderedMap<std::string, Asset<Material>> Materials; ///< By node name, in place of the meshes' own.

    void Bind(Fields& fields);
};

/// A sprite that is rendered from models, so that an icon always matches the thing it stands for. The models are lit
/// like toys on a shelf, framed to fill the picture, anti-aliased, and outlined in ink.
class Portrait final : public Settings {
public:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    Picture Paint(int width, int height) const;

    PortraitPart Subject;            ///< Its fields are written directly in the portrait's own map.
    std::vector<PortraitPart> Parts; ///< Further models.
    Vector2 Size{256};               ///< In the sprite's units.
    /// Degrees that the camera looks down, goes round towards the subject's right, and rolls. At 0 it sees the front.
    Vector3 Angles{20, 30, 0};
    float FieldOfView = 20;
    float Zoom = 1;         ///< Above 1 the subject overflows the picture, and is cut.
    Vector2 Focus;          ///< What is put in the middle: -1 to 1 from the subject's one edge to the other.
    float Outline = 0.022f; ///< A share of the picture's shorter side.
    Color Ink{0.078f, 0.106f, 0.204f};
    Color Background = Color::Clear;
};

} // namespace engine
