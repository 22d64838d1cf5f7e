#pragma once

#include "engine/ui/image.h"
#include "game/data/settings/shop_content.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/foundation/localization/localized_controls.h"
#include "game/ui/menu/shop/pack_cooldown.h"

namespace game {

// The shop's tiles. They show their goods and report taps; `ShopView` charges and grants.

/// What the tiles of a currency have in common.
class CurrencyPack : public InitializationWaiter {
public:
    /// Where the bought icons fly from.
    Vector3 CoinIconPosition() const { return Position(); }
    static const game::ShopData& ShopData() { return ShopContent::Get().ShopData(); }
};

/// A tile of coins.
class ScPack : public CurrencyPack {
public:
    void Bind(Fields& fields) override;

    virtual void Init(const game::ShopScItem& item, Action<ScPack&> onButtonClick);
    GoldPackId Id() const { return _id; }
    const game::ShopScItem& ShopScItem() const { return _shopScItem; }

protected:
    void Buy() { _onButtonClick(*this); }

private:
    GoldPackId _id{};
    Ref<Label> _goldText;
    game::ShopScItem _shopScItem;
    Action<ScPack&> _onButtonClick;
};

/// Coins for gems.
class ScPackSimple final : public ScPack {
public:
    void Bind(Fields& fields) override;
    void Init(const game::ShopScItem& item, Action<ScPack&> onButtonClick) override;

private:
    void Enabled() override;

    Ref<Label> _priceText;
    Ref<Button> _button;
};

/// Coins for nothing, now and then.
class ScPackFree final : public ScPack {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;

    Ref<Button> _button;
    Ref<Label> _freeText;
    PackCooldown _cooldown{*this, TimerId::ShopScPackFree, PackCooldown::WithHours};
};

/// Coins for a video, now and then.
class ScPackAds final : public ScPack {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;

    Ref<AdsRewardButton> _button;
    Ref<Label> _freeText; ///< The countdown.
    Ref<SceneObject> _adsIcon;
    PackCooldown _cooldown{*this, TimerId::ShopScPackAds, PackCooldown::WithHours};
};

/// A tile of energy.
class EnergyPack : public CurrencyPack {
public:
    void Bind(Fields& fields) override;

    /// The shop must sell its pack.
    virtual void Init(Action<EnergyPack&> onButtonClick);
    EnergyPackId Id() const { return _id; }
    const ShopEnergyItem& ShopItem() const { return _shopItem; }

protected:
    void Buy() { _onButtonClick(*this); }

private:
    EnergyPackId _id{};
    Ref<Label> _amountText;
    ShopEnergyItem _shopItem;
    Action<EnergyPack&> _onButtonClick;
};

/// Energy for gems.
class EnergyPackSimple final : public EnergyPack {
public:
    void Bind(Fields& fields) override;
    void Init(Action<EnergyPack&> onButtonClick) override;

private:
    void Enabled() override;

    Ref<Button> _button;
    Ref<Label> _priceText;
};

/// Energy for nothing, now and then.
class EnergyPackFree final : public EnergyPack {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;

    Ref<Button> _button;
    Ref<Label> _freeText;
    PackCooldown _cooldown{*this, TimerId::ShopEnergyPackFree, PackCooldown::WithHours};
};

/// Energy for a video, now and then.
class EnergyPackAds final : public EnergyPack {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;

    Ref<AdsRewardButton> _adsRewardButton;
    Ref<Label> _freeText; ///< The countdown.
    Ref<SceneObject> _adsIcon;
    PackCooldown _cooldown{*this, TimerId::ShopEnergyPackAds, PackCooldown::MinutesOnly};
};

/// A ticket for each video, a few in a row. It grants them itself.
class AdsTicketsPack final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;
    void OnRewarded();

    Ref<AdsRewardButton> _button;
    Ref<Label> _timerText;
    Ref<SceneObject> _adsIcon;
    Ref<SceneObject> _icon; ///< Where the ticket flies from.
    int _tapCount = 0;      ///< Since it was last shown.
    PackCooldown _cooldown{*this, TimerId::ShopTicketsPackAds, PackCooldown::MinutesOnly};
};

/// A chest, at a price in any currency.
class ChestPack final : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(const game::ShopChestItem& item, Action<ChestPack&> onButtonClick);
    const game::ShopChestItem& ShopChestItem() const { return *_shopChestItem; }

private:
    void OnEnable() override;

    Ref<LocalizedText> _nameText;
    Ref<Label> _priceText;
    Ref<Image> _currencyIcon;
    Ref<Image> _chestImage;
    Ref<Button> _button;
    const game::ShopChestItem* _shopChestItem = nullptr; ///< In the settings.
    Action<ChestPack&> _onButtonClick;
};

} // namespace game
