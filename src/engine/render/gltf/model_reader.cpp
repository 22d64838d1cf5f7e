/*
 * Loads a .gltf or .glb file and builds a Model of nodes, meshes and animation clips. The JSON's
 * depth is checked before the parser sees it, then every node gets a unique name, by which bones
 * and clip channels refer to it. Nodes are read before the full list of meshes, since a node tells
 * which skin its mesh is used with. Poses and keys are mirrored in x to match the meshes.
 * Malformed input ends the load with an exception.
 */
#include "engine/render/gltf/model_reader.h"

#include "engine/content/node.h"
#include "engine/render/gltf/accessor.h"
#include "engine/render/gltf/mesh_reader.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <set>

namespace engine::gltf {
namespace {

/// Linear keys that stand in for one span of a spline.
constexpr int KeysPerSplineSpan = 8;
/// Objects are made, posed and destroyed by walking down from their parents, so a deeper model would run out of stack;
/// a skeleton is some twenty deep.
constexpr int DeepestNode = 256;
/// Levels of arrays and objects, as in a stored record.
constexpr int DeepestJson = 64;
/// Nodes; each becomes an object when the model is placed.
constexpr std::size_t MostNodes = 65536;

/// Leaves a picture encoded until it is drawn. Those in a buffer view are fetched later, with their bounds checked.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // The encoded bytes are copied, as the Texture made from them decodes them itself. Returning
    // true tells the parser that the picture was loaded.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

/// The reader walks what a node or a material carries beside its own fields by calling itself for each level.
void RequireShallow(std::string_view json) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char letter = json[i];
        if (isInText) {
            // Steps over the letter after a backslash, so that an escaped quote does not end the
            // text. Brackets inside a text are not counted.
            i += letter == '\\';
            isInText = letter != '"';
        } else if (letter == '"') {
            isInText = true;
        } else if (letter == '[' || letter == '{') {
            if (++depth > DeepestJson)
                throw std::runtime_error("its JSON is nested too deeply");
        } else if (letter == ']' || letter == '}') {
            // The kinds of bracket are not matched up, and the depth may even fall below zero;
            // broken JSON is left for the parser to reject.
            --depth;
        }
    }
}

/// The JSON of a binary file is its first chunk, after a header of three numbers and the chunk's length and kind.
std::string_view JsonOf(std::string_view bytes, bool isBinary) {
    constexpr std::size_t ChunkStart = 20;
    if (!isBinary)
        return bytes;
    // A file too short for its header yields no JSON to check and is left to the loader.
    if (bytes.size() < ChunkStart)
        return {};
    std::uint32_t length = 0;
    // The chunk's length lies 8 bytes before its contents, at byte 12, and its kind at byte 16. A
    // length beyond the end of the file is cut by substr.
    std::memcpy(&length, bytes.data() + ChunkStart - 8, sizeof length);
    return bytes.substr(ChunkStart, length);
}

tinygltf::Model Parse(const std::filesystem::path& path) {
    const bool isBinary = path.extension() == ".glb";
    const std::string bytes = ReadFile(path);
    // Has to come before the loader, whose own recursion this limits.
    RequireShallow(JsonOf(bytes, isBinary));

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    // Buffers and pictures in files of their own are looked up relative to this folder.
    const std::string folder = path.parent_path().native();
    const auto size = static_cast<unsigned>(bytes.size());
    const bool isRead =
        isBinary ? loader.LoadBinaryFromMemory(&file, &error, &warning,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                 : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, folder);
    // Only the first line of the parser's complaint is kept.
    if (!isRead)
        throw std::runtime_error(error.substr(0, error.find('\n')));
    // Only required extensions stop the load; a file may use others that it can do without.
    // Quantized meshes need no special care, since the accessors convert any component type.
    for (const auto& extension : file.extensionsRequired) {
        if (extension != "KHR_materials_unlit" && extension != "KHR_mesh_quantization")
            throw std::runtime_error(fmt::format("it needs the extension {}", extension));
    }
    return file;
}

/// Bones and clips find nodes by name, so every node gets one of its own, fit for a path.
std::vector<std::string> NameNodes(const tinygltf::Model& file) {
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const auto& node : file.nodes) {
        std::string name = node.name.empty() ? "Node" : node.name;
        // Replaced before the check for duplicates, because "a/b" and "a_b" end up the same.
        std::ranges::replace(name, '/', '_');
        // The suffix is the node's index and is added until the name is free. Three nodes called
        // Arm become Arm, Arm_1 and Arm_2; if Arm_2 was already taken, the last becomes Arm_2_2.
        while (!taken.insert(name).second)
            name += fmt::format("_{}", names.size());
        names.push_back(name);
    }
    return names;
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // A matrix takes the place of the separate fields. Its column lengths give the scale, and
    // whatever shear it has is lost.
    if (source.matrix.size() == 16) {
        const Matrix4 matrix = Mirror(Matrix4(glm::make_mat4(source.matrix.data())));
        const glm::mat3 axes(matrix);
        node.Position = matrix[3];
        node.Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A rotation cannot mirror, so a negative determinant is put into the x scale. The
        // diagonal (2, 3, -4) gives the scale (-2, 3, 4) and the rotation diagonal (-1, 1, -1), a
        // half turn about y.
        if (glm::determinant(axes) < 0)
            node.Scale.x = -node.Scale.x;
        // A flattened matrix has a column that cannot be normalized or columns that depend on each
        // other, so the rotation keeps its default.
        if (glm::determinant(axes) != 0)
            node.Rotation = glm::mat3(axes[0] / node.Scale.x, axes[1] / node.Scale.y, axes[2] / node.Scale.z);
        return;
    }
    if (const auto& position = source.translation; position.size() == 3)
        node.Position = Mirror(Vector3(position[0], position[1], position[2]));
    // glTF stores x, y, z, w, while the quaternion's constructor takes w first.
    if (const auto& rotation = source.rotation; rotation.size() == 4)
        node.Rotation =
            glm::normalize(Mirror(Quaternion(glm::dquat(rotation[3], rotation[0], rotation[1], rotation[2]))));
    // Mirroring along an axis leaves a scale along the axes as it is.
    if (const auto& scale = source.scale; scale.size() == 3)
        node.Scale = Vector3(scale[0], scale[1], scale[2]);
}

/// The file's numbers are doubles, and one that fits those may not fit a float.
void RequireFinite(const ModelNode& node) {
    const auto isFinite = [](const auto& value) {
        for (int i = 0; i < value.length(); ++i)
            if (!std::isfinite(value[i]))
                return false;
        return true;
    };
    // This also catches a matrix whose column lengths overflow: a column of 1e30 squares to
    // infinity in a float.
    if (!isFinite(node.Position) || !isFinite(node.Rotation) || !isFinite(node.Scale))
        throw std::runtime_error(fmt::format("the pose of the node {} holds a value that is no number", node.Name));
}

/// The scene's top nodes; in a file without scenes, every node that is nobody's child.
std::vector<int> FindRoots(const tinygltf::Model& file) {
    // The default scene is negative when the file names none, and the first scene is used then.
    if (!file.scenes.empty())
        return Element(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
    std::vector<bool> isChild(file.nodes.size());
    for (const auto& node : file.nodes) {
        // A child index out of range is passed over here; ReadNodes throws when it reaches that
        // child.
        for (int child : node.children)
            if (child >= 0 && child < std::ssize(isChild))
                isChild[child] = true;
    }
    std::vector<int> roots;
    for (int node = 0; node < std::ssize(isChild); ++node)
        if (!isChild[node])
            roots.push_back(node);
    return roots;
}

std::vector<ModelNode> ReadNodes(const tinygltf::Model& file, std::span<const std::string> names, MeshReader& meshes) {
    struct Pending {
        int Source;
        int Parent;
    };
    if (file.nodes.size() > MostNodes)
        throw std::runtime_error(fmt::format("it has {} nodes, of {} at most", file.nodes.size(), MostNodes));
    // A queue makes the walk go level by level, so a parent comes before its children in the
    // result. Parent counts in that result and not in the file: a root with children A and B,
    // where A has a child C, gives root, A, B, C with parents none, 0, 0, 1.
    std::deque<Pending> pending;
    for (int root : FindRoots(file))
        pending.push_back({root, ModelNode::NoParent});

    std::vector<ModelNode> nodes;
    std::vector<int> depths; // Of each node read, from 1 at the top.
    std::set<int> visited;
    for (; !pending.empty(); pending.pop_front()) {
        const auto [index, parent] = pending.front();
        const auto& source = Element(file.nodes, index, "node");
        // A second visit means a cycle, a node with two parents or a root listed twice. Without
        // this check a cycle would run until the depth limit stopped it.
        if (!visited.insert(index).second)
            throw std::runtime_error("its nodes do not form a tree");

        const int depth = parent == ModelNode::NoParent ? 1 : depths[parent] + 1;
        if (depth > DeepestNode)
            throw std::runtime_error(fmt::format("its nodes are nested more than {} deep", DeepestNode));
        ModelNode node{.Name = names[index], .Parent = parent};
        ReadPose(source, node);
        RequireFinite(node);
        if (source.extras.Has("template") && source.extras.Get("template").IsString())
            node.Template = source.extras.Get("template").Get<std::string>();
        if (source.mesh >= 0)
            node.Shape = meshes.Get(source.mesh, source.skin);
        // The node itself is added just below, so the present size is the index it will have.
        for (int child : source.children)
            pending.push_back({child, static_cast<int>(nodes.size())});
        nodes.push_back(std::move(node));
        depths.push_back(depth);
    }
    return nodes;
}

/// A spline stores an incoming tangent, a value and an outgoing tangent for each key.
void FlattenSpline(ModelChannel& channel) {
    // Takes the old keys out and refills the channel with linear ones. ReadKeys has made sure that
    // there is at least one time and three values for each.
    const auto times = std::exchange(channel.Times, {});
    const auto spline = std::exchange(channel.Values, {});
    for (std::size_t key = 0; key + 1 < times.size(); ++key) {
        const float span = times[key + 1] - times[key];
        const Vector4 from = spline[key * 3 + 1];
        const Vector4 to = spline[key * 3 + 4];
        // Tangents are given per second, so they are scaled by the length of the span.
        const Vector4 leaving = spline[key * 3 + 2] * span;
        const Vector4 arriving = spline[key * 3 + 3] * span;
        // The step at t = 1 is left out because the next span begins with it. Two keys at 0 and 1
        // thus become nine, at 0, 0.125 and so on up to 1.
        for (int step = 0; step < KeysPerSplineSpan; ++step) {
            const float t = static_cast<float>(step) / KeysPerSplineSpan;
            channel.Times.push_back(times[key] + span * t);
            // The cubic Hermite curve, with its terms grouped. At t = 0.5 it is the midpoint plus
            // an eighth of the difference between the leaving and the arriving tangent.
            channel.Values.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                                     t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    // The last key closes the final span. Its value is the last but one entry, just before its
    // outgoing tangent; a spline of one key consists of this alone.
    channel.Times.push_back(times.back());
    channel.Values.push_back(spline[spline.size() - 2]);
}

void ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, ModelChannel& channel) {
    for (const Vector4& time : ReadVectors(file, sampler.input))
        channel.Times.push_back(time.x);
    channel.Values = ReadVectors(file, sampler.output);
    channel.IsStepped = sampler.interpolation == "STEP";

    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    // Equal times are allowed, but they must not run backwards. FlattenSpline and ReadClip rely on
    // these checks, since both take the last time unchecked.
    if (channel.Times.empty() || !std::ranges::is_sorted(channel.Times) ||
        channel.Values.size() != channel.Times.size() * (isSpline ? 3 : 1))
        throw std::runtime_error("the keys of a clip do not match their times");
    if (isSpline)
        FlattenSpline(channel);

    // Comes after the flattening, so the tangents need no mirroring of their own, and blended
    // rotations, which are no longer of unit length, are normalized here. Scales stay as they are.
    for (Vector4& value : channel.Values) {
        if (channel.Target == ChannelTarget::Position) {
            value.x = -value.x;
        } else if (channel.Target == ChannelTarget::Rotation) {
            const Quaternion rotation = glm::normalize(Mirror(Quaternion(value.w, value.x, value.y, value.z)));
            value = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
    }
}

void ReadExtras(const tinygltf::Value& extras, ModelClip& clip) {
    // Anything but a true boolean means no looping; without the entry the clip keeps its default.
    if (extras.Has("loop"))
        clip.IsLooping = extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
    if (!extras.Has("events"))
        return;
    const auto& events = extras.Get("events");
    for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
        const auto& event = events.Get(i);
        if (!event.Has("time") || !event.Has("name") || !event.Get("time").IsNumber() || !event.Get("name").IsString())
            throw std::runtime_error("an event of a clip lacks its time or its name");
        clip.Events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                               event.Get("name").Get<std::string>(),
                               event.Has("value") ? event.Get("value").GetNumberAsInt() : 0});
    }
    // The file may list events in any order; those at the same time keep the order they have
    // there.
    std::ranges::stable_sort(clip.Events, {}, &ModelClipEvent::Time);
}

ModelClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source,
                   const std::vector<std::string>& nodeNames) {
    static const std::map<std::string, ChannelTarget> Targets{{"translation", ChannelTarget::Position},
                                                              {"rotation", ChannelTarget::Rotation},
                                                              {"scale", ChannelTarget::Scale}};
    ModelClip clip{.Name = source.name};
    for (const auto& sourceChannel : source.channels) {
        const auto target = Targets.find(sourceChannel.target_path);
        // Leaves out channels that move something else, such as morph weights, and those without a
        // node.
        if (target == Targets.end() || sourceChannel.target_node < 0)
            continue;
        ModelChannel channel{.Node = Element(nodeNames, sourceChannel.target_node, "node"), .Target = target->second};
        ReadKeys(file, Element(source.samplers, sourceChannel.sampler, "sampler"), channel);
        // The clip lasts until the latest key of any channel; its events do not lengthen it.
        clip.Length = std::max(clip.Length, channel.Times.back());
        clip.Channels.push_back(std::move(channel));
    }
    ReadExtras(source.extras, clip);
    return clip;
}

} // namespace

Model ReadModel(const std::filesystem::path& path) {
    // The file and the names are declared before the mesh reader, which refers to them until the
    // end. The model keeps no reference to the file, since the textures hold their own copies of
    // the bytes.
    const tinygltf::Model file = Parse(path);
    const auto names = NameNodes(file);

    Model model;
    MeshReader meshes(file, names, path);
    model.Nodes = ReadNodes(file, names, meshes);
    // Returns the meshes that the nodes already use and reads only those that no node asked for.
    model.Meshes = meshes.All();
    for (const auto& animation : file.animations) {
        ModelClip& clip = model.Clips.emplace_back(ReadClip(file, animation, names));
        // The clip is already in the list, so its index is the size less one and an unnamed first
        // clip becomes Clip0.
        if (clip.Name.empty())
            clip.Name = fmt::format("Clip{}", model.Clips.size() - 1);
    }
    return model;
}

} // namespace engine::gltf
