#pragma once

#include "drive/driver.h"
#include "engine/render/screen.h"

#include <filesystem>

namespace CLI {
class App;
}

namespace drive {

/// One start of the real game under a driver, as a program's command line describes it.
class Session {
public:
    /// The session must outlive the parsing.
    void AddOptions(CLI::App& cli);
    /// Starts the game at its loader and hands it to `play`. The exit code is a failure if that throws, or if an error
    /// is logged at any time.
    int Run(const std::function<void(Driver&)>& play);

private:
    void Launch(const std::function<void(Driver&)>& play, const std::function<void()>& cleanUp) const;

    std::filesystem::path _dataFolder;
    std::filesystem::path _content;
    std::filesystem::path _record;
    std::filesystem::path _listen;
    uint64_t _seed = 1;
    std::array<int, 2> _size{engine::Screen::DefaultWidth, engine::Screen::DefaultHeight};
    std::array<int, 2> _unsafe{0, 0}; ///< Pixels at the bottom and at the top.
    std::string _now = "2027-01-04T12:00:00";
};

} // namespace drive
