#pragma once

#include "engine/content/content_files.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace engine {

/// The base of assets that are a YAML map of fields: a file of their own, or written in place of a path.
/// Either may say `extends:` with the path of other settings, or a list of paths, and give only what differs.
class Settings : public Bindable, public Trackable {
public:
    /// The file's name without folder and extension; for settings written in place, the key they stand under.
    const std::string& Name() const { return _name; }

private:
    friend class Assets;
    std::string _name;
};

/// An asset that could not be loaded, asked for again.
class MissingContent final : public ContentError, public AlreadyLogged {
public:
    using ContentError::ContentError;
};

namespace detail {

struct AssetSlot {
    std::string Path;
    Place Mention;                                                    ///< Where content first named it.
    std::shared_ptr<void> (*Load)(const std::string& path) = nullptr; ///< Null once it has been tried.
    std::shared_ptr<void> Value;
    bool IsReported = false; ///< Its loading failed, and why has been logged.

    void* Get() { return Load ? LoadNow() : Value.get(); }
    void* LoadNow();
    [[noreturn]] static void ThrowMissing(const AssetSlot* slot);
};

} // namespace detail

/// Keeps every asset that has been named, so that each is loaded once.
class Assets {
public:
    /// Loads all that has been named so far, and all that this names in turn. Failures are logged.
    static void LoadAllNamed();

    /// The slot for a path as a `type`. A new one is checked with `exists`, failing at `mention` if there is one.
    static std::shared_ptr<detail::AssetSlot> Slot(std::string_view path, const std::type_info& type,
                                                   const Node* mention, bool (*exists)(const std::string&),
                                                   std::shared_ptr<void> (*load)(const std::string&));

    using MakeSettings = std::shared_ptr<Settings> (*)(const Node&);
    static std::shared_ptr<Settings> LoadSettings(const std::string& path, MakeSettings make);
    static std::shared_ptr<Settings> ReadSettings(const Node& map, std::string name, MakeSettings make);
};

/// A shared thing from the content folders, loaded at first use. One that cannot be loaded is logged once.
///
/// `T` derives from `Settings`, or has `static bool Exists(const std::string& path)` and
/// `static std::shared_ptr<T> Load(const std::string& path)`, which throws on failure; with a
/// `static std::shared_ptr<T> Read(const Node& map)` it too may be written in place.
/// It need be complete only where a handle is made.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::string_view path, const Node* mention = nullptr)
        : _slot(Assets::Slot(path, typeid(T), mention, &Exists, &Load)) {}
    /// One made by code.
    Asset(std::shared_ptr<T> made) {
        if (made)
            _slot = std::make_shared<detail::AssetSlot>(detail::AssetSlot{.Value = std::move(made)});
    }

    /// Whether it names something. This does not load.
    explicit operator bool() const { return _slot != nullptr; }
    /// Null when empty or broken.
    T* Get() const { return _slot ? static_cast<T*>(_slot->Get()) : nullptr; }
    std::shared_ptr<T> Share() const { return Get() ? std::static_pointer_cast<T>(_slot->Value) : nullptr; }
    /// Throws when empty or broken.
    T& operator*() const {
        T* value = Get();
        if (!value)
            detail::AssetSlot::ThrowMissing(_slot.get());
        return *value;
    }
    T* operator->() const { return &**this; }

    /// Empty for one written in place or made by code.
    std::string_view Path() const { return _slot ? std::string_view(_slot->Path) : std::string_view(); }
    bool operator==(const Asset&) const = default;

    static bool Exists(const std::string& path) {
        if constexpr (requires { T::Exists(path); })
            return T::Exists(path);
        else
            return ContentFiles::Find(path, {".yaml"}).has_value();
    }

private:
    friend struct Codec<Asset>;

    static std::shared_ptr<Settings> MakeSettings(const Node& map) { return Codec<std::shared_ptr<T>>::Make(map); }

    static std::shared_ptr<void> Load(const std::string& path) {
        if constexpr (requires { T::Load(path)->~T(); }) {
            return T::Load(path);
        } else {
            auto settings = std::dynamic_pointer_cast<T>(Assets::LoadSettings(path, &MakeSettings));
            return settings ? settings : throw ContentError(path + ": these settings are of another class");
        }
    }

    static Asset ReadInPlace(const Node& map) {
        if constexpr (requires { T::Read(map); })
            return T::Read(map);
        else if constexpr (std::derived_from<T, Settings>)
            return std::static_pointer_cast<T>(Assets::ReadSettings(map, map.Key(), &MakeSettings));
        else
            map.Fail("expected a path");
    }

    std::shared_ptr<detail::AssetSlot> _slot;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Node& node, const Reading&) {
        if (node.IsNull()) {
            asset = nullptr;
            return;
        }
        if (!node.Memo())
            node.Memo() = (node.IsMap() ? Asset<T>::ReadInPlace(node) : Asset<T>(node.Text(), &node))._slot;
        asset._slot = std::static_pointer_cast<detail::AssetSlot>(node.Memo());
    }
};

} // namespace engine
