#pragma once

#include "game/foundation/prelude.h"

namespace game {

class Enemy;

/// Shoves enemies out of a circle ahead of its object: the deeper one stands in it, the harder.
class EnemiesPusher final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;

    float _pushDistance = 1.5f; ///< Metres ahead, to the circle's centre.
    float _pushRange = 2;
    float _interval = 0.1f; ///< Unread: it pushes every frame.
};

/// Keeps an enemy from flinching and from being stunned, in all its lives.
class ImmunityToHit final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Ref<Enemy> _enemy;
};

} // namespace game
