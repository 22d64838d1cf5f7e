#pragma once

#include "game/foundation/pool.h"

namespace game {

/// A drop. After a short delay it flies to the hero if it is near or fast, and otherwise lies in wait for the magnet.
/// It takes effect once, on arrival, and goes back to the pool.
class PickUp : public Pooled {
public:
    /// Seconds of game time.
    static constexpr float FallTime = 0.3f;
    static constexpr float FastPickUpMoveTime = 0.3f;
    static constexpr float PickUpMoveTime = 0.4f;

    /// Those that lie in wait. Collecting one or returning it to the pool takes it out, so walk a copy.
    static std::vector<Ref<PickUp>>& PickUps();

    void Bind(Fields& fields) override;

    PickUpId GetTypeId() const { return TypeId; }
    virtual bool IsCanPickUp() const { return true; }
    virtual void OnPickUp();

    /// The two flights: the magnet's hop, and a straight one of `time` seconds. One that is flying ignores both.
    void OnPickUpByPlayer();
    void PickUpFast(float time);

    PickUpId TypeId{};
    int Count = 1; ///< Gold, experience or health.
    bool IsFastPickUp = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Appear();
    /// False if it is on its way already.
    bool TakeOff();
    void Arrive();

    float _delay = 0; ///< Seconds of game time before it can be collected.
    bool _isFlying = false;
};

class PickUpCoin : public PickUp {
public:
    void OnPickUp() override;
};

/// Gold, like a coin.
class PickUpBox final : public PickUpCoin {};

class PickUpExp final : public PickUp {
public:
    void OnPickUp() override;
};

/// The magnet leaves it lying while the leading hero is unhurt.
class PickUpHealth final : public PickUp {
public:
    bool IsCanPickUp() const override;
    void OnPickUp() override;
};

/// Gives nothing: a quest counts it.
class PickUpKey final : public PickUp {
public:
    void OnPickUp() override;
};

} // namespace game
