/*
 * Keeps a list of the enemies in the victim state, fed by events, and aims the arrow at one of
 * them every frame. The target is chosen again when an event arrives or the current one is lost,
 * not whenever another comes nearer.
 */
#include "game/hero/control/glory_kill_direction_checker.h"

#include "game/behaviour/interfaces.h"
#include "game/foundation/events/combat_events.h"

namespace game {

REGISTER_CLASS(GloryKillDirectionChecker);

void GloryKillDirectionChecker::Bind(Fields& fields) {
    FIELDS(fields, _arrow);
}

void GloryKillDirectionChecker::OnEnable() {
    _zombies.clear();
    ChooseTarget();
    Listen(Bus<EventVictimState>(), &GloryKillDirectionChecker::OnVictimState);
}

void GloryKillDirectionChecker::OnFrame() {
    if (_zombies.empty())
        return;
    if (_target && _target->IsVictim()) {
        PointAtTarget();
    } else {
        // The lost target must leave the list first, or ChooseTarget could pick it again.
        std::erase(_zombies, _target);
        ChooseTarget();
    }
}

void GloryKillDirectionChecker::OnVictimState(const EventVictimState& event) {
    if (!event.IsStart)
        std::erase(_zombies, event.Enemy);
    else if (!Contains(_zombies, event.Enemy))
        _zombies.push_back(event.Enemy);
    ChooseTarget();
}

void GloryKillDirectionChecker::ChooseTarget() {
    // The search below dereferences every entry, so null ones have to go first.
    std::erase(_zombies, nullptr);
    _arrow->SetActive(!_zombies.empty());
    // The old target may stay set, as OnFrame does not use it while the list is empty.
    if (_zombies.empty())
        return;
    _target = std::ranges::min(_zombies, {}, [this](const Ref<IZombie>& zombie) {
        return SquaredDistance(zombie->Transform()->Position(), Position());
    });
    PointAtTarget();
}

void GloryKillDirectionChecker::PointAtTarget() {
    _arrow->SetForward(_target->Transform()->Position() - Position());
}

} // namespace game
