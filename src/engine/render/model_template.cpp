#include "engine/render/model_template.h"

#include "engine/content/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace engine {
namespace {

Node DescribeNode(const std::string& path, const ModelNode& node, Place place) {
    Node object(Node::Kind::Map, place);
    if (!node.Template.empty())
        object.Set("extends", Node::Quoted(node.Template, place));
    object.Set("position", WriteValue(node.Position));
    object.Set("rotation", WriteValue(EulerAngles(node.Rotation)));
    object.Set("scale", WriteValue(node.Scale));
    if (node.Shape) {
        object.Set("components", Node(Node::Kind::Map, place))
            .Set(node.Shape->Bones().empty() ? "MeshRenderer" : "SkinnedMeshRenderer", Node(Node::Kind::Map, place))
            .Set("_mesh", Node::Quoted(fmt::format("{}#{}", path, node.Name), place));
    }
    return object;
}

} // namespace

Node DescribeModel(const std::string& path) {
    const std::vector<ModelNode>& nodes = Asset<Model>(path)->Nodes;
    const Place place{Place::FileName(path)};
    std::vector<Node> objects;
    objects.reserve(nodes.size() + 1);
    std::vector<std::vector<int>> childrenOf(nodes.size() + 1);
    // The root stands last, and a node with no parent is its child.
    const auto slotOf = [&](int parent) { return parent == ModelNode::NoParent ? std::ssize(nodes) : parent; };
    for (int index = 0; index < std::ssize(nodes); ++index) {
        objects.push_back(DescribeNode(path, nodes[index], place));
        childrenOf[slotOf(nodes[index].Parent)].push_back(index);
    }
    objects.emplace_back(Node::Kind::Map, place);

    // A parent comes before its children, so going backwards finds each child whole when its parent takes it, and the
    // root takes its own last. Names are unique within a model: a child needs no looking for among its siblings.
    const auto adopt = [&](std::ptrdiff_t slot) {
        Node children(Node::Kind::Map, place);
        for (int child : childrenOf[slot])
            children.Append(nodes[child].Name, std::move(objects[child]));
        objects[slot].Set("children", std::move(children));
    };
    for (auto index = std::ssize(nodes) - 1; index >= 0; --index)
        adopt(index);
    adopt(std::ssize(nodes));
    return std::move(objects.back());
}

} // namespace engine
