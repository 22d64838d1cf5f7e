#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;
/// A date and a time of day. It carries no zone: it is UTC or local by where it came from.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The device's date and time, which the player can set back or forward.
class Calendar {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Leaves the device's clock: from now on it is `utcNow`, running with the engine's real clock.
    static void Simulate(DateTime utcNow, TimeSpan localOffset = {});
    /// Sets a simulated clock forward or back.
    static void Shift(TimeSpan by);
};

/// The first and the last moment that "yyyyMMddHHmmss" holds: years 1 to 9999.
constexpr DateTime EarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr DateTime LatestDate = std::chrono::sys_days(std::chrono::year(9999) / 12 / 31) + std::chrono::seconds(86399);

/// "yyyyMMddHHmmss". A time outside `EarliestDate` to `LatestDate` is written as the nearer of them, so that
/// `ParseDate` reads back every text written here.
std::string FormatDate(DateTime time);
/// The reverse of `FormatDate`; nothing unless the text is fourteen digits of a real date and time.
std::optional<DateTime> ParseDate(std::string_view text);
/// Midnight at the start of that day.
DateTime StartOfDay(DateTime time);

TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);
/// Replaces "dd", "hh", "mm" and "ss" in `pattern` with those parts of the span's length, as in "hh:mm:ss".
/// The largest part in the pattern holds all of the span that the pattern shows no larger part for: 25 hours are
/// "25:00:00" in "hh:mm:ss", and "01 01:00:00" in "dd hh:mm:ss". A backslash makes the next character plain.
std::string FormatSpan(TimeSpan span, std::string_view pattern);

} // namespace engine
