#pragma once

#include "bench/game_run.h"
#include "drive/bot/bot.h"
#include "game/foundation/ids/level_ids.h"

namespace bench {

/// A level kept at a number of living enemies of mixed kinds. The wave spawns no more of its own; whoever dies is
/// replaced by the next kind in turn, as a wave does. A bot plays, and the hero is healed so that it never ends.
class Horde {
public:
    /// Seventeen kinds, from several maps. Bosses, the venom spitter among them, come one at a time.
    static std::vector<game::EnemyTypeId> MixedKinds();
    /// Those that the level's own waves bring, which are all that it keeps ready in its pools.
    static std::vector<game::EnemyTypeId> LevelsKinds();

    Horde(GameRun& run, int size, std::vector<game::EnemyTypeId> kinds = MixedKinds());

    void SetSize(int size) { _size = size; }
    /// Brings the living back to the size. This is part of the frame, as the wave's own spawning is.
    void TopUp();
    /// What happens between frames and is not measured: the healing, and every fifth of a second the bot's turn. It
    /// answers any window that stops the game, so that the next frame plays.
    void Tend();
    /// Plays undrawn for so many seconds, that pools, skills and caches settle.
    void Settle(float seconds);

private:
    GameRun& _run;
    drive::Bot _bot;
    int _size;
    std::vector<game::EnemyTypeId> _kinds;
    size_t _nextKind = 0;
    int _frame = 0;
};

} // namespace bench
