#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// One line of a prize list; its class says what is given. In content: `{class: GoldAble, Id: Soft, Count: 500}`.
/// Authored entries are shared by everyone, so clone one before changing it.
class CountAble : public Bindable {
public:
    void Bind(Fields& fields) override;
    virtual std::shared_ptr<CountAble> Clone() const = 0;

    int Count = 1;
};

/// An entry is null where a random prize came to nothing.
using PrizeList = std::vector<std::shared_ptr<CountAble>>;

/// What the kinds of entry have in common.
template <class Kind, class IdType>
class PrizeWithId : public CountAble {
public:
    static std::shared_ptr<Kind> Make(IdType id, int count) {
        auto prize = std::make_shared<Kind>();
        prize->Id = id;
        prize->Count = count;
        return prize;
    }

    void Bind(Fields& fields) override {
        CountAble::Bind(fields);
        FIELDS(fields, Id);
    }
    std::shared_ptr<CountAble> Clone() const override {
        return std::make_shared<Kind>(static_cast<const Kind&>(*this));
    }

    IdType Id{};
};

/// An amount of a currency.
class GoldAble final : public PrizeWithId<GoldAble, CurrencyId> {};
/// Parts of a gun.
class PriseGun final : public PrizeWithId<PriseGun, GunId> {};
/// Parts of an attachment.
class PrizeGunGrade final : public PrizeWithId<PrizeGunGrade, GunGradeId> {};
/// Parts of a hero item.
class PrizeHeroItem final : public PrizeWithId<PrizeHeroItem, HeroItemId> {};

/// Parts of a gun, attachment or item that `PrizeManager` has yet to draw.
class PrizeRandom final : public PrizeWithId<PrizeRandom, PrizeId> {
public:
    void Bind(Fields& fields) override;

    RarityId Rarity = RarityId::Common;
    bool OrLessRarity = false;
    bool CanBeNew = false; ///< Otherwise only what the player owns is drawn.
};

/// The lists one after another, as one.
PrizeList JoinPrizes(const std::vector<PrizeList>& lists);

} // namespace game
