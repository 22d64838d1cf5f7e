/*
 * Picks the prizes of a wave or a day, draws the random ones and books the results with the
 * managers that own guns, attachments, items and currency. `Prizes` finds the authored list,
 * `CheckRandomPrizes` replaces its random entries by way of `Resolve`, `Candidates` and `Draw`,
 * and `GivePrizes` passes each result to `Give`. What was drawn is remembered for each kind, so a
 * draw depends on the ones before it. `EquipIfNew` reads the record, so it only makes sense once
 * the prizes are given.
 */
#include "game/data/managers/prize_manager.h"

#include "game/data/data_manager.h"
#include "game/foundation/extensions.h"

namespace game {
namespace {

constexpr std::string_view Reason = "prize";

/// `byRarity(rarity, orLess)` lists the ids that have settings. Among owned things, "or less" lets in every rarity.
template <class Id, class Record>
std::vector<Id> Candidates(const PrizeRandom& prize, const OrderedMap<Id, Record>& owned, auto byRarity) {
    // Ownership is not looked at here, so an owned thing can come up as well as a new one.
    if (prize.CanBeNew)
        return byRarity(prize.Rarity, prize.OrLessRarity);
    std::vector<Id> candidates = prize.OrLessRarity ? byRarity(RarityId::Mythic, true) : byRarity(prize.Rarity, false);
    // This can leave nothing, for instance when the player owns none of that rarity; `Draw` then
    // uses its fallback.
    std::erase_if(candidates, [&](Id id) { return !owned.Contains(id); });
    return candidates;
}

// Picks at random among the candidates that have not been drawn yet, and notes the pick. With A, B
// and C as candidates and A and B drawn, it has to be C. The next call finds nothing fresh, starts
// over with all three, and may give C again.
template <class Id>
Id Draw(const std::vector<Id>& candidates, std::vector<Id>& drawn, Id fallback) {
    if (candidates.empty()) {
        Log::Warning("SomeThing wrong here");
        // The fallback is not noted as drawn, and it may be something the player does not own.
        return fallback;
    }
    std::vector<Id> fresh = candidates;
    std::erase_if(fresh, [&](Id id) { return Contains(drawn, id); });
    if (fresh.empty()) {
        // The list is shared by all draws of the kind, so this also forgets what was drawn for
        // other rarities.
        drawn.clear();
        fresh = candidates;
    }
    return drawn.emplace_back(ArrayExtensions::Random(fresh));
}

// Books one prize according to its actual type. Tickets and null entries match no branch and
// change nothing.
void Give(const CountAble* prize) {
    if (const auto* gun = dynamic_cast<const PriseGun*>(prize))
        Data().GunDataManager().AddGun(gun->Id, gun->Count);
    else if (const auto* grade = dynamic_cast<const PrizeGunGrade*>(prize))
        Data().GradesDataManager().AddGunGrade(grade->Id, grade->Count);
    else if (const auto* item = dynamic_cast<const PrizeHeroItem*>(prize))
        Data().ItemsDataManager().AddHeroItem(item->Id, item->Count);
    else if (const auto* money = dynamic_cast<const GoldAble*>(prize); money && money->Id != CurrencyId::Tickets)
        Data().ResourceDataManager().AddCurrency(money->Id, money->Count, Reason);
}

} // namespace

PrizeList PrizeManager::Prizes(MapId map, int day, int wave, bool isCheckRandom) {
    const Map* settings = Data().StaticData().Map(map);
    if (!settings)
        return {};
    // With 10 days to unlock the next map, day 9 is the last to use the authored rewards, which
    // are looked up by the day counted across the maps. From day 10 on, the map's loop prizes
    // apply.
    const PrizeList prizes =
        day < settings->DaysToUnlockNextMap
            ? Data().StaticData().Rewards(Data().LevelsDataManager().GetMapLevelDay(map, day), wave)
            : settings->LoopPrizes(wave);
    return isCheckRandom ? CheckRandomPrizes(prizes) : prizes;
}

PrizeList PrizeManager::Prizes(MapId map, int day, bool isCheckRandom) {
    const Map* settings = Data().StaticData().Map(map);
    if (!settings)
        return {};
    const PrizeList prizes = day < settings->DaysToUnlockNextMap
                                 ? Data().StaticData().Rewards(Data().LevelsDataManager().GetMapLevelDay(map, day))
                                 : settings->LoopPrizes();
    return isCheckRandom ? CheckRandomPrizes(prizes) : prizes;
}

PrizeList PrizeManager::Prizes(int wave, bool isCheckRandom) {
    LevelsDataManager& levels = Data().LevelsDataManager();
    return Prizes(levels.CurrentMap(), levels.MapProgress().Level, wave, isCheckRandom);
}

PrizeList PrizeManager::CheckRandomPrizes(const PrizeList& prizes) {
    // The copy shares its entries with the list passed in, but only its own pointers are replaced,
    // so the authored random entries remain for later draws.
    PrizeList resolved = prizes;
    for (std::shared_ptr<CountAble>& prize : resolved)
        if (const auto* random = dynamic_cast<const PrizeRandom*>(prize.get()))
            prize = Resolve(*random);
    return resolved;
}

void PrizeManager::GivePrizes(const PrizeList& prizes) {
    // Entries that are already drawn pass through unchanged, so a list resolved for display is
    // given exactly as shown.
    for (const std::shared_ptr<CountAble>& prize : CheckRandomPrizes(prizes))
        Give(prize.get());
}

void PrizeManager::EquipIfNew(const PrizeList& prizes) {
    GunDataManager& guns = Data().GunDataManager();
    for (const std::shared_ptr<CountAble>& prize : prizes) {
        const auto* gun = dynamic_cast<const PriseGun*>(prize.get());
        const std::shared_ptr<GunSave> owned = gun ? guns.GunSave(gun->Id) : nullptr;
        // A gun at the first level that holds exactly this prize's parts counts as new. One
        // holding 15 parts against a prize of 10 has others besides, and the gun in hand stays.
        if (owned && owned->Level == Level::Level1 && owned->Parts == gun->Count)
            guns.EquipNewGun(gun->Id);
    }
}

void PrizeManager::AddCashedWavePrizes(PrizeList prizes) {
    std::ranges::move(prizes, std::back_inserter(_wavePrizesCash));
}

std::shared_ptr<CountAble> PrizeManager::Resolve(const PrizeRandom& prize) {
    const StaticData& settings = Data().StaticData();
    const SaveData& record = Data().SaveData();
    switch (prize.Id) {
    case PrizeId::Gun: {
        // A lambda is used because `GunsByRarity` takes another argument between the rarity and
        // `orLess`.
        const auto candidates = Candidates(prize, record.Guns, [&](RarityId rarity, bool orLess) {
            return settings.GunsByRarity(rarity, std::nullopt, orLess);
        });
        return PriseGun::Make(Draw(candidates, _gunPrizeList, GunId::Pistol), prize.Count);
    }
    case PrizeId::GunGrade: {
        const auto candidates =
            Candidates(prize, record.GunGrades, std::bind_front(&StaticData::GunGradesByRarity, &settings));
        return PrizeGunGrade::Make(Draw(candidates, _gradePrizeList, GunGradeId::Aim), prize.Count);
    }
    case PrizeId::HeroItem: {
        const auto candidates =
            Candidates(prize, record.HeroItems, std::bind_front(&StaticData::HeroItemsByRarity, &settings));
        return PrizeHeroItem::Make(Draw(candidates, _itemPrizeList, HeroItemId::Boots1), prize.Count);
    }
    // The resolved list then has a null entry, which `Give` and `EquipIfNew` pass over.
    default: return nullptr;
    }
}

} // namespace game
