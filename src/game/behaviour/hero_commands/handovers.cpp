/*
 * Passes commands to the leading hero's runner through AddCommand: at once, at intervals, or when
 * the casting animation raises its event. A handing command finishes by its own rule, not when the
 * handed one ends. PlayerCastCommand lets the aim rig go at entry and takes it up at exit, and
 * does both only if there was a hero at entry.
 */
#include "game/behaviour/hero_commands/handovers.h"

#include "game/behaviour/commands/waits.h"
#include "game/hero/looks/rig_controller.h"
#include "game/hero/player_controller.h"

namespace game {

bool AddCommandToPlayer::Execute() {
    PlayerController::Instance()->AddCommand(_command);
    return true;
}

bool AddCommandsToPlayer::Execute() {
    for (const LineCommand& command : _commands)
        PlayerController::Instance()->AddCommand(command);
    return true;
}

bool CastToPlayerWithInterval::Execute() {
    const float now = Time::Now();
    if (now > _endTime)
        return true;
    // A command still in the runner holds the next handover back but leaves _nextCastTime alone,
    // so it stays due until the duration runs out.
    if (PlayerController& hero = *PlayerController::Instance(); now >= _nextCastTime && !hero.HasCommand(_command)) {
        _nextCastTime = now + _interval;
        hero.AddCommand(_command);
    }
    return false;
}

void PlayerCastCommand::OnEnter() {
    constexpr float RecoveryTime = 0.5f;
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return;
    ChangeRigControllerState(false).Execute();
    _sequence =
        ExecuteInLine(PlayerCallCast(), WaitEventCallback(hero->AnimationEvents()), PlayerExecuteCommand(_command),
                      WaitEndCurrentAnimation(hero->Animator()), Wait(RecoveryTime));
    _sequence->OnEnter();
}

void PlayerCastCommand::OnExit() {
    if (const LineCommand sequence = std::exchange(_sequence, nullptr)) {
        sequence->OnExit();
        ChangeRigControllerState(true).Execute();
    }
}

bool PlayerCastCommand::Execute() {
    // The local copy holds the sequence should one of its steps lead to OnExit, which empties the
    // member.
    const LineCommand sequence = _sequence;
    return !sequence || sequence->Execute();
}

bool PlayerCallCast::Execute() {
    PlayerController::Instance()->Cast();
    return true;
}

bool ChangeRigControllerState::Execute() {
    const Ref<PlayerController> hero = PlayerController::Instance();
    if (!hero)
        return true;
    if (_isEnable)
        hero->RigController()->EnableRig();
    else
        hero->RigController()->DisableRig();
    return true;
}

} // namespace game
