#pragma once

#include "game/level/boxes/loot_box.h"
#include "game/level/quests/base_quest.h"

// Quests that send the hero to things which they put on spawn points off screen. One that asks for more than the layout
// has such points cannot be completed.
namespace game {

struct EventPickUp;

/// Open its boxes. Those still shut go when it ends.
class LootQuest final : public QuestKind<LootQuest> {
public:
    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;

private:
    void OnBoxOpened(LootBox& box);

    Template<LootBox> _lootBox;
    std::vector<ListOfPickUps> _randomPickUps;
    std::vector<Ref<LootBox>> _currentBoxes;
};

/// Stand in its zones. Those not done go when it ends.
class QuestTypeActivateZone final : public QuestKind<QuestTypeActivateZone> {
public:
    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;

private:
    void OnZoneDone(ActionZone& zone);

    float _range = ActionZone::UsualRange;
    float _time = 10;
    bool _isResetable = true;
    TrapId _trapId = TrapId::Mine;
    std::vector<Ref<ActionZone>> _currentZones;
};

/// Collect pick-ups of one kind. For experience it places none, and every size of it counts.
class QuestGetPickUp final : public QuestKind<QuestGetPickUp> {
public:
    /// Whether that is experience.
    static bool IsPickUp(game::PickUpId id);

    void Bind(Fields& fields) override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;

    game::PickUpId PickUpId{};

private:
    void OnPickUp(const EventPickUp& pickUp);
};

} // namespace game
