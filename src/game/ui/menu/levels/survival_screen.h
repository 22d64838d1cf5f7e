#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/components/initialization_waiter.h"
#include "game/ui/menu/levels/run_starter.h"

namespace game {

/// Shows the best survival score, and starts a survival run for the price of any other.
class SurvivalScreen final : public InitializationWaiter {
public:
    void Bind(Fields& fields) override;

private:
    void Enabled() override;

    Ref<Label> _scoreText;
    Ref<Button> _leaderboardsButton;
    Ref<Button> _playButton;
    RunStarter _starter;
};

} // namespace game
