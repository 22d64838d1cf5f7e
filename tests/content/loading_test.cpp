#include "game/data/data_manager.h"
#include "game/data/settings/shop_content.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localized_controls.h"
#include "support/game_test.h"

// The content check: everything that is authored loads, and so does everything that it names.
namespace game {
namespace {

class AllContent : public GameTest {
protected:
    /// Builds every scene and template without waking it. Whatever is broken logs an error.
    static std::vector<std::pair<std::string, const SceneObject*>> BuildEverything() {
        std::vector<std::pair<std::string, const SceneObject*>> built;
        for (const char* folder : {"scenes", "templates", "ui"})
            for (const std::string& path : ContentFiles::List(folder, ".yaml"))
                if (const Prototype* prototype = path.ends_with(".overlay") ? nullptr : Asset<Prototype>(path).Get())
                    built.emplace_back(path, &prototype->Root());
        return built;
    }
};

TEST_F(AllContent, EveryFileLoadsWithAllThatItNames) {
    StartData();
    const Asset<ShopContent> shop("settings/shop");
    EXPECT_FALSE(BuildEverything().empty());
    Assets::LoadAllNamed();
}

TEST_F(AllContent, TheSettingsHaveNoGaps) {
    StartData();
    Data().StaticData().Validate();
    Data().StaticData().CheckPrizes();
    Visuals().Validate();
}

TEST_F(AllContent, EveryAuthoredTextKeyHasAText) {
    for (const auto& [path, root] : BuildEverything())
        for (const Ref<LocalizedText>& text : root->GetComponentsInChildren<LocalizedText>(Search::IncludeInactive))
            EXPECT_TRUE(text->LocalizationKey.empty() || LocalizationManager::HasKey(text->LocalizationKey))
                << path << ": " << text->LocalizationKey;
}

} // namespace
} // namespace game
