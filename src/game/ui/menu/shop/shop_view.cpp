/*
 * Stocks the shop when it starts and turns taps on its tiles into purchases. A tile gets a
 * callback into `ShopView`; on a tap the price is taken by `Charge`, and the goods are handed over
 * only if it returns true. Money and goods go through the data managers, and events broadcast
 * afterwards start the animations and the reward display. The tab's dot and the paged showcase
 * keep their own state and take no part in the sales.
 */
#include "game/ui/menu/shop/shop_view.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/menu/pulse.h"
#include "game/ui/menu/refusal.h"

namespace game {

REGISTER_CLASS(ShopView);
REGISTER_CLASS(ShopIndicator);
REGISTER_CLASS(EquipmentShower);
REGISTER_CLASS(ChestRewardItem);

void ShopView::Bind(Fields& fields) {
    FIELDS(fields, _scPacks, _energyPacks, _chestPackTemplate, _chestPackContainer, _layoutGroup, _equipmentShower);
}

void ShopView::Started() {
    Log::Info("Shop Start");
    const ShopContent& shop = ShopContent::Get();
    for (const ShopChestItem& item : shop.ChestPackItems())
        _chestPackTemplate.Instantiate(_chestPackContainer)->Init(item, {this, &ShopView::OnChestPackButtonClick});
    for (const Ref<ScPack>& tile : _scPacks) {
        // Null means that the settings do not sell this pack. Its tile is then hidden, and gets
        // neither an item nor a callback.
        const ShopScItem* item = shop.ScItem(tile->Id());
        if (item)
            tile->Init(*item, {this, &ShopView::OnScPackClick});
        tile->Object().SetActive(item != nullptr);
    }
    for (const Ref<EnergyPack>& tile : _energyPacks) {
        // An energy tile is passed no item, and its `Init` requires a pack that is sold, so this
        // check has to come first.
        const bool isSold = shop.EnergyItem(tile->Id()) != nullptr;
        if (isSold)
            tile->Init({this, &ShopView::OnEnergyPackClick});
        tile->Object().SetActive(isSold);
    }
}

void ShopView::OnScPackClick(ScPack& tile) {
    SellCurrency(tile, tile.ShopScItem().Price, CurrencyId::Soft, tile.ShopScItem().Amount);
}

void ShopView::OnEnergyPackClick(EnergyPack& tile) {
    SellCurrency(tile, tile.ShopItem().Price, CurrencyId::Energy, tile.ShopItem().Amount);
}

void ShopView::SellCurrency(CurrencyPack& tile, int price, CurrencyId goods, int amount) {
    constexpr std::string_view Reason = "buy_sc"; // Analytics knows energy by this too.
    if (!Charge(tile, CurrencyId::Hard, price, Reason))
        return;
    Data().ResourceDataManager().AddCurrency(goods, amount, Reason);
    Broadcast(EventShowCoinAnimation{.Count = amount, .From = tile.CoinIconPosition(), .CurrencyId = goods});
    Feedback::Accepted(SoundType::Buy);
}

void ShopView::OnChestPackButtonClick(ChestPack& tile) {
    const ShopChestItem& chest = tile.ShopChestItem();
    if (!Charge(tile, chest.Value.Id, chest.Value.Count, "buy_chest"))
        return;
    // The prizes are drawn once and kept, so that what is granted and what is shown are the same.
    // The chest's reward is read before `NextChest` moves it on.
    const PrizeList prizes = Data().PrizeManager().CheckRandomPrizes(Data().ChestsDataManager().ChestReward(chest.Id));
    Data().ChestsDataManager().NextChest(chest.Id);
    Data().PrizeManager().GivePrizes(prizes);
    Broadcast(EventShowReward{.Prizes = prizes, .RewardChestTypeId = chest.Id});
    Feedback::Accepted();
}

// Callers must grant nothing when this returns false. After a purchase at 10.0 s, a tap on the
// same tile at 10.2 s is dropped without a hint, while one at 10.4 s is charged again. Another
// tile, or a price of 0, is not held back.
bool ShopView::Charge(Component& tile, CurrencyId currency, int price, std::string_view reason) {
    if (price > 0 && _lastTile == &tile && Time::Unscaled() < _lastPurchaseTime + DoubleTapTime)
        return false;
    ResourceDataManager& resources = Data().ResourceDataManager();
    // The hint names the shortfall: a price of 50 against a balance of 30 asks for 20 more.
    if (const int balance = resources.CurrencyCount(currency); balance < price) {
        RefuseWithHint(Localize(MenuHintNotEnoughHc, price - balance), tile.Position());
        return false;
    }
    // Only a tap that pays gets here, so a refused one does not start the double-tap window.
    _lastTile = tile;
    _lastPurchaseTime = Time::Unscaled();
    resources.AddCurrency(currency, -price, reason);
    return true;
}

void ShopIndicator::Bind(Fields& fields) {
    FIELDS(fields, _indicator);
}

void ShopIndicator::Enabled() {
    Listen(Data().ResourceDataManager().EventDataChanged, &ShopIndicator::Refresh);
    Listen(Data().LevelsDataManager().EventDataChanged, &ShopIndicator::Refresh);
    // The listeners report changes only, so the state at the time of showing is read here.
    Refresh();
}

void ShopIndicator::Refresh() {
    constexpr float ShrunkScale = 0.8f;
    constexpr float PulseTime = 0.5f;
    const TimersDataManager& timers = Data().TimersDataManager();
    const bool isShown = Data().LevelsDataManager().IsMapOpened(MapId::Map2) &&
                         (timers.IsPassed(TimerId::ShopScPackFree) || timers.IsPassed(TimerId::ShopEnergyPackFree));
    _indicator->SetActive(isShown);
    if (isShown)
        PulseEndlessly(_indicator, ShrunkScale, PulseTime);
    else
        StopPulse(_indicator);
}

void EquipmentShower::Bind(Fields& fields) {
    FIELDS(fields, _leftButton, _rightButton, _container);
}

void EquipmentShower::OnEnable() {
    Listen(_leftButton->Clicked, [this] { Turn(-1); });
    Listen(_rightButton->Clicked, [this] { Turn(1); });
}

// Collects the pages once, a frame after the start. Until then the list is empty and `Turn`
// ignores the arrows.
Routine EquipmentShower::ListPages() {
    co_await NextFrame();
    _equipment.assign(_container->Children().begin(), _container->Children().end());
    _currentIndex = 0;
    Turn(0);
}

void EquipmentShower::Turn(int pages) {
    const int count = static_cast<int>(_equipment.size());
    if (count == 0)
        return;
    // Adding `count` keeps the dividend from going negative: with 4 pages, -1 from page 1 gives (1
    // - 1 + 4) % 4 = 0. The arrows are switched off at the two ends below, so a tap does not wrap
    // around.
    _currentIndex = (_currentIndex + pages + count) % count;
    for (int index = 0; index < count; ++index)
        _equipment[index]->SetActive(index == _currentIndex);
    _leftButton->SetInteractable(_currentIndex > 0);
    _rightButton->SetInteractable(_currentIndex < count - 1);
}

void ChestRewardItem::Bind(Fields& fields) {
    FIELDS(fields, _image, _button);
}

} // namespace game
