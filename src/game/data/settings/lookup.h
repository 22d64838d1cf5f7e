#pragma once

#include "game/foundation/prelude.h"

// What the two roots of the settings do about missing entries. In a text, {0} is the id and {1} the root's name.
namespace game {

/// The entry, or an empty one after the text has been logged as information.
template <class Id, class Value>
const Value& LookUp(const Settings& root, const OrderedMap<Id, Value>& entries, Id id, std::string_view ifMissing) {
    if (const Value* entry = entries.Find(id))
        return *entry;
    Log::Write(LogLevel::Info, Format(ifMissing, id, root.Name()));
    static const Value Nothing{};
    return Nothing;
}

/// Logs the text as an error for each id that is listed without a value.
template <class Id, class Value>
void RequireValues(const OrderedMap<Id, Value>& entries, std::string_view ifEmpty) {
    for (const auto& [id, value] : entries)
        if (value == Value())
            Log::Write(LogLevel::Error, Format(ifEmpty, id));
}

} // namespace game
