#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Node;
struct Reading;
template <class T>
struct Codec;

/// The name of a parameter, state, clip event or bone, as a number that is quick to compare. Making one looks the name
/// up, so keep it in a constant: `static inline const AnimatorId SpeedHash{"Speed"};`.
class AnimatorId {
public:
    /// The empty name.
    AnimatorId() = default;
    AnimatorId(std::string_view name);
    AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    const std::string& Name() const;
    /// Small, and different for every name.
    uint32_t Index() const { return _index; }

    explicit operator bool() const { return _index != 0; }
    bool operator==(const AnimatorId&) const = default;

private:
    uint32_t _index = 0;
};

template <>
struct Codec<AnimatorId> {
    static void Read(AnimatorId& id, const Node& node, const Reading& reading);
};

} // namespace engine
