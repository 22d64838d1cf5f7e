/*
 * Runs the gun popups, the carried-gun slots and the attachment lists as single widgets over a
 * small JSON player record, and checks the widgets as well as the record behind them. The pistol
 * tests go through ShowPistol, which builds the popup and listens for its lesson, and then Reopen,
 * which rewrites parts and coins and shows the popup afresh. Drive plays taps, drags and waits as
 * a script, and what it sets off is read back through Data(), At and Get. Guns made on the spot
 * stand for ones the player doesn't own.
 */
#include "game/ui/menu/inventory/details/parameter_lists.h"
#include "game/ui/menu/inventory/details/skill_lists.h"
#include "game/ui/menu/inventory/equipment_slots.h"
#include "game/ui/menu/inventory/popups/info_popups.h"
#include "game/ui/menu/inventory/popups/level_up_button.h"
#include "game/ui/menu/inventory/popups/list_popups.h"
#include "game/ui/menu/inventory/weapon_slots.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

// Reopen, and so each later price or purse check, needs ShowPistol first, because the object named
// Popup comes from its layout.
class Inventory : public WidgetTest {
protected:
    /// The pistol's popup. Its first level-up costs three parts and 200 coins.
    void ShowPistol(int parts, int gold, bool isLessonDone = true) {
        Show("  Popup: {extends: ui/menu/inventory/popups/gun_info}",
             R"({"Maps": {"0": {"Level": 3}}, "Checks": [5, 8]})");
        // This has to be settled before Reopen shows the popup: with the check undone, the first
        // showing raises the lesson and fills Lesson.
        if (isLessonDone)
            Data().SetCheckDone(CheckId::GradeGun);
        // Subscribed ahead of Reopen, so the lesson raised by the first showing is caught. Calling
        // the kept OnClose later plays the moment the player closes the lesson.
        Bus<EventShowTutorial>().Add(Forever(), [this](const EventShowTutorial& event) { Lesson = event.OnClose; });
        Reopen(parts, gold);
    }

    void Reopen(int parts, int gold) {
        // Hidden while the record and the gun change, so that turning it on again is a real
        // activation with the new figures.
        At("Popup").SetActive(false);
        Pistol().Parts = parts;
        Data().SaveData().Gold = gold;
        Get<PopupWeaponInfo>("Popup").Set(Data().GunDataManager().Gun(), false);
        At("Popup").SetActive(true);
        Step(40);
    }

    // This is the live saved gun, so a write here is what the next Reopen shows. The pointer is
    // dereferenced unchecked: the record must own the pistol.
    static GunSave& Pistol() { return *Data().GunDataManager().GunSave(GunId::Pistol); }

    // Empty until a lesson has been shown, so assert it before calling.
    Action<> Lesson;
};

// The difference is the second value minus the first, and the colour tells whether that is good.
// Damage going from 120 to 100 gives a red -20, while Reloading going from 150 to 140 gives a
// green -10, as less is better there. The two containers disagree on Rate: the same +2 is green in
// one and red in the other, so their rules can't be merged.
TEST_F(Inventory, ADifferenceIsGreenWhenItsListCountsItAsBetter) {
    using enum GunParameterId;
    EXPECT_EQ(GunParametersContainer::MakeDiffString(100, 100, Damage), "");
    EXPECT_EQ(GunParametersContainer::MakeDiffString(120, 100, Damage), "<color=red>-20</color>");
    EXPECT_EQ(GunParametersContainer::MakeDiffString(150, 140, Reloading), "<color=green>-10</color>");
    EXPECT_EQ(GunParametersContainer::MakeDiffString(10, 12, Rate), "<color=green>+2</color>");
    EXPECT_EQ(GunGradeParametersContainer::MakeDiffString(10, 12, Rate), "<color=red>+2</color>");
}

TEST_F(Inventory, APreviewListsKeptThenChangedThenNewStartSkills) {
    ShowPistol(0, 0);
    Pistol().Level = Level::Level4;
    // The gun stays at level 4 and the list is asked for level 6, so each row compares the two
    // levels.
    Get<GunSpecialSkillsContainer>("Popup//StartSkills").Set(Pistol(), Level::Level6);

    std::vector<std::string> rows;
    for (const Ref<Label>& label : At("Popup//StartSkills").GetComponentsInChildren<Label>())
        rows.push_back(label->Text());
    // Asserted, not expected, because the lines below index up to row 4.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].starts_with("<color=white>1: ")) << rows[0];
    // A changed skill keeps its old value plain and puts only the gain in green, here 1 growing by
    // 1.
    EXPECT_TRUE(rows[3].starts_with("1<color=green>+1</color>: ")) << rows[3];
    EXPECT_TRUE(rows[4].starts_with("<color=green>1: ")) << rows[4];
}

// An offer appears when exactly one of the two is short and the gap is small: up to 2 parts or
// 1500 coins. One more of either, or one of both, offers nothing.
TEST_F(Inventory, OnlyOneSmallShortfallIsOfferedForAVideo) {
    ShowPistol(0, 0);
    // The level is set before the need and the cost are read, since GradeCost works from the gun's
    // current level.
    Pistol().Level = Level::Level5;
    const int need = Data().StaticData().PartsToLevelUp(Level::Level5);
    const int cost = Data().StaticData().GradeCost(Pistol());
    const struct {
        int PartsShort, GoldShort;
        bool HasPartsOffer, HasGoldOffer;
    } cases[] = {{2, 0, true, false},     {3, 0, false, false}, {0, 1500, false, true},
                 {0, 1501, false, false}, {1, 1, false, false}, {0, 0, false, false}};
    for (const auto& [partsShort, goldShort, hasPartsOffer, hasGoldOffer] : cases) {
        SCOPED_TRACE(fmt::format("{} parts and {} coins short", partsShort, goldShort));
        Reopen(need - partsShort, cost - goldShort);
        EXPECT_EQ(At("Popup//Price/Parts/TopUp").IsActive(), hasPartsOffer);
        EXPECT_EQ(At("Popup//Price/Gold/TopUp").IsActive(), hasGoldOffer);
    }

    Reopen(need - 1, cost);
    // The top-up only fills the missing part; the level rises with the separate tap on the button.
    Drive("tap Price/Parts/TopUp\nwait 5\ntap LevelUpButton");
    EXPECT_EQ(Pistol().Level, Level::Level6);
}

// The first try lacks 1 part and all 200 coins, yet only the parts are named. The second has its 3
// parts and lacks 200 - 150 = 50 coins.
TEST_F(Inventory, ARefusedLevelUpNamesWhatIsMissingAndSpendsNothing) {
    ShowPistol(2, 0);
    Drive("tap LevelUpButton");
    Reopen(3, 150);
    Drive("tap LevelUpButton");
    EXPECT_EQ(Hints, (std::vector<std::string>{"Parts still needed: 1", "Coins still needed: 50"}));
    EXPECT_EQ(Pistol().Parts, 3);
    EXPECT_EQ(Data().SaveData().Gold, 150);
}

TEST_F(Inventory, ThePurseBelowThePopupPulsesTheCoinsARefusalLackedAndCountsUpAGain) {
    ShowPistol(2, 12000);
    const SceneObject& coins = At("Popup/Wallet/Coins/Text");
    EXPECT_EQ(coins.GetComponent<Label>()->Text(), "12000");
    // The same label is watched through this reopening. One part and 50 coins are now missing, and
    // it is the coins that pulse.
    Reopen(2, 150);
    Drive("tap LevelUpButton\nwait 0.1");
    EXPECT_GT(coins.LocalScale().x, 1.1F);
    EXPECT_FLOAT_EQ(At("Popup/Wallet/Gems/Text").LocalScale().x, 1);
    // By 0.4 seconds after the tap the pulse must be over, with the scale back at exactly 1.
    Drive("wait 0.3");
    EXPECT_FLOAT_EQ(coins.LocalScale().x, 1);

    // 150 + 12350 makes 12500. A counted-up total carries a thousands comma, whereas the 12000
    // shown on opening has none.
    Data().ResourceDataManager().AddSC(12350, "test");
    Drive("wait 0.6");
    EXPECT_EQ(coins.GetComponent<Label>()->Text(), "12,500");
}

TEST_F(Inventory, ALessonThatCanNoLongerBePaidForOnlyEnds) {
    ShowPistol(3, 200, false);
    ASSERT_TRUE(Lesson);
    // One coin below the price of 200 while the lesson is still open, so closing it can't buy the
    // level.
    Data().ResourceDataManager().AddSC(-1, "");
    Lesson();
    EXPECT_TRUE(Data().IsCheckDone(CheckId::GradeGun));
    EXPECT_EQ(Pistol().Level, Level::Level1);
    EXPECT_EQ(Data().SaveData().Gold, 199);
}

TEST_F(Inventory, AnAuthoredRecordOfAnOwnedGunGivesWayToThePlayersOwn) {
    ShowPistol(3, 200);
    // The popup is handed a level 20 copy, but the level-up starts from the saved pistol at level
    // 1 and ends at level 2.
    Get<PopupWeaponInfo>("Popup").Set(Pistol().CopyForLevel(Level::Level20), false);
    Drive("tap LevelUpButton");
    EXPECT_EQ(Pistol().Level, Level::Level2);
}

TEST_F(Inventory, AGunOnShowTakesNoAttachmentOffThePlayersOwn) {
    Show("  Info: {extends: ui/menu/inventory/popups/grade_info}\n"
         "  List: {extends: ui/menu/inventory/popups/grades_list}",
         R"({"Guns": {"10": {"GradeIds": [12]}}, "GunGrades": {"12": {}}})");
    // A rocket that is in no record, so it counts as on show. The pistol holds the sight and must
    // still hold it at the end.
    const auto rocket = std::make_shared<GunSave>();
    rocket->Id = GunId::Rocket;
    const std::shared_ptr<GunGradeSave> sight = Data().GradesDataManager().GunGradeSave(GunGradeId::SniperNormal);

    Get<PopupGunGradeInfo>("Info").Set(sight, rocket);
    At("Info").SetActive(true);
    Step(4);
    EXPECT_FALSE(At("Info//Actions/Equip").IsActive());
    EXPECT_FALSE(At("Info//Actions/Remove").IsActive());
    At("Info").SetActive(false);

    Get<PopupGunGradesList>("List").Set(rocket, GunGradeSlotId::Aim);
    At("List").SetActive(true);
    Drive("tap SelectGunGradeIcon._button");
    EXPECT_EQ(Pistol().GradeIds, std::vector{GunGradeId::SniperNormal});
    EXPECT_TRUE(rocket->GradeIds.empty());
}

TEST_F(Inventory, OnlyTheSlotsOfAnOwnedGunOfferAnAttachment) {
    ShowPistol(0, 0);
    const auto rocket = std::make_shared<GunSave>();
    rocket->Id = GunId::Rocket;
    for (const auto& [gun, isOwned] : {std::pair{Data().GunDataManager().Gun(), true}, std::pair{rocket, false}}) {
        SCOPED_TRACE(isOwned ? "owned" : "on show");
        At("Popup").SetActive(false);
        Get<PopupWeaponInfo>("Popup").Set(gun, false);
        At("Popup").SetActive(true);
        Step(4);
        const auto slots = At("Popup//Slots").GetComponentsInChildren<GunGradeSlotIcon>();
        // With no slots the loop below would pass without checking anything.
        ASSERT_FALSE(slots.empty());
        for (const Ref<GunGradeSlotIcon>& slot : slots) {
            EXPECT_EQ(slot->Object().GetComponent<Button>()->IsInteractable(), isOwned);
            EXPECT_EQ(slot->Object().Find("Empty/Plus")->IsActive(), isOwned);
        }
    }
}

TEST_F(Inventory, ADraggedGunChangesSlotsOnlyIfItIsCarried) {
    Show("  Popup: {extends: ui/menu/inventory/popups/carried_guns, active: true}",
         R"({"Guns": {"10": {}, "20": {}, "31": {}}, "Heroes": {"0": {"GunId": 10, "GunIds": [10, 20]}}})");
    const Vector3 from = At("Popup//Slot2/Gun").Position();
    const Vector3 to = At("Popup//Slot1/Gun").Position();
    // The drag runs from slot 2 to slot 1, at screen points taken before anything has moved.
    const std::string drag = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.3", from.x, from.y, to.x, to.y);
    const std::vector swapped{GunId::ShortGun, GunId::Pistol};

    Drive(drag);
    EXPECT_EQ(Data().GunDataManager().GunIds(), swapped);
    // After the swap the icon must be back in its own slot, not left where it was dropped.
    EXPECT_NEAR(At("Popup//Slot2/Gun").Position().x, from.x, 0.5f);

    // The AK is owned but not in the carried list, so the same drag must leave the order as it
    // was.
    Get<WeaponIcon>("Popup//Slot2/Gun").Init(Data().GunDataManager().GunSave(GunId::AK));
    Drive(drag);
    EXPECT_EQ(Data().GunDataManager().GunIds(), swapped);
}

TEST_F(Inventory, TheOneGunRowKeepsTheGunItShowsAndAnEntryThatIsNoGun) {
    // NoMember, 300, is no gun: it keeps its place in the record and takes none of the row's.
    Show(R"(  Carried:
    Element: {}
    WeaponSlotsController: {_weaponSlots: [./Slot], _addButton: ./Add}
    children:
      Slot: {extends: ui/menu/inventory/slots/weapon}
      Add: {extends: ui/menu/inventory/slots/add_button})",
         R"({"Guns": {"10": {}, "20": {}}, "Heroes": {"0": {"GunId": 300, "GunIds": [300, 10, 20]}}})");
    // Reads the raw saved list, where 300 still has an entry.
    const auto carried = [] { return Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds; };
    // One slot means one usable gun: the pistol stays, the short gun behind it is dropped, and 300
    // keeps its place in front.
    EXPECT_EQ(carried(), (std::vector{NoMemberOf<GunId>(), GunId::Pistol}));
    EXPECT_EQ(Get<WeaponIcon>("Carried/Slot/Gun").GunId(), GunId::Pistol);

    Broadcast(EventGunSelected{.GunId = GunId::ShortGun});
    EXPECT_EQ(carried(), (std::vector{NoMemberOf<GunId>(), GunId::ShortGun}));
    EXPECT_EQ(Data().GunDataManager().Gun()->Id, GunId::ShortGun);
    EXPECT_EQ(Get<WeaponIcon>("Carried/Slot/Gun").GunId(), GunId::ShortGun);
}

TEST_F(Inventory, AGunDroppedOnASlotChangesPlacesWithTheGunItShows) {
    Show("  Popup: {extends: ui/menu/inventory/popups/carried_guns, active: true}",
         R"({"Guns": {"10": {}, "20": {}}, "Heroes": {"0": {"GunId": 300, "GunIds": [300, 10, 20]}}})");
    const Vector3 from = At("Popup//Slot1/Gun").Position();
    const Vector3 to = At("Popup//Slot2/Gun").Position();
    Drive(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.3", from.x, from.y, to.x, to.y));
    // GunIds leaves out the entry that is no gun, so slot positions count usable guns only, while
    // the saved list still begins with it.
    EXPECT_EQ(Data().GunDataManager().GunIds(), (std::vector{GunId::ShortGun, GunId::Pistol}));
    EXPECT_EQ(Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds.front(), NoMemberOf<GunId>());

    // A gun that stands in for a list of none that can be used goes back to its own place.
    Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds = {NoMemberOf<GunId>()};
    Data().GunDataManager().ChangeGunPosition(GunId::Pistol, 0);
    EXPECT_EQ(Data().GunDataManager().GunIds(), std::vector{GunId::Pistol});
    // So does one that stands in for a list of none at all.
    Data().SaveData().Heroes.At(HeroId::Hero1)->GunIds = {};
    Data().GunDataManager().ChangeGunPosition(GunId::Pistol, 0);
    EXPECT_EQ(Data().GunDataManager().GunIds(), std::vector{GunId::Pistol});
}

TEST_F(Inventory, TheGradeCounterShowsOnlyACountAboveNoneAndTellsOfATap) {
    Show(R"(  Grades:
    extends: ui/kit/small_button
    GradeButton: {_button: ., _gradesCountText: ./Text})");
    auto& counter = Get<GradeButton>("Grades");
    int taps = 0;
    counter.EventGradeTap.Add(Forever(), [&] { ++taps; });

    // Zero hides the whole button, and a later count of 3 must bring it back before it can be
    // tapped.
    counter.SetGradesCount(0);
    EXPECT_FALSE(At("Grades").IsActive());
    counter.SetGradesCount(3);
    Drive("tap GradeButton._button");
    EXPECT_EQ(Get<Label>("Grades/Text").Text(), "3");
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace game
