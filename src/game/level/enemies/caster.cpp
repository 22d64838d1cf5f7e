#include "game/level/enemies/caster.h"

namespace game {

void Caster::Cast(CastCommand cast, bool isCheckTypes) {
    if (isCheckTypes) {
        for (const CastCommand& running : _casts)
            if (running->IsSameKind(*cast))
                return running->UpdateCast();
    }
    Add(std::move(cast));
}

void Caster::Add(CastCommand cast) {
    cast->SetTarget(_zombie);
    cast->OnEnter();
    _casts.push_back(std::move(cast));
}

void Caster::Execute() {
    // A cast may send the enemy back to its pool, which empties the list and exits that very cast.
    for (size_t left = _casts.size(); left > 0 && left <= _casts.size(); --left) {
        const CastCommand cast = _casts[left - 1];
        if (cast->Execute() && RemoveFirst(_casts, cast))
            cast->OnExit();
    }
}

void Caster::Clear() {
    for (const CastCommand& cast : std::exchange(_casts, {}))
        cast->OnExit();
}

} // namespace game
