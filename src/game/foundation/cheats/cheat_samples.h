#pragma once

#include "game/foundation/cheats/cheat_system.h"

namespace game {

namespace CheatSystem {

/// Shows how a component offers actions to the first registry: a counter to raise and to clear.
class SomeManagerWithCheats final : public Component, public ICheatProvider {
public:
    void Bind(Fields& fields) override;

    std::vector<CheatActionDescription> GetCheatActions() override;
    int Health() const { return _health; }

private:
    void OnEnable() override { CheatManager::Instance().RegProvider(*this); }
    void OnDisable() override { CheatManager::Instance().UnregProvider(*this); }

    int _health = 0;
};

} // namespace CheatSystem

namespace CheatsTool {

/// Shows how a component offers actions to the cheat panel while it is active. They only write to the log.
class TestCheatExample final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace CheatsTool

} // namespace game
