#pragma once

namespace game {

/// How far a run has come, in whole per cent. Neither figure reaches 100.
struct DayProgress {
    /// The day's last wave is its bonus, and counts for nothing unless it is the only one.
    static DayProgress At(int wave, int wavesCount, float secondsInWave, int waveDuration);
    static DayProgress OfRun();

    int WavePercent = 0;
    int DayPercent = 0;
};

/// Until the second map is open, every wave is a step of the tutorial.
void ReportTutorialWave(int wave, bool isCleared);

/// The day that the player has reached on the first map, by which a newcomer is spared some offers.
int FirstMapDay();

} // namespace game
