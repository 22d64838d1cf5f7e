/*
 * Builds a table of an enumeration's members by cutting up the compiler's spelling of a run of its
 * values, then looks names and numbers up in it by plain search. The table holds views into the
 * signature, which must outlive it.
 */
#include "engine/core/enum_names.h"

#include <cctype>

namespace engine::detail {
namespace {

std::string_view AfterLastScope(std::string_view name) {
    const size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

} // namespace

// The signature ends "[Values = <(game::GunId)-1, game::GunId::None, ...>]": a value that is no member is a cast.
EnumTable::EnumTable(std::string_view signature) {
    std::string_view rest = signature.substr(signature.find("= <") + 3);
    rest.remove_suffix(2);
    // The spellings carry no numbers, so a value is known by its place alone, and the count must
    // advance for skipped ones too.
    for (int value = LowestEnumValue; !rest.empty(); ++value) {
        const std::string_view spelling = rest.substr(0, rest.find(", "));
        // The last spelling has no ", " after it, hence the limit.
        rest.remove_prefix(std::min(rest.size(), spelling.size() + 2));
        const std::string_view name = AfterLastScope(spelling);
        if (name.find(')') != std::string_view::npos || ValueOf(name))
            continue;
        Members.emplace_back(value, name);
        // Without its name and the "::" before it, "game::GunId::None" leaves "game::GunId", which
        // gives "GunId". With no members found, `TypeName` stays empty.
        TypeName = AfterLastScope(spelling.substr(0, spelling.size() - name.size() - 2));
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const auto& [number, name] : Members)
        if (number == value)
            return std::string(name);
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [number, memberName] : Members)
        if (memberName == name)
            return number;
    return std::nullopt;
}

} // namespace engine::detail
