/*
 * Works out content descriptions into blueprints and caches them by path. Of calls Read, which
 * takes a YAML node or a model's description and hands it to Apply; Apply first copies in the
 * base, then lays the entries over it, recursing through children. Bases go back through Of, so a
 * chain of them is resolved depth first and shared by its users. The shared state holds the cache,
 * the stack of paths being read, which exposes cycles, and the two functions that let models take
 * part.
 */
#include "engine/scene/blueprint.h"

#include "engine/content/content_files.h"
#include "engine/core/global.h"
#include "engine/core/text.h"

#include <map>
#include <span>
#include <unordered_map>

namespace engine {
namespace {

// Known is a map because its entries stay where they are while nested reads add more, so
// references returned by Of remain valid. The two pointers are null until SetModelReader is
// called.
struct State {
    std::map<std::string, Blueprint> Known;
    std::vector<std::string> BeingRead;
    bool (*ModelExists)(const std::string&) = nullptr;
    Node (*DescribeModel)(const std::string&) = nullptr;
};

Global<State> state;

void Apply(Blueprint& object, const Node& description);

bool IsRemoval(const Node& entry) {
    return entry.IsScalar() && entry.Text() == "remove";
}

const Blueprint& BaseNamedBy(const Node& extends) {
    // A path enters Known after its reading has finished, so the cache cannot stop a cycle. If A
    // extends B and B extends A, the second mention of A finds it on the stack and fails here
    // instead of recursing without end.
    if (Contains(state->BeingRead, extends.Text()))
        extends.Fail(fmt::format("'{}' extends itself", extends.Text()));
    if (!Blueprint::Exists(extends.Text()))
        extends.Fail(fmt::format("there is no '{}'", extends.Text()));
    return Blueprint::Of(extends.Text());
}

Classes::Factory FactoryOf(const Node& entry) {
    // The tag after the '#' tells apart components of one class and plays no part in the lookup:
    // "Door#left" finds the class "Door".
    const Classes::Factory make = Classes::Find(Split(entry.Key(), '#')[0]);
    if (!make)
        entry.Fail("unknown class");
    return make;
}

/// Changes a component's class, and keeps its fields.
void ReplaceComponent(Blueprint& object, const Node& entry, const Node& replaced) {
    // The whole key is compared, tag included. The new part takes the old one's place in the list,
    // so the order of components is kept.
    const auto part = std::ranges::find(object.Components, replaced.Text(), &Blueprint::Part::Key);
    if (part == object.Components.end())
        replaced.Fail("there is no such component to replace");
    *part = {entry.Key(), FactoryOf(entry), part->IsEnabled, part->Fields};
}

void ApplyComponent(Blueprint& object, const Node& entry) {
    if (const Node* replaced = entry.IsMap() ? entry.Find("replaces") : nullptr)
        ReplaceComponent(object, entry, *replaced);
    // Looked up after any replacement, so an entry that has just replaced a component finds it
    // under its new key and goes on to override its fields.
    auto part = std::ranges::find(object.Components, entry.Key(), &Blueprint::Part::Key);
    const bool isNew = part == object.Components.end();
    if (IsRemoval(entry)) {
        if (isNew)
            entry.Fail("there is no such component to remove");
        object.Components.erase(part);
        return;
    }
    // Inserting may move the list's storage, so the iterator is taken anew from the result.
    if (isNew)
        part =
            object.Components.insert(part, {entry.Key(), FactoryOf(entry), true, Node(Node::Kind::Map, entry.Where())});
    if (const Node* enabled = entry.Find("enabled"))
        part->IsEnabled = enabled->Flag();
    if (entry.IsMap())
        part->Fields.Override(entry);
    // These two are instructions to this function, not fields of the class, and must be gone
    // before the builder reads Fields into the component.
    part->Fields.Remove("enabled");
    part->Fields.Remove("replaces");
}

/// The object, among `object` and all below it, that has a child of this name.
Blueprint* FindParentOf(Blueprint& object, std::string_view name, bool isAnyDepth) {
    // Direct children are tried before anything deeper; after that the first branch that holds the
    // name wins.
    if (std::ranges::find(object.Children, name, &Blueprint::Name) != object.Children.end())
        return &object;
    for (Blueprint& child : object.Children)
        if (Blueprint* parent = isAnyDepth ? FindParentOf(child, name, true) : nullptr)
            return parent;
    return nullptr;
}

void AddCopies(Blueprint& parent, std::string_view name, const Node& entry, const Node& copies) {
    Node shared = entry;
    // Apply would reject this key as an unknown field.
    shared.Remove("copies");
    Blueprint original;
    Apply(original, shared);
    // A number makes that many equal copies, a list makes one for each item. "Lamp" with 3 gives
    // Lamp1, Lamp2 and Lamp3; zero or less gives none.
    const int64_t count = copies.IsScalar() ? copies.Integer() : std::ssize(copies.Items());
    for (int64_t i = 0; i < count; ++i) {
        Blueprint copy = original;
        copy.Name = fmt::format("{}{}", name, i + 1);
        if (copies.IsList())
            Apply(copy, copies.Items()[i]);
        // Checked after the item is applied, since the item may have given the copy another name.
        if (FindParentOf(parent, copy.Name, false))
            copies.Fail(fmt::format("there is a '{}' already", copy.Name));
        parent.Children.push_back(std::move(copy));
    }
}

/// The models that `object` is made of, and with `isWhole` those below it too: a model from elsewhere may lack an
/// object that a template names in it.
void AddModels(const Blueprint& object, bool isWhole, std::vector<std::string_view>& models) {
    for (const std::string* file : object.Files)
        if (state->ModelExists && state->ModelExists(*file) && !Contains(models, std::string_view(*file)))
            models.emplace_back(*file);
    if (isWhole)
        for (const Blueprint& child : object.Children)
            AddModels(child, true, models);
}

/// A key that is a path changes an object that is already there; a plain name may also add one.
void ApplyChild(Blueprint& object, const Node& entry) {
    const std::vector<std::string_view> names = Split(entry.Key(), '/');
    if (const Node* copies = entry.IsMap() && names.size() == 1 ? entry.Find("copies") : nullptr) {
        AddCopies(object, entry.Key(), entry, *copies);
        return;
    }
    // Added first, so that the search below finds it like a child that was there before.
    if (names.size() == 1 && !IsRemoval(entry) && !FindParentOf(object, entry.Key(), false))
        object.Children.push_back({.Name = entry.Key()});

    // Follows the path one name at a time. An empty name, from a doubled or leading slash, lets
    // the next one lie at any depth: "Arm//Hand" finds Arm among the children, then Hand anywhere
    // below Arm.
    Blueprint* parent = nullptr;
    Blueprint* child = &object;
    bool isAnyDepth = false;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty())
            continue;
        isAnyDepth = i > 0 && names[i - 1].empty();
        parent = FindParentOf(*child, names[i], isAnyDepth);
        if (!parent)
            break;
        child = &*std::ranges::find(parent->Children, names[i], &Blueprint::Name);
    }
    if (!parent) {
        std::vector<std::string_view> models;
        // After a failed step, child is still the last object reached, so the message names the
        // models in which the search came to nothing.
        AddModels(*child, isAnyDepth, models);
        entry.Fail(fmt::format("there is no such object{}{}", models.empty() ? "" : " in ", fmt::join(models, ", ")));
    }
    if (IsRemoval(entry))
        parent->Children.erase(parent->Children.begin() + (child - parent->Children.data()));
    else
        Apply(*child, entry);
}

/// A model's objects may have thousands of children, so once there are many they are found by name rather than looked
/// through.
void ApplyChildren(Blueprint& object, const Node& children) {
    constexpr std::size_t IndexedFrom = 32;
    std::unordered_map<std::string, std::size_t> placeOf; // Empty until it is needed, and again once it may be stale.
    // Answers the number of children when the name is missing. With duplicate names both ways give
    // the first, because emplace keeps the earlier entry.
    const auto find = [&](const std::string& name) -> std::size_t {
        if (object.Children.size() < IndexedFrom)
            return std::ranges::find(object.Children, name, &Blueprint::Name) - object.Children.begin();
        if (placeOf.empty())
            for (std::size_t place = 0; place < object.Children.size(); ++place)
                placeOf.emplace(object.Children[place].Name, place);
        const auto found = placeOf.find(name);
        return found == placeOf.end() ? object.Children.size() : found->second;
    };
    for (const Node& child : children.Entries()) {
        // Paths, removals and copies may remove, rename or add children in ways that this loop
        // does not follow, so the index is dropped after them.
        const bool isPlainName = !child.Key().empty() && child.Key().find('/') == std::string::npos &&
                                 !IsRemoval(child) && !(child.IsMap() && child.Find("copies"));
        if (!isPlainName) {
            ApplyChild(object, child);
            placeOf.clear();
            continue;
        }
        const std::size_t place = find(child.Key());
        if (place == object.Children.size()) {
            object.Children.push_back({.Name = child.Key()});
            // An empty index is left empty: with this one entry it would pass for a complete one,
            // and older children would not be found.
            if (!placeOf.empty())
                placeOf.emplace(child.Key(), place);
        }
        Blueprint& changed = object.Children[place];
        Apply(changed, child);
        // A child may be given another name than its key.
        if (changed.Name != child.Key())
            placeOf.clear();
    }
}

void LayOver(Blueprint& object, const Node& path) {
    if (!ContentFiles::Find(path.Text(), {".yaml"}))
        path.Fail(fmt::format("there is no '{}'", path.Text()));
    // Read as plain YAML and not through Of, because an overlay is a set of changes to this object
    // and not an object of its own.
    const Node& overlay = ContentFiles::Yaml(path.Text());
    if (const Node* extends = overlay.Find("extends"))
        extends->Fail("an overlay extends nothing");
    Apply(object, overlay);
    object.Files.push_back(overlay.Where().File);
}

/// A base, or a list of a base and its overlays.
void Extend(Blueprint& object, const Node& extends) {
    const std::span<const Node> paths = extends.IsList() ? std::span(extends.Items()) : std::span(&extends, 1);
    if (paths.empty())
        extends.Fail("expected a path");
    // The assignment below overwrites the whole object, so the name is saved and put back: an
    // object keeps its own name whatever it extends.
    std::string name = std::move(object.Name);
    object = BaseNamedBy(paths.front());
    object.Name = std::move(name);
    for (const Node& overlay : paths.subspan(1))
        LayOver(object, overlay);
}

void Apply(Blueprint& object, const Node& description) {
    // Handled before the loop wherever it is written, because it replaces everything but the name
    // and would wipe out fields applied earlier.
    if (const Node* extends = description.Find("extends"))
        Extend(object, *extends);
    for (const Node& entry : description.Entries()) {
        const std::string& key = entry.Key();
        if (key == "name") {
            object.Name = entry.Text();
        } else if (key == "active") {
            object.IsActive = entry.Flag();
        } else if (key == "layer") {
            object.OwnLayer = ReadAs<Layer>(entry);
        } else if (key == "position") {
            ReadValue(object.Position, entry);
        } else if (key == "rotation") {
            // A single number is a turn about the vertical axis.
            object.Rotation = entry.IsScalar() ? Euler(0, entry.Number(), 0) : ReadAs<Quaternion>(entry);
        } else if (key == "scale") {
            ReadValue(object.Scale, entry);
        } else if (key == "components") {
            for (const Node& component : entry.Entries())
                ApplyComponent(object, component);
        } else if (key == "children") {
            ApplyChildren(object, entry);
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            // A capital letter marks a component written directly in the object, without the
            // "components" map.
            ApplyComponent(object, entry);
        } else if (key != "extends") {
            entry.Fail("unknown field");
        }
    }
}

Blueprint Read(const std::string& path) {
    // A YAML file wins over a model at the same path.
    const bool isModel = !ContentFiles::Find(path, {".yaml"}) && Blueprint::Exists(path);
    const Node model = isModel ? state->DescribeModel(path) : Node();
    const Node& description = isModel ? model : ContentFiles::Yaml(path);
    // "props/lamp" is named "lamp". Without a slash rfind gives npos, which wraps to 0 when 1 is
    // added, so the whole path is the name.
    Blueprint object{.Name = path.substr(path.rfind('/') + 1)};
    Apply(object, description);
    object.Files.push_back(description.Where().File);
    return object;
}

} // namespace

const Blueprint& Blueprint::Of(const std::string& path) {
    if (const auto known = state->Known.find(path); known != state->Known.end())
        return known->second;
    // Takes the path off the stack even when reading throws. Nothing is cached then, so a later
    // call reads the file again.
    struct Reading {
        explicit Reading(const std::string& path) { state->BeingRead.push_back(path); }
        ~Reading() { state->BeingRead.pop_back(); }
    };
    const Reading reading(path);
    return state->Known.emplace(path, Read(path)).first->second;
}

bool Blueprint::Exists(const std::string& path) {
    return ContentFiles::Find(path, {".yaml"}) || (state->ModelExists && state->ModelExists(path));
}

// Both are to be given together: once the first accepts a path, Read calls the second without
// testing it for null.
void Blueprint::SetModelReader(bool (*exists)(const std::string&), Node (*describe)(const std::string&)) {
    state->ModelExists = exists;
    state->DescribeModel = describe;
}

} // namespace engine
