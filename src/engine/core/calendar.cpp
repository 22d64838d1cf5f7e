/*
 * Tells the date and time from the device's clock or from a simulated one, and converts dates and
 * spans to and from text. Once `Simulate` has filled the shared `simulated`, both `UtcNow` and
 * `LocalNow` follow it instead of the device. The text functions keep no state.
 */
#include "engine/core/calendar.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

// Only the starting moment is stored. The present is that moment plus the engine's real clock, so
// nothing has to be updated as time runs.
struct SimulatedClock {
    DateTime AtStart; ///< UTC when the engine's real clock read 0.
    TimeSpan LocalOffset;
};

Global<std::optional<SimulatedClock>> simulated;

} // namespace

DateTime Calendar::UtcNow() {
    return *simulated ? (*simulated)->AtStart + FromSeconds(Time::ExactReal()) : floor<TimeSpan>(system_clock::now());
}

DateTime Calendar::LocalNow() {
    const DateTime now = UtcNow();
    if (*simulated)
        return now + (*simulated)->LocalOffset;
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // `DateTime` carries no zone, so local time is UTC moved by the zone's offset at that moment,
    // daylight saving included.
    return now + seconds(local.tm_gmtoff);
}

// Takes off the real time already passed, which `UtcNow` adds back. Simulating 12:00:00 when the
// real clock reads 20 s stores 11:59:40, and at 25 s the time is 12:00:05.
void Calendar::Simulate(DateTime utcNow, TimeSpan localOffset) {
    *simulated = SimulatedClock{utcNow - FromSeconds(Time::ExactReal()), localOffset};
}

// Needs an earlier `Simulate`: without one, `value()` throws `std::bad_optional_access`.
void Calendar::Shift(TimeSpan by) {
    simulated->value().AtStart += by;
}

std::string FormatDate(DateTime time) {
    time = std::clamp(time, EarliestDate, LatestDate);
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}{:02}{:02}{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       FormatSpan(time - StartOfDay(time), "hhmmss"));
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // With fourteen plain digits assured here, each piece read below is a short number without a
    // sign or a space.
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto number = [text](size_t at, size_t digits) {
        return static_cast<int>(*ParseInteger(text.substr(at, digits)));
    };
    const year_month_day date = year(number(0, 4)) / number(4, 2) / number(6, 2);
    // `ok()` rejects days such as 30 February but accepts year 0, which lies before
    // `EarliestDate`.
    if (!date.ok() || number(0, 4) == 0 || number(8, 2) > 23 || number(10, 2) > 59 || number(12, 2) > 59)
        return std::nullopt;
    return sys_days(date) + hours(number(8, 2)) + minutes(number(10, 2)) + seconds(number(12, 2));
}

DateTime StartOfDay(DateTime time) {
    return floor<days>(time);
}

TimeSpan FromSeconds(double seconds) {
    // Rounds to the nearest millisecond: 0.0016 s becomes 2 ms, where a plain cast would give 1.
    return TimeSpan(std::llround(seconds * 1000));
}

double TotalSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
    struct Part {
        std::string_view Name;
        int64_t Seconds;
        int64_t Wrap; ///< Where it starts again at 0, when a larger part is shown.
    };
    // The 0 for "dd" is never divided by: days are the largest part wherever they are shown, and
    // the largest part does not wrap.
    static constexpr std::array<Part, 4> parts{{{"dd", 86400, 0}, {"hh", 3600, 24}, {"mm", 60, 60}, {"ss", 1, 60}}};
    // Calls `write` with each plain character, or with the part that stands at that place.
    const auto read = [pattern](const auto& write) {
        for (size_t at = 0; at < pattern.size(); ++at) {
            const auto part = std::ranges::find(parts, pattern.substr(at, 2), &Part::Name);
            if (part != parts.end()) {
                write('\0', &*part);
                ++at;
            } else {
                // Steps past a backslash to write the character after it. A backslash at the very
                // end is written itself.
                write(pattern[pattern[at] == '\\' && at + 1 < pattern.size() ? ++at : at], nullptr);
            }
        }
    };
    int64_t largest = 0;
    // The first pass only finds the largest part shown, which the second must know before it
    // writes anything. For 3725 s, "mm:ss" has minutes as its largest part and gives "62:05".
    read([&](char, const Part* part) { largest = part ? std::max(largest, part->Seconds) : largest; });

    // The sign is dropped and part seconds are cut off, so -1.9 s counts as 1.
    const int64_t total = duration_cast<seconds>(abs(span)).count();
    std::string text;
    read([&](char plain, const Part* part) {
        if (!part)
            text += plain;
        else if (part->Seconds == largest)
            text += fmt::format("{:02}", total / part->Seconds);
        else
            text += fmt::format("{:02}", total / part->Seconds % part->Wrap);
    });
    return text;
}

} // namespace engine
