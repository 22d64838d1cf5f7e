#include "game/data/run/in_level_manager.h"

#include "game/behaviour/interfaces.h"
#include "game/data/data_manager.h"

namespace game {
namespace {

int ShareOf(int start, float value) {
    return RoundToInt(static_cast<float>(start) * value);
}

template <class Command>
std::vector<Command> CommandsOf(const OrderedMap<std::type_index, Command>& bySkill) {
    std::vector<Command> commands;
    for (const auto& [skill, command] : bySkill)
        if (command)
            commands.push_back(command);
    return commands;
}

} // namespace

int HeroLevelData::GetGunParam(GunParameterId parameter, GunId gun) const {
    const OrderedMap<GunParameterId, int>* parameters = GunData.Find(gun);
    return parameters ? parameters->ValueOr(parameter) : 0;
}

void InLevelManager::Init(DataManager& data) {
    _heroes.clear();
    _immunityTypes.clear();
    _gameLevelData = game::GameLevelData(data);

    for (const HeroId hero : data.HeroDataManager().ActiveHeroes()) {
        HeroLevelData& start = _heroes[hero].Start;
        for (const PlayerParameterId parameter : EnumValues<PlayerParameterId>())
            start.SetPlayerParam(parameter, data.GetHeroValue(hero, parameter));
        for (const GunId gun : data.GunDataManager().Guns(hero))
            for (const GunParameterId parameter : EnumValues<GunParameterId>())
                start.SetGunParam(parameter, data.GetGunValue(gun, parameter), gun);
    }
}

int InLevelManager::GetHeroValue(HeroId hero, PlayerParameterId parameter) const {
    const HeroState* state = FindOrLog(hero);
    return state ? state->Start.GetPlayerParam(parameter) + state->Bonus.GetPlayerParam(parameter) : 0;
}

int InLevelManager::GetGunValue(HeroId hero, GunParameterId parameter, GunId gun) const {
    const HeroState* state = FindOrLog(hero);
    return state ? state->Start.GetGunParam(parameter, gun) + state->Bonus.GetGunParam(parameter, gun) : 0;
}

int InLevelManager::GetStartGunValue(HeroId hero, GunParameterId parameter, GunId gun) const {
    const HeroState* state = FindOrLog(hero);
    return state ? state->Start.GetGunParam(parameter, gun) : 0;
}

void InLevelManager::MultiplyPlayerValue(PlayerParameterId parameter, float value) {
    for (auto& [hero, state] : _heroes)
        state.Bonus.AddPlayerParam(parameter, ShareOf(state.Start.GetPlayerParam(parameter), value));
}

void InLevelManager::MultiplyStartGunValue(GunParameterId parameter, float value, GunId gun) {
    for (auto& [hero, state] : _heroes)
        state.Bonus.AddGunParameter(parameter, ShareOf(state.Start.GetGunParam(parameter, gun), value), gun);
}

std::vector<std::shared_ptr<ILineCommand>> InLevelManager::SpellCommands(HeroId hero) const {
    return CommandsOf(_heroes.At(hero).SpellCommands);
}

void InLevelManager::AddSpellCommand(std::type_index skill, std::shared_ptr<ILineCommand> command, HeroId hero) {
    RemoveSpellCommand(skill, hero);
    _heroes.At(hero).SpellCommands[skill] = std::move(command);
}

void InLevelManager::RemoveSpellCommand(std::type_index skill, HeroId hero) {
    if (const LineCommand command = _heroes.At(hero).SpellCommands.ValueOr(skill))
        command->OnExit();
    _heroes.At(hero).SpellCommands.Remove(skill);
}

std::vector<std::shared_ptr<ICopyableCastCommand>> InLevelManager::SkillDamageCommands(HeroId hero) const {
    return CommandsOf(_heroes.At(hero).DamageCommands);
}

void InLevelManager::AddSkillDamageCommand(std::type_index skill, std::shared_ptr<ICopyableCastCommand> command,
                                           HeroId hero) {
    _heroes.At(hero).DamageCommands[skill] = std::move(command);
}

void InLevelManager::RemoveSkillDamageCommand(std::type_index skill, HeroId hero) {
    _heroes.At(hero).DamageCommands.Remove(skill);
}

const InLevelManager::HeroState* InLevelManager::FindOrLog(HeroId hero) const {
    const HeroState* state = _heroes.Find(hero);
    if (!state)
        Log::Error("No Hero Data heroId {0}", hero);
    return state;
}

} // namespace game
