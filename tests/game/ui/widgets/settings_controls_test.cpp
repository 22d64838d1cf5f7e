/*
 * Works the settings widgets by tapping them and checks the effect on the stored record, the
 * graphics and the fake platform services. The fakes are installed before the widgets are shown,
 * so the widgets meet them from the start.
 */
#include "engine/render/graphics.h"
#include "game/ui/widgets/settings_controls.h"
#include "support/fake_device.h"
#include "support/game/widget_test.h"

namespace game {
namespace {

using namespace platform;
using SettingsControls = WidgetTest;

TEST_F(SettingsControls, QualityGoesStraightFromMediumToHighOrLowAndIsStored) {
    Show("  Quality: {extends: ui/widgets/quality_menu}", R"({"QualityId": 1})");
    EXPECT_EQ(Get<Label>("Quality//Value").Text(), "Medium");

    // The record starts at 1, Medium. One tap leads to 2, and one tap back leads from there to 0,
    // passing over Medium.
    Drive("tap QualityMenu._nextButton\nexpect /record/QualityId == 2");
    EXPECT_TRUE(Graphics::HasShadows());
    EXPECT_FALSE(Get<Button>("Quality//Next").IsInteractable());
    Drive("tap QualityMenu._previousButton\nexpect /record/QualityId == 0");
    EXPECT_EQ(Get<Label>("Quality//Value").Text(), "Low");
}

TEST_F(SettingsControls, VibrationGivesASampleOnlyWhenSwitchedOn) {
    const auto& haptics = Install<FakeHaptics>(Current().Haptics);
    Show("  Vibration: {extends: ui/widgets/vibration_settings}");
    // The first tap finds vibration already on, so it gives no sample; neither does switching it
    // off.
    Drive("tap On\ntap Off");
    EXPECT_FALSE(haptics.IsEnabled());
    EXPECT_EQ(haptics.Vibrations, 0);
    Drive("tap On");
    EXPECT_TRUE(haptics.IsEnabled());
    EXPECT_EQ(haptics.Vibrations, 1);
}

TEST_F(SettingsControls, LinksComeFromTheSettingsAndASharedPostCarriesAPicture) {
    // `{0}` in the store link is filled with the app's identifier, as the shared link shows below.
    WriteContent("settings/links.yaml",
                 "{ChatGroup: 'https://chat.example/q', _androidStorePage: 'https://s.example/{0}'}");
    Install<FakeDevice>(Current().Device);
    const auto& links = Install<FakeLinks>(Current().Links);
    const auto& sheet = Install<FakeShareSheet>(Current().Sharing);
    Show(R"(
  Chat: {extends: ui/widgets/chat_group_button}
  Share: {extends: ui/widgets/share_button, Element: {anchor: Top}})");
    Drive("tap Chat\ntap Share");

    EXPECT_THAT(links.Opened, testing::ElementsAre("https://chat.example/q"));
    // Stops here if nothing was shared, because the next lines index the list.
    ASSERT_EQ(sheet.Shared.size(), 1u);
    EXPECT_EQ(sheet.Shared[0].Link, "https://s.example/game.quelmark");
    EXPECT_GT(Picture::Decode(sheet.Shared[0].Picture, "the shared picture").Width, 500);
}

TEST_F(SettingsControls, TheCloudIsSynchronisedOnceAShowingAndNeverOnIos) {
    auto& device = Install<FakeDevice>(Current().Device);
    Show("  Sync: {extends: ui/widgets/sync_cloud_button}");
    // The second tap, two seconds after the first, must not bring a second message.
    Drive("wait 1\ntap Sync\nwait 2\ntap Sync\nwait 2");
    EXPECT_THAT(Hints, testing::ElementsAre("Progress saved to the cloud"));

    for (const PlatformKind kind : {PlatformKind::Android, PlatformKind::IOS}) {
        device.Facts.Platform = kind;
        // The button decides whether it can be used when it is shown, so it has to be shown anew
        // after each change of platform. On Android that also lifts the block left by the earlier
        // synchronisation.
        At("Sync").SetActive(false);
        At("Sync").SetActive(true);
        EXPECT_EQ(Get<Button>("Sync").IsInteractable(), kind == PlatformKind::Android);
    }
}

} // namespace
} // namespace game
