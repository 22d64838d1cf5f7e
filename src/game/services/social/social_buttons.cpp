/*
 * Connects menu buttons to the games service. A screen button opens its screen at once if the
 * player is signed in; otherwise it starts a sign-in, waits for the shared event and then opens
 * the screen or shows a hint.
 */
#include "game/services/social/social_buttons.h"

#include "game/foundation/foundation.h"
#include "game/services/social/social_manager.h"

namespace game {
namespace {

constexpr float HintDuration = 3;

void LogIfDeleted(bool isDeleted) {
    if (isDeleted)
        Log::Info("Cloud saves deleted");
}

} // namespace

REGISTER_CLASS(AchievementsButton);
REGISTER_CLASS(LeaderboardsButton);
REGISTER_CLASS(DeleteCloudSavesButton);

void GamesScreenButton::OnClick() {
    if (SocialManager::IsInitialized())
        return OpenScreen();
    // Locked while waiting, so a second click can't add a second listener. Listening comes before
    // Init so that an immediate answer isn't missed.
    _button->SetInteractable(false);
    SocialManager::SocialApiInitialized().Add(this, &GamesScreenButton::OnSignedIn);
    SocialManager::Init();
}

void GamesScreenButton::OnSignedIn(bool isSignedIn) {
    StopWaiting();
    if (isSignedIn)
        return OpenScreen();
    Broadcast(EventShowHint{.IsShow = true,
                            .Text = Localize(NoInternetConnectionHintKey),
                            .Duration = HintDuration,
                            .Position = Position()});
    Feedback::Refused();
}

// Also runs when the button is disabled, so a late sign-in doesn't open a screen from a hidden
// menu.
void GamesScreenButton::StopWaiting() {
    SocialManager::SocialApiInitialized().Remove(this, &GamesScreenButton::OnSignedIn);
    _button->SetInteractable(true);
}

void AchievementsButton::OpenScreen() const {
    SocialManager::ShowAchievements();
}

void LeaderboardsButton::OpenScreen() const {
    SocialManager::ShowLeaderboard();
}

void DeleteCloudSavesButton::OnWake() {
    GetElement();
    Clicked.Add(this, [] { SocialManager::DeleteCloudSave({Forever(), &LogIfDeleted}); });
}

} // namespace game
