#pragma once

#include "game/data/record/saveable.h"

namespace game {

/// An unfinished run as it stood at the end of its last cleared wave. The next start goes on from there.
class InLevelProgress final : public SaveAbleObject {
public:
    std::string Name() const override { return "InLevelProgress"; }
    void Bind(Fields& fields) override;

    bool InProgress = false;
    game::MapId MapId = game::MapId::Map1;
    std::vector<SkillId> SkillIds; ///< Each as many times as its grade.
    int Gold = 0;
    int Xp = 0;
    int Kills = 0; ///< In the present wave.
    int TotalKills = 0;
    int Level = 0;
    int Wave = 0;   ///< The one to play next.
    float Time = 0; ///< Seconds of game time since the present wave began.
    int HC = 0;
    int Hp = 0;
    int SkillsToChoose = 3;
    int CurrentQuest = 0;
    int CurrentQuestProgress = 0;
};

} // namespace game
