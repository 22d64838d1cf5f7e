#pragma once

#include "bake/job.h"
#include "bake/model/scope.h"

#include <deque>

namespace bake {

/// The named entries of one section of a recipe, in the order in which they were first named.
class Section {
public:
    struct Entry {
        std::string Name;
        const Node* Text;
    };

    void Set(const std::string& name, const Node& text);
    const Node* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

/// A model's recipe, laid over the files that it extends and includes: an entry replaces the one of the same name.
class Recipe {
public:
    explicit Recipe(Job& job);

    /// Gives `scope` the recipe's values and palette.
    void Fill(Scope& scope) const;

    Section Values, Parts, Poses, Bones, Meshes, Markers, Clips;
    Section Settings; ///< `shading`, `lowPoly`, `scale` and `scenery`.

private:
    void Read(const std::filesystem::path& file, bool isLibrary, int depth);
    void ReadOther(const Value& name, bool isLibrary, int depth);

    Job& _job;
    std::deque<Node> _files;
};

} // namespace bake
