/*
 * Puts two separate cheat panels through real taps: the driver taps, the panel builds buttons from
 * its registered providers, and the log or a provider's health shows that a cheat ran. The newer
 * panel adds and drops buttons while it is open, as providers are switched on and off. The older
 * one gathers its buttons only when it opens, so its tests hide and show it to see a change.
 */
#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/scene/world.h"
#include "engine/ui/element.h"
#include "game/foundation/cheats/cheat_panel.h"
#include "game/foundation/cheats/cheat_samples.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;

class Cheats : public GameTest {
protected:
    void Tap(int times) {
        for (int i = 0; i < times; ++i)
            Drive("tap ShowOnManyTaps");
    }
    static size_t Buttons() { return World::FindAll<CheatsTool::CheatElementBehaviour>().size(); }

    /// The buttons of the older panel, in order.
    static std::vector<Ref<CheatSystem::CheatElementBehaviour>> OlderButtons() {
        return World::FindAll<CheatSystem::CheatElementBehaviour>();
    }
    // The older buttons share one type, so a type name could not tell them apart; the tap goes to
    // a point on the screen instead.
    void TapOn(const Component& widget) {
        const Vector2 centre = widget.Object().GetComponent<Element>()->ScreenRect().Center();
        Drive(fmt::format("tap {} {}", centre.x, centre.y));
    }
};

TEST_F(Cheats, FiveQuickTapsOpenThePanelWhichFollowsItsProviders) {
    const SceneObject& panel = *Template<>("ui/services/cheat_panel").Instantiate();
    ASSERT_EQ(panel.IsActive(), Application::IsDebugBuild);
    if (!Application::IsDebugBuild)
        return;
    SceneObject& provider = Spawn("TestCheatExample: {}");
    constexpr size_t Offered = 2; ///< By each sample: the spawned one, and the one that comes out with the tools.

    Tap(4);
    Run(1.1f);
    // Eight taps have been made after this row, but the 1.1 s break splits them into four and
    // four. The next tap is the fifth of its row and opens the panel with 2 * 2 = 4 buttons.
    Tap(4);
    EXPECT_EQ(Buttons(), 0u);
    Tap(1);
    EXPECT_EQ(Buttons(), 2 * Offered);
    EXPECT_TRUE(panel.Find("Tools")->IsActive());
    CheatsTool::CheatManager::Instance().ShowCheatPanel();
    EXPECT_EQ(Buttons(), 2 * Offered);
    Drive("wait 0.1\ntap CheatElementBehaviour");
    EXPECT_THAT(Logged(), HasSubstr("Cheat health"));

    // No frame runs before the counts are read, so the open panel must follow at once: 4 buttons,
    // then 2, then 4.
    provider.SetActive(false);
    EXPECT_EQ(Buttons(), Offered);
    provider.SetActive(true);
    EXPECT_EQ(Buttons(), 2 * Offered);
    Tap(1);
    EXPECT_FALSE(panel.Find("Panel")->IsActive());
    EXPECT_FALSE(panel.Find("Tools")->IsActive());
}

TEST_F(Cheats, TheDriverRunsOneByNameAndAProviderRegistersOnce) {
    const SceneObject& provider = Spawn("TestCheatExample: {}");
    // The spawned provider has already registered itself, so this second list is turned away with
    // an error and Other never becomes a cheat.
    CheatsTool::CheatManager::Instance().Register(provider.GetComponent<Component>(), {{"Other"}});
    EXPECT_THAT(TakeErrors(), HasSubstr("twice"));

    Drive("cheat Reset health");
    EXPECT_THAT(Logged(), HasSubstr("Reset health"));
    EXPECT_THROW(Drive("cheat Other"), drive::Failure);
}

TEST_F(Cheats, TheOlderPanelAsksItsProvidersEachTimeItOpens) {
    CheatSystem::CheatManager& cheats = CheatSystem::CheatManager::Instance();
    cheats.Setup(Template<>("ui/services/older_cheat_panel"),
                 Template<CheatSystem::CheatElementBehaviour>("ui/services/older_cheat_button"), Spawn("Canvas: {}"));
    auto& provider =
        *Spawn("CheatSystem::SomeManagerWithCheats: {}").GetComponent<CheatSystem::SomeManagerWithCheats>();

    cheats.ShowCheatPanel();
    cheats.ShowCheatPanel();
    Step();
    ASSERT_EQ(OlderButtons().size(), 2u);
    TapOn(*OlderButtons()[0]);
    TapOn(*OlderButtons()[0]);
    EXPECT_EQ(provider.Health(), 2);
    TapOn(*OlderButtons()[1]);
    EXPECT_EQ(provider.Health(), 0);

    // Registered twice and taken out once, it stands once more; the open panel learns of neither.
    cheats.RegProvider(provider);
    // Its own registration at the start, plus two, less one, leaves two: 2 * 2 = 4 buttons at the
    // next opening.
    cheats.RegProvider(provider);
    cheats.UnregProvider(provider);
    Step();
    EXPECT_EQ(OlderButtons().size(), 2u);
    cheats.HideCheatPanel();
    cheats.ShowCheatPanel();
    Step();
    EXPECT_EQ(OlderButtons().size(), 4u);

    // Switching the provider off takes out one of its two registrations, so 2 buttons remain.
    provider.Object().SetActive(false);
    cheats.HideCheatPanel();
    cheats.ShowCheatPanel();
    Step();
    EXPECT_EQ(OlderButtons().size(), 2u);
    cheats.HideCheatPanel();
    Step();
    EXPECT_TRUE(OlderButtons().empty());
}

} // namespace
} // namespace game
