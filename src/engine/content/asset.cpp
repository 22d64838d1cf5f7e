/*
 * Gives each pair of path and type one slot, shared by its handles, and loads what it names on the
 * first `Get`; a load can name and load further assets in turn. Settings files are kept by path,
 * whatever type asks for them, and are read after the files they extend have been merged in. A
 * slot whose loading fails logs it and stays empty for good.
 */
#include "engine/content/asset.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

using detail::AssetSlot;

struct State {
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<AssetSlot>> Slots;
    std::vector<std::shared_ptr<AssetSlot>> InOrderNamed;
    std::map<std::string, std::shared_ptr<Settings>> SettingsFiles;

    /// Assets may name each other in a circle, which would keep them all alive.
    ~State() {
        for (const std::shared_ptr<AssetSlot>& slot : InOrderNamed)
            slot->Value = nullptr;
    }
};

Global<State> state;

/// The map laid over everything that it extends. `chain` holds the files being extended on the way here.
Node Extended(const Node& map, std::vector<std::string> chain) {
    const Node* extends = map.Find("extends");
    if (!extends)
        return map;
    Node result(Node::Kind::Map, map.Where());
    for (const Node& base : extends->IsList() ? extends->Items() : std::vector{*extends}) {
        // Asks only about the files on the way here, so two bases may share a third: with A
        // extending B and C, and both extending D, the chain holds B alone when D first comes up,
        // then C alone.
        if (Contains(chain, base.Text()))
            base.Fail(fmt::format("'{}' extends itself", base.Text()));
        if (!ContentFiles::Find(base.Text(), {".yaml"}))
            base.Fail(fmt::format("there is no '{}'", base.Text()));
        chain.push_back(base.Text());
        if (const Node inherited = Extended(ContentFiles::Yaml(base.Text()), chain); !inherited.IsNull())
            result.Override(inherited);
        chain.pop_back();
    }
    result.Override(map);
    result.Remove("extends");
    return result;
}

} // namespace

void* AssetSlot::LoadNow() {
    try {
        // `Load` is cleared before the call, so a circle that comes back to this slot gets null
        // instead of loading without end, and a failure is not tried again.
        Value = std::exchange(Load, nullptr)(Path);
    } catch (const std::exception& error) {
        // One that failed for want of another has been explained by that one.
        if (!IsLogged(error))
            Log::Error("{0} (loading {1}, named at {2})", error.what(), Path, Mention.ToString());
        IsReported = true;
    }
    return Value.get();
}

void AssetSlot::ThrowMissing(const AssetSlot* slot) {
    // This kind counts as logged, so an asset that fails for want of this one adds no second
    // message in `LoadNow`.
    if (slot && slot->IsReported)
        throw MissingContent(slot->Path + " could not be loaded");
    throw ContentError(slot ? slot->Path + " could not be loaded" : "Used an asset field that names nothing");
}

void Assets::LoadAllNamed() {
    // Loading names more, so the list grows under the loop.
    for (size_t i = 0; i < state->InOrderNamed.size(); ++i)
        state->InOrderNamed[i]->Get();
}

std::shared_ptr<AssetSlot> Assets::Slot(std::string_view path, const std::type_info& type, const Node* mention,
                                        bool (*exists)(const std::string&),
                                        std::shared_ptr<void> (*load)(const std::string&)) {
    std::pair key{std::string(path), std::type_index(type)};
    if (const auto known = state->Slots.find(key); known != state->Slots.end())
        return known->second;
    if (mention && !exists(key.first))
        mention->Fail(fmt::format("there is no '{}'", path));
    auto slot = std::make_shared<AssetSlot>(AssetSlot{key.first, mention ? mention->Where() : Place(), load});
    state->Slots.emplace(std::move(key), slot);
    state->InOrderNamed.push_back(slot);
    return slot;
}

std::shared_ptr<Settings> Assets::LoadSettings(const std::string& path, MakeSettings make) {
    // The reference stays good while reading adds more files, as a `std::map` does not move its
    // elements.
    std::shared_ptr<Settings>& settings = state->SettingsFiles[path];
    // `enemies/bat` is named `bat`; without a slash `npos + 1` is 0, and the whole path is the
    // name.
    if (!settings)
        settings = ReadSettings(ContentFiles::Yaml(path), path.substr(path.rfind('/') + 1), make);
    return settings;
}

std::shared_ptr<Settings> Assets::ReadSettings(const Node& map, std::string name, MakeSettings make) {
    const Node whole = Extended(map, {});
    // Made from the merged map, so a base can supply what `make` goes by.
    std::shared_ptr<Settings> settings = make(whole);
    settings->_name = std::move(name);
    Bound(*settings).Read(whole);
    return settings;
}

} // namespace engine
