/*
 * Builds, loads and poses triangle meshes on the CPU and hands them to the driver on demand. The
 * ways of filling a mesh all end in `Measure`, which recomputes the bounds and bone figures and
 * marks the driver's copy stale. `Upload` then refills that copy the next time it is asked for.
 */
#include "engine/render/mesh.h"

#include "engine/content/asset.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr std::string_view QuadPath = "shapes#Quad";
constexpr std::string_view GroundPath = "shapes#Ground";

/// `right` and `up` as one who faces it sees them.
std::shared_ptr<Mesh> MakeSquare(std::string name, Vector3 right, Vector3 up) {
    std::vector<Vertex> corners;
    // The corners run bottom left, top left, top right, bottom right: clockwise for one who faces
    // the square. For the quad, up (0, 1, 0) crossed with right (-1, 0, 0) gives the normal (0, 0,
    // 1).
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        corners.push_back({right * (uv.x - 0.5f) + up * (uv.y - 0.5f), Cross(up, right), uv});
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetGeometry(std::move(corners), {0, 1, 2, 0, 2, 3});
    return mesh;
}

// Counts nodes, not distinct meshes: a model with two nodes that show the same mesh gives null,
// and its path needs a name.
std::shared_ptr<Mesh> OnlyMeshOf(const Model& model) {
    const auto hasMesh = [](const ModelNode& node) { return node.Shape != nullptr; };
    return std::ranges::count_if(model.Nodes, hasMesh) == 1 ? std::ranges::find_if(model.Nodes, hasMesh)->Shape
                                                            : nullptr;
}

} // namespace

// Checks the model but not the name after the '#', so `Load` can still throw for a path that
// exists.
bool Mesh::Exists(const std::string& path) {
    return path == QuadPath || path == GroundPath || Model::Exists(path.substr(0, path.find('#')));
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    if (path == QuadPath)
        return MakeSquare("Quad", Vector::Left, Vector::Up);
    if (path == GroundPath)
        return MakeSquare("Ground", Vector::Right, Vector::Forward);

    const std::size_t mark = path.find('#');
    const Model& model = *Asset<Model>(path.substr(0, mark));
    const bool isNamed = mark != std::string::npos;
    if (auto mesh = isNamed ? model.FindMesh(path.substr(mark + 1)) : OnlyMeshOf(model))
        return mesh;
    throw ContentError(path + (isNamed ? ": the model has no such mesh" : ": name one of its meshes after a '#'"));
}

Mesh::Mesh(std::string name) : _name(std::move(name)) {}

// Defined here because destroying `_geometry` needs the full type of `gl::Geometry`, which the
// header only declares.
Mesh::~Mesh() = default;

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<MeshPart> parts,
                       std::vector<Bone> bones) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _parts = std::move(parts);
    _bones = std::move(bones);
    if (_parts.empty() && !_indices.empty())
        _parts.push_back({0, _indices.size()});
    Measure();
}

// An index outside `positions` makes `ShadeFlat` throw `std::out_of_range`, before this mesh has
// been changed.
void Mesh::SetTriangles(std::span<const Vector3> positions, std::span<const int> triangles) {
    std::vector<Vertex> vertices;
    for (const Vector3& position : positions)
        vertices.push_back({position});
    std::vector<std::uint32_t> indices(triangles.begin(), triangles.end());
    ShadeFlat(vertices, indices);
    SetGeometry(std::move(vertices), std::move(indices));
}

void Mesh::SetPosed(const Mesh& source, std::span<const Matrix4> skinning) {
    _vertices = source._vertices;
    _indices = source._indices;
    _parts = source._parts;
    // Cleared before `Measure`, so that the copy counts as rigid, with 0 bones per vertex.
    _bones.clear();
    for (Vertex& vertex : _vertices) {
        // Starts from zero to sum the weighted matrices, or from identity for a source without
        // bones, whose vertices then stay put. Weights of 204 and 51 count as 0.8 and 0.2.
        Matrix4 blend(source._bones.empty() ? 1.f : 0.f);
        for (int i = 0; i < source._bonesPerVertex; ++i)
            blend += skinning[vertex.Bones[i]] * (static_cast<float>(vertex.Weights[i]) / 255);
        vertex.Position = blend * Vector4(vertex.Position, 1);
        vertex.Normal = Normalized(glm::mat3(blend) * vertex.Normal);
    }
    Measure();
}

const gl::Geometry& Mesh::Upload() const {
    if (!_geometry)
        _geometry = std::make_unique<gl::Geometry>();
    if (!std::exchange(_isUploaded, true))
        _geometry->Fill(_vertices, _indices);
    return *_geometry;
}

void Mesh::Measure() {
    _isUploaded = false;
    _bounds = {};
    _bonesPerVertex = 0;
    for (const Vertex& vertex : _vertices) {
        _bounds.Include(vertex.Position);
        // Weights run from heaviest to lightest, so the first zero ends the list. Weights {200,
        // 55, 0, 0} give 2; three bones are rounded up to 4.
        if (!_bones.empty())
            _bonesPerVertex = std::max(_bonesPerVertex, vertex.Weights[2] > 0 ? 4 : vertex.Weights[1] > 0 ? 2 : 1);
    }
    const auto distanceFromCenter = [this](const Bone& bone) {
        // The last column of the inverted matrix is the bone's origin in mesh space, in the bind
        // pose.
        return SquaredDistance(glm::inverse(bone.InverseBind)[3], _bounds.Center());
    };
    // Without bones this yields 0, which is then no valid index into `_bones`.
    _centralBone = std::ranges::min_element(_bones, {}, distanceFromCenter) - _bones.begin();
}

void ShadeFlat(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    std::vector<Vertex> corners;
    // One or two indices left over at the end are dropped. A square of 4 vertices and 6 indices
    // comes out with 6 vertices, numbered 0 to 5.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::array triangle{vertices.at(indices[first]), vertices.at(indices[first + 1]),
                            vertices.at(indices[first + 2])};
        const Vector3 across =
            Cross(triangle[1].Position - triangle[0].Position, triangle[2].Position - triangle[0].Position);
        for (Vertex& corner : triangle) {
            // A triangle without area has no direction, and normalizing its zero vector would not
            // give a usable normal.
            corner.Normal = SquaredLength(across) > 0 ? glm::normalize(across) : Vector::Up;
            corners.push_back(corner);
        }
    }
    vertices = std::move(corners);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

} // namespace engine
