#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/scene/world.h"
#include "game/foundation/cheats/cheat_panel.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;

/// Offers two cheats while it is active.
class HealthCheats final : public Component {
    void OnEnable() override {
        CheatsTool::CheatManager::Instance().Register(this,
                                                      {{"Cheat health", {this, [] { Log::Info("Cheat health"); }}},
                                                       {"Reset health", {this, [] { Log::Info("Reset health"); }}}});
    }
    void OnDisable() override { CheatsTool::CheatManager::Instance().Unregister(this); }
};
REGISTER_CLASS(HealthCheats);

class Cheats : public GameTest {
protected:
    void Tap(int times) {
        for (int i = 0; i < times; ++i)
            Drive("tap ShowOnManyTaps");
    }
    static size_t Buttons() { return World::FindAll<CheatsTool::CheatElementBehaviour>().size(); }
};

TEST_F(Cheats, FiveQuickTapsOpenThePanelWhichFollowsItsProviders) {
    const SceneObject& panel = *Template<>("ui/services/cheat_panel").Instantiate();
    ASSERT_EQ(panel.IsActive(), Application::IsDebugBuild);
    if (!Application::IsDebugBuild)
        return;
    SceneObject& provider = Spawn("HealthCheats: {}");

    Tap(4);
    Run(1.1f);
    Tap(4);
    EXPECT_EQ(Buttons(), 0u);
    Tap(1);
    EXPECT_EQ(Buttons(), 2u);
    EXPECT_TRUE(panel.Find("Tools")->IsActive());
    CheatsTool::CheatManager::Instance().ShowCheatPanel();
    EXPECT_EQ(Buttons(), 2u);
    Drive("wait 0.1\ntap CheatElementBehaviour");
    EXPECT_THAT(Logged(), HasSubstr("Cheat health"));

    provider.SetActive(false);
    EXPECT_EQ(Buttons(), 0u);
    provider.SetActive(true);
    EXPECT_EQ(Buttons(), 2u);
    Tap(1);
    EXPECT_FALSE(panel.Find("Panel")->IsActive());
    EXPECT_FALSE(panel.Find("Tools")->IsActive());
}

TEST_F(Cheats, TheDriverRunsOneByNameAndAProviderRegistersOnce) {
    const SceneObject& provider = Spawn("HealthCheats: {}");
    CheatsTool::CheatManager::Instance().Register(provider.GetComponent<Component>(), {{"Other"}});
    EXPECT_THAT(TakeErrors(), HasSubstr("twice"));

    Drive("cheat Reset health");
    EXPECT_THAT(Logged(), HasSubstr("Reset health"));
    EXPECT_THROW(Drive("cheat Other"), drive::Failure);
}

} // namespace
} // namespace game
