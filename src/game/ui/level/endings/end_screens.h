#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/data/settings/prizes.h"

// The screens that a level ends on. Each does its bookkeeping as it is activated, so all are authored inactive.
namespace game {

class PrizeShower;
class ProgressFiller;
class WaveProgressBar;

/// After the final death: tears the level down, credits the run and records how far it came. A gun try-out credits
/// and records nothing.
class LoseMenu final : public Component {
public:
    static constexpr int FirstWaveGold = 1000; ///< For a loss in the first wave, in place of what was collected.

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    Routine ShowPrizes(PrizeList prizes, bool isRestartOnly);
    void Restart();
    void GoToMenu();

    Ref<Button> _restart;
    Ref<Button> _menu;
    Ref<PrizeShower> _prizeShower;
    Ref<WaveProgressBar> _waveProgressBar;
    Ref<Label> _progressText;
    Ref<SceneObject> _buttonsContainer;
};

/// After the day's last wave, or a death in it: credits the run, moves the map on a day and posts the scores.
class WinMenu final : public Component {
public:
    static constexpr std::string_view NoInternetConnectionHintKey = "Menu.Hint.NoInternet";

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void ShowKills();
    Routine ShowPrizes(PrizeList prizes);
    void GoOn();
    void ShowLeaderboard();

    Ref<Button> _next;
    Ref<PrizeShower> _prizeShower;
    Ref<CanvasGroup> _windowGroup;
    Ref<Button> _leaderBoardButton;
    Ref<SceneObject> _buttonsContainer;
    Ref<SceneObject> _winTop;
    Ref<SceneObject> _niceTryTop; ///< The heading while enemies are left.
    Ref<ProgressFiller> _progressFiller;
};

/// After a gun try-out, which earns nothing.
class GunTestWinMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Button> _next;
    Ref<CanvasGroup> _windowGroup;
};

/// After the final death in survival: the kills against the player's best. It credits nothing.
class SurvivalMenu final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    Routine ShowScore();

    Ref<Button> _next;
    Ref<Button> _leaderboard;
    Ref<CanvasGroup> _windowGroup;
    Ref<SceneObject> _backEffect; ///< Shown for a new best.
    Ref<Label> _scoreText;
    Ref<Label> _bestScoreText;
};

} // namespace game
