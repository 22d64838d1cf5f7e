/*
 * Switches the bloom object on or off once, at the start, and does not follow later changes of the
 * setting.
 */
#include "game/hero/visuals/bloom_controller.h"

#include "game/data/settings/static_data.h"

namespace game {

REGISTER_CLASS(BloomController);

void BloomController::Bind(Fields& fields) {
    FIELDS(fields, _bloomObject);
}

void BloomController::OnStart() {
    _bloomObject->SetActive(StaticData::IsBloomEnabled);
}

} // namespace game
