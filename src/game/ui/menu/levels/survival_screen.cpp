/*
 * Refreshes the survival screen whenever it is enabled: it wires the two buttons, then writes the
 * leaderboard score and makes it pulse. Play goes through a `RunStarter`, which brings the energy
 * check, the single start and the feedback; the leaderboard button gives its own.
 */
#include "game/ui/menu/levels/survival_screen.h"

#include "game/data/data_manager.h"
#include "game/foundation/foundation.h"
#include "game/services/social/social_data_manager.h"
#include "game/services/social/social_manager.h"
#include "game/ui/menu/pulse.h"

namespace game {

REGISTER_CLASS(SurvivalScreen);

void SurvivalScreen::Bind(Fields& fields) {
    FIELDS(fields, _scoreText, _leaderboardsButton, _playButton);
}

void SurvivalScreen::Enabled() {
    constexpr float PulseScale = 1.3f;
    constexpr float PulseTime = 0.3f;
    Listen(_playButton->Clicked, [this] { _starter.Start(MapId::Survival); });
    Listen(_leaderboardsButton->Clicked, [] {
        Feedback::Accepted();
        SocialManager::ShowLeaderboard();
    });
    _scoreText->SetText(std::to_string(Data().SocialDataManager().LeaderboardScore(LeaderboardId::Survival)));
    Pulse(_scoreText->Object(), PulseScale, PulseTime, Ease::InOutSine);
}

} // namespace game
