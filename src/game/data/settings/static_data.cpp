/*
 * Holds the root tables of the settings and answers queries on them. After binding, `OnLoaded`
 * fills the experience table if content left it out. Lookups by id give null for a missing entry,
 * while lists indexed by a number mostly fall back to their nearest end. The rarity queries filter
 * a table's keys through one shared helper. `Validate` and `CheckPrizes` change nothing and report
 * only to the log.
 */
#include "game/data/settings/static_data.h"

#include "game/data/record/save_records.h"
#include "game/data/settings/lookup.h"
#include "game/foundation/extensions.h"
#include "game/services/loomkit/ab_testing_manager.h"

namespace game {
namespace {

using ArrayExtensions::Nearest;

constexpr int DaysInWeek = 7;
// `Validate` tries indices 0 to 19 of each chest's list.
constexpr int ValidatedChestOpenings = 20;

// Takes the ids by value and strikes out those that don't fit, keeping the order of the rest. Ids
// without settings are dropped too. `orLess` compares enum values, so `RarityId` must stay ordered
// from the lowest rarity up.
template <class Id, class Kind>
std::vector<Id> ByRarity(std::vector<Id> ids, const OrderedMap<Id, Asset<Kind>>& entries, RarityId rarity,
                         bool orLess) {
    std::erase_if(ids, [&](Id id) {
        const Kind* settings = entries.ValueOr(id).Get();
        return !settings || (orLess ? settings->RarityId > rarity : settings->RarityId != rarity);
    });
    return ids;
}

/// The name of the gun, attachment or item; empty for any other prize.
std::string EquipmentName(const CountAble* prize) {
    // A `dynamic_cast` of null gives null, so an empty prize entry falls through all three casts
    // and yields the empty name.
    if (const auto* gun = dynamic_cast<const PriseGun*>(prize))
        return EnumName(gun->Id);
    if (const auto* grade = dynamic_cast<const PrizeGunGrade*>(prize))
        return EnumName(grade->Id);
    const auto* item = dynamic_cast<const PrizeHeroItem*>(prize);
    return item ? EnumName(item->Id) : "";
}

} // namespace

REGISTER_CLASS(StaticData);

float StaticData::EachNextMapMoreDamageAddConst() {
    return Loomkit::Hub().abTestingManager->IsPlayerSample("LessDamage") ? 0.15f : 0.3f;
}

void StaticData::Bind(Fields& fields) {
    FIELDS(fields, VictimStayTime, RigidbodyFlyForce, EnemyUpdateTime, RegenerationTime, StayAccuracy, HealCost,
           LevelXp, SkillGradeConst, PassiveSkillGradeConst, LessRarityCountConst, AdsGoldReward, _reviveCost,
           _reshuffleCost, _startLevelEnergu, _maxEnergy, _updateEnergyTime, _skillsAmount, _gradeMaxCount,
           _partsToLevelUp, _heroItems, _heroSettings, _gunSettings, _gunGradesSettings, _maps, _levels, _chestRewards,
           _dailyPrizes, _rewards, _dailyRewardData, _gunLevelUpPriceStart, _gunLevelUpPriceStep, _gameSocialData,
           _step, _stepsCount);
}

void StaticData::OnLoaded() {
    // A table given in content takes precedence over the generated one.
    if (LevelXp.empty())
        FillLevelXp();
}

// Each entry is a running total whose increments grow by one `_step`. With a step of 10 and a
// count of 4 the entries are 20, 40 and 70: one fewer than `_stepsCount`, since the loop starts at
// 1. A count of 1 or less leaves the table empty.
void StaticData::FillLevelXp() {
    int total = _step;
    for (int i = 1; i < _stepsCount; ++i) {
        total += i * _step;
        LevelXp.push_back(total);
    }
}

// An unlisted id is logged as information and gives null, so callers have to check. An id that is
// listed without settings also gives null, but without that message. The lookups below work the
// same way.
const GunSettings* StaticData::GunSettings(GunId id) const {
    return LookUp(*this, _gunSettings, id, "No GunSettings id {0} in StaticData SO {1}").Get();
}

const GunGradeSettings* StaticData::GradeSettings(GunGradeId id) const {
    return LookUp(*this, _gunGradesSettings, id, "No Grade id {0} in StaticData SO {1}").Get();
}

const HeroSettings* StaticData::HeroSettings(HeroId id) const {
    return LookUp(*this, _heroSettings, id, "No Hero id {0} in StaticData SO {1}").Get();
}

const HeroItemSettings* StaticData::HeroItem(HeroItemId id) const {
    return LookUp(*this, _heroItems, id, "No HeroItem id {0} in StaticData SO {1}").Get();
}

const Map* StaticData::Map(MapId id) const {
    return LookUp(*this, _maps, id, "No Map id {0} in StaticData SO {1}").Get();
}

const MapLevel* StaticData::Level(LevelId id) const {
    return LookUp(*this, _levels, id, "No MapLevel id {0} in StaticData SO {1}").Get();
}

// Only a chest without a list is handled here; the list itself deals with indices past its end.
PrizeList StaticData::ChestReward(RewardChestTypeId chest, int index) const {
    if (const RewardList* list = _chestRewards.ValueOr(chest).Get())
        return list->Items(index);
    Log::Warning("No reward for {0} in StaticData SO {1}", chest, Name());
    return {};
}

int StaticData::PartsToLevelUp(game::Level level) const {
    return Nearest(_partsToLevelUp, static_cast<int>(level));
}

int StaticData::ReviveCost(int index) const {
    return Nearest(_reviveCost, index);
}

int StaticData::ReshuffleCost(int index) const {
    return Nearest(_reshuffleCost, index);
}

const PrizeList& StaticData::DailyPrizes(int week) const {
    return Nearest(_dailyPrizes, week);
}

// The two indices are treated differently: a run past the end repeats the last run's prizes, but a
// wave outside its run gives none.
PrizeList StaticData::Rewards(int run, int wave) const {
    const std::vector<PrizeList>& waves = Nearest(_rewards, run);
    return wave >= 0 && wave < std::ssize(waves) ? waves[wave] : PrizeList();
}

PrizeList StaticData::Rewards(int run) const {
    return JoinPrizes(Nearest(_rewards, run));
}

// With a start of 100 and a step of 50, level 3 costs 250 for a gun and 125 for anything else.
// Levels below 0 cost the same as level 0, and the halving drops any remainder.
int StaticData::GradeCost(const LevelUpAble& save) const {
    const int gunPrice = _gunLevelUpPriceStart + std::max(0, static_cast<int>(save.Level)) * _gunLevelUpPriceStep;
    return dynamic_cast<const GunSave*>(&save) ? gunPrice : gunPrice / 2;
}

std::vector<GunId> StaticData::GunsByRarity(RarityId rarity, const std::optional<std::vector<GunId>>& from,
                                            bool orLessRarity) const {
    // Without `from`, all listed guns are candidates. An empty `from` is a real restriction and
    // gives no guns.
    return ByRarity(from.value_or(_gunSettings.Keys()), _gunSettings, rarity, orLessRarity);
}

std::vector<HeroItemId> StaticData::HeroItemsByRarity(RarityId rarity, bool orLessRarity) const {
    return ByRarity(_heroItems.Keys(), _heroItems, rarity, orLessRarity);
}

std::vector<GunGradeId> StaticData::GunGradesByRarity(RarityId rarity, bool orLessRarity) const {
    return ByRarity(_gunGradesSettings.Keys(), _gunGradesSettings, rarity, orLessRarity);
}

RarityId StaticData::ThisOrLessRarity(RarityId rarity) {
    return static_cast<RarityId>(Random::Range(0, static_cast<int>(rarity)));
}

// Converts a number of cards to a lower rarity. With a constant of 2, 3 cards taken two rarities
// down become 3 * 4 = 12; at equal rarity the count is unchanged. The power is cut to a whole
// number before it is multiplied, so a fractional constant loses its fraction there, not in the
// product.
int StaticData::CardsCountLessRarity(int count, RarityId startRarity, RarityId newRarity) const {
    return count * static_cast<int>(
                       std::pow(LessRarityCountConst, static_cast<int>(startRarity) - static_cast<int>(newRarity)));
}

void StaticData::Validate() const {
    // Reports chests listed with an empty value; a chest absent from the table isn't noticed. The
    // loop below then skips the empty ones, so they aren't reported twice.
    RequireValues(_chestRewards, "No reward list for {0} chest");
    for (const auto& [chest, list] : _chestRewards)
        for (int index = 0; list && index < ValidatedChestOpenings; ++index)
            if (const PrizeList items = list->Items(index); items.empty() || Contains(items, nullptr))
                Log::Error("No item for {0} chest, index {1}", chest, index);

    RequireValues(_maps, "No map for {0}");
    RequireValues(_heroItems, "No heroItem for {0}");
    RequireValues(_heroSettings, "No heroSettings for {0}");
    RequireValues(_gunSettings, "No gunSettings for {0}");
    RequireValues(_gunGradesSettings, "No gunGradeSettings for {0}");
    RequireValues(_levels, "No mapLevel for {0}");

    for (const PrizeList& week : _dailyPrizes) {
        // A week of the wrong length is reported, yet its entries are still checked one by one.
        // Days are logged counting from 0.
        if (week.size() != DaysInWeek)
            Log::Error("Need fix for week prizes in StaticData SO {0}", Name());
        for (size_t day = 0; day < week.size(); ++day)
            if (!week[day])
                Log::Error("No prize for day {0} in StaticData SO {1}", day, Name());
    }
}

void StaticData::CheckPrizes() const {
    // Both tallies carry on from run to run. An item first given in run 0 and again in run 2 is
    // therefore warned about after run 2 and after every later run, with its total so far.
    OrderedMap<std::string, int> occurrences;
    std::map<std::string, int> parts;
    for (int day = 0; day < std::ssize(_rewards); ++day) {
        // Goes through the prizes of all the run's waves. The name test also guards the use of
        // `prize->Count`, as a null prize has an empty name.
        for (const std::shared_ptr<CountAble>& prize : Rewards(day))
            if (const std::string name = EquipmentName(prize.get()); !name.empty()) {
                ++occurrences[name];
                parts[name] += prize->Count;
            }
        for (const auto& [name, count] : occurrences)
            if (count > 1)
                Log::Warning("run {0} Item: {1}, Count: {2}", day, name, count);
    }

    // Turning the tally round sorts the report from fewest parts to most. It has to be a multimap,
    // since items with equal totals would otherwise displace one another.
    std::multimap<int, std::string> byParts;
    for (const auto& [name, count] : parts)
        byParts.emplace(count, name);
    for (const auto& [count, name] : byParts)
        Log::Info("prize: {0}, count: {1}", name, count);
    Log::Warning("CheckFinished");
}

} // namespace game
