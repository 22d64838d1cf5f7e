#include "game/hero/effects/blood_ground.h"

namespace game {
namespace {

constexpr float MaxLift = 0.111f; ///< Metres; stains at different heights do not flicker through each other.

} // namespace

REGISTER_CLASS(BloodGround);

void BloodGround::Bind(Fields& fields) {
    FIELDS(fields, _bloodTypes, _disableTime);
}

void BloodGround::OnEnable() {
    Object().SetPosition(Position() + Object().Up() * Random::Cosmetic().Range(0.f, MaxLift));
    const int count = static_cast<int>(_bloodTypes.size());
    const int shown = Random::Cosmetic().Range(0, count);
    for (int i = 0; i < count; ++i)
        _bloodTypes[i]->SetActive(i == shown);
    ReturnToPool(_disableTime);
}

} // namespace game
