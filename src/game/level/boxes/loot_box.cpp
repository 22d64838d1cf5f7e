/*
 * The zone's done event leads to the subclass's OnStood, which can start the opening clip; events
 * in that clip then throw the contents and tell the subclass that it is over.
 */
#include "game/level/boxes/loot_box.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/foundation/components/animation_events.h"

namespace game {
namespace {

const AnimatorId OpenHash{"Open"};

constexpr float ThrowHeight = 0.5f;
constexpr float ThrowDistance = 1;

} // namespace

REGISTER_CLASS(LootBox);
REGISTER_CLASS(LootBoxInitializer);

void OpeningBox::Bind(Fields& fields) {
    ActionZone::Bind(fields);
    FIELDS(fields, _animator, _animationEvents, _openTime);
}

void OpeningBox::OnEnable() {
    ActionZone::OnEnable();
    Listen(EventDone, &OpeningBox::OnStood);
    Listen(_animationEvents->EventCallBack, &OpeningBox::ThrowContents);
    Listen(_animationEvents->EventAnimationEnded, &OpeningBox::OnOpeningEnded);
}

void OpeningBox::Open() {
    _animator->SetTrigger(OpenHash);
}

void OpeningBox::OnStart() {
    const Vector3 view = Camera::Main()->Object().Forward();
    // Turned against the view with the height dropped, so the box stays upright: a view of (0,
    // -0.8, 0.6) gives (0, 0, -0.6).
    Object().SetForward({-view.x, 0, -view.z});
}

void OpeningBox::ThrowContents() {
    StartRoutine(ThrowPayout(_pickUps, Object(), ThrowHeight, ThrowDistance));
}

void LootBox::Init(std::vector<PickUpId> pickUps) {
    _pickUps = std::move(pickUps);
    ActionZone::Init(_openTime, true, UsualRange);
}

void LootBox::OnStood() {
    // Stops listening first, so a zone done twice opens it once; the next enabling listens again.
    EventDone.RemoveAll(this);
    Open();
    EventOpened.Raise(*this);
}

void LootBoxInitializer::Bind(Fields& fields) {
    FIELDS(fields, _lootBox, _randomPickUps);
}

} // namespace game
