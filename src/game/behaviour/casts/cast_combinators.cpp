/*
 * Implements casts that hold other casts, run as a list or released on the target by delay,
 * interval or chance. Releases go through the target's `Caster`, so `SetTarget` must come first.
 * Copying a list copies its steps too.
 */
#include "game/behaviour/casts/cast_combinators.h"

#include "game/level/enemies/caster.h"

namespace game {
namespace {

std::vector<CopyableCast> CopiesOf(const std::vector<CopyableCast>& casts) {
    std::vector<CopyableCast> copies(casts.size());
    std::ranges::transform(casts, copies.begin(), &ICopyableCastCommand::Copy);
    return copies;
}

} // namespace

bool CastAll::Execute() {
    // Stops at the first unfinished step; the next call starts from the first again.
    return std::ranges::all_of(Steps(), &ICastCommand::Execute);
}

void CastAll::UpdateCast() {
    std::ranges::for_each(Steps(), &ICastCommand::UpdateCast);
}

ICastCommand& CastAll::SetTarget(Ref<IZombie> target) {
    for (const CopyableCast& command : Steps())
        command->SetTarget(target);
    return *this;
}

CopyableCast CastAll::Copy() const {
    return CastAll(CopiesOf(Steps()));
}

void CastInLine::UpdateCast() {
    if (ICopyableCastCommand* pending = Pending())
        pending->UpdateCast();
}

ICastCommand& CastInLine::SetTarget(Ref<IZombie> target) {
    for (const CopyableCast& command : Steps())
        command->SetTarget(target);
    return *this;
}

CopyableCast CastInLine::Copy() const {
    return CastInLine(CopiesOf(Steps()));
}

bool CastWithDelay::Execute() {
    if (Time::Now() < _endCastTime)
        return false;
    Target->Caster().Cast(_command);
    return true;
}

bool CastWithInterval::Execute() {
    const float now = Time::Now();
    if (now > _endCastTime)
        return true;
    // The initial 0 makes the first call release at once. Later releases count from `now`: with an
    // interval of 0.5, one at 10.1 puts the next at 10.6, and a long frame brings one, not
    // several.
    if (now >= _nextCastTime) {
        Target->Caster().Cast(_command);
        _nextCastTime = now + _interval;
    }
    return false;
}

bool ChanceToCast::Execute() {
    if (Random::Value() < _chance)
        Target->Caster().Cast(_command->Copy(), !_isAdd);
    return true;
}

bool ChanceToCast::IsSameKind(const ICastCommand& other) const {
    // `Copy` passes `_command` on uncopied, so equal pointers mean one template.
    return ICastCommand::IsSameKind(other) && static_cast<const ChanceToCast&>(other)._command == _command;
}

} // namespace game
