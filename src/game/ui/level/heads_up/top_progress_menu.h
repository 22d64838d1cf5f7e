#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/level/display_widgets.h"

namespace game {

class CoinAnimatedIcon;
struct EventBossDamage;
struct EventLevelUp;
struct EventPlayerDamage;
struct EventShowInGameText;
struct EventTakeExp;
struct EventWaveStarted;

/// The level's top bar and its banner. Its timer is more than a display: it ends a normal wave's spawning.
class TopProgressMenu final : public Component {
public:
    static constexpr std::string_view FinishThemKey = "Menu.WaveCleared.FinishThem";
    static constexpr std::string_view WaveStartedKey = "Menu.WaveCleared.WaveStarted";
    static constexpr std::string_view BossWaveKey = "Menu.WaveCleared.BossWave";
    static constexpr std::string_view BonusWaveKey = "Menu.WaveCleared.BonusWave";
    static constexpr float AnimationTime = 0.5f; ///< Seconds for which the banner fades in, stays, and fades out.

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }

    void ShowText(const EventShowInGameText& event);
    void WaveStarted(const EventWaveStarted& event);
    void WaveEnded();
    void BossDamage(const EventBossDamage& event);
    void PlayerXpTake(const EventTakeExp& event);
    void EnemyDeath() { UpdateEnemiesCount(_waveTypeId == WaveTypeId::Bonus); }
    void EventLevelUpPlayer(const EventLevelUp& event);
    /// The wave timer stops; spawning goes on.
    void OnPlayerDeath() { StopAllRoutines(); }
    void OnPlayerDamage(const EventPlayerDamage& event);
    void OnRevive();
    Routine RunTimer(int waveDuration);
    void ShowWaveInfo(std::string_view text);
    void UpdateEnemiesCount(bool isBonusWave);
    static int EnemiesLeft();

    Ref<ProgressFiller> _hpProgress;
    Ref<ProgressFiller> _expProgress;
    Ref<ProgressFiller> _bossHpProgress;
    Ref<ProgressFiller> _finalWaveProgress;
    Ref<TextIcon> _timer;
    Ref<TextIcon> _enemiesLeft; ///< In survival, the kills.
    Ref<TextIcon> _levelTextIcon;
    Ref<CoinAnimatedIcon> _coinAnimatedIcon;
    Ref<CanvasGroup> _finishThem; ///< The banner, whatever it says.
    Ref<Label> _finishThemText;
    Ref<Image> _finishThemImage;
    std::vector<Asset<Sprite>> _finishThemSprites;

    int _timeLeft = 0; ///< Seconds on the wave timer.
    int _maxEnemiesTotal = 0;
    WaveTypeId _waveTypeId = WaveTypeId::Normal;
    bool _isSurvival = false;
};

} // namespace game
