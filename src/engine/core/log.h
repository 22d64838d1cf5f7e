#pragma once

#include "engine/core/enum_names.h"

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log, written to standard error. Patterns take "{0}" or "{}"; enumerations show by name.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
        Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
        Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
        Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(arguments...)));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Lines below this level reach the listeners only.
    static void SetShownLevel(LogLevel level);
};

/// Hears every line logged for as long as it exists. The callback must not log.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend class Log;
    std::function<void(LogLevel, std::string_view)> _hear;
};

/// Marks an error whose cause was logged where it arose, such as content asked for again after it failed to load.
/// Where it is caught it is not logged again.
struct AlreadyLogged {};

inline bool IsLogged(const std::exception& error) {
    return dynamic_cast<const AlreadyLogged*>(&error) != nullptr;
}

/// Runs `work`, and logs as an error whatever it throws. This is how the frame loop calls into the game.
template <class F>
void Guarded(std::string_view where, F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!IsLogged(error))
            Log::Error("{0} (in {1})", error.what(), where);
    }
}

} // namespace engine
