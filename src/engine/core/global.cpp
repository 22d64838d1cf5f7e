#include "engine/core/global.h"

#include <vector>

namespace engine {
namespace {

struct Made {
    void* Global;
    void (*Reset)(void*);
};

std::vector<Made>& MadeGlobals() {
    static std::vector<Made> made;
    return made;
}

} // namespace

void detail::RememberGlobal(void* global, void (*reset)(void*)) {
    MadeGlobals().push_back({global, reset});
}

void ResetGlobals() {
    // A destructor may use, and so make again, a global that has already gone.
    while (!MadeGlobals().empty()) {
        const Made last = MadeGlobals().back();
        MadeGlobals().pop_back();
        last.Reset(last.Global);
    }
}

} // namespace engine
