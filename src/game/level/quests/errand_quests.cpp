/*
 * Turns errands into quest progress: at its start a quest puts objects on points from the enemy
 * generator, and each use of one calls OnEvent(1). LootQuest and QuestTypeActivateZone subscribe
 * to each object they place and keep it in a list that shrinks as objects are used up; RemoveZones
 * deals with the rest when the quest ends. QuestGetPickUp keeps no such list: it hears of
 * collected pick-ups on the bus, wherever they came from.
 */
#include "game/level/quests/errand_quests.h"

#include "game/data/visual_data_manager.h"
#include "game/foundation/foundation.h"
#include "game/level/enemy_generator.h"

namespace game {
namespace {

/// Stops `quest` from hearing that event of each zone, and takes away those that still stand.
template <class Zone>
void RemoveZones(std::vector<Ref<Zone>>& zones, Event<Zone&> Zone::* event, const BaseQuest* quest) {
    // The member list is empty before the loop begins, so a handler that erases from it cannot
    // disturb the iteration, and a second call finds nothing to do.
    for (const Ref<Zone>& zone : std::exchange(zones, {})) {
        if (!zone)
            continue;
        ((*zone).*event).RemoveAll(quest);
        // An object that is already inactive is only unsubscribed, not handed to the pool.
        if (zone->Object().IsActiveInHierarchy())
            zone->ReturnToPool();
    }
}

} // namespace

REGISTER_CLASS(LootQuest);
REGISTER_CLASS(QuestTypeActivateZone);
REGISTER_CLASS(QuestGetPickUp);

void LootQuest::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, _lootBox, _randomPickUps);
}

std::string LootQuest::GetDescription() const {
    return Localize("Quests.Type.Loot");
}

void LootQuest::OnStarted() {
    for (const Vector3& point : EnemyGenerator::Instance()->GetPoints(MaxCount)) {
        const Ref<LootBox> box = Pool::Get(_lootBox, point);
        box->Init(DrawPayout(_randomPickUps));
        box->EventOpened.Add(this, &LootQuest::OnBoxOpened);
        _currentBoxes.push_back(box);
    }
}

void LootQuest::OnEnded() {
    RemoveZones(_currentBoxes, &LootBox::EventOpened, this);
}

void LootQuest::OnBoxOpened(LootBox& box) {
    box.EventOpened.RemoveAll(this);
    // Comes before OnEvent, because a completed quest has OnEnded called by QuestsManager, and a
    // box still listed then would be sent to the pool as one left shut.
    std::erase(_currentBoxes, &box);
    OnEvent(1);
}

void QuestTypeActivateZone::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, _range, _time, _isResetable, _trapId);
}

std::string QuestTypeActivateZone::GetDescription() const {
    return Localize("Quests.Type.Activate");
}

void QuestTypeActivateZone::OnStarted() {
    for (const Vector3& point : EnemyGenerator::Instance()->GetPoints(MaxCount)) {
        const Ref<ActionZone> zone = Pool::Get(Visuals().ActionZone(_trapId), point);
        zone->Init(_time, _isResetable, _range);
        zone->EventDone.Add(this, &QuestTypeActivateZone::OnZoneDone);
        _currentZones.push_back(zone);
    }
}

void QuestTypeActivateZone::OnEnded() {
    RemoveZones(_currentZones, &ActionZone::EventDone, this);
}

void QuestTypeActivateZone::OnZoneDone(ActionZone& zone) {
    // Same order as for the boxes: the zone is unsubscribed and unlisted before OnEvent can bring
    // the quest to its end.
    zone.EventDone.RemoveAll(this);
    std::erase(_currentZones, &zone);
    OnEvent(1);
}

bool QuestGetPickUp::IsPickUp(game::PickUpId id) {
    using enum game::PickUpId;
    return id == Exp1 || id == Exp3 || id == Exp5 || id == Exp10;
}

void QuestGetPickUp::Bind(Fields& fields) {
    BaseQuest::Bind(fields);
    FIELDS(fields, PickUpId);
}

std::string QuestGetPickUp::GetDescription() const {
    return Localize("Quests.Type.PickUp");
}

void QuestGetPickUp::OnStarted() {
    Bus<EventPickUp>().Add(this, &QuestGetPickUp::OnPickUp);
    if (IsPickUp(PickUpId))
        return;
    // The listener is already in place here, so a pick-up collected as soon as it appears still
    // counts.
    for (const Vector3& point : EnemyGenerator::Instance()->GetPoints(MaxCount))
        EnemyGenerator::Instance()->CreatePickUp(PickUpId, point);
}

// Only the listener goes. Pick-ups that were placed but not collected are not taken back here.
void QuestGetPickUp::OnEnded() {
    Bus<EventPickUp>().RemoveAll(this);
}

void QuestGetPickUp::OnPickUp(const EventPickUp& pickUp) {
    // Experience of one size matches a quest for another: with PickUpId Exp1, collecting Exp10
    // counts, but as one pick-up and not as ten.
    if (pickUp.TypeId == PickUpId || (IsPickUp(pickUp.TypeId) && IsPickUp(PickUpId)))
        OnEvent(1);
}

} // namespace game
