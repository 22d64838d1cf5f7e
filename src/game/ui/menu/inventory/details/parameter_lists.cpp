/*
 * Fills the parameter lists of the details panels with rows of text taken from the game data. A
 * typed `Set` clears the old rows, walks the values of a parameter enum and passes each text to
 * the keyed `Set` of the base, which takes a row from the pool. Where two levels are compared, the
 * text is the present value followed at once by what `MakeDiffString` returns, such as "30-5". The
 * hero's list has the value alone.
 */
#include "game/ui/menu/inventory/details/parameter_lists.h"

#include "game/data/data_manager.h"
#include "game/foundation/extensions.h"

namespace game {

REGISTER_CLASS(ParametersContainer);
REGISTER_CLASS(GunParametersContainer);
REGISTER_CLASS(GunGradeParametersContainer);
REGISTER_CLASS(HeroItemParametersContainer);
REGISTER_CLASS(HeroParametersContainer);

namespace {

std::string Difference(int value, int newValue, bool isLowerBetter) {
    if (value == newValue)
        return {};
    // With 30 against 25 and `isLowerBetter` set, both sides are true, so "-5" comes out green;
    // without the flag it is red. Equal values have already returned, so a false `newValue <
    // value` here means a rise.
    const bool isBetter = (newValue < value) == isLowerBetter;
    return StringExtensions::ColorTo(fmt::format("{:+}", newValue - value), isBetter ? "green" : "red");
}

bool IsLowerBetterOnGun(GunParameterId param) {
    return param == GunParameterId::Reloading || param == GunParameterId::Miss;
}

/// Lists what an attachment or an item adds to its wearer; parameters that it leaves alone get no row.
template <class List, class ParameterId>
void ListBonuses(List& list, const LevelledSettings<ParameterId>& settings, Level level, Level nextLevel) {
    list.Clear();
    // The value at `level` decides whether there is a row, so the one at `nextLevel` plays no part
    // in that.
    for (const ParameterId param : EnumValues<ParameterId>())
        if (const int value = settings.GetValue(param, level))
            list.ParametersContainer::Set(
                param, std::to_string(value) + List::MakeDiffString(value, settings.GetValue(param, nextLevel), param));
}

} // namespace

void ParametersContainer::Bind(Fields& fields) {
    FIELDS(fields, _row, _container);
}

void GunParametersContainer::Set(const GunSave& gun, Level level) {
    Clear();
    const std::shared_ptr<GunSave> previewed = gun.CopyForLevel(level);
    for (const GunParameterId param : EnumValues<GunParameterId>()) {
        const int value = Data().GetGunValue(gun, param);
        const int newValue = Data().GetGunValue(*previewed, param);
        // The base is named because this class's own `Set` hides the keyed one.
        ParametersContainer::Set(param, std::to_string(value) + MakeDiffString(value, newValue, param));
    }
}

std::string GunParametersContainer::MakeDiffString(int value, int newValue, GunParameterId param) {
    return Difference(value, newValue, IsLowerBetterOnGun(param));
}

void GunGradeParametersContainer::Set(const GunGradeSave& save, Level nextLevel) {
    ListBonuses(*this, *Data().StaticData().GradeSettings(save.Id), save.Level, nextLevel);
}

std::string GunGradeParametersContainer::MakeDiffString(int value, int newValue, GunParameterId param) {
    // A `Rate` going from 10 to 8 gives a green "-2" here and a red one in
    // `GunParametersContainer`.
    return Difference(value, newValue, IsLowerBetterOnGun(param) || param == GunParameterId::Rate);
}

void HeroItemParametersContainer::Set(const HeroItemSave& save, Level level) {
    ListBonuses(*this, *Data().StaticData().HeroItem(save.Id), save.Level, level);
}

// The id goes unused, as a higher value counts as better for every hero parameter, but
// `ListBonuses` passes one to whichever list it fills.
std::string HeroItemParametersContainer::MakeDiffString(int value, int newValue, PlayerParameterId) {
    return Difference(value, newValue, false);
}

void HeroParametersContainer::Set(const HeroSave& save) {
    Clear();
    const HeroSettings& settings = *Data().StaticData().HeroSettings(save.Id);
    for (const PlayerParameterId param : EnumValues<PlayerParameterId>())
        ParametersContainer::Set(param, std::to_string(settings.GetValue(param, save.Level)));
}

} // namespace game
