/*
 * Registers the concrete prize classes and binds the fields they read from content.
 */
#include "game/data/settings/prizes.h"

namespace game {

REGISTER_CLASS(GoldAble);
REGISTER_CLASS(PriseGun);
REGISTER_CLASS(PrizeGunGrade);
REGISTER_CLASS(PrizeHeroItem);
REGISTER_CLASS(PrizeRandom);

void CountAble::Bind(Fields& fields) {
    FIELDS(fields, Count);
}

void PrizeRandom::Bind(Fields& fields) {
    // The base call binds `Id` and `Count`; without it only the draw conditions would be read.
    PrizeWithId::Bind(fields);
    FIELDS(fields, Rarity, OrLessRarity, CanBeNew);
}

PrizeList JoinPrizes(const std::vector<PrizeList>& lists) {
    PrizeList joined;
    // Copies pointers, not prizes: entries stay shared with the source lists, and nulls are kept.
    for (const PrizeList& list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

} // namespace game
