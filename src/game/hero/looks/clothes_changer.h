#pragma once

#include "game/foundation/components/initialization_waiter.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Dresses a hero's model in the items that the hero has equipped.
class ClothesChanger final : public SerializedQuitMonoChecker {
public:
    void Bind(Fields& fields) override;

    void OnDataChanged();

private:
    void OnEnable() override;
    void Disabled() override { StopListening(); }

    bool _isMaiHero = true; ///< Whether it shows the player's active hero, whatever `_heroId` says.
    HeroId _heroId{};
    OrderedMap<ClothId, Ref<SkinnedMeshRenderer>> _parts;
    bool _isLowPoly = false;
};

} // namespace game
