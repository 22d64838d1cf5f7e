/*
 * Sends each line to a console logger on standard error and then to the registered listeners, in
 * the order they were made. Writing, registering and unregistering share one lock, so destroying a
 * listener waits until a line in progress has been heard.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex Lock;
    std::vector<LogListener*> Listeners;
    spdlog::logger Console{"quelmark", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Output() { Console.set_pattern("%T.%e %^%l%$: %v"); }
};

Output& TheOutput() {
    // Made at first use, so a listener with static storage finds it ready and is destroyed before
    // it.
    static Output output;
    return output;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    return level == LogLevel::Info      ? spdlog::level::info
           : level == LogLevel::Warning ? spdlog::level::warn
                                        : spdlog::level::err;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Output& output = TheOutput();
    // The sink is the single-threaded kind, so this lock also keeps its writes apart.
    const std::scoped_lock lock(output.Lock);
    output.Console.log(ConsoleLevel(level), line);
    for (const LogListener* listener : output.Listeners)
        listener->_hear(level, line);
}

void Log::SetShownLevel(LogLevel level) {
    TheOutput().Console.set_level(ConsoleLevel(level));
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : _hear(std::move(hear)) {
    const std::scoped_lock lock(TheOutput().Lock);
    TheOutput().Listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheOutput().Lock);
    std::erase(TheOutput().Listeners, this);
}

} // namespace engine
