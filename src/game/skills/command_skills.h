#pragma once

#include "game/behaviour/interfaces.h"
#include "game/skills/skill.h"

namespace game {

/// A skill that acts through one command, which is built anew for each grade and removed at 0. The run keeps it under
/// the skill's class.
class CommandSkill : public Skill {
public:
    void Grade() final;
    void DeGrade() final;

protected:
    /// A provider of that value, at whatever grade the skill has when it is read. It keeps the skill alive.
    template <class Kind, class Value>
    std::function<Value()> AtPresentLevel(Value (Kind::*value)(int) const) const {
        return [skill = std::static_pointer_cast<const Kind>(shared_from_this()), value] {
            return std::invoke(value, *skill, skill->Level);
        };
    }

    /// Of the gun in the leading hero's hand, with what skills have added. In the menu, of the record's gun in hand.
    int GunDamage() const;

private:
    virtual void UpdateCommand() = 0;
};

/// Its command runs on the hero.
class HeroCommandSkill : public CommandSkill {
protected:
    /// A duration, in seconds, that outlasts any run.
    static constexpr float Permanent = 2147483648.0f;

private:
    virtual LineCommand MakeCommand() const = 0;
    void UpdateCommand() final;
};

/// A copy of its cast lands on every enemy that the hero's guns hit.
class HitCommandSkill : public CommandSkill {
    virtual CopyableCast MakeCommand() const = 0;
    void UpdateCommand() final;
};

} // namespace game
