#pragma once

#include "game/foundation/events/event_manager.h"

namespace game {

// The course of a level. Waves count from 0.

/// The level is set up and its pools are filled.
struct EventStartLevel : GameEvent {
    int Level = 0; ///< The index of its scene.
};

/// The first touch of the stick.
struct EventStartControl : GameEvent {};

struct EventWaveStarted : GameEvent {
    int Wave = 0;
    int WavesCount = 0;
    game::WaveTypeId WaveTypeId{};
};

/// The wave spawns no more.
struct EventWaveGenerationEnded : GameEvent {
    int Wave = 0;
    int TotalWaves = 0;
};

/// No enemy of the wave is left.
struct EventAllEnemiesDie : GameEvent {};

/// After every wave, the last one included.
struct EventWaveEnded : GameEvent {
    int Wave = 0;
    int WavesCount = 0;
    Action<> OnCLoseWindowCallback; ///< The level goes on only when this is called.
};

/// The day is won.
struct EventLevelEnded : GameEvent {};

/// The hero has fallen and time has stopped.
struct EventShowDeathPopup : GameEvent {
    Action<bool> OnDeathCallback; ///< True revives the hero.
    int ReviveCount = 0;          ///< Revives already used in this run.
};

struct EventRevive : GameEvent {
    int ReviveCount = 0;
};

/// The hero is dead for good, or the player gave up.
struct EventPlayerDeath : GameEvent {};

struct EventQuestDone : GameEvent {};

/// Asks for the advertisement bonus offer.
struct EventShowAdsMenu : GameEvent {
    Action<bool> Callback; ///< Told whether the offer was taken.
};

/// Asks for a line in the wave banner.
struct EventShowInGameText : GameEvent {
    std::string Text;
};

} // namespace game
