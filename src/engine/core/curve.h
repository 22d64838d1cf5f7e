#pragma once

#include "engine/core/color.h"
#include "engine/core/ease.h"

#include <vector>

namespace engine {

/// An authored value that changes with time. It holds its first and last key outside their times.
/// In content it is one value, or a list of `[time, value]` or `[time, value, ease]` in rising time.
template <class T>
struct KeyedValue {
    struct Key {
        float Time = 0;
        T Value{};
        Ease Arrival = Ease::Linear; ///< How the value comes to this key from the one before.
    };
    std::vector<Key> Keys;

    KeyedValue() = default;
    explicit KeyedValue(T constant) : Keys{{0, constant}} {}
    KeyedValue(T atZero, T atOne) : Keys{{0, atZero}, {1, atOne}} {}

    T Evaluate(float time) const {
        if (Keys.empty())
            return T{};
        if (time <= Keys.front().Time)
            return Keys.front().Value;
        for (size_t i = 1; i < Keys.size(); ++i) {
            const Key& from = Keys[i - 1];
            const Key& to = Keys[i];
            if (time < to.Time)
                return LerpUnclamped(from.Value, to.Value, Eased(to.Arrival, InverseLerp(from.Time, to.Time, time)));
        }
        return Keys.back().Value;
    }
};

using Curve = KeyedValue<float>;
using Gradient = KeyedValue<Color>;

} // namespace engine
