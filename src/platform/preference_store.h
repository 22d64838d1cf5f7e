#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Small values by key, kept between runs. Reading a key as another kind than it was written gives the fallback.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Everything set so far, and during the rest of this frame, reaches the disk together by the frame's end.
    /// What is never flushed is written when the program quits.
    virtual void Flush() = 0;
};

} // namespace platform
