#pragma once

#include "game/level/boxes/loot_box.h"
#include "game/level/boxes/punched_machine.h"

// Boxes that trade an advertisement for loot. Their zones must not return to the pool. Times are seconds of game time.
namespace game {

/// Plays a video for the hero who stands in its zone. Once that is watched, the enemies around fall over, and the hero
/// punches a payout from the box and flies into a rage. Once the run is lost or won it offers nothing more.
class AdsLootBox final : public Component, private PunchedMachine {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override { FindAnimator(Object()); }
    void OnEnable() override;
    void OnDisable() override;
    void BecomeReady();
    void OnRunOver();
    void OnZoneDone();
    void RequestVideo();
    void OnRewarded();
    Routine Reward();
    void Enrage() const;

    Ref<SceneObject> _adsIcon;
    Ref<ActionZone> _actionZone;
    float _activationTime = 1;
    float _rageDuration = 10; ///< The least: the fever skill may make it longer. 0.1 or less gives no rage at all.
    bool _isRunOver = false;
};

/// Asks the interface for the bonus offer. If the player takes a bonus it opens too, and is gone for a while.
class AdsBonusLootBox final : public OpeningBox {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStood() override;
    void OnAnswer(bool isOk);
    void OnOpeningEnded() override { StartRoutine(HideForAWhile()); }
    Routine HideForAWhile();

    Ref<SceneObject> _content; ///< All that is seen of it.
    float _cooldown = 120;
};

} // namespace game
