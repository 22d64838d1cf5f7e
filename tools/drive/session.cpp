/*
 * Sets up one run of the game from command-line options, plays it and gives the outcome as an exit
 * code. Run settles the data folder and catches what is thrown. Launch, called by it, builds the
 * engine and driver, prepares the screen, clock, services and record, and only then starts the
 * game. A `kill` command ends the process without returning here, so the clean-up and the writing
 * of the sound file are also hung on the driver's `BeforeKill`.
 */
#include "drive/session.h"

#include "app/launch.h"
#include "engine/audio/speakers.h"
#include "engine/content/installation.h"
#include "engine/core/calendar.h"
#include "game/data/record/save_data.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace drive {

namespace fs = std::filesystem;
using namespace engine;

namespace {

DateTime ParseMoment(std::string text) {
    // Drops the separators, so that 2027-01-04T12:00:00 reaches ParseDate as 20270104120000.
    std::erase_if(text, [](char c) { return c == '-' || c == 'T' || c == ':'; });
    const std::optional<DateTime> moment = ParseDate(text);
    return moment ? *moment : throw Failure("--now takes a moment of the years 1 to 9999, such as 2027-01-04T12:00:00");
}

/// Stores a new player's record with the file's fields in place of its own.
void StoreRecord(const fs::path& file) {
    game::SaveData& record = game::SaveData::Current();
    record.SetToDefault();
    const std::string text = ReadFile(file);
    const Node changes = ParseJson(text, file.string());
    // Names are checked before ReadJson touches the record, so a misspelt field fails the run and
    // is not passed over. Only the names at the top level are looked at here.
    for (const Node& field : changes.Entries())
        if (!Bound(record).FindField(field.Key()))
            field.Fail("unknown field");
    Bound(record).ReadJson(text, file.string());
    record.Save();
}

/// Writes stereo samples, 1 at full scale, as a WAV file of 32-bit floats.
void WriteWave(const fs::path& file, const std::vector<float>& samples) {
    constexpr uint16_t Float = 3, Channels = 2, Bits = 32;
    constexpr uint32_t Rate = Speakers::LoopbackRate, FrameBytes = Channels * Bits / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV wants the low byte first, so this relies on a
    // little-endian machine, and on each value having exactly the width of its header field.
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    out << "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the head of the data chunk, which makes 36, and then the samples.
    put(36 + dataBytes);
    out << "WAVEfmt ";
    // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(uint32_t{16});
    put(Float);
    put(Channels);
    put(Rate);
    put(Rate * FrameBytes);
    put(static_cast<uint16_t>(FrameBytes));
    put(Bits);
    out << "data";
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    // A stream stays failed, so this one check also covers a file that could not be opened.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void Session::AddOptions(CLI::App& cli) {
    cli.add_option("--data-dir", _dataFolder, "Where progress is kept; without it, a fresh temporary folder");
    cli.add_option("--content", _content, "A content folder whose files come before the game's")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--record", _record, "A JSON object to lay over the first-run player record")
        ->check(CLI::ExistingFile);
    cli.add_option("--listen", _listen, "A WAV file for all that the game plays, mixed as the speakers would");
    cli.add_option("--seed", _seed, "For the random numbers")->capture_default_str();
    cli.add_option("--size", _size, "The window in pixels, as 540x960")->delimiter('x')->check(CLI::Range(1, 8192));
    cli.add_option("--unsafe", _unsafe, "Pixels that a phone's system bar and notch cover, as 20,60 (bottom,top)")
        ->delimiter(',')
        ->check(CLI::Range(0, 4096));
    cli.add_option("--now", _now, "The calendar clock at the start")->capture_default_str();
}

int Session::Run(const std::function<void(Driver&)>& play) {
    // Has to be asked before the folder is filled in below, because it decides whether the folder
    // is deleted at the end.
    const bool isTemporary = _dataFolder.empty();
    if (isTemporary) {
        std::string pattern = fs::temp_directory_path() / "quelmark-drive-XXXXXX";
        // mkdtemp puts the real name into `pattern` in place of the X's and creates the folder.
        _dataFolder = mkdtemp(pattern.data()) ? pattern : throw std::system_error(errno, std::generic_category());
    }
    const auto cleanUp = [&] {
        // A folder that cannot be removed does not fail the run.
        std::error_code ignored;
        if (isTemporary)
            fs::remove_all(_dataFolder, ignored);
    };

    // An error while the game shuts down fails the run too.
    bool hasFailed = false;
    const LogListener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    try {
        Launch(play, cleanUp);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        hasFailed = true;
    }
    // By now Launch has destroyed the engine and the driver, so neither is still using the folder.
    cleanUp();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Session::Launch(const std::function<void(Driver&)>& play, const std::function<void()>& cleanUp) const {
    std::vector<fs::path> content = InstalledContentFolders();
    if (!_content.empty())
        content.insert(content.begin(), _content);

    Engine engine(content, _seed);
    Driver driver(engine, std::cout);
    driver.BeforeKill = cleanUp;
    std::vector<float> heard;
    if (!_listen.empty()) {
        Speakers::OpenLoopback();
        driver.AfterStep = [&] {
            // Takes one frame's length of sound after each frame, so the recording keeps step with
            // the simulated clock.
            const std::vector<float> frame = Speakers::Listen(static_cast<float>(Engine::SimulatedFrame));
            heard.insert(heard.end(), frame.begin(), frame.end());
        };
        // Replaces the plain clean-up set above. The end of Launch is not reached after a `kill`,
        // so the sound has to be written here, before the process ends.
        driver.BeforeKill = [&] {
            WriteWave(_listen, heard);
            cleanUp();
        };
    }
    Screen::SetWindowSize(_size[0], _size[1]);
    Screen::SetUnsafeBands(_unsafe[0], _unsafe[1]);
    Calendar::Simulate(ParseMoment(_now));
    platform::InstallDesktopServices(_dataFolder);
    // The record goes in after the services have their data folder and before the game starts.
    if (!_record.empty())
        StoreRecord(_record);
    app::LaunchGame();
    // This first frame also throws any error logged since the driver was made, before the script
    // begins.
    driver.Step();
    play(driver);
    if (!_listen.empty())
        WriteWave(_listen, heard);
}

} // namespace drive
