#pragma once

#include "engine/ui/button.h"
#include "game/foundation/prelude.h"

namespace game {

/// Makes the button of its object open a screen of the games service, signing in first if need be.
class GamesScreenButton : public Component {
public:
    static constexpr std::string_view NoInternetConnectionHintKey = "Menu.Hint.NoInternet";

private:
    virtual void OpenScreen() const = 0;

    void OnWake() override { _button = GetComponent<Button>(); }
    void OnEnable() override { Listen(_button->Clicked, &GamesScreenButton::OnClick); }
    void OnDisable() override { StopWaiting(); }
    void OnClick();
    void OnSignedIn(bool isSignedIn);
    void StopWaiting();

    Ref<Button> _button;
};

class AchievementsButton final : public GamesScreenButton {
    void OpenScreen() const override;
};

class LeaderboardsButton final : public GamesScreenButton {
    void OpenScreen() const override;
};

/// A tool that removes the cloud's copy of the player record. It is a button itself.
class DeleteCloudSavesButton final : public Button {
private:
    void OnWake() override;
};

} // namespace game
