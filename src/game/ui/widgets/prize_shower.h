#pragma once

#include "engine/ui/scroll_view.h"
#include "game/ui/widgets/prize_views.h"

namespace game {

/// Lists prizes as tiles that pop in one after another. It only displays: its callers grant them. Its `_fitted`
/// element, the panel around the list, gives up the height of the rows that it does not fill, so that a single prize
/// does not stand in a large empty frame; it never grows past its authored height, beyond which the list scrolls.
class PrizeShower final : public Component {
public:
    static constexpr float AnimationTime = 0.3f; ///< Unscaled seconds for a tile to pop in.

    void Bind(Fields& fields) override;

    /// To be awaited, or given to `StartTask`. `time` is the game time between two tiles, which may be 0 in a paused
    /// game. Empty entries are skipped.
    Routine Show(std::vector<std::shared_ptr<CountAble>> prizes, float time);
    /// Adds one tile, and a frame later starts to scroll to it over `time`.
    Routine Show(std::shared_ptr<CountAble> prize, float time);
    void AddPrize(const CountAble& prize);
    /// Removes the tiles. A listing that is still running goes on.
    void Hide();

private:
    void OnDisable() override { Hide(); }
    template <class View, class Prize>
    void AddTile(const Template<View>& tile, const Prize& prize);
    static void AnimatePrize(SceneObject& tile);
    /// Gives `_fitted` the height that shows every row, up to its full height.
    void Refit();

    Ref<SceneObject> _prizeContainer;
    Template<PrizeGunView> _prizeGunViewTemplate;
    Template<PrizeGradeView> _prizeGradeViewTemplate;
    Template<PrizeItemView> _prizeItemViewTemplate;
    Template<PrizeRewardView> _prizeRewardViewTemplate;
    Ref<ScrollView> _scrollRect; ///< Optional.
    Ref<Element> _fitted;        ///< Optional.
    std::optional<float> _fullHeight;
};

} // namespace game
