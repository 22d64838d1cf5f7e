/*
 * Turns the paths and event bindings of content into pointers and calls. A path is split into an
 * object part and a class part, the object is looked up from the holder or the root of its file,
 * and Pick then chooses the object itself or one of its components. Whatever cannot be found fails
 * at the node that mentions it, so callers never receive a null target.
 */
#include "engine/scene/references.h"

#include "engine/scene/builder.h"
#include "engine/scene/component.h"

namespace engine::detail {
namespace {

/// "Lid/Lamp:Blinker" is the object "Lid/Lamp" and, of its components, only one of class Blinker.
struct Address {
    // Both are views into the text passed in, which must outlive them.
    std::string_view Path;
    std::string_view Class;

    explicit Address(std::string_view text) : Path(text.substr(0, text.find(':'))) {
        // For "Lid/Lamp:Blinker" the path takes 8 characters and the class starts at 9. Without a
        // colon the path is the whole text and the class stays empty.
        if (Path.size() < text.size())
            Class = text.substr(Path.size() + 1);
    }
};

SceneObject& ObjectAt(std::string_view path, const Node& mention, const Reading& reading) {
    if (!reading.Holder)
        mention.Fail("only a scene or a template can refer to an object");
    // A leading dot, as in "." or "../Lamp", starts at the holder; other paths start at the root
    // of its file.
    const SceneObject& start = path.starts_with('.') ? *reading.Holder : Builder::RootOfFile(*reading.Holder, mention);
    const Ref<SceneObject> object = start.Find(path);
    if (!object)
        mention.Fail(fmt::format("there is no object '{}'", path));
    return *object;
}

Trackable* Pick(SceneObject& object, std::string_view className, IsWanted isWanted) {
    // Naming a class rules out the object itself.
    if (className.empty() && isWanted(&object))
        return &object;
    // The name is compared with the component's own class, so naming a base class does not find a
    // derived one.
    for (Component* component : object.Components())
        if (isWanted(component) && (className.empty() || Classes::NameOf(typeid(*component)) == className))
            return component;
    return nullptr;
}

void ResolveInto(std::vector<Trackable*>& targets, const Node& path, const Reading& reading, const std::type_info& type,
                 IsWanted isWanted) {
    const Address address(path.Text());
    if (!address.Path.ends_with('*')) {
        targets.push_back(Resolve(path, reading, type, isWanted));
        return;
    }
    // In "Lamps/L*:Blinker" the name starts at 6 and the prefix is "L", sought among the children
    // of "Lamps/". Without a slash, npos + 1 wraps to 0, and the children of the starting root are
    // searched.
    const size_t nameStart = address.Path.rfind('/') + 1;
    const std::string_view prefix = address.Path.substr(nameStart, address.Path.size() - nameStart - 1);
    const size_t before = targets.size();
    for (SceneObject* child : ObjectAt(address.Path.substr(0, nameStart), path, reading).Children())
        if (Trackable* target = child->Name().starts_with(prefix) ? Pick(*child, address.Class, isWanted) : nullptr)
            targets.push_back(target);
    // Counted per path, so a pattern without a match fails even if earlier paths in the list found
    // something.
    if (targets.size() == before)
        path.Fail(fmt::format("'{}' matches no {}", path.Text(), Classes::NameOf(type)));
}

struct Binding {
    Node target = Node::Plain(".");
    Node call;
    Node value;

    void Bind(Fields& fields) { FIELDS(fields, target, call, value); }
};

Action<int> ReadBinding(const Node& entry, const Reading& reading) {
    const auto binding = ReadAs<Binding>(entry);
    SceneObject& target = ObjectAt(binding.target.Text(), binding.target, reading);
    const std::string_view call = entry.At("call").Text();
    if (call == "SetActive")
        return {&target, [&target, isActive = entry.At("value").Flag()] { target.SetActive(isActive); }};

    // "Blinker.Blink" splits at 7 into class and method. With nothing before the dot, the first
    // component is taken.
    const size_t dot = call.rfind('.');
    if (dot == std::string_view::npos)
        binding.call.Fail("expected Class.Method");
    // The cast is valid because IsA<Component> turns down the object itself, leaving Pick only
    // components to return.
    auto* component = static_cast<Component*>(Pick(target, call.substr(0, dot), &IsA<Component>));
    const std::optional<Method> method = component ? Bound(*component).FindMethod(call.substr(dot + 1)) : std::nullopt;
    if (!method)
        binding.call.Fail(fmt::format("'{}' has no {}", target.Name(), call));
    if (binding.value.IsNull())
        return {component, method->Call};
    if (!method->ParseArgument)
        binding.value.Fail(fmt::format("{} takes no value", call));
    // The value is parsed once, while content is read; the call then uses it in place of the
    // event's argument.
    return {component, [run = method->Call, value = method->ParseArgument(binding.value)] { run(value); }};
}

} // namespace

// The type only words the error; isWanted does the choosing.
Trackable* Resolve(const Node& path, const Reading& reading, const std::type_info& type, IsWanted isWanted) {
    const Address address(path.Text());
    Trackable* target = Pick(ObjectAt(address.Path, path, reading), address.Class, isWanted);
    if (!target)
        path.Fail(fmt::format("'{}' has no {}", path.Text(), Classes::NameOf(type)));
    return target;
}

// Targets keep the order of the paths, and one that several paths match appears once for each.
std::vector<Trackable*> ResolveAll(const Node& paths, const Reading& reading, const std::type_info& type,
                                   IsWanted isWanted) {
    std::vector<Trackable*> targets;
    if (paths.IsScalar())
        ResolveInto(targets, paths, reading, type, isWanted);
    else
        for (const Node& path : paths.Items())
            ResolveInto(targets, path, reading, type, isWanted);
    return targets;
}

std::vector<Action<int>> ReadBindings(const Node& list, const Reading& reading) {
    std::vector<Action<int>> calls;
    for (const Node& entry : list.Items())
        calls.push_back(ReadBinding(entry, reading));
    return calls;
}

} // namespace engine::detail
