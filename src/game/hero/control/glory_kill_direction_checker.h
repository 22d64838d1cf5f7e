#pragma once

#include "game/foundation/prelude.h"

namespace game {

class IZombie;
struct EventVictimState;

/// Points an arrow from the hero to the nearest enemy that is open to a glory kill.
class GloryKillDirectionChecker final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnVictimState(const EventVictimState& event);
    void ChooseTarget();
    void PointAtTarget();

    Ref<SceneObject> _arrow;
    std::vector<Ref<IZombie>> _zombies;
    Ref<IZombie> _target;
};

} // namespace game
