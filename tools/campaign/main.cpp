/*
 * Turns the command line into a `campaign::Plan` and runs either the campaign or the comparison of
 * guns inside a drive session. The options write straight into the plan, so it is complete once
 * parsing succeeds.
 */
#include "campaign/campaign.h"
#include "drive/session.h"
#include "game/data/settings/static_data.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    drive::Session session;
    campaign::Plan plan;
    // Filled before the options are declared, because `--gun` looks names up in it to get their
    // ids.
    std::map<std::string, game::GunId> guns;
    for (const game::GunId gun : engine::EnumValues<game::GunId>())
        guns.emplace(engine::EnumName(gun), gun);

    CLI::App cli("Has the bot play Quelmark's campaign, and prints how each day went. See docs/balance.md.");
    session.AddOptions(cli);
    cli.add_option("--days", plan.Days, "Stop after winning this many");
    cli.add_option("--attempts", plan.Attempts, "Give a day up after this many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    cli.add_option("--gun", plan.Favourite, "Carry this one whenever it is owned")
        ->transform(CLI::CheckedTransformer(guns).description(""));
    cli.add_flag("--keep-gear", plan.KeepsGear, "Never equip or upgrade anything");
    cli.add_flag("--stand-still", plan.StandsStill, "Never walk");
    cli.add_flag("--survival", plan.IsSurvival, "Play one run of survival instead");
    // The range is checked only when the option is given. Left out, the level stays 0, which
    // selects the normal campaign below.
    cli.add_option("--compare-guns", plan.ComparedGunsLevel,
                   "Play the present day once with each gun at this level instead, and print how each did")
        ->check(CLI::Range(1, static_cast<int>(game::StaticData::LastLevel) + 1));
    cli.add_option("--save-records", plan.RecordsFolder,
                   "A folder for the record before each day, to use with --record");
    // Returns from `main` on bad arguments or a request for help, before the session runs.
    CLI11_PARSE(cli, argc, argv);

    engine::Log::SetShownLevel(engine::LogLevel::Warning);
    return session.Run([&](drive::Driver& driver) {
        if (plan.ComparedGunsLevel > 0)
            campaign::CompareGuns(driver, plan);
        else
            campaign::Play(driver, plan);
    });
}
