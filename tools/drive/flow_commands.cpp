#include "drive/commands.h"
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

#include <ostream>

namespace drive {

using namespace engine;

namespace {

constexpr float DefaultPatience = 30; ///< Seconds.

} // namespace

std::vector<Ref<Component>> FindActive(std::string_view className) {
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
    Calendar::Shift(FromSeconds(ParseNumber(arguments.Word(0)).value_or(arguments.Number(0))));
}

void KillCommand(Driver& driver, const Arguments&) {
    driver.Output().flush();
    if (driver.BeforeKill)
        driver.BeforeKill();
    std::_Exit(EXIT_SUCCESS);
}

} // namespace drive
