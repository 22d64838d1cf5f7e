/*
 * Builds the name table for 1000 consecutive ids, beginning at the engine's lowest value, once, at
 * the first call.
 */
#include "game/foundation/ids/daily_achievement_id.h"

template <>
const engine::detail::EnumTable& engine::detail::TableOf<game::DailyAchievementId>() {
    constexpr int ValueCount = 1000;
    static const EnumTable table([]<int... I>(std::integer_sequence<int, I...>) {
        return SpellEnumValues<static_cast<game::DailyAchievementId>(I + LowestEnumValue)...>();
    }(std::make_integer_sequence<int, ValueCount>()));
    return table;
}
