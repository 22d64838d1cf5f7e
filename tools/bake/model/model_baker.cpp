/*
 * Turns a recipe into a Model, in stages that build on each other: bones, meshes, markers, the
 * finishing of the meshes, clips, and last the overall scale. A recipe with a scenery setting goes
 * to BuildScenery instead and skips all of these. Nodes are given in the model's space and stored
 * relative to a parent that must already be in the list. Meshes stay in the model's space until
 * all are known, because their shading depends on the bounds of the whole.
 */
#include "bake/model/model_baker.h"

#include "bake/model/assembler.h"
#include "bake/model/clip_sampler.h"
#include "bake/model/glb_writer.h"
#include "bake/model/scenery.h"
#include "bake/model/shading.h"
#include "bake/model/shape.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

// Keys that are absent keep the value already in `shading`, so calls can be layered from general
// to particular.
void ReadShading(const std::optional<Value>& text, Shading& shading) {
    if (!text)
        return;
    text->AllowOnly("ground occlusion reach edges");
    shading = {text->Number("ground", shading.Ground), text->Number("occlusion", shading.Occlusion),
               text->Number("reach", shading.Reach), text->Number("edges", shading.Edges)};
}

bool HasWeights(const Corner& corner) {
    return corner.Weights != glm::vec4(0);
}

/// Leaves every node's own scale at one, so that what is hung on the model keeps its size.
void Enlarge(Model& model, float factor) {
    // Distances grow while rotations and scales stay: at a factor of 2, a bone 0.5 from its parent
    // ends up 1 away. Clips hold whole placements rather than offsets, so their positions need the
    // factor too.
    for (ModelNode& node : model.Nodes)
        node.Rest.Position *= factor;
    for (Mesh& mesh : model.Meshes)
        Transform(mesh.Faces, glm::mat3(factor));
    for (Clip& clip : model.Clips)
        for (std::vector<Placement>& frame : clip.Frames)
            for (Placement& placement : frame)
                placement.Position *= factor;
}

class Builder {
public:
    // Both scopes are filled from the same recipe and given different values of `low`, so one text
    // for the shapes can yield a normal and a low-poly mesh.
    explicit Builder(Job& job) : _recipe(job) {
        _recipe.Fill(_normal);
        _recipe.Fill(_low);
        _normal.Set("low", 0);
        _low.Set("low", 1);
    }

    Model Build() {
        if (const auto scenery = Setting("scenery"))
            return BuildScenery(_recipe, *scenery);
        for (const auto& [name, text] : _recipe.Bones.Entries())
            AddEmptyNode(name, Value(*text, _normal), "at parent mirror");
        // Taken before meshes and markers add their nodes, so it covers the bones and their
        // mirrored twins and nothing else.
        _model.BoneCount = int(_model.Nodes.size());
        for (const auto& [name, text] : _recipe.Meshes.Entries())
            AddMesh(name, Value(*text, _normal));
        for (const auto& [name, text] : _recipe.Markers.Entries())
            AddEmptyNode(name, Value(*text, _normal), "at turn parent mirror");
        // Needs every mesh to have been added, since the shading measures them together.
        FinishMeshes();
        for (const auto& entry : _recipe.Clips.Entries())
            _model.Clips.push_back(SampleClip(entry.Name, _recipe, _model));
        // Comes last so that it reaches the clips as well.
        if (const auto scale = Setting("scale")) {
            if (scale->Number() <= 0)
                scale->Fail("a model's scale must be above zero");
            Enlarge(_model, scale->Number());
        }
        // A member is not moved out by a plain return. The builder is spent after this, so Build
        // is to be called once.
        return std::move(_model);
    }

private:
    /// What is left to do to a mesh once the whole model's size is known.
    struct Finish {
        Shading Shade;
        // From the model's space, in which the shapes are built, to that of the mesh's node.
        glm::mat4 ToNode;
    };

    std::optional<Value> Setting(std::string_view key) {
        const Node* text = _recipe.Settings.Find(key);
        return text ? std::optional(Value(*text, _normal)) : std::nullopt;
    }

    /// Recipes place every node in the model's space.
    static Placement PlacementOf(const Value& text) { return {text.Vector3("at", {}), Turn(text.Vector3("turn", {}))}; }

    // Without a parent the node hangs on the model itself, as -1. The search sees just the nodes
    // added so far, which keeps parents ahead of their children and rules out loops.
    int ParentOf(const Value& text) const {
        const std::optional<Value> name = text.Find("parent");
        const int parent = name ? _model.FindNode(name->Word()) : -1;
        if (name && parent < 0)
            name->Fail(fmt::format("no node named '{}' comes before this one", name->Word()));
        return parent;
    }

    // Undoes the parent's rest placement: under an unturned parent at height 1, a node at 1.5 is
    // stored at 0.5. The reference it returns holds only until the next node is added.
    ModelNode& AddNode(const std::string& name, const Value& text, int parent, Placement inModel) {
        if (_model.FindNode(name) >= 0)
            text.Fail(fmt::format("there is already a bone, mesh or marker named '{}'", name));
        const std::vector<Placement> rest = _model.RestPose();
        const Placement local{glm::inverse(_model.ToModel(parent, rest)) * glm::vec4(inModel.Position, 1),
                              glm::inverse(_model.RotationInModel(parent, rest)) * inModel.Rotation};
        return _model.Nodes.emplace_back(ModelNode{name, parent, local});
    }

    void AddEmptyNode(const std::string& name, const Value& text, std::string_view keys) {
        if (!text.IsList())
            text.AllowOnly(keys);
        const glm::vec3 at = text.IsList() ? text.Vector3() : PlacementOf(text).Position;
        const glm::quat turn = PlacementOf(text).Rotation;
        AddNode(name, text, ParentOf(text), {at, turn});
        // Reflects across x = 0, where turns about y and z change sign and those about x do not.
        // The twin hangs on its parent's twin if that exists, else on the same parent. A name
        // without a side gives the same name again, which AddNode rejects.
        if (text.Flag("mirror"))
            AddNode(OppositeName(name), text, _model.Opposite(ParentOf(text)),
                    {{-at.x, at.y, at.z}, glm::quat(turn.w, turn.x, -turn.y, -turn.z)});
    }

    void AddMesh(const std::string& name, const Value& text) {
        if (text.IsMap())
            text.AllowOnly("shapes at turn parent spare lowPoly shading uv");
        const Value shapes = text.IsMap() ? text.Get("shapes") : text;
        if (!AddVariant(name, text, shapes))
            return;
        // A spare mesh gets no node and does not count towards the bounds used for shading.
        if (!text.Flag("spare")) {
            Append(_shown, _model.Meshes.back().Faces);
            // A skinned mesh follows its bones, so its node sits unmoved at the model's origin and
            // ignores `at`, `turn` and `parent`.
            const bool isSkinned = _model.Meshes.back().IsSkinned;
            AddNode(name, text, isSkinned ? -1 : ParentOf(text), isSkinned ? Placement() : PlacementOf(text)).Mesh =
                int(_model.Meshes.size()) - 1;
        }
        // The mesh's own setting goes before the model's, so it can also switch the variant off.
        // The variant gets no node. It must be added after the node above, which points at the
        // last mesh.
        if (const auto lowPoly = text.Find("lowPoly") ? text.Find("lowPoly") : Setting("lowPoly");
            lowPoly && lowPoly->Flag())
            AddVariant(name + "LowPoly", text, shapes.In(_low));
    }

    /// Answers false, having added nothing, when the shapes come to no faces.
    bool AddVariant(const std::string& name, const Value& text, const Value& shapes) {
        Mesh mesh{name, Assembler(_recipe, _model).Build(shapes).Faces};
        if (mesh.Faces.empty())
            return false;
        if (const auto direction = text.Find("uv"))
            MapPicture(mesh.Faces, *direction);
        // One corner stands for the whole face.
        const auto isSkinned = [](const Face& face) { return HasWeights(face.Corners[0]); };
        mesh.IsSkinned = std::ranges::any_of(mesh.Faces, isSkinned);
        if (mesh.IsSkinned && !std::ranges::all_of(mesh.Faces, isSkinned))
            text.Fail(fmt::format("some shapes of '{}' follow a bone, so all of them must", name));

        Finish finish{{}, mesh.IsSkinned ? glm::mat4(1) : glm::inverse(PlacementOf(text).Matrix())};
        // The model's settings first, then the mesh's own over them.
        ReadShading(Setting("shading"), finish.Shade);
        ReadShading(text.Find("shading"), finish.Shade);
        // Pushed together with the mesh, and only once nothing can fail or return early, since
        // FinishMeshes pairs the two lists by index.
        _finishes.push_back(finish);
        _model.Meshes.push_back(std::move(mesh));
        return true;
    }

    void FinishMeshes() {
        for (size_t i = 0; i < _finishes.size(); ++i) {
            Faces& faces = _model.Meshes[i].Faces;
            // Shading comes before the move, while the faces still share the model's space with
            // the bounds. If all meshes are spare, each is measured by itself.
            Shade(faces, _finishes[i].Shade, BoundsOf(_shown.empty() ? faces : _shown));
            Transform(faces, _finishes[i].ToNode);
        }
    }

    Recipe _recipe;
    Scope _normal;
    Scope _low;
    Model _model;
    Faces _shown; ///< Of all the meshes that have a node.
    std::vector<Finish> _finishes;
};

} // namespace

Model BuildModel(Job& job) {
    return Builder(job).Build();
}

void BakeModel(Job& job) {
    const Model model = BuildModel(job);
    WriteGlb(model, job.Output(job.Asset() + ".glb"));
}

} // namespace bake
