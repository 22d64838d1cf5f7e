#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// A bus record written in content, for a field of type `std::shared_ptr<AuthoredEvent>`:
/// `{class: EventChangeScreen, ScreenId: Shop}`.
class AuthoredEvent : public Bindable {
public:
    virtual void Broadcast() const = 0;
};

} // namespace game
