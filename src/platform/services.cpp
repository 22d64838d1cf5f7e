/*
 * Gives all callers one shared set of services, which they can change.
 */
#include "platform/services.h"

#include "engine/core/global.h"

namespace platform {
namespace {

engine::Global<Services> current;

} // namespace

Services& Current() {
    return *current;
}

} // namespace platform
