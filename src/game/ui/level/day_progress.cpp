/*
 * Turns a run's wave and clock into whole percentages, and reads the first map's day, which both
 * switches off and labels the tutorial reports.
 */
#include "game/ui/level/day_progress.h"

#include "game/data/data_manager.h"
#include "game/services/plugins_manager.h"

namespace game {
namespace {

constexpr int HighestPercent = 99;

} // namespace

DayProgress DayProgress::At(int wave, int wavesCount, float secondsInWave, int waveDuration) {
    const float share = secondsInWave / static_cast<float>(std::max(waveDuration, 1));
    // A duration of zero counts as one second, so the division above stays defined, and time past
    // the wave's end is held at 99.
    const int inWave = Clamp(FloorToInt(share * 100), 0, HighestPercent);
    if (wavesCount <= 1)
        return {.WavePercent = inWave, .DayPercent = inWave};
    const auto waves = static_cast<float>(wavesCount - 1);
    // With 6 waves, 5 count: halfway through wave 2, counted from 0, gives 200 / 5 + 50 / 5 = 50.
    // The bonus wave, 5, gives 100 or more, which the cap brings to 99.
    const float inDay = static_cast<float>(wave) * 100 / waves + static_cast<float>(inWave) / waves;
    return {.WavePercent = inWave, .DayPercent = std::min(FloorToInt(inDay), HighestPercent)};
}

DayProgress DayProgress::OfRun() {
    const BalanceForLevel& day = Data().LevelsDataManager().BalanceForLevel();
    const GameLevelData& run = RunData();
    return At(run.Wave(), static_cast<int>(day.Waves.size()), run.TimeFromStartWave(), day.Wave(run.Wave()).Duration);
}

void ReportTutorialWave(int wave, bool isCleared) {
    using enum Analytics::TutorialStepStatus;
    if (!Data().LevelsDataManager().IsMapOpened(MapId::Map2))
        Plugins().Analytics().LogTutorialStepStatus(fmt::format("day_{0}_wave_{1}", FirstMapDay(), wave),
                                                    isCleared ? Complete : Fail);
}

int FirstMapDay() {
    return Data().LevelsDataManager().MapProgress(MapId::Map1).Level;
}

} // namespace game
