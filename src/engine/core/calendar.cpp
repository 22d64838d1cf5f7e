#include "engine/core/calendar.h"

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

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
    return now + seconds(local.tm_gmtoff);
}

void Calendar::Simulate(DateTime utcNow, TimeSpan localOffset) {
    *simulated = SimulatedClock{utcNow - FromSeconds(Time::ExactReal()), localOffset};
}

void Calendar::Shift(TimeSpan by) {
    simulated->value().AtStart += by;
}

std::string FormatDate(DateTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}{:02}{:02}{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       FormatSpan(time - StartOfDay(time), "hhmmss"));
}

std::optional<DateTime> ParseDate(std::string_view text) {
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto number = [text](size_t at, size_t digits) {
        return static_cast<int>(*ParseInteger(text.substr(at, digits)));
    };
    const year_month_day date = year(number(0, 4)) / number(4, 2) / number(6, 2);
    if (!date.ok() || number(0, 4) == 0 || number(8, 2) > 23 || number(10, 2) > 59 || number(12, 2) > 59)
        return std::nullopt;
    return sys_days(date) + hours(number(8, 2)) + minutes(number(10, 2)) + seconds(number(12, 2));
}

DateTime StartOfDay(DateTime time) {
    return floor<days>(time);
}

TimeSpan FromSeconds(double seconds) {
    return TimeSpan(std::llround(seconds * 1000));
}

double TotalSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
    const int64_t total = duration_cast<seconds>(abs(span)).count();
    const std::array<std::pair<std::string_view, int64_t>, 4> parts{
        {{"dd", total / 86400}, {"hh", total / 3600 % 24}, {"mm", total / 60 % 60}, {"ss", total % 60}}};
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const auto part = std::ranges::find(parts, pattern.substr(at, 2), &decltype(parts)::value_type::first);
        if (part != parts.end()) {
            text += fmt::format("{:02}", part->second);
            ++at;
        } else {
            text += pattern[pattern[at] == '\\' && at + 1 < pattern.size() ? ++at : at];
        }
    }
    return text;
}

} // namespace engine
