#include "bake/model/glb_writer.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace bake {
namespace {

constexpr int VectorTypes[] = {0, 0, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}; ///< By length.
constexpr const char* UnlitExtension = "KHR_materials_unlit";

/// Adding zero turns a negative zero into a plain one, so that equal vertices have equal bytes.
glm::vec3 RightHanded(glm::vec3 vector) {
    return glm::vec3(-vector.x, vector.y, vector.z) + 0.f;
}

/// As x, y, z, w.
glm::vec4 RightHanded(glm::quat rotation) {
    return glm::normalize(glm::vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

template <int Size>
std::vector<double> Doubles(glm::vec<Size, float> vector) {
    return {&vector[0], &vector[0] + Size};
}

struct Vertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec2 Uv;
    glm::u16vec4 Colour;
    glm::u16vec4 Bones;
    glm::vec4 Weights;

    explicit Vertex(const Corner& corner)
        : Position(RightHanded(corner.Position)),
          Normal(RightHanded(corner.Normal)),
          Uv(corner.Uv),
          Colour(glm::round(glm::vec4(glm::convertSRGBToLinear(glm::clamp(corner.Colour, 0.f, 1.f)), 1) * 65535.f)),
          Bones(corner.Bones),
          Weights(corner.Weights) {}

    // Equal bytes are what may be shared in the file, and there is no padding.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    bool operator<(const Vertex& other) const { return std::memcmp(this, &other, sizeof(Vertex)) < 0; }
};

/// Each is a material.
enum class Finish { Lit, Glow, Ground };
constexpr const char* FinishNames[] = {"Lit", "Glow", "Ground"};

Finish FinishOf(const Face& face) {
    return face.Glows ? Finish::Glow : face.TakesGroundLight ? Finish::Ground : Finish::Lit;
}

std::vector<unsigned char> EncodePng(const Picture& picture) {
    tinygltf::Image image;
    image.width = picture.Size.x;
    image.height = picture.Size.y;
    image.component = 3;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture.Pixels.data());
    image.image.assign(bytes, bytes + picture.Pixels.size() * sizeof(picture.Pixels[0]));

    // The library hands an encoded picture out only as a data address.
    const std::string folder, name = "picture.png";
    std::string address, type;
    std::vector<unsigned char> png;
    if (!tinygltf::WriteImageData(&folder, &name, &image, true, &address, nullptr) ||
        !tinygltf::DecodeDataURI(&png, type, address, 0, false))
        throw std::runtime_error("cannot encode a picture");
    return png;
}

class Writer {
public:
    explicit Writer(const Model& model) : _model(model) {
        _gltf.asset.version = "2.0";
        _gltf.asset.generator = "quelmark-bake";
        _gltf.buffers.emplace_back();
        for (const Mesh& mesh : model.Meshes)
            AddMesh(mesh);
        AddNodes();
        if (std::ranges::any_of(model.Meshes, &Mesh::IsSkinned))
            AddSkin();
        for (const Clip& clip : model.Clips)
            AddClip(clip);
        if (_gltf.buffers[0].data.empty())
            _gltf.buffers.clear();
    }

    const tinygltf::Model& Gltf() const { return _gltf; }

private:
    template <class T>
    int AddView(const std::vector<T>& values, int target = 0) {
        std::vector<unsigned char>& data = _gltf.buffers[0].data;
        data.resize((data.size() + 3) / 4 * 4);
        tinygltf::BufferView& view = _gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        return int(_gltf.bufferViews.size()) - 1;
    }

    int AddTexture(const Picture& picture) {
        tinygltf::Image& image = _gltf.images.emplace_back();
        image.mimeType = "image/png";
        image.bufferView = AddView(EncodePng(picture));
        _gltf.textures.emplace_back().source = int(_gltf.images.size()) - 1;
        return int(_gltf.textures.size()) - 1;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType, int target = 0) {
        tinygltf::Accessor& accessor = _gltf.accessors.emplace_back();
        accessor.bufferView = AddView(values, target);
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return int(_gltf.accessors.size()) - 1;
    }

    template <class T>
    int AddAttribute(const std::vector<Vertex>& vertices, T Vertex::* field) {
        std::vector<T> values;
        for (const Vertex& vertex : vertices)
            values.push_back(vertex.*field);
        constexpr bool IsFloat = std::is_same_v<typename T::value_type, float>;
        return AddAccessor(values, VectorTypes[T::length()],
                           IsFloat ? TINYGLTF_COMPONENT_TYPE_FLOAT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                           TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int Material(Finish finish) {
        const std::string name = FinishNames[int(finish)];
        if (const auto found = std::ranges::find(_gltf.materials, name, &tinygltf::Material::name);
            found != _gltf.materials.end())
            return int(found - _gltf.materials.begin());
        tinygltf::Material& material = _gltf.materials.emplace_back();
        material.name = name;
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (finish == Finish::Ground)
            material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(_model.GroundLight);
        if (finish == Finish::Glow) {
            material.extensions[UnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
            _gltf.extensionsUsed.emplace_back(UnlitExtension);
        }
        return int(_gltf.materials.size()) - 1;
    }

    void AddMesh(const Mesh& mesh) {
        _gltf.meshes.emplace_back().name = mesh.Name;
        for (const Finish finish : {Finish::Lit, Finish::Glow, Finish::Ground}) {
            std::vector<Vertex> vertices;
            std::vector<uint32_t> indices;
            std::map<Vertex, uint32_t> known;
            for (const Face& face : mesh.Faces)
                if (FinishOf(face) == finish)
                    for (const auto [a, b, c] : face.Triangles())
                        for (const int corner : {a, c, b}) {
                            const auto [entry, isNew] =
                                known.try_emplace(Vertex(face.Corners[corner]), vertices.size());
                            if (isNew)
                                vertices.push_back(entry->first);
                            indices.push_back(entry->second);
                        }
            if (!indices.empty())
                AddPrimitive(vertices, indices, finish, mesh.IsSkinned);
        }
    }

    void AddPrimitive(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, Finish finish,
                      bool isSkinned) {
        tinygltf::Primitive& primitive = _gltf.meshes.back().primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = Material(finish);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.attributes["POSITION"] = AddAttribute(vertices, &Vertex::Position);
        Bounds bounds{vertices[0].Position, vertices[0].Position};
        for (const Vertex& vertex : vertices)
            bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
        _gltf.accessors.back().minValues = Doubles(bounds.Min);
        _gltf.accessors.back().maxValues = Doubles(bounds.Max);
        primitive.attributes["NORMAL"] = AddAttribute(vertices, &Vertex::Normal);
        primitive.attributes["COLOR_0"] = AddAttribute(vertices, &Vertex::Colour);
        _gltf.accessors.back().normalized = true;
        if (std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.Uv != glm::vec2(0); }))
            primitive.attributes["TEXCOORD_0"] = AddAttribute(vertices, &Vertex::Uv);
        if (isSkinned) {
            primitive.attributes["JOINTS_0"] = AddAttribute(vertices, &Vertex::Bones);
            primitive.attributes["WEIGHTS_0"] = AddAttribute(vertices, &Vertex::Weights);
        }
    }

    void AddNodes() {
        _gltf.defaultScene = 0;
        tinygltf::Scene& scene = _gltf.scenes.emplace_back();
        scene.name = "Scene";
        for (const ModelNode& source : _model.Nodes) {
            (source.Parent < 0 ? scene.nodes : _gltf.nodes[source.Parent].children).push_back(int(_gltf.nodes.size()));
            tinygltf::Node& node = _gltf.nodes.emplace_back();
            node.name = source.Name;
            node.mesh = source.Mesh;
            if (source.Mesh >= 0 && _model.Meshes[source.Mesh].IsSkinned) {
                node.skin = 0;
            } else {
                node.translation = Doubles(RightHanded(source.Rest.Position));
                node.rotation = Doubles(RightHanded(source.Rest.Rotation));
                node.scale = Doubles(source.Rest.Scale);
            }
            if (!source.Template.empty())
                node.extras = tinygltf::Value(tinygltf::Value::Object{{"template", tinygltf::Value(source.Template)}});
        }
    }

    void AddSkin() {
        const glm::mat4 flip = glm::scale(glm::mat4(1), {-1, 1, 1});
        tinygltf::Skin& skin = _gltf.skins.emplace_back();
        skin.name = "Skeleton";
        std::vector<glm::mat4> inverseBinds;
        for (int bone = 0; bone < _model.BoneCount; ++bone) {
            skin.joints.push_back(bone);
            inverseBinds.push_back(flip * glm::inverse(_model.ToModel(bone, _model.RestPose())) * flip);
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }

    int AddTimes(const std::vector<float>& times) {
        const int accessor = AddAccessor(times, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT);
        _gltf.accessors.back().minValues = {times.front()};
        _gltf.accessors.back().maxValues = {times.back()};
        return accessor;
    }

    /// What one clip moves, all of them hold in place, so that none inherits the pose of the one before.
    template <class T>
    bool IsEverAnimated(size_t node, T Placement::* field) const {
        return std::ranges::any_of(_model.Clips, [&](const Clip& clip) {
            return std::ranges::any_of(clip.Frames, [&](const std::vector<Placement>& frame) {
                return frame[node].*field != _model.Nodes[node].Rest.*field;
            });
        });
    }

    void AddClip(const Clip& clip) {
        tinygltf::Value::Array events;
        for (const ClipEvent& event : clip.Events)
            events.emplace_back(tinygltf::Value::Object{{"time", tinygltf::Value(double(event.Time))},
                                                        {"name", tinygltf::Value(event.Name)},
                                                        {"value", tinygltf::Value(event.Argument)}});
        tinygltf::Value::Object extras{{"loop", tinygltf::Value(clip.Loops)}};
        if (!events.empty())
            extras["events"] = tinygltf::Value(events);
        tinygltf::Animation& animation = _gltf.animations.emplace_back();
        animation.name = clip.Name;
        animation.extras = tinygltf::Value(extras);

        _everyTime = AddTimes(clip.Times);
        _bothEnds = AddTimes({clip.Times.front(), clip.Times.back()});
        for (size_t node = 0; node < _model.Nodes.size(); ++node) {
            std::vector<glm::vec3> positions, scales;
            std::vector<glm::vec4> rotations;
            for (const std::vector<Placement>& frame : clip.Frames) {
                positions.push_back(RightHanded(frame[node].Position));
                scales.push_back(frame[node].Scale);
                const glm::vec4 rotation = RightHanded(frame[node].Rotation);
                rotations.push_back(!rotations.empty() && glm::dot(rotations.back(), rotation) < 0 ? -rotation
                                                                                                   : rotation);
            }
            if (IsEverAnimated(node, &Placement::Position))
                AddChannel(node, "translation", positions);
            // glTF has no empty animations, so one in which nothing moves holds the last node still.
            const bool isLastChance = animation.channels.empty() && node + 1 == _model.Nodes.size();
            if (IsEverAnimated(node, &Placement::Rotation) || isLastChance)
                AddChannel(node, "rotation", rotations);
            if (IsEverAnimated(node, &Placement::Scale))
                AddChannel(node, "scale", scales);
        }
    }

    template <class T>
    void AddChannel(size_t node, const char* path, std::vector<T> values) {
        const bool isStill = std::ranges::all_of(values, [&](T value) { return value == values[0]; });
        if (isStill)
            values.resize(2);
        tinygltf::Animation& animation = _gltf.animations.back();
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = isStill ? _bothEnds : _everyTime;
        sampler.output = AddAccessor(values, VectorTypes[T::length()], TINYGLTF_COMPONENT_TYPE_FLOAT);
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = int(animation.samplers.size()) - 1;
        channel.target_node = int(node);
        channel.target_path = path;
    }

    const Model& _model;
    tinygltf::Model _gltf;
    int _everyTime = 0; ///< Accessors of the times of the clip that is being added.
    int _bothEnds = 0;
};

} // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    const Writer writer(model);
    tinygltf::Model gltf = writer.Gltf();
    std::ofstream stream(file, std::ios::binary);
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, false, true) || !stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
