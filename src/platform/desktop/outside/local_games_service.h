/*
 * Holds the two tables of best values behind the standings, and the folder that everything is
 * saved in. Reports and screens work on the tables, and the standings file is a copy of them.
 */
#pragma once

#include "engine/content/fields.h"
#include "platform/games_service.h"

#include <filesystem>

namespace platform {

/// A games service for one player, kept in a folder: the standings in one file, and each saved game in its own.
class LocalGamesService final : public GamesService, public engine::Trackable {
public:
    explicit LocalGamesService(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Lists what the standings file holds; a table left out here would be neither saved nor
    // restored.
    void Bind(engine::Fields& fields);

    void SignIn(engine::Action<bool> answer) override;
    void ReportProgress(const std::string& achievementId, int percent, engine::Action<bool> answer) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, engine::Action<bool> answer) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReadSlot(const std::string& name, engine::Action<CloudStatus, const std::string&> answer) override;
    void WriteSlot(const std::string& name, const std::string& bytes, const std::string& description,
                   engine::Action<CloudStatus> answer) override;
    void DeleteSlot(const std::string& name, engine::Action<CloudStatus> answer) override;

private:
    using Bests = engine::OrderedMap<std::string, int64_t>;

    // Changes `bests` in place and then saves the members, so it has to be given one of the two
    // tables below, not a copy.
    void Report(Bests& bests, const std::string& id, int64_t value, const engine::Action<bool>& answer);
    static void ShowScreen(std::string_view name, const Bests& bests);
    std::filesystem::path StandingsFile() const { return _folder / "standings.json"; }
    std::filesystem::path SlotFile(const std::string& name, std::string_view extension = ".saved") const;

    std::filesystem::path _folder;
    // The highest percentage for each achievement id.
    Bests _achievements;
    Bests _scores;
};

} // namespace platform
