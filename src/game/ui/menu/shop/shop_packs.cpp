/*
 * Fills the shop's tiles and wires their buttons. A pack or chest tile gets its click action from
 * Init, while the buttons are wired at each enabling. The priced tiles buy at once, the free ones
 * only when their cooldown restarts, and the advertisement ones when the button reports a reward.
 * ScPack and EnergyPack are bases that hold the item and the action for their simple, free and
 * advertisement kinds. The tickets tile stands apart: it pays out by itself.
 */
#include "game/ui/menu/shop/shop_packs.h"

#include "engine/render/sprite.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {

REGISTER_CLASS(ScPackSimple);
REGISTER_CLASS(ScPackFree);
REGISTER_CLASS(ScPackAds);
REGISTER_CLASS(EnergyPackSimple);
REGISTER_CLASS(EnergyPackFree);
REGISTER_CLASS(EnergyPackAds);
REGISTER_CLASS(AdsTicketsPack);
REGISTER_CLASS(ChestPack);

void ScPack::Bind(Fields& fields) {
    FIELDS(fields, _id, _goldText);
}

void ScPack::Init(const game::ShopScItem& item, Action<ScPack&> onButtonClick) {
    _shopScItem = item;
    _onButtonClick = std::move(onButtonClick);
    _goldText->SetText(std::to_string(item.Amount));
}

void ScPackSimple::Bind(Fields& fields) {
    // The base binds its own fields; without this call _id and _goldText would stay unbound.
    ScPack::Bind(fields);
    FIELDS(fields, _priceText, _button);
}

void ScPackSimple::Init(const game::ShopScItem& item, Action<ScPack&> onButtonClick) {
    ScPack::Init(item, std::move(onButtonClick));
    _priceText->SetText(std::to_string(item.Price));
}

void ScPackSimple::Enabled() {
    Listen(_button->Clicked, [this] { Buy(); });
}

void ScPackFree::Bind(Fields& fields) {
    ScPack::Bind(fields);
    FIELDS(fields, _button, _freeText);
}

void ScPackFree::Enabled() {
    // The wait may have ended while the tile was off, so the timer is looked up afresh at each
    // enabling.
    _cooldown.WatchFree(_button, _freeText);
    Listen(_button->Clicked, [this] {
        // Restart saves the new wait before the purchase. If the old wait is still running, it
        // refuses the tap and nothing is bought.
        if (_cooldown.Restart(ShopData().ScFreePackMinutes))
            Buy();
    });
}

void ScPackAds::Bind(Fields& fields) {
    ScPack::Bind(fields);
    FIELDS(fields, _button, _freeText, _adsIcon);
}

void ScPackAds::Enabled() {
    _cooldown.WatchAds(_button, _freeText, _adsIcon);
    Listen(_button->OnRewarded, [this] {
        // The wait is not checked again here: WatchAds has it confirmed before payment, and after
        // a reward the pack has to be given.
        _cooldown.Start(ShopData().ScAdsPackMinutes);
        Buy();
    });
}

void EnergyPack::Bind(Fields& fields) {
    FIELDS(fields, _id, _amountText);
}

void EnergyPack::Init(Action<EnergyPack&> onButtonClick) {
    // _id has to name an energy item the shop knows, for the result is dereferenced.
    _shopItem = *ShopContent::Get().EnergyItem(_id);
    _onButtonClick = std::move(onButtonClick);
    _amountText->SetText(std::to_string(_shopItem.Amount));
}

void EnergyPackSimple::Bind(Fields& fields) {
    EnergyPack::Bind(fields);
    FIELDS(fields, _button, _priceText);
}

void EnergyPackSimple::Init(Action<EnergyPack&> onButtonClick) {
    // Goes first, because it fills the item that ShopItem() returns for the price.
    EnergyPack::Init(std::move(onButtonClick));
    _priceText->SetText(std::to_string(ShopItem().Price));
}

void EnergyPackSimple::Enabled() {
    Listen(_button->Clicked, [this] { Buy(); });
}

void EnergyPackFree::Bind(Fields& fields) {
    EnergyPack::Bind(fields);
    FIELDS(fields, _button, _freeText);
}

void EnergyPackFree::Enabled() {
    _cooldown.WatchFree(_button, _freeText);
    Listen(_button->Clicked, [this] {
        if (_cooldown.Restart(ShopData().EnergyFreePackMinutes))
            Buy();
    });
}

void EnergyPackAds::Bind(Fields& fields) {
    EnergyPack::Bind(fields);
    FIELDS(fields, _adsRewardButton, _freeText, _adsIcon);
}

void EnergyPackAds::Enabled() {
    _cooldown.WatchAds(_adsRewardButton, _freeText, _adsIcon);
    Listen(_adsRewardButton->OnRewarded, [this] {
        _cooldown.Start(ShopData().EnergyAdsPackMinutes);
        Buy();
    });
}

void AdsTicketsPack::Bind(Fields& fields) {
    FIELDS(fields, _button, _timerText, _adsIcon, _icon);
}

void AdsTicketsPack::Enabled() {
    // Enabling the tile again starts the count of rewards over.
    _tapCount = 0;
    _cooldown.WatchAds(_button, _timerText, _adsIcon);
    Listen(_button->OnRewarded, &AdsTicketsPack::OnRewarded);
}

void AdsTicketsPack::OnRewarded() {
    Data().ResourceDataManager().AddAdsCoins(1, "WatchAdsTicketsPack");
    Broadcast(EventShowCoinAnimation{.Count = 1, .From = _icon->Position(), .CurrencyId = CurrencyId::Tickets});
    SoundManager::PlaySound(SoundType::Buy);
    const ShopData& shop = ShopContent::Get().ShopData();
    // With a maximum of 3, the first two rewards leave the button on, and the third starts the
    // wait and clears the count.
    if (++_tapCount >= shop.TicketsAdsMaxCount) {
        _tapCount = 0;
        _cooldown.Start(shop.TicketsAdsPackMinutes);
    }
}

void ChestPack::Bind(Fields& fields) {
    FIELDS(fields, _nameText, _priceText, _currencyIcon, _chestImage, _button);
}

void ChestPack::Init(const game::ShopChestItem& item, Action<ChestPack&> onButtonClick) {
    // The address is kept and not a copy, so the item has to outlive the tile's use of it.
    _shopChestItem = &item;
    _onButtonClick = std::move(onButtonClick);
    _nameText->LocalizationKey = fmt::format("RewardChestTypeId.{}", item.Id);
    _nameText->Localize();
    _priceText->SetText(std::to_string(item.Value.Count));
    _chestImage->SetSprite(Visuals().Icon(item.Id));
    _currencyIcon->SetSprite(Visuals().Icon(item.Value.Id));
}

void ChestPack::OnEnable() {
    Listen(_button->Clicked, [this] { _onButtonClick(*this); });
}

} // namespace game
