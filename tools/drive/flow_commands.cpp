/*
 * Carries out the commands that let time pass, wait for a class to become active, shift the
 * calendar, run a cheat or end the process. What cannot be done is thrown as a `Failure`.
 * FindActive looks through the world afresh at each call, and `until` calls it between frames.
 */
#include "drive/commands.h"
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/foundation/cheats/cheat_manager.h"

#include <ostream>

namespace drive {

using namespace engine;

namespace {

constexpr float DefaultPatience = 30; ///< Seconds.

} // namespace

std::vector<Ref<Component>> FindActive(std::string_view className) {
    // Without this check a misspelt class would look like one that is merely not active, and
    // `until` would wait in vain.
    if (!Classes::Find(className))
        throw Failure(fmt::format("there is no class {}", className));
    std::vector<Ref<Component>> found;
    World::ForEachComponent(Search::ActiveOnly, [&](Component& component) {
        if (component.IsRunning() && Classes::NameOf(typeid(component)) == className)
            found.emplace_back(component);
    });
    return found;
}

void WaitCommand(Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Number(0));
}

void UntilCommand(Driver& driver, const Arguments& arguments) {
    const float patience = arguments.Count() > 1 ? arguments.Number(1) : DefaultPatience;
    if (!driver.WaitUntil([&] { return !FindActive(arguments.Word(0)).empty(); }, patience))
        throw Failure(fmt::format("none was active within {} s", patience));
}

void ClockCommand(Driver&, const Arguments& arguments) {
    // A float would lose whole seconds of a year.
    const double by = ParseNumber(arguments.Word(0)).value_or(arguments.Number(0));
    const DateTime now = Calendar::UtcNow();
    const double to = TotalSeconds(now.time_since_epoch()) + by;
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(to >= TotalSeconds(EarliestDate.time_since_epoch()) && to <= TotalSeconds(LatestDate.time_since_epoch())))
        throw Failure(fmt::format("the clock stays within the years 1 to 9999, and is at {} now", FormatDate(now)));
    Calendar::Shift(FromSeconds(by));
}

void CheatCommand(Driver& driver, const Arguments& arguments) {
    std::string offered;
    for (const auto& [name, action] : game::CheatsTool::CheatManager::Instance().AllActions()) {
        // Compares all the words at once, since a cheat's name may contain spaces.
        if (name == arguments.From(0)) {
            action();
            driver.Step();
            return;
        }
        offered += fmt::format(" '{}'", name);
    }
    throw Failure(offered.empty() ? "no cheat is on offer" : "the cheats on offer are" + offered);
}

void KillCommand(Driver& driver, const Arguments&) {
    driver.Output().flush();
    if (driver.BeforeKill)
        driver.BeforeKill();
    // Runs no destructors and need not flush any stream, so the output and `BeforeKill` have to be
    // dealt with first.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace drive
