#pragma once

#include "game/foundation/prelude.h"

namespace game::Loomkit {

/// A JSON file among the content, as text.
struct TextResource {
    static constexpr std::string_view Extension = ".json";

    static bool Exists(const std::string& path) { return ContentFiles::Find(path, {Extension}).has_value(); }
    static std::shared_ptr<TextResource> Load(const std::string& path);

    std::string Text;
};

/// Loads the kit's content by path. Unlike the engine it takes a missing file calmly.
class AResourcesManager {
public:
    /// Empty if there is none.
    template <class T>
    static Asset<T> Load(const std::string& path) {
        return Asset<T>::Exists(path) ? Asset<T>(path) : nullptr;
    }

    /// Every resource in the folder, by its name.
    template <class T>
    static OrderedMap<std::string, Asset<T>> LoadDictionary(const std::string& path) {
        OrderedMap<std::string, Asset<T>> resources;
        for (const std::string& each : ContentFiles::List(path, T::Extension))
            resources[each.substr(each.rfind('/') + 1)] = Asset<T>(each);
        LogLoaded(path, resources.size(), typeid(T));
        return resources;
    }

    /// The path followed by `startIndex`, by the next number, and so on until one is missing.
    template <class T>
    static std::vector<Asset<T>> LoadIterator(const std::string& path, int startIndex) {
        std::vector<Asset<T>> resources;
        for (int index = startIndex; const Asset<T> next = Load<T>(path + std::to_string(index)); ++index)
            resources.push_back(next);
        LogLoaded(path, resources.size(), typeid(T));
        return resources;
    }

    /// A default `T` if there is no such file.
    template <class T>
    static T LoadJson(const std::string& file) {
        if (const Asset<TextResource> resource = Load<TextResource>(file))
            return ReadAs<T>(ParseJson(resource->Text, file));
        LogLine("[JSON]: " + file + " not found !");
        return {};
    }

    /// Where a developer may count what lies under `path` against `nb`. Content is checked by its tests instead.
    template <class T>
    static void DebugCheckNbResources(const std::string& /*path*/, int /*nb*/) {}

private:
    static void LogLoaded(std::string_view path, size_t count, const std::type_info& type);
    static void LogLine(std::string_view line);
};

} // namespace game::Loomkit
