/*
 * Hands the fields of an unfinished run to `Fields`; a new one must be added here too.
 */
#include "game/data/record/in_level_progress.h"

namespace game {

void InLevelProgress::Bind(Fields& fields) {
    FIELDS(fields, InProgress, MapId, SkillIds, Gold, Xp, Kills, TotalKills, Level, Wave, Time, HC, Hp, SkillsToChoose,
           CurrentQuest, CurrentQuestProgress);
}

} // namespace game
