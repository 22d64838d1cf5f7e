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

void AddChildren(Node& object, const std::string& path, const Model& model, int parent) {
    Node children(Node::Kind::Map, object.Where());
    for (int index = parent + 1; index < std::ssize(model.Nodes); ++index) {
        const ModelNode& node = model.Nodes[index];
        if (node.Parent == parent)
            AddChildren(children.Set(node.Name, DescribeNode(path, node, object.Where())), path, model, index);
    }
    object.Set("children", std::move(children));
}

} // namespace

Node DescribeModel(const std::string& path) {
    Node root(Node::Kind::Map, {Place::FileName(path)});
    AddChildren(root, path, *Asset<Model>(path), ModelNode::NoParent);
    return root;
}

} // namespace engine
