/*
 * Gives each tracked object a slot and that slot's present generation. Destruction raises the
 * generation, so identities taken earlier stop matching even when the slot is used again.
 */
#include "engine/core/ref.h"

#include "engine/core/global.h"
#include "engine/core/text.h"

#include <vector>

namespace engine {
namespace {

constexpr uint32_t FirstGeneration = 1;

struct Slots {
    std::vector<uint32_t> Generations{FirstGeneration};
    std::vector<uint32_t> Free;
};

/// Never destroyed, since objects with static storage may outlive any other table.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

Global<Trackable> forever;

} // namespace

// Lets an empty identity be tested before the first object is made: its generation 0 differs from
// 1.
const uint32_t* detail::Generations = &FirstGeneration;

void detail::ThrowEmptyRef(const char* type) {
    std::string name = ReadableTypeName(type);
    // The name is that of a pointer type, so this drops the trailing asterisk.
    name.pop_back();
    throw EmptyRefError("Used an empty reference to " + name);
}

Trackable::Trackable() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        _identity.Slot = static_cast<uint32_t>(slots.Generations.size());
        slots.Generations.push_back(FirstGeneration);
        // Growing the vector may move its array, which would leave the published pointer dangling.
        detail::Generations = slots.Generations.data();
    } else {
        _identity.Slot = slots.Free.back();
        slots.Free.pop_back();
    }
    _identity.Generation = slots.Generations[_identity.Slot];
}

Trackable::~Trackable() {
    Slots& slots = AllSlots();
    // A slot that reaches the last generation is retired, since wrapping round would repeat old
    // identities.
    if (++slots.Generations[_identity.Slot] != UINT32_MAX)
        slots.Free.push_back(_identity.Slot);
}

Trackable* Forever() {
    return &*forever;
}

} // namespace engine
