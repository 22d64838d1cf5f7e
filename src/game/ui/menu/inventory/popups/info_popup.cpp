/*
 * Runs the shared part of the equipment popups: price, level preview, advert offers and levelling
 * up. A derived popup calls `ShowRecord`, which stores the record, fills the labels and previews
 * the next level; the virtual methods supply what differs by kind of equipment. A tap on the
 * level-up button pays, raises the level and restarts the celebration. Resource changes come back
 * through `OnDataUpdate`, so that the prices and offers follow the player's stock.
 */
#include "game/ui/menu/inventory/popups/info_popup.h"

#include "engine/ui/scroll_view.h"
#include "game/data/data_manager.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/cheats/cheat_manager.h"
#include "game/foundation/foundation.h"
#include "game/ui/menu/inventory/details/levels_view.h"
#include "game/ui/menu/inventory/popups/level_up_button.h"
#include "game/ui/menu/inventory/tutorial_steps.h"
#include "game/ui/widgets/ads_reward_button.h"

namespace game {
namespace {

constexpr Color EnoughColor{1, 1, 1, 1};
constexpr Color ShortColor{1, 0, 0, 1};

// Having exactly enough counts as enough: 10/10 is white and 9/10 is red.
void ShowAmount(Label& label, int have, int need) {
    label.SetText(Format("{0}/{1}", have, need));
    label.SetColor(have >= need ? EnoughColor : ShortColor);
}

} // namespace

void InfoPopup::Bind(Fields& fields) {
    FIELDS(fields, _levelsView, _rarityText, _levelText, _partsText, _goldText, _scRewardAdsButton,
           _partsRewardAdsButton, _closeButton, _equipButton, _levelUpButton, _indicatorsContainer);
    FIELDS(fields, _rarityTints, _details, _celebration);
}

void InfoPopup::OnEnable() {
    Listen(_levelsView->EventLevelSelected, &InfoPopup::OnLevelSelected);
    Listen(_closeButton->Clicked, &InfoPopup::OnCloseTap);
    Listen(_equipButton->Clicked, &InfoPopup::OnEquipTap);
    Listen(_levelUpButton->EventTap, &InfoPopup::OnLevelUpTap);
    Listen(Data().ResourceDataManager().EventDataChanged, &InfoPopup::OnDataUpdate);
    CheatsTool::CheatManager::Instance().Register(this, {{"Grade", {this, &InfoPopup::GradeDebug}}});
    // The layout has to be up to date before the scroll position is set, because a normalized
    // position is relative to the size of the content. 1 is the top.
    Element::Of(Object()).LayOutNow();
    _details->SetNormalizedPosition(1);
}

void InfoPopup::Disabled() {
    CheatsTool::CheatManager::Instance().Unregister(this);
    _scRewardAdsButton->Reset();
    _partsRewardAdsButton->Reset();
    // Left active, the celebration would show again at the next opening without a level-up.
    _celebration->SetActive(false);
}

void InfoPopup::ShowRecord(std::shared_ptr<LevelUpAble> save, RarityId rarity, bool isOwned) {
    // Stored before anything else, because `ShowPrice` reads the record from `_shown` and not from
    // a parameter.
    _shown = std::move(save);
    _isOwned = isOwned;
    const Level level = _shown->Level;

    const Color color = Visuals().ColorByRarity(rarity);
    _rarityText->SetText(LocalizedName(rarity));
    _rarityText->SetColor(color);
    for (const Ref<Graphic>& graphic : _rarityTints)
        graphic->SetColor({color.R, color.G, color.B, graphic->GetColor().A});
    _levelText->SetText(Localize("Menu.LevelLong", EnumExtensions::ToInt(level), EnumExtensions::Max(level)));
    ShowPrice();

    _levelsView->Init(level);
    // Each refill selects the next level again, so a level picked by hand before it is dropped.
    OnLevelSelected(EnumExtensions::Next(level));

    // A record that is not owned, or is at the last level, has nothing to buy: the button and the
    // indicators go, and the details take their space.
    const bool hasNextLevel = isOwned && level != LastLevel();
    _levelUpButton->Set(_shown);
    _levelUpButton->Object().SetActive(hasNextLevel);
    _indicatorsContainer->SetActive(hasNextLevel);
    FitDetails(hasNextLevel);
}

void InfoPopup::FitDetails(bool isPriceShown) {
    // Without a price to show, the lists reach down to where it would stand.
    Element& details = Element::Of(_details->Object());
    // Read once, before `SetOffsets` first moves the edge. A later reading could return the
    // lowered edge, and the price would then be covered by the lists.
    if (!_detailsBottom)
        _detailsBottom = details.OffsetMin().y;
    const float bottom = isPriceShown ? *_detailsBottom : Element::Of(*_indicatorsContainer).OffsetMin().y;
    details.SetOffsets({details.OffsetMin().x, bottom}, details.OffsetMax());
}

void InfoPopup::ShowPrice() {
    const int need = Data().StaticData().PartsToLevelUp(_shown->Level);
    const int cost = Data().StaticData().GradeCost(*_shown);
    const int gold = Data().ResourceDataManager().SC();
    ShowAmount(*_partsText, _shown->Parts, need);
    ShowAmount(*_goldText, gold, cost);

    // With a cost of 500, 450 gold and all the parts, `goldShort` is 50 and `partsShort` is 0, so
    // gold is offered if 50 is within `MaxGoldForAds`. Each offer requires that the other resource
    // is not short, so at most one is made, and watching an advert for it completes the price.
    const int goldShort = cost - gold;
    const int partsShort = need - _shown->Parts;
    const bool canOffer = Data().IsCheckDone(_lesson);
    const bool isPartsOffered =
        canOffer && partsShort > 0 && partsShort <= StaticData::MaxPartsForAds && goldShort <= 0;
    const bool isGoldOffered = canOffer && goldShort > 0 && goldShort <= StaticData::MaxGoldForAds && partsShort <= 0;
    _partsRewardAdsButton->Init(partsShort, isPartsOffered, {this, &InfoPopup::AddParts});
    _scRewardAdsButton->Init(goldShort, isGoldOffered,
                             {this, [](int amount) { Data().ResourceDataManager().AddSC(amount, ""); }});
}

bool InfoPopup::IsLevelUpLessonDue() const {
    return _isOwned && Data().ResourceDataManager().IsCanGrade(*_shown) && !Data().IsCheckDone(_lesson);
}

void InfoPopup::PointAtLevelUp(Action<> onLevelledUp) {
    const auto finishLesson = [this, onLevelledUp = std::move(onLevelledUp)] {
        // Asked before the check is set, since `IsLevelUpLessonDue` tests that same check and
        // would be false afterwards. The lesson counts as done even if the level can no longer be
        // paid for; only the purchase is then left out.
        const bool isStillDue = IsLevelUpLessonDue();
        Data().SetCheckDone(_lesson);
        if (!isStillDue)
            return;
        SoundManager::PlaySound(SoundType::Buy);
        OnLevelUpTap();
        onLevelledUp();
    };
    TutorialSteps::PointAt(*_levelUpButton, {this, finishLesson});
}

bool InfoPopup::IsEquipOffered() const {
    return _equipButton->Object().IsActive() && _equipButton->IsInteractable();
}

void InfoPopup::OnEquipTap() {
    // Closed first, so that the change does not start a lesson in a popup that is about to go.
    OnCloseTap();
    Equip();
}

void InfoPopup::OnLevelSelected(Level level) {
    _levelsView->SetSelected(level);
    ShowPreview(level);
    // The preview has just changed the rows, so the content is laid out again after it.
    _details->Content().LayOutNow();
}

void InfoPopup::OnLevelUpTap() {
    // Payment comes before `LevelUp`, while the record still has the level whose price was shown.
    // `GradeDebug` calls `LevelUp` directly and so skips both payment and celebration.
    Data().ResourceDataManager().PayForGrade(*_shown);
    LevelUp();
    OnLevelledUp();
    // Activating an object that is already active does nothing, so it is switched off first to
    // make the celebration start over on quick repeated level-ups.
    _celebration->SetActive(false);
    _celebration->SetActive(true);
}

} // namespace game
