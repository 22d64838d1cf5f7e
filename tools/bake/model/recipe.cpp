/*
 * Gathers a recipe from a tree of YAML files into sections of named nodes. Read parses one file,
 * goes down into what it extends and then into what it includes, and only then lays its own
 * entries over theirs, so the last writer of a name wins. The sections hold bare pointers into the
 * parsed files, which the recipe keeps for as long as it lives.
 */
#include "bake/model/recipe.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

void Section::Set(const std::string& name, const Node& text) {
    if (const auto found = std::ranges::find(_entries, name, &Entry::Name); found != _entries.end())
        found->Text = &text;
    else
        _entries.push_back({name, &text});
}

const Node* Section::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::Name);
    return found != _entries.end() ? found->Text : nullptr;
}

Recipe::Recipe(Job& job) : _job(job) {
    Read(job.Recipe(), false, 0);
}

void Recipe::Fill(Scope& scope) const {
    // The text is bound to `scope` but not worked out yet, so values may refer to one another in
    // whatever order they stand.
    for (const auto& [name, text] : Values.Entries())
        scope.Set(name, Value(*text, scope));
}

void Recipe::Read(const std::filesystem::path& file, bool isLibrary, int depth) {
    // A deque keeps `root` and the stored node pointers valid while files further down are
    // appended; a vector could move them.
    const Node& root = _files.emplace_back(engine::ParseYaml(engine::ReadFile(file), file.string()));
    Scope noNames;
    const Value top(root, noNames);
    top.AllowOnly(
        "extends include values palette parts poses bones shapes meshes markers clips shading lowPoly scale scenery");

    if (const auto base = top.Find("extends"))
        for (const Value& name : base->OneOrMany())
            ReadOther(name, isLibrary, depth + 1);
    if (const auto libraries = top.Find("include"))
        for (const Value& name : libraries->OneOrMany())
            ReadOther(name, true, depth + 1);

    const auto merge = [&](std::string_view key, Section& section) {
        if (const auto entries = top.Find(key))
            for (const auto& [name, value] : entries->Entries())
                section.Set(name, *root.Find(key)->Find(name));
    };
    merge("values", Values);
    // Both sections share one set of names: within a file, a palette entry replaces a value of the
    // same name.
    merge("palette", Values);
    merge("parts", Parts);
    merge("poses", Poses);
    // Whatever a library extends is read as a library too, so its bones, meshes and settings are
    // left out as well.
    if (isLibrary)
        return;
    merge("bones", Bones);
    if (const Node* shapes = root.Find("shapes"))
        Meshes.Set("Main", *shapes);
    merge("meshes", Meshes);
    merge("markers", Markers);
    merge("clips", Clips);
    for (const char* key : {"shading", "lowPoly", "scale", "scenery"})
        if (const Node* setting = root.Find(key))
            Settings.Set(key, *setting);
}

void Recipe::ReadOther(const Value& name, bool isLibrary, int depth) {
    constexpr int Deepest = 16;
    if (depth > Deepest)
        name.Fail("these files include one another");
    for (const char* suffix : {".parts.yaml", ".model.yaml"})
        if (const auto file = _job.Input(name.Word() + suffix); std::filesystem::exists(file))
            return Read(file, isLibrary, depth);
    name.Fail(fmt::format("there is no {0}.parts.yaml or {0}.model.yaml", name.Word()));
}

} // namespace bake
