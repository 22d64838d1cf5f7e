/*
 * Finds the settings that would leave a gun unable to fire, by arithmetic on the static data
 * alone, with no level running. For six parameters it takes the gun's lowest value over its
 * levels, adds the worst reduction that each slot's attachments can bring, and compares the sum
 * with a floor. A parameter gives at most one line, because the first fault found in it ends its
 * turn.
 */
#include "support/game/gun_test.h"

#include "game/data/data_manager.h"

namespace game {

std::vector<std::string> NumbersThatStopItFiring(GunId gun) {
    using enum GunParameterId;
    const StaticData& root = Data().StaticData();
    const GunSettings* settings = root.HasSettings(gun) ? root.GunSettings(gun) : nullptr;
    if (!settings)
        return {}; // The settings check reports a gun without settings.
    std::vector<std::string> faults;
    for (const GunParameterId parameter : {Damage, Ammo, Reloading, Rate, Range, Miss}) {
        const std::string where = WhereIsWritten(
            "settings/equipment/guns", {"_gunSettings", EnumName(gun), "_parametersToGenerate", EnumName(parameter)});
        // A `Miss` of 0 passes, while 0 in any of the other five is reported.
        const int least = parameter == Miss ? 0 : 1;
        const std::vector<int>* values = settings->Parameters.Find(parameter);
        if (!values || values->empty()) {
            faults.push_back(fmt::format("{}: the gun has no {}", where, parameter));
            continue;
        }
        // Of equal values `min_element` gives the first, so {40, 0, 0} reads "0 at level 2". The
        // emptiness check above is what makes the dereference valid.
        const auto lowestAt = std::ranges::min_element(*values);
        const int own = *lowestAt;
        const std::string ownText = fmt::format("{} at level {}", own, lowestAt - values->begin() + 1);
        if (own < least) {
            faults.push_back(fmt::format("{}: {}, where every level needs at least {}", where, ownText, least));
            continue;
        }
        // Of each slot, the attachment that takes the most off.
        OrderedMap<GunGradeSlotId, std::pair<int, GunGradeId>> worst;
        for (const GunGradeId grade : EnumValues<GunGradeId>())
            if (const GunGradeSettings* attachment = grade == GunGradeId::None ? nullptr : root.GradeSettings(grade);
                attachment && Contains(settings->GunSlots, attachment->SlotId))
                for (const Level level : EnumValues<Level>())
                    if (const int value = attachment->GetValue(parameter, level);
                        value < worst.ValueOr(attachment->SlotId).first)
                        worst[attachment->SlotId] = {value, grade};
        // Reductions in different slots add up, as one attachment from each can be worn together:
        // a lowest value of 8 with slots at -3 and -6 comes to -1, under the floor of 1. Starting
        // from the gun's lowest level covers its other levels too.
        int lowest = own;
        std::string culprits;
        for (const auto& [slot, value] : worst) {
            lowest += value.first;
            culprits += fmt::format("{}{} {}", culprits.empty() ? "" : ", ", value.second, value.first);
        }
        if (lowest < least)
            faults.push_back(fmt::format("{}: {}, and its attachments ({}) take it to {}, where it needs at least {}",
                                         where, ownText, culprits, lowest, least));
    }
    return faults;
}

} // namespace game
