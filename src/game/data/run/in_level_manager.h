#pragma once

#include "game/data/run/game_level_data.h"

#include <typeindex>

namespace game {

class ICopyableCastCommand;
class ILineCommand;

/// The parameters of one hero, and of each gun that the hero carries. What was never set is 0.
struct HeroLevelData {
    int GetPlayerParam(PlayerParameterId parameter) const { return PlayerData.ValueOr(parameter); }
    void SetPlayerParam(PlayerParameterId parameter, int count) { PlayerData[parameter] = count; }
    void AddPlayerParam(PlayerParameterId parameter, int count) { PlayerData[parameter] += count; }

    int GetGunParam(GunParameterId parameter, GunId gun) const;
    void SetGunParam(GunParameterId parameter, int count, GunId gun) { GunData[gun][parameter] = count; }
    void AddGunParameter(GunParameterId parameter, int count, GunId gun) { GunData[gun][parameter] += count; }

    OrderedMap<PlayerParameterId, int> PlayerData;
    OrderedMap<GunId, OrderedMap<GunParameterId, int>> GunData;
};

/// What a run knows of its heroes: the values that their equipment gave them at the start, what skills have added, and
/// the commands that skills have installed. It stays as it is after a level, until the next `Init`.
class InLevelManager {
public:
    /// Starts a run afresh, with the equipment of the record's active heroes.
    void Init(DataManager& data);

    game::GameLevelData& GameLevelData() { return _gameLevelData; }

    /// Start value and bonus together. A hero who is not in the run logs an error and gives 0.
    int GetHeroValue(HeroId hero, PlayerParameterId parameter) const;
    int GetGunValue(HeroId hero, GunParameterId parameter, GunId gun) const;
    int GetStartGunValue(HeroId hero, GunParameterId parameter, GunId gun) const;

    /// Add that share of the start value to every hero's bonus, so the negated share takes exactly as much back.
    void MultiplyPlayerValue(PlayerParameterId parameter, float value);
    void MultiplyStartGunValue(GunParameterId parameter, float value, GunId gun);
    void DecreaseTimeValue(GunParameterId parameter, float value, int /*level*/, GunId gun) {
        MultiplyStartGunValue(parameter, value, gun);
    }

    /// The commands that run on a hero, one for each class of skill. One that is replaced or removed is exited.
    std::vector<std::shared_ptr<ILineCommand>> SpellCommands(HeroId hero) const;
    void AddSpellCommand(std::type_index skill, std::shared_ptr<ILineCommand> command, HeroId hero);
    void RemoveSpellCommand(std::type_index skill, HeroId hero);

    /// The casts that every hit of a hero's guns carries, one for each class of skill.
    std::vector<std::shared_ptr<ICopyableCastCommand>> SkillDamageCommands(HeroId hero) const;
    void AddSkillDamageCommand(std::type_index skill, std::shared_ptr<ICopyableCastCommand> command, HeroId hero);
    void RemoveSkillDamageCommand(std::type_index skill, HeroId hero);

    /// The classes of command that every hero ignores.
    const OrderedSet<std::type_index>& GetImmunity() const { return _immunityTypes; }
    void AddImmunity(std::type_index command) { _immunityTypes.Add(command); }

    float DefaultGameSpeed = 1; ///< The player's choice. It lasts from run to run, but is not stored.

private:
    template <class Command>
    using BySkill = OrderedMap<std::type_index, std::shared_ptr<Command>>;

    /// Logs a hero who is not.
    bool IsInRun(HeroId hero) const;

    OrderedMap<HeroId, HeroLevelData> _bonusHeroData; ///< What skills have added in this run.
    OrderedMap<HeroId, HeroLevelData> _startHeroData; ///< As the equipment gave it when the run began.
    OrderedMap<HeroId, BySkill<ICopyableCastCommand>> _damageCommands;
    OrderedMap<HeroId, BySkill<ILineCommand>> _spellCommands;
    OrderedSet<std::type_index> _immunityTypes;
    game::GameLevelData _gameLevelData;
};

} // namespace game
