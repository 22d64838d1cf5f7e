/*
 * Keeps a level filled with a set number of enemies while a bot plays. Callers repeat three steps
 * for each frame: tend to the hero and the bot, top up the enemies, then step the game. Tending
 * stays apart from the other two so that a benchmark can leave it out of its timing.
 */
#include "bench/horde.h"

#include "engine/core/time.h"
#include "game/data/data_manager.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"

namespace bench {

using namespace game;

namespace {

using enum EnemyTypeId;

constexpr EnemyTypeId Kinds[] = {Simple, Fast,        Fat,       Slow,      Long,          FatFast,
                                 Snork,  Explosable,  Rugby,     OneHanded, HeadThrower,   Jumper,
                                 Shield, LaserZombie, Megaphone, FatSlow,   RocketLauncher};

// With a reaction time of 0.2 seconds and 60 frames a second, this is 12.
const int TurnFrames = RoundToInt(drive::Bot::ReactionTime / static_cast<float>(engine::Engine::SimulatedFrame));

} // namespace

std::vector<EnemyTypeId> Horde::MixedKinds() {
    return {std::begin(Kinds), std::end(Kinds)};
}

std::vector<EnemyTypeId> Horde::LevelsKinds() {
    std::vector<EnemyTypeId> kinds;
    for (const EnemyTypeId kind : Data().LevelsDataManager().EnemyTypes())
        if (kind != NotSet)
            kinds.push_back(kind);
    return kinds;
}

Horde::Horde(GameRun& run, int size, std::vector<EnemyTypeId> kinds)
    : _run(run), _bot(run.Driver()), _size(size), _kinds(std::move(kinds)) {
    // Stops the wave before the first filling, so that the count depends on this class alone.
    EnemyGenerator::Instance()->StopGeneration();
    TopUp();
    _run.Step();
}

void Horde::TopUp() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    // The shortfall is computed once, so the loop ends even if no enemy can be created.
    for (int missing = _size - generator->EnemiesCount(); missing > 0; --missing) {
        // A kind that the catalogue lacks gives nothing.
        for (size_t tries = 0; tries < _kinds.size(); ++tries) {
            // Takes the current kind and moves the index on, wrapping to 0 after the last. The
            // index outlives the call, so the rotation continues where it stopped. With no kinds
            // the loop body never runs, which also keeps the remainder from dividing by zero.
            const EnemyTypeId kind = _kinds[std::exchange(_nextKind, (_nextKind + 1) % _kinds.size())];
            if (generator->CreateEnemy(kind))
                break;
        }
    }
}

void Horde::Tend() {
    HealthBar& health = *PlayerController::Instance()->HealthController()->HealthBar();
    if (health.Hp() < health.MaxHp())
        health.SetHealth(health.MaxHp());
    // The counter goes up on each call, and the bot acts on every twelfth, or at once if the game
    // stands still.
    if (++_frame % TurnFrames == 0 || engine::Time::Scale() == 0)
        _bot.Act();
    constexpr int Patience = 100; ///< Turns.
    // A stopped game gets up to 100 further turns, about 20 seconds of waiting at 0.2 seconds
    // each, before the run fails.
    for (int turns = 0; engine::Time::Scale() == 0; ++turns) {
        if (turns == Patience)
            throw drive::Failure("a window stops the game, and the bot finds no way on");
        _run.Driver().Wait(drive::Bot::ReactionTime);
        _bot.Act();
    }
}

void Horde::Settle(float seconds) {
    // Five seconds at 60 frames a second make 300 rounds, in the same order as a measured frame.
    for (int frames = RoundToInt(seconds / static_cast<float>(engine::Engine::SimulatedFrame)); frames > 0; --frames) {
        Tend();
        TopUp();
        _run.Step();
    }
}

} // namespace bench
