#pragma once

#include "engine/navigation/navigation_mesh.h"

#include <DetourCrowd.h>

#include <vector>

namespace engine {

/// How one member of a crowd walks. The fields are those of `NavigationAgent`.
struct Gait {
    float Speed = 0;
    float Acceleration = 0;
    float Radius = 0;
    float StoppingDistance = 0;
    int Priority = 0;
};

/// Steers walkers over one mesh, round its obstacles and round each other. A walker is known by its slot. Paths are
/// found at once, not through Detour's queue, so none is ever pending.
class Crowd {
public:
    explicit Crowd(std::unique_ptr<NavigationMesh> mesh);

    const NavigationMesh& Mesh() const { return *_mesh; }

    /// The slot of a new walker, standing on the point of the mesh nearest to `position`. Throws when the crowd is
    /// full.
    int Add(Vector3 position);
    void Remove(int slot);

    /// Puts the walker on the nearest point of the mesh; it keeps its goal.
    void Place(int slot, Vector3 position);
    /// Moves the walker along the ground, sliding along edges.
    void Slide(int slot, Vector3 offset);
    void SetGoal(int slot, Vector3 goal);
    /// To be called for every walker before each `Advance`.
    void Prepare(int slot, const Gait& gait);
    void Advance(float deltaTime);

    Vector3 Position(int slot) const;
    Vector3 Goal(int slot) const;
    /// The way the walker should face; zero while it does not walk.
    Vector3 Heading(int slot) const;
    float RemainingDistance(int slot) const;

private:
    struct Walker {
        dtCrowdAgent* Agent = nullptr;
        Vector3 Start; ///< Where this frame's step began.
        int Priority = 0;
        bool IsUnopposed = true; ///< Outranks all its neighbours, and so neither steps aside nor is shoved.
    };

    bool OutranksNeighbours(const Walker& walker) const;
    void Replan(dtCrowdAgent& agent, const MeshPoint& goal);

    std::unique_ptr<NavigationMesh> _mesh;
    dtCrowd _crowd;
    std::vector<Walker> _walkers; ///< By slot, up to the highest ever used.
};

} // namespace engine
