/*
 * Fills the tiles that show what a prize holds. A currency tile needs only an icon and a count,
 * while the tiles for guns, grades and hero items look up icon, rarity and the player's record by
 * the prize's id and pass the results to the shared Show. The record is read when Set runs, so a
 * later change to it does not reach the tile.
 */
#include "game/ui/widgets/prize_views.h"

#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/localization/localization_manager.h"

namespace game {

REGISTER_CLASS(PrizeRewardView);
REGISTER_CLASS(PrizeGunView);
REGISTER_CLASS(PrizeGradeView);
REGISTER_CLASS(PrizeItemView);

namespace {

std::string CountText(int count) {
    return Format("X{0}", count);
}

/// Whether this prize may be all that the player has ever had of the thing.
bool IsFirstOfItsKind(const LevelUpAble* save, int parts) {
    // With a prize of 5 parts, a Level1 record of 5 holds nothing but this prize and counts as
    // new, while a record of 8 had 3 before it and does not.
    return !save || (save->Level == Level::Level1 && save->Parts <= parts);
}

template <class EquipmentSettings>
RarityId RarityOf(const EquipmentSettings* settings) {
    return settings ? settings->RarityId : RarityId::Common;
}

} // namespace

void PrizeRewardView::Bind(Fields& fields) {
    FIELDS(fields, _image, _countText);
}

void PrizeRewardView::Set(const CountAble& prize) {
    // A prize of another kind fails the cast and keeps the image that the tile already has.
    if (const auto* currency = dynamic_cast<const GoldAble*>(&prize))
        _image->SetSprite(Visuals().Icon(currency->Id));
    _countText->SetText(CountText(prize.Count));
}

void PrizePartsView::Bind(Fields& fields) {
    FIELDS(fields, _image, _rarityBack, _countText, _countContainer, _levelText, _new);
}

void PrizePartsView::Show(Asset<Sprite> icon, Asset<Sprite> rarityBack, int count, bool isNew) {
    _image->SetSprite(std::move(icon));
    _rarityBack->SetSprite(std::move(rarityBack));
    _countText->SetText(CountText(count));
    // Shown from 2 upwards, so a single part goes without a count.
    _countContainer->SetActive(count > 1);
    _levelText->SetText(Localize("Menu.LevelShort", 1));
    _new->SetActive(isNew);
}

void PrizeGunView::Set(const PriseGun& prize) {
    Show(Visuals().Icon(prize.Id), Visuals().GunIconByRarity(RarityOf(Data().StaticData().GunSettings(prize.Id))),
         prize.Count, IsFirstOfItsKind(Data().GunDataManager().GunSave(prize.Id).get(), prize.Count));
}

void PrizeGradeView::Set(const PrizeGunGrade& prize) {
    Show(Visuals().Icon(prize.Id), Visuals().ItemIconByRarity(RarityOf(Data().StaticData().GradeSettings(prize.Id))),
         prize.Count, IsFirstOfItsKind(Data().GradesDataManager().GunGradeSave(prize.Id).get(), prize.Count));
}

void PrizeItemView::Set(const PrizeHeroItem& prize) {
    const std::shared_ptr<HeroItemSave> save = Data().ItemsDataManager().HeroItemSave(prize.Id);
    // Stricter than IsFirstOfItsKind: at Level1 the parts must equal the prize exactly, so a
    // record with fewer is not new either.
    const bool isNew = !save || (save->Level == Level::Level1 && save->Parts == prize.Count);
    Show(Visuals().Icon(prize.Id), Visuals().ItemIconByRarity(RarityOf(Data().StaticData().HeroItem(prize.Id))),
         prize.Count, isNew);
}

} // namespace game
