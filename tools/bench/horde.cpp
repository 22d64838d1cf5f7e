#include "bench/horde.h"

#include "engine/core/time.h"
#include "game/hero/health/health_bar.h"
#include "game/hero/health/health_controller.h"
#include "game/hero/player_controller.h"
#include "game/level/enemy_generator.h"

namespace bench {

using namespace game;

namespace {

using enum EnemyTypeId;

/// The kinds of a horde. Bosses, the venom spitter among them, come one at a time.
constexpr EnemyTypeId Kinds[] = {Simple, Fast,        Fat,       Slow,      Long,          FatFast,
                                 Snork,  Explosable,  Rugby,     OneHanded, HeadThrower,   Jumper,
                                 Shield, LaserZombie, Megaphone, FatSlow,   RocketLauncher};

const int TurnFrames = RoundToInt(drive::Bot::ReactionTime / static_cast<float>(engine::Engine::SimulatedFrame));

} // namespace

Horde::Horde(GameRun& run, int size) : _run(run), _bot(run.Driver()), _size(size) {
    EnemyGenerator::Instance()->StopGeneration();
    TopUp();
    _run.Step();
}

void Horde::TopUp() {
    const Ref<EnemyGenerator> generator = EnemyGenerator::Instance();
    constexpr int KindCount = std::size(Kinds);
    for (int missing = _size - generator->EnemiesCount(); missing > 0; --missing) {
        // A kind that the catalogue lacks gives nothing.
        for (int tries = 0; tries < KindCount; ++tries) {
            const EnemyTypeId kind = Kinds[std::exchange(_nextKind, (_nextKind + 1) % KindCount)];
            if (generator->CreateEnemy(kind))
                break;
        }
    }
}

void Horde::Tend() {
    HealthBar& health = *PlayerController::Instance()->HealthController()->HealthBar();
    if (health.Hp() < health.MaxHp())
        health.SetHealth(health.MaxHp());
    if (++_frame % TurnFrames == 0 || engine::Time::Scale() == 0)
        _bot.Act();
    constexpr int Patience = 100; ///< Turns.
    for (int turns = 0; engine::Time::Scale() == 0; ++turns) {
        if (turns == Patience)
            throw drive::Failure("a window stops the game, and the bot finds no way on");
        _run.Driver().Wait(drive::Bot::ReactionTime);
        _bot.Act();
    }
}

void Horde::Settle(float seconds) {
    for (int frames = RoundToInt(seconds / static_cast<float>(engine::Engine::SimulatedFrame)); frames > 0; --frames) {
        Tend();
        TopUp();
        _run.Step();
    }
}

} // namespace bench
