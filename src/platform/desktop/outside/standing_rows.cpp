/*
 * Fills the rows from the player's best results: an achievement swaps its two sets of parts, a
 * leaderboard row writes its score.
 */
#include "platform/desktop/outside/standing_rows.h"

#include "engine/core/text.h"

namespace platform {

using namespace engine;

REGISTER_CLASS(AchievementRow);
REGISTER_CLASS(LeaderboardRow);

void StandingRow::Bind(Fields& fields) {
    FIELDS(fields, Id);
}

void AchievementRow::Bind(Fields& fields) {
    StandingRow::Bind(fields);
    FIELDS(fields, _whenEarned, _untilEarned);
}

void AchievementRow::Show(int64_t percent) {
    const bool isEarned = percent >= 100;
    for (const Ref<SceneObject>& part : _whenEarned)
        part->SetActive(isEarned);
    for (const Ref<SceneObject>& part : _untilEarned)
        part->SetActive(!isEarned);
    // Unearned rows go behind their siblings. Rows A, B and C shown in turn with 100, 40 and 100
    // percent end as A, C, B.
    if (!isEarned)
        Object().SetAsLastSibling();
}

void LeaderboardRow::Bind(Fields& fields) {
    StandingRow::Bind(fields);
    FIELDS(fields, _score);
}

void LeaderboardRow::Show(int64_t score) {
    // Without a score the label keeps the text it already has.
    if (score > 0)
        _score->SetText(Format("{0:N0}", score));
}

} // namespace platform
