/*
 * Checks what start-up settles from saved data: the language is the saved or the device's one,
 * narrowed to those enabled, and a review request raises its popup event until the save marks the
 * review as done.
 */
#include "game/foundation/localization/localization_manager.h"
#include "game/services/store_review.h"
#include "support/game/services_test.h"

namespace game {
namespace {

using StartUp = ServicesTest;

TEST_F(StartUp, TheLanguageIsTheSavedOneOrTheDevicesIfTheGameOffersIt) {
    using enum SystemLanguage;
    // Unknown, or a value outside the enumeration such as 99, counts as nothing saved and lets the
    // device decide. German is a real choice that is not offered, so it ends in English even on a
    // Russian device.
    constexpr struct {
        SystemLanguage Saved, Device, Shown;
    } Cases[] = {{Unknown, ChineseTraditional, Chinese},
                 {Russian, Chinese, Russian},
                 {German, Russian, English},
                 {SystemLanguage{99}, Russian, Russian},
                 {Unknown, Unknown, English}};

    Start();
    for (const auto& [saved, device, shown] : Cases) {
        Data().SaveData().Language = saved;
        Phone->Facts.Language = device;
        Spawn("LocalizationActivator: {_enabledLanguages: [English, Russian, Chinese]}");
        Step();
        EXPECT_EQ(LocalizationManager::Language(), shown) << EnumName(saved) << " on " << EnumName(device);
        // The fallback is shown without being written back to the save.
        EXPECT_EQ(Data().SaveData().Language, saved);
    }
    // The language asked for, before the game's choice among those it offers.
    EXPECT_THAT(Logged(), testing::HasSubstr("Application.systemLanguage = ChineseTraditional\n"));
    EXPECT_THAT(Logged(), testing::HasSubstr("Application.systemLanguage = Unknown\n"));
}

TEST_F(StartUp, AReviewIsAskedForOnlyUntilItIsDone) {
    Start();
    int popups = 0;
    Bus<EventShowReviewPopup>().Add(Forever(), [&] { ++popups; });
    StoreReview::RequestPopup();
    Data().PlayerDataManager().SetReviewDone();
    StoreReview::RequestPopup();
    EXPECT_EQ(popups, 1);
}

} // namespace
} // namespace game
