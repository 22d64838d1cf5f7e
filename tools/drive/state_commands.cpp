/*
 * Prints the game's state as one line of JSON, checks a single value of it, or hits the hero down
 * to a share of full health. Printing and checking both build the state afresh through State, so a
 * check sees just what a print would show. Printing then clears the watch's finding, while a check
 * leaves it in place for later commands.
 */
#include "drive/commands.h"
#include "drive/fingers.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/foundation/time_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"
#include "platform/preference_store.h"
#include "platform/services.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace drive {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

/// Null when there is none, and the bare text when it is not JSON.
Json Stored(std::string_view key) {
    const std::string text = platform::Current().Preferences->GetString(key, "null");
    const Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

Json State(Driver& driver) {
    Json state;
    state["scene"] = Scenes::ActiveIndex();
    state["timeScale"] = Time::Scale();
    state["holds"] = Json::array();
    for (const game::TimeHold hold : game::TimeManager::Holds())
        state["holds"].push_back(EnumName(hold));
    state["controls"] = TouchableControls().size();
    // `wave` and `enemies`, like the hero's values below, are left out when there is no instance,
    // so a check such as `/wave == null` tells that there is no enemy generator.
    if (const auto generator = game::EnemyGenerator::Instance()) {
        state["wave"] = generator->CurrentWave();
        state["enemies"] = generator->EnemiesCount();
    }
    if (const auto hero = game::PlayerController::Instance()) {
        state["hp"] = hero->HealthController()->HealthBar()->Hp();
        state["position"] = {hero->Position().x, hero->Position().y, hero->Position().z};
    }
    state["record"] = Stored("SaveData");
    state["resume"] = Stored("InLevelProgress");
    if (const std::optional<TimeUnderWindow>& fault = driver.Watch().TimeUnderWindowFound())
        state["timeRanUnder"] = {
            {"window", fault->Window}, {"seconds", fault->Seconds}, {"timeScale", fault->TimeScale}};
    return state;
}

// Opposite operators share one comparison, and its result is turned round for the second of them.
// For 3 >= 5, 3 < 5 is true but the operator is not `<`, so the answer is false. Equality takes
// any JSON, order only numbers.
bool Holds(const Json& actual, std::string_view operation, const Json& wanted) {
    if (operation == "==" || operation == "!=")
        return (actual == wanted) == (operation == "==");
    if (!actual.is_number() || !wanted.is_number())
        throw Failure(fmt::format("{} needs two numbers, and it is {}", operation, actual.dump()));
    if (operation == "<" || operation == ">=")
        return (actual < wanted) == (operation == "<");
    if (operation == ">" || operation == "<=")
        return (actual > wanted) == (operation == ">");
    throw Failure(fmt::format("'{}' is none of == != < <= > >=", operation));
}

} // namespace

void StateCommand(Driver& driver, const Arguments&) {
    driver.Output() << State(driver).dump() << '\n';
    // Each look tells of what has happened since the one before.
    driver.Watch().Forget();
}

void WoundCommand(Driver& driver, const Arguments& arguments) {
    const auto hero = game::PlayerController::Instance();
    if (!hero || !hero->Object().IsActiveInHierarchy() || hero->IsDead())
        return;
    const game::HealthBar& health = *hero->HealthController()->HealthBar();
    // At least 1 is left, so the hit asked for is always smaller than the health there is. With a
    // share of 0.2 and a maximum of 100, 20 is left: a hero at 70 is hit for 50, and one at 15 is
    // not hit at all.
    const int left = std::max(RoundToInt(arguments.Number(0) * static_cast<float>(health.MaxHp())), 1);
    // A real hit, which the shield may take, so that a run goes on as a player's would.
    if (health.Hp() > left)
        hero->SetDamage(health.Hp() - left);
    driver.Step();
}

void ExpectCommand(Driver& driver, const Arguments& arguments) {
    const Json state = State(driver);
    // The path is a JSON pointer, such as `/position/1` for the hero's y. One that lacks the
    // leading slash makes the constructor throw.
    const Json::json_pointer pointer{std::string(arguments.Word(0))};
    const Json wanted = Json::parse(arguments.From(2));
    // Only a comparison with null may ask about what is absent, so that a misspelt pointer cannot pass.
    if (!state.contains(pointer) && !wanted.is_null())
        throw Failure("the state has no such value");
    // What is absent counts as null from here on, so `== null` passes and `!= null` fails.
    const Json actual = state.contains(pointer) ? state.at(pointer) : Json();
    if (!Holds(actual, arguments.Word(1), wanted))
        throw Failure(fmt::format("it is {}", actual.dump()));
}

} // namespace drive
