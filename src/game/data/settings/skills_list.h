#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Narrows the skills that a day's level-ups offer: the fixed offer of a choice if it has one, else the enabled skills
/// if any are listed, else all but the disabled. Choices are numbered by the run level that they reward, from 1.
class SkillsList final : public Settings {
public:
    void Bind(Fields& fields) override;

    /// The fixed offer, or null.
    const std::vector<SkillId>* Skills(int choice) const;
    /// `Default` when there is none.
    SkillId RecommendedSkill(int choice) const;
    const std::vector<SkillId>& EnabledSkills() const { return _enabledSkills; }
    const std::vector<SkillId>& DisabledSkills() const { return _disbledSkills; }

private:
    std::vector<std::vector<SkillId>> _skills;
    std::vector<SkillId> _enabledSkills;
    std::vector<SkillId> _disbledSkills;
    std::vector<SkillId> _recommendedSkills;
};

} // namespace game
