/*
 * Two sample components offer a pair of actions each, one by being asked for them as a provider,
 * the other by registering a ready list.
 */
#include "game/foundation/cheats/cheat_samples.h"

#include "game/foundation/cheats/cheat_manager.h"

namespace game {

namespace CheatSystem {

REGISTER_CLASS(CheatSystem::SomeManagerWithCheats);

void SomeManagerWithCheats::Bind(Fields& fields) {
    FIELDS(fields, _health);
}

std::vector<CheatActionDescription> SomeManagerWithCheats::GetCheatActions() {
    // The lambdas touch `_health` when they run, not when the list is built: two runs of the first
    // take it from 0 to 2, and the second puts it back to 0.
    return {{"Cheat health", {this, [this] { ++_health; }}}, {"Reset health", {this, [this] { _health = 0; }}}};
}

} // namespace CheatSystem

namespace CheatsTool {

REGISTER_CLASS(TestCheatExample);

void TestCheatExample::OnEnable() {
    CheatManager::Instance().Register(this, {{"Cheat health", {this, [] { Log::Info("Cheat health"); }}},
                                             {"Reset health", {this, [] { Log::Info("Reset health"); }}}});
}

void TestCheatExample::OnDisable() {
    CheatManager::Instance().Unregister(this);
}

} // namespace CheatsTool

} // namespace game
