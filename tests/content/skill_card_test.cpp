/*
 * Spawns the authored skill card on a canvas and measures what it shows. The constructor builds
 * the card and runs one frame; `Card`, `Text` and `Box` then find its parts by path. One test
 * compares the boxes of the parts, the other puts every skill, level and language on the same card
 * and reads the size at which its labels are drawn.
 */
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/skills/skill_manager.h"
#include "game/ui/level/offers/ads_bonus_menu.h"
#include "game/ui/level/offers/skill_button.h"
#include "support/game_test.h"

// The card of the skill choice and the bonus offer holds every skill's texts, in every language.
namespace game {
namespace {

constexpr float SmallestReadableText = 34; ///< Reference units.

// Strict comparisons let boxes touch: spans from 0 to 10 and from 10 to 20 do not overlap, since
// 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

class SkillCard : public GameTest {
protected:
    SkillCard() {
        StartData();
        _canvas = Spawn("extends: ui/kit/canvas\nchildren:\n  Card: {extends: ui/level/skill_card, active: true}\n");
        // The first test measures boxes without calling `LayOut`, so this frame is all that runs
        // between spawning and measuring.
        Step();
    }

    SkillButton& Card() const { return *_canvas->Find("Card")->GetComponent<SkillButton>(); }
    Label& Text(std::string_view part) const {
        return *_canvas->Find(fmt::format("Card/Face/{}", part))->GetComponent<Label>();
    }
    /// In reference units.
    Rect Box(std::string_view part) const {
        const Rect rect = Element::Of(*_canvas->Find(fmt::format("Card/Face/{}", part))).ScreenRect();
        // One factor serves both axes, so the canvas has to be scaled evenly. At a scale of 1.5, a
        // box 300 wide on screen is 200 units wide.
        const float scale = _canvas->WorldScale().x;
        return {rect.Min / scale, rect.Size / scale};
    }
    void LayOut() const { Element::Of(*_canvas).LayOutNow(); }

private:
    Ref<SceneObject> _canvas;
};

TEST_F(SkillCard, ItsTextsStayClearOfEachOtherAndOfTheStars) {
    const std::string_view parts[] = {"Name", "Description", "Stars", "Level"};
    for (size_t i = 0; i < std::size(parts); ++i)
        for (size_t j = i + 1; j < std::size(parts); ++j)
            EXPECT_FALSE(Overlap(Box(parts[i]), Box(parts[j]))) << parts[i] << " and " << parts[j];
}

TEST_F(SkillCard, EveryNameAndDescriptionFitsAtAReadableSize) {
    SkillOffer skills = AdsBonusMenu::BonusSkills();
    for (const auto& [id, skill] : SkillManager::SkillsArray(Data(), true, HeroId::Hero1))
        skills.push_back(skill);
    for (const SystemLanguage language : LocalizationManager::Languages()) {
        LocalizationManager::SetLanguage(language);
        // The level runs in the skill's own field, because `SetData` gets nothing but the skill. A
        // `MaxCount` of 3 shows the card at levels 0, 1 and 2, and the next language starts again
        // from 0.
        for (const std::shared_ptr<Skill>& skill : skills)
            for (skill->Level = 0; skill->Level < skill->MaxCount(); ++skill->Level) {
                Card().SetData(skill);
                // Has to come between `SetData` and `ShownSize`, so that the size read belongs to
                // the texts just set.
                LayOut();
                for (const std::string_view part : {"Name", "Description", "Level"})
                    EXPECT_GE(Text(part).ShownSize(), SmallestReadableText)
                        << EnumName(skill->Id) << " " << part << " in " << EnumName(language) << ": "
                        << Text(part).Text();
            }
    }
}

} // namespace
} // namespace game
