/*
 * Drives the desktop versions of links, sharing, reminders, device facts and locale names, with a
 * recording shell in place of the real desktop. Reminders run on the simulated calendar: a test
 * shifts it and steps the engine, then reads what the shell was told to show. Objects are
 * destroyed and rebuilt on the same temporary folder to stand for a restart of the program.
 */
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_sharing.h"
#include "platform/desktop/stored_notifications.h"
#include "support/engine_test.h"
#include "support/fake_device.h"

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct WatchedShell final : Shell {
    void OpenAddress(const std::string& address) override { Opened.push_back(address); }
    void CopyToClipboard(const std::string& text) override { Clipboard = text; }
    void Notify(const std::string& text) override { Shown.push_back(text); }

    std::vector<std::string> Opened;
    std::string Clipboard;
    std::vector<std::string> Shown;
};

class DesktopServices : public EngineTest {
protected:
    static Notification In(TimeSpan delay, int id, std::string body) {
        return {.Id = id, .Body = std::move(body), .DeliveryTime = Calendar::LocalNow() + delay};
    }

    // The shift alone shows nothing; the step after it lets the schedule notice the new time.
    // However long the span, there is just one step.
    void Pass(TimeSpan span) {
        Calendar::Shift(span);
        Step();
    }

    TemporaryFolder _folder;
    std::shared_ptr<WatchedShell> _shell = std::make_shared<WatchedShell>();
};

TEST_F(DesktopServices, OnlyWebAndMailLinksAreOpened) {
    DesktopLinks links(_shell);
    const std::string mail = "mailto:a@example.org?subject=" + PercentEncode("5 & é~");
    for (auto address : {"", "http://example.org", "file:///etc/passwd", "--help", "https://example.org", mail.c_str()})
        links.Open(address);
    // The space, the ampersand and the two UTF-8 bytes of é are escaped as 20, 26, C3 and A9,
    // while the tilde stays as it is.
    EXPECT_THAT(_shell->Opened, ElementsAre("https://example.org", "mailto:a@example.org?subject=5%20%26%20%C3%A9~"));
}

TEST_F(DesktopServices, SharingFillsTheClipboardAndSavesThePicture) {
    ClipboardShareSheet(_shell, _folder.Path()).Share({"Quelmark", "Play!", "https://example.org", "Image.png", "PNG"});
    EXPECT_EQ(_shell->Clipboard, "Play!\nhttps://example.org");
    EXPECT_EQ(ReadFile(_folder.Path() / "Image.png"), "PNG");
}

TEST_F(DesktopServices, RemindersOutliveTheProgramAndShowOnce) {
    std::optional<StoredNotifications> schedule(std::in_place, _shell, _folder.Path());
    // Id 1 comes twice, so the reminder at 2h must take the place of the one at 9h.
    for (const Notification& each : {In(9h, 1, "replaced"), In(2h, 1, "energy"), In(1h, -2, "cancelled"),
                                     In(72h, 3, "third day"), In(24h, 4, "first day")})
        schedule->Schedule(each);
    Step();
    // `emplace` destroys the old schedule before it makes the new one, so what follows can come
    // only from the folder. The cancelled reminder is thus one that was read back.
    schedule.emplace(_shell, _folder.Path());
    schedule->Cancel(-2);

    Pass(119min);
    EXPECT_THAT(_shell->Shown, IsEmpty());
    Pass(1min);
    schedule.emplace(_shell, _folder.Path());
    // Twelve hours in, past the 9h of the replaced reminder, and after another restart "energy"
    // must not show again.
    Pass(10h);
    EXPECT_THAT(_shell->Shown, ElementsAre("energy"));
    // The reminders at 24h and 72h both fall due within this one step, and just the later is
    // shown.
    Pass(100h);
    EXPECT_THAT(_shell->Shown, ElementsAre("energy", "third day"));
}

TEST_F(DesktopServices, ADamagedScheduleStartsAfresh) {
    // The text breaks off in the middle of an entry, so it cannot be parsed.
    _folder.Write("notifications.json", "{\"_pending\": [{\"Id\"");
    StoredNotifications schedule(_shell, _folder.Path());
    schedule.Schedule(In(1h, 1, "chest"));
    Pass(1h);
    EXPECT_THAT(_shell->Shown, ElementsAre("chest"));
}

TEST_F(DesktopServices, TheDeviceKeepsItsIdAndPosesAsTheSetPlatform) {
    WriteContent("settings/platform.yaml", "Platform: IOS");
    // Held as a copy, since the device itself is gone at the end of the statement.
    const DeviceInfo first = DesktopDevice(_folder.Path(), false).Info();
    EXPECT_EQ(first.Platform, PlatformKind::IOS);
    EXPECT_EQ(DesktopDevice(_folder.Path(), true).Info().UniqueId, first.UniqueId);
    EXPECT_NE(DesktopDevice(TemporaryFolder().Path(), false).Info().UniqueId, first.UniqueId);
}

TEST(Locales, NameTheirLanguage) {
    using enum SystemLanguage;
    // The first entry spells out `std::pair` so that the list has a type, which the braces after
    // it then take.
    for (auto [locale, language] : {std::pair{"pt_BR.UTF-8", Portuguese},
                                    {"de", German},
                                    {"zh_CN", ChineseSimplified},
                                    {"zh_TW.UTF-8", ChineseTraditional},
                                    {"fil_PH", Unknown},
                                    {"C", Unknown}})
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// The fake overrides `Pulse` but not `Play`, so the switch under test is the one in `Haptics`.
TEST(Haptics, NothingIsFeltWhileTheyAreSwitchedOff) {
    FakeHaptics haptics;
    haptics.Play(Haptic::Success);
    haptics.SetEnabled(false);
    haptics.Play(Haptic::Failure);
    EXPECT_THAT(haptics.Felt, ElementsAre(Haptic::Success));
}

} // namespace
} // namespace platform
