/*
 * Takes a shell from the pool and throws it with a slightly random push and spin, so that the
 * flights vary.
 */
#include "game/hero/projectiles/shell.h"

#include "engine/physics/rigid_body.h"

namespace game {

void EjectShell(const Template<Pooled>& original, const SceneObject& port, Vector3 barrel) {
    const Ref<RigidBody> shell = Pool::Get<RigidBody>(original, port.Position(), barrel);
    // A reused body may still carry its old motion.
    shell->Halt();
    shell->AddImpulse(port.Forward() * Random::Cosmetic().Range(0.1f, 0.14f));
    shell->AddTorqueImpulse(Random::Cosmetic().InsideUnitSphere() * 0.01f);
}

} // namespace game
