#pragma once

#include "engine/ui/layout_group.h"
#include "game/ui/menu/shop/shop_packs.h"

namespace game {

class EquipmentShower;

/// The Shop screen. It stocks its tiles from `ShopContent`, and charges for what they sell.
class ShopView final : public InitializationWaiter {
public:
    static constexpr std::string_view MenuHintNotEnoughHc = "Menu.Hint.NotEnoughHc";
    /// Seconds after a purchase in which another tap on its tile is taken for a slip of the finger.
    static constexpr float DoubleTapTime = 0.3f;

    void Bind(Fields& fields) override;

private:
    void Enabled() override { _layoutGroup->GetElement().LayOutNow(); }
    void Started() override;

    void OnScPackClick(ScPack& tile);
    void OnEnergyPackClick(EnergyPack& tile);
    void OnChestPackButtonClick(ChestPack& tile);
    void SellCurrency(CurrencyPack& tile, int price, CurrencyId goods, int amount);
    /// Takes the price, or else refuses with a hint at the tile.
    bool Charge(Component& tile, CurrencyId currency, int price, std::string_view reason);

    std::vector<Ref<ScPack>> _scPacks;
    std::vector<Ref<EnergyPack>> _energyPacks;
    Template<ChestPack> _chestPackTemplate;
    Ref<SceneObject> _chestPackContainer;
    Ref<LayoutGroup> _layoutGroup;
    Ref<EquipmentShower> _equipmentShower; ///< The showcase at the top, which turns its pages by itself.

    Ref<Component> _lastTile;
    float _lastPurchaseTime = 0;
};

/// The dot on the shop's tab. From the second map on, it pulses while a free pack is ready.
class ShopIndicator final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void Refresh();

    Ref<SceneObject> _indicator;
};

/// Shows the children of a container one at a time, between two arrows.
class EquipmentShower final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { StartRoutine(ListPages()); }
    Routine ListPages();
    void Turn(int pages);

    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Ref<SceneObject> _container;
    std::vector<Ref<SceneObject>> _equipment;
    int _currentIndex = 0;
};

/// A prize of a chest, as a picture to tap.
class ChestRewardItem final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    Ref<Image> _image;
    Ref<Button> _button;
};

} // namespace game
