#pragma once

#include "game/foundation/prelude.h"

namespace game::Loomkit {

class VxManager;

/// The base of the kit's hub and of its sub-managers. Each of those puts itself on the hub when it wakes.
class BaseManager : public Component {
public:
    /// The hub, from when it wakes. The same as `Hub()`.
    static Ref<VxManager> VXMANAGER();
    /// The cross-promotion view. No screen asks for it, so it stays empty.
    static Ref<Component> CROSSPROMO() { return {}; }

protected:
    void OnApplicationQuit() override { isQuitting = true; }
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;

private:
    void OnDestroy() final {
        if (!isQuitting)
            OnDestroyNotQuitting();
    }
};

} // namespace game::Loomkit
