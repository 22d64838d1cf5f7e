#include "bake/model/expression.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <charconv>
#include <cmath>
#include <vector>

namespace bake {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::function<float(std::string_view)>& valueOf)
        : _rest(text), _valueOf(valueOf) {}

    float Whole() {
        const float value = Comparison();
        if (!_rest.empty())
            throw ExpressionError(fmt::format("unexpected '{}'", _rest));
        if (!std::isfinite(value))
            throw ExpressionError("the result is not a finite number");
        return value;
    }

private:
    void SkipSpaces() {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
    }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void Close() {
        if (!Take(")"))
            throw ExpressionError("a ')' is missing (inside [] or {}, put quotes round anything with a comma)");
    }

    float Comparison() {
        if (Take("not "))
            return Comparison() == 0;
        const float left = Sum();
        if (Take("=="))
            return left == Sum();
        if (Take("<"))
            return left < Sum();
        if (Take(">"))
            return left > Sum();
        return left;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Term();;) {
            if (Take("*"))
                value *= Term();
            else if (Take("/"))
                value /= Term();
            else if (Take("%"))
                value = glm::mod(value, Term());
            else
                return value;
        }
    }

    float Term() {
        if (Take("-"))
            return -Term();
        if (Take("(")) {
            const float value = Comparison();
            Close();
            return value;
        }
        if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest[0])))
            return Literal();

        size_t length = 0;
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '.'))
            ++length;
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        if (name == "true" || name == "false")
            return name == "true";
        return Take("(") ? Call(name) : _valueOf(name);
    }

    float Literal() {
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc())
            throw ExpressionError("a number is missing");
        _rest.remove_prefix(size_t(end - _rest.data()));
        return value;
    }

    float Call(std::string_view name) {
        std::vector<float> arguments;
        do
            arguments.push_back(Comparison());
        while (Take(","));
        Close();

        const auto is = [&](std::string_view function, size_t count) {
            return name == function && arguments.size() == count;
        };
        if (is("sin", 1))
            return std::sin(glm::radians(arguments[0]));
        if (is("cos", 1))
            return std::cos(glm::radians(arguments[0]));
        if (is("abs", 1))
            return std::abs(arguments[0]);
        if (is("sqrt", 1))
            return std::sqrt(arguments[0]);
        if (is("floor", 1))
            return std::floor(arguments[0]);
        if (is("min", 2))
            return std::min(arguments[0], arguments[1]);
        if (is("max", 2))
            return std::max(arguments[0], arguments[1]);
        if (is("mix", 3))
            return glm::mix(arguments[0], arguments[1], arguments[2]);
        throw ExpressionError(fmt::format("there is no function '{}' of {} arguments", name, arguments.size()));
    }

    std::string_view _rest;
    const std::function<float(std::string_view)>& _valueOf;
};

} // namespace

float Evaluate(std::string_view text, const std::function<float(std::string_view)>& valueOf) {
    return Parser(text, valueOf).Whole();
}

} // namespace bake
