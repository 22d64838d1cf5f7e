#pragma once

#include "game/data/record/save_records.h"
#include "game/data/settings/equipment_settings.h"
#include "game/foundation/lazy_pool.h"
#include "game/ui/menu/inventory/tiles/icon_text.h"

namespace game {

/// A row that names a skill, and says what it does while it is held.
class SkillDescriptionIcon final : public IconText {
public:
    using IconText::Set;
    /// The bare name, described at its top grade.
    void Set(SkillId skillId);
    /// With its grade; a new one is green.
    void Set(SkillId skillId, LevelOfSkill level, bool isNew);
    /// With its grade and how that changes, described at the new one.
    void Set(SkillId skillId, LevelOfSkill level, LevelOfSkill nextLevel);

    /// The skill's name.
    static std::string GetDescription(SkillId skillId);

private:
    static std::string GradeAndName(SkillId skillId, LevelOfSkill level, std::string_view change = {});
};

/// The base of the lists of skill rows. Each list's `Set` answers whether there is anything to show.
class SkillRowsContainer : public LazyPool {
public:
    void Bind(Fields& fields) override;

protected:
    bool ListSkills(const std::vector<SkillId>& skills);
    /// Lists the start skills that stay as they are, then those that change, then the new ones.
    bool CompareSkills(const std::vector<SkillLevel>& now, const std::vector<SkillLevel>& next);

private:
    SkillDescriptionIcon& AddRow();

    Template<SkillDescriptionIcon> _row;
    Ref<SceneObject> _container; ///< Without one, the rows are its own children.
};

/// The skills that a gun and its attachments have unlocked.
class GunSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const GunSave& gun);
};

/// The skills that an attachment has unlocked.
class GunGradeSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const GunGradeSave& save);
};

/// The skills that a hero item has unlocked.
class HeroItemSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const HeroItemSave& save);
};

/// The start skills of a gun and its attachments, against those at another level of the gun.
class GunSpecialSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const GunSave& gun, Level nextLevel);
};

/// The start skills of an attachment, against those at another level.
class GunGradeSpecialSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const GunGradeSave& save, Level nextLevel);
};

/// The start skills of a hero item, against those at another level.
class HeroItemSpecialSkillsContainer final : public SkillRowsContainer {
public:
    bool Set(const HeroItemSave& save, Level nextLevel);
};

} // namespace game
