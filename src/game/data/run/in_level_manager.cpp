/*
 * Holds the numbers and commands that the heroes of a run work with. `Init` takes a snapshot of
 * each active hero's values and opens empty bonus and command entries; skills then change only the
 * bonuses and commands, and a lookup adds snapshot and bonus. `Init` has to come first, since the
 * command methods look the hero up without the check that the value getters make.
 */
#include "game/data/run/in_level_manager.h"

#include "game/behaviour/interfaces.h"
#include "game/data/data_manager.h"

namespace game {
namespace {

// The share is taken of the start value, not of the current sum, so repeated bonuses do not
// compound: 0.1 of 200 adds 20, and the second time 20 again.
int ShareOf(int start, float value) {
    return RoundToInt(static_cast<float>(start) * value);
}

// Returns a copy, so a command that installs or removes another while it runs does not disturb the
// caller's loop. Empty entries are left out.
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
    // A hero's bonus data has no entry for a gun until its first bonus.
    const OrderedMap<GunParameterId, int>* parameters = GunData.Find(gun);
    return parameters ? parameters->ValueOr(parameter) : 0;
}

void InLevelManager::Init(DataManager& data) {
    _bonusHeroData.clear();
    _startHeroData.clear();
    _damageCommands.clear();
    _spellCommands.clear();
    _immunityTypes.clear();
    _gameLevelData = game::GameLevelData(data);

    for (const HeroId hero : data.HeroDataManager().ActiveHeroes()) {
        // Indexing alone creates the empty entry that the command methods later reach through
        // `At`.
        _damageCommands[hero];
        _spellCommands[hero];
        HeroLevelData start;
        for (const PlayerParameterId parameter : EnumValues<PlayerParameterId>())
            start.SetPlayerParam(parameter, data.GetHeroValue(hero, parameter));
        for (const GunId gun : data.GunDataManager().Guns(hero))
            for (const GunParameterId parameter : EnumValues<GunParameterId>())
                start.SetGunParam(parameter, data.GetGunValue(gun, parameter), gun);
        _startHeroData[hero] = std::move(start);
        _bonusHeroData[hero] = {};
    }
}

int InLevelManager::GetHeroValue(HeroId hero, PlayerParameterId parameter) const {
    if (!IsInRun(hero))
        return 0;
    return _startHeroData.At(hero).GetPlayerParam(parameter) + _bonusHeroData.At(hero).GetPlayerParam(parameter);
}

int InLevelManager::GetGunValue(HeroId hero, GunParameterId parameter, GunId gun) const {
    if (!IsInRun(hero))
        return 0;
    return _startHeroData.At(hero).GetGunParam(parameter, gun) + _bonusHeroData.At(hero).GetGunParam(parameter, gun);
}

int InLevelManager::GetStartGunValue(HeroId hero, GunParameterId parameter, GunId gun) const {
    return IsInRun(hero) ? _startHeroData.At(hero).GetGunParam(parameter, gun) : 0;
}

void InLevelManager::MultiplyPlayerValue(PlayerParameterId parameter, float value) {
    for (const auto& [hero, start] : _startHeroData)
        _bonusHeroData[hero].AddPlayerParam(parameter, ShareOf(start.GetPlayerParam(parameter), value));
}

void InLevelManager::MultiplyStartGunValue(GunParameterId parameter, float value, GunId gun) {
    for (const auto& [hero, start] : _startHeroData)
        _bonusHeroData[hero].AddGunParameter(parameter, ShareOf(start.GetGunParam(parameter, gun), value), gun);
}

std::vector<std::shared_ptr<ILineCommand>> InLevelManager::SpellCommands(HeroId hero) const {
    return CommandsOf(_spellCommands.At(hero));
}

void InLevelManager::AddSpellCommand(std::type_index skill, std::shared_ptr<ILineCommand> command, HeroId hero) {
    // The old command gets its `OnExit` before the new one takes its place.
    RemoveSpellCommand(skill, hero);
    _spellCommands.At(hero)[skill] = std::move(command);
}

// `OnExit` runs while the entry is still in the map. For a skill without a command, nothing is
// exited.
void InLevelManager::RemoveSpellCommand(std::type_index skill, HeroId hero) {
    if (const LineCommand command = _spellCommands.At(hero).ValueOr(skill))
        command->OnExit();
    _spellCommands.At(hero).Remove(skill);
}

std::vector<std::shared_ptr<ICopyableCastCommand>> InLevelManager::SkillDamageCommands(HeroId hero) const {
    return CommandsOf(_damageCommands.At(hero));
}

// Unlike a spell command, a replaced cast gets no exit call.
void InLevelManager::AddSkillDamageCommand(std::type_index skill, std::shared_ptr<ICopyableCastCommand> command,
                                           HeroId hero) {
    _damageCommands.At(hero)[skill] = std::move(command);
}

void InLevelManager::RemoveSkillDamageCommand(std::type_index skill, HeroId hero) {
    _damageCommands.At(hero).Remove(skill);
}

bool InLevelManager::IsInRun(HeroId hero) const {
    const bool isInRun = _startHeroData.Contains(hero) && _bonusHeroData.Contains(hero);
    if (!isInRun)
        Log::Error("No Hero Data heroId {0}", hero);
    return isInRun;
}

} // namespace game
