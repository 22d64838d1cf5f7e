#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace bake {

struct ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Works out arithmetic such as "2 * sin(t * 360) + width". Comparisons and `not` give 0 or 1; angles are degrees.
float Evaluate(std::string_view text, const std::function<float(std::string_view name)>& valueOf);

} // namespace bake
