#pragma once

#include "game/foundation/prelude.h"

namespace game::Loomkit {

/// How objects and arrays are wrapped for storing.
template <class T>
struct ObjectJson {
    void Bind(Fields& fields) { FIELDS(fields, data); }

    T data{};
};

/// The kit's part of the preference store, where every key has a prefix and the data version round it.
class ADataManager {
public:
    static std::string GetKey(std::string_view key) { return fmt::format("{}{}{}", _prefix, key, _version); }
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Empties the whole store, the player record included.
    static void DeleteAll(bool confirm);
    static void ForceSave();

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);

    /// What cannot be read counts as missing.
    template <class T>
    static T GetObject(std::string_view key, T fallback = {}) {
        ObjectJson<T> stored{std::move(fallback)};
        ReadOver(stored, key);
        return stored.data;
    }
    template <class T>
    static void SetObject(std::string_view key, T value) {
        ObjectJson<T> stored{std::move(value)};
        SetString(key, Bound(stored).ToJson());
    }
    template <class T>
    static std::vector<T> GetArray(std::string_view key, std::vector<T> fallback = {}) {
        return GetObject(key, std::move(fallback));
    }
    template <class T>
    static void SetArray(std::string_view key, std::vector<T> values) {
        SetObject(key, std::move(values));
    }

private:
    static constexpr int _version = 1;
    static constexpr std::string_view _prefix = "";

    static void ReadOver(Bound record, std::string_view key);
};

} // namespace game::Loomkit
