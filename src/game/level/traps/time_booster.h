#pragma once

namespace game {

/// A change to the run that is made and later taken back.
class TimeBooster {
public:
    virtual ~TimeBooster() = default;

    virtual void Execute() = 0;
    virtual void Remove() = 0;
};

} // namespace game
