#include "engine/render/texture.h"
#include "game/data/data_manager.h"
#include "game/data/settings/shop_content.h"
#include "game/data/visual_data_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/localization/localized_controls.h"
#include "game/hero/effects/text_particle_config.h"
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

// A character that the atlas lacks, and every cell after a text's end, shows the first cell, at the bottom left.
TEST_F(AllContent, TheFloatingTextsAtlasShowsNothingInItsFirstCell) {
    const Asset<TextParticleConfig> atlas("settings/text_particle_config");
    const Picture glyphs = atlas->symbolTexture->Decode();
    ASSERT_FALSE(glyphs.IsEmpty());
    const int width = glyphs.Width / atlas->columnCount, height = glyphs.Height / atlas->rowsCount;
    int inked = 0;
    for (int y = glyphs.Height - height; y < glyphs.Height; ++y)
        for (int x = 0; x < width; ++x)
            inked += glyphs.At(x, y).a > 0;
    EXPECT_EQ(inked, 0);
    EXPECT_EQ(atlas->GetTextureCoordinates(U'0'), Vector2(1, atlas->rowsCount - 1));
}

// Read from the files rather than from what is built of them, so that a key is reported once, where it is written, and
// not again in each scene that places it.
TEST_F(AllContent, EveryAuthoredTextKeyHasAText) {
    const auto expectText = [](const Node& key) {
        EXPECT_TRUE(key.Text().empty() || LocalizationManager::HasKey(key.Text()))
            << key.Where().ToString() << ": " << key.Key() << ": there is no text '" << key.Text() << "'";
    };
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (node.IsList())
            std::ranges::for_each(node.Items(), walk);
        if (!node.IsMap())
            return;
        for (const Node& entry : node.Entries()) {
            if (entry.Key() == "LocalizationKey" && entry.IsScalar())
                expectText(entry);
            else if (entry.Key() == "LocalizationKeys" && entry.IsList())
                std::ranges::for_each(entry.Items(), expectText);
            else
                walk(entry);
        }
    };
    for (const char* folder : {"scenes", "templates", "ui"})
        for (const std::string& path : ContentFiles::List(folder, ".yaml"))
            walk(ContentFiles::Yaml(path));
}

} // namespace
} // namespace game
