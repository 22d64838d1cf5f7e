#pragma once

#include "game/level/boxes/payout.h"
#include "game/level/zones/action_zone.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationEvents;

/// A box that the hero opens by standing at it. It faces the camera, and throws its contents at the "OnEvent" of its
/// opening clip, which ends with an "OnEnded".
class OpeningBox : public ActionZone {
public:
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    /// The hero has stood for `_openTime`.
    virtual void OnStood() = 0;
    virtual void OnOpeningEnded() = 0;
    void Open();

    float _openTime = 1;
    std::vector<PickUpId> _pickUps;

private:
    void OnStart() override;
    void ThrowContents();

    Ref<Animator> _animator;
    Ref<AnimationEvents> _animationEvents;
};

/// Opens once, and then goes back to the pool.
class LootBox final : public OpeningBox {
public:
    void Init(std::vector<PickUpId> pickUps);

    /// As it starts to open.
    Event<LootBox&> EventOpened;

private:
    void OnStood() override;
    void OnOpeningEnded() override { ReturnToPool(); }
};

/// Fills a box that stands in a scene.
class LootBoxInitializer final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { _lootBox->Init(DrawPayout(_randomPickUps)); }

    Ref<LootBox> _lootBox;
    std::vector<ListOfPickUps> _randomPickUps;
};

} // namespace game
