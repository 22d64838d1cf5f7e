/*
 * Paints a portrait by posing its models, framing them with a camera and finishing the photograph.
 * `Paint` turns the subject and then each further part into pieces, which share one map of placed
 * nodes, so the order of parts matters. `Frame` measures the pieces to aim and zoom the view. The
 * queue is then photographed at two or three times the size asked for, and `Finish` adds ink and
 * background while it averages the pixels down.
 */
#include "engine/render/portrait.h"

#include "engine/render/gl/painter.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace engine {
namespace {

/// The picture is drawn finer and then shrunk; a small one more so, as each of its pixels counts for more.
constexpr int SmallPicture = 128 * 128;
constexpr int SmallFineness = 3;
constexpr int LargeFineness = 2;
constexpr float Margin = 0.02f; ///< A share of the shorter side, left clear outside the outline.

/// A mesh, posed and in place.
struct Piece {
    std::shared_ptr<Mesh> Shape;
    Matrix4 ToWorld;
    // Not owned. Null if the part names no material for the node.
    const Material* Surface;
};

using NodeMatrices = std::map<std::string, Matrix4, std::less<>>;

/// Like an animator, takes rotations as they are and positions as offsets from the rest pose of the clip's own model.
void ApplyPose(const std::string& pose, float time, std::vector<ModelNode>& nodes) {
    const std::size_t mark = pose.find('#');
    const Model& model = *Asset<Model>(pose.substr(0, mark));
    const ModelClip* clip = model.FindClip(pose.substr(mark + 1));
    if (!clip)
        throw ContentError(pose + ": there is no such clip");

    for (const ModelChannel& channel : clip->Channels) {
        // A clip may move nodes that this part, or the clip's own model, does not have; those
        // channels are passed over.
        const auto node = std::ranges::find(nodes, channel.Node, &ModelNode::Name);
        const ModelNode* rest = model.FindNode(channel.Node);
        if (node == nodes.end() || !rest)
            continue;
        const Vector4 value = channel.Sample(time);
        switch (channel.Target) {
        // If a node rests at height 1 in the clip's model and its key says 1.1, one that rests at
        // 0.8 here goes to 0.9. Proportions survive a clip made for another body.
        case ChannelTarget::Position: node->Position += Vector3(value) - rest->Position; break;
        // The sample is in xyzw order, but the quaternion takes w first.
        case ChannelTarget::Rotation: node->Rotation = {value.w, value.x, value.y, value.z}; break;
        case ChannelTarget::Scale: node->Scale = value; break;
        }
    }
}

const Matrix4& MatrixOf(const NodeMatrices& placed, const std::string& name) {
    const auto found = placed.find(name);
    if (found == placed.end())
        throw ContentError(fmt::format("a portrait's models have no node '{}'", name));
    return found->second;
}

/// A skinned mesh follows the bones of the first part that has them, so clothes fit the body's pose.
void AddPieces(const PortraitPart& part, NodeMatrices& placed, std::vector<Piece>& pieces) {
    std::vector<ModelNode> nodes = part.Source->Nodes;
    if (!part.Pose.empty())
        ApplyPose(part.Pose, part.Time, nodes);

    // Only nodes of parts added before this one are in `placed`, so a part cannot be carried by a
    // later one.
    const Matrix4 root = (part.On.empty() ? Matrix4(1) : MatrixOf(placed, part.On)) *
                         PoseMatrix(part.Position, part.Rotation, part.Scale);
    std::vector<Matrix4> matrices;
    NodeMatrices own;
    for (const ModelNode& node : nodes) {
        // Parents come before their children in the list, so the parent's matrix is already there.
        const Matrix4& parent = node.Parent == ModelNode::NoParent ? root : matrices[node.Parent];
        matrices.push_back(parent * PoseMatrix(node.Position, node.Rotation, node.Scale));
        own[node.Name] = matrices.back();
    }
    // `insert` leaves names that are already there alone, so the first part with a node of that
    // name keeps it.
    placed.insert(own.begin(), own.end());
    // A part that is carried, moved, turned or scaled follows its own nodes, as the shared ones
    // know nothing of its root.
    const NodeMatrices& skeleton = root == Matrix4(1) ? placed : own;

    for (const ModelNode& node : nodes) {
        if (!node.Shape || !(part.Only.empty() || Contains(part.Only, node.Name)))
            continue;
        const Asset<Material>* material = part.Materials.Find(node.Name);
        Piece piece{node.Shape, own[node.Name], material ? material->Get() : nullptr};
        if (!node.Shape->Bones().empty()) {
            std::vector<Matrix4> skinning;
            // The inverse bind matrix takes a vertex into its bone's space, and the bone's matrix
            // takes it from there into the world.
            for (const Bone& bone : node.Shape->Bones())
                skinning.push_back(MatrixOf(skeleton, bone.Name) * bone.InverseBind);
            piece.Shape = std::make_shared<Mesh>();
            piece.Shape->SetPosed(*node.Shape, skinning);
            // The posed vertices are in world space already; the node's matrix would place them a
            // second time.
            piece.ToWorld = Matrix4(1);
        }
        pieces.push_back(std::move(piece));
    }
}

Bounds Measure(std::span<const Piece> pieces, const Matrix4& projection) {
    Bounds bounds;
    for (const Piece& piece : pieces) {
        const Matrix4 matrix = projection * piece.ToWorld;
        for (const Vertex& vertex : piece.Shape->Vertices()) {
            // With a projection this gives picture coordinates, -1 to 1 across the view; with the
            // identity, w stays 1 and the bounds are the world's.
            const Vector4 point = matrix * Vector4(vertex.Position, 1);
            bounds.Include(Vector3(point) / point.w);
        }
    }
    return bounds;
}

/// Looks at all of the pieces, then enlarges and shifts the picture until their outline fills it.
Viewpoint Frame(const Portrait& portrait, std::span<const Piece> pieces, Vector2 size) {
    const Bounds world = Measure(pieces, Matrix4(1));
    const float radius = std::max(Length(world.Extents()), 1e-3f);
    // The distance at which a sphere round the pieces just touches the sides of the view's cone:
    // for radius 1 and 20 degrees, 1 / sin(10°), about 5.76. The least radius above keeps it over
    // 0 for a subject without size.
    const float distance = radius / std::sin(portrait.FieldOfView * RadiansPerDegree / 2);
    const Quaternion rotation = Euler(portrait.Angles.x, 180 + portrait.Angles.y, -portrait.Angles.z);
    Viewpoint view =
        Viewpoint::Perspective(world.Center() - rotation * Vector::Forward * distance, rotation, portrait.FieldOfView,
                               size.x / size.y, (distance - radius) * 0.9f, (distance + radius) * 1.1f);

    // The sphere is only a loose fit, so the outline is measured again as the camera sees it.
    const Bounds seen = Measure(pieces, view.ViewProjection);
    // Half of the picture's side is 1 here, hence the 2. At 200 by 100 with the default outline,
    // 0.042 of the shorter side is kept clear at each edge, which leaves 0.958 across and 0.916
    // down.
    const Vector2 room = 1.f - 2 * (portrait.Outline + Margin) * std::min(size.x, size.y) / size;
    const Vector2 fit = room / glm::max(Vector2(seen.Extents()), 1e-4f);
    // One factor for both axes, the smaller, so that the subject is not stretched and fits both
    // ways.
    const float zoom = std::min(fit.x, fit.y) * portrait.Zoom;
    const Vector2 middle = Vector2(seen.Center()) + portrait.Focus * Vector2(seen.Extents());
    // Applied after the projection, so the perspective stays as it was. The shift is multiplied by
    // w and divided by it again, and moves near and far points alike.
    view.ViewProjection = PoseMatrix({-middle * zoom, 0}, {}, {zoom, zoom, 1}) * view.ViewProjection;
    return view;
}

/// Pixels from each pixel to the nearest covered one, to within a few percent.
std::vector<float> DistancesToShape(const Picture& picture) {
    std::vector<float> distances(picture.Pixels.size());
    std::ranges::transform(picture.Pixels, distances.begin(),
                           [](PackedColor pixel) { return pixel.a > 127 ? 0 : 1e6f; });

    // One sweep down and one back up. The outermost pixels are only read: the margin keeps the outline off them.
    constexpr float Straight = 0.955f;
    // A little under 1 and the root of 2, which spreads the error to both sides: three across and
    // one down gives 2 * 0.955 + 1.369 = 3.28, where the true distance is 3.16.
    constexpr float Diagonal = 1.369f;
    // Direction 1 reads the row above and the pixel to the left, -1 the row below and the pixel to
    // the right. Both were settled earlier in the same sweep, which is how a distance travels
    // across the whole picture.
    const auto reach = [&](int x, int y, int direction) {
        float* here = &distances[y * picture.Width + x];
        const float* rowBefore = here - direction * picture.Width;
        const float fromRow = std::min(rowBefore[0] + Straight, std::min(rowBefore[-1], rowBefore[1]) + Diagonal);
        *here = std::min(std::min(*here, fromRow), here[-direction] + Straight);
    };
    for (int y = 1; y < picture.Height - 1; ++y) {
        for (int x = 1; x < picture.Width - 1; ++x)
            reach(x, y, 1);
    }
    for (int y = picture.Height - 2; y > 0; --y) {
        for (int x = picture.Width - 2; x > 0; --x)
            reach(x, y, -1);
    }
    return distances;
}

Vector4 Premultiplied(Color color) {
    return {color.Rgb() * color.A, color.A};
}

Vector4 Over(Vector4 above, Vector4 below) {
    return above + below * (1 - above.a);
}

/// Lays the premultiplied `fine` picture over its outline and the background, and shrinks it.
Picture Finish(const Portrait& portrait, const Picture& fine, int fineness) {
    const std::vector<float> distances = DistancesToShape(fine);
    const float inkWidth = portrait.Outline * static_cast<float>(std::min(fine.Width, fine.Height));
    // Without a width the share below would still be a half on the shape itself, and ink would
    // show through its soft edges.
    const Vector4 ink = Premultiplied(inkWidth > 0 ? portrait.Ink : Color::Clear);

    Picture picture(fine.Width / fineness, fine.Height / fineness);
    std::vector<Vector4> sums(picture.Pixels.size());
    for (int y = 0; y < fine.Height; ++y) {
        for (int x = 0; x < fine.Width; ++x) {
            // Fades out over one fine pixel: with a width of 11.3, a distance of 11 gives 0.8 and
            // one of 12 gives 0. Covered pixels have distance 0, so ink lies beneath them too.
            const float inkShare = Clamp01(inkWidth + 0.5f - distances[y * fine.Width + x]);
            if (inkShare == 0 && fine.At(x, y) == PackedColor(0))
                continue;
            // Whole-number division gathers each block into one pixel: at fineness 2, columns 6
            // and 7 both go to 3.
            sums[y / fineness * picture.Width + x / fineness] += Over(Vector4(fine.At(x, y)) / 255.f, ink * inkShare);
        }
    }
    std::ranges::transform(sums, picture.Pixels.begin(), [&](Vector4 sum) {
        // Averaged while premultiplied, so clear pixels lend no colour to an edge. The skipped
        // ones still count in the divisor.
        const Vector4 color = Over(sum / static_cast<float>(fineness * fineness), Premultiplied(portrait.Background));
        // Packed colours are not premultiplied. The lower limit avoids dividing by 0 where nothing
        // was drawn.
        const Vector3 straight = Vector3(color) / std::max(color.a, 1e-4f);
        return Pack({straight.r, straight.g, straight.b, color.a});
    });
    return picture;
}

} // namespace

void PortraitPart::Bind(Fields& fields) {
    fields.Add("Model", Source);
    FIELDS(fields, Only, Pose, Time, On, Position, Rotation, Scale, Materials);
}

void Portrait::Bind(Fields& fields) {
    Subject.Bind(fields);
    FIELDS(fields, Parts, Size, Angles, FieldOfView, Zoom, Focus, Outline, Ink, Background);
}

void Portrait::OnLoaded() {
    if (Size.x <= 0 || Size.y <= 0)
        throw ContentError("a portrait's size must be above 0");
    if (!Subject.Source && Parts.empty())
        throw ContentError("a portrait needs a 'Model' or 'Parts'");
}

Picture Portrait::Paint(int width, int height) const {
    NodeMatrices placed;
    std::vector<Piece> pieces;
    if (Subject.Source)
        AddPieces(Subject, placed, pieces);
    for (const PortraitPart& part : Parts)
        AddPieces(part, placed, pieces);

    DrawQueue queue;
    queue.Begin(Frame(*this, pieces, Vector2(width, height)));
    for (const Piece& piece : pieces) {
        queue.SetCenter(piece.Shape->LocalBounds().Transformed(piece.ToWorld).Center());
        queue.AddMesh(*piece.Shape, piece.ToWorld, piece.Surface);
    }

    // 128 by 128 still counts as small and is drawn at 384 a side; 256 by 256 is drawn at 512.
    const int fineness = width * height <= SmallPicture ? SmallFineness : LargeFineness;
    const glm::ivec2 fineSize = glm::ivec2(width, height) * fineness;
    return Finish(*this, gl::Photograph(queue, Lighting::Studio(queue.View()), fineSize), fineness);
}

} // namespace engine
