#pragma once

#include "game/data/settings/prizes.h"

namespace game {

/// Turns prize lists into progress. To show what is given, draw with `CheckRandomPrizes` first and give the result.
class PrizeManager {
public:
    /// The prizes of one wave, and of a whole day. Without `isCheckRandom` all entries are the authored ones.
    PrizeList Prizes(MapId map, int day, int wave, bool isCheckRandom);
    PrizeList Prizes(MapId map, int day, bool isCheckRandom);
    /// Of the current map's present day.
    PrizeList Prizes(int wave, bool isCheckRandom);

    /// The same list with each random entry drawn. Nothing comes up twice until all the candidates have come up.
    PrizeList CheckRandomPrizes(const PrizeList& prizes);
    void GivePrizes(const PrizeList& prizes);
    /// After `GivePrizes`: puts in hand a gun that the player has only just got.
    void EquipIfNew(const PrizeList& prizes);

    /// What the waves of this run have given, for the end screens to show.
    PrizeList& CashedWavePrizes() { return _wavePrizesCash; }
    void AddCashedWavePrizes(PrizeList prizes);
    void ClearCashedWavePrizes() { _wavePrizesCash.clear(); }

private:
    std::shared_ptr<CountAble> Resolve(const PrizeRandom& prize);

    /// What has been drawn since each list was last emptied.
    std::vector<GunId> _gunPrizeList;
    std::vector<HeroItemId> _itemPrizeList;
    std::vector<GunGradeId> _gradePrizeList;
    PrizeList _wavePrizesCash;
};

} // namespace game
