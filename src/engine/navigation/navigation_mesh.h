#pragma once

#include "engine/core/math.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The ground that an obstacle covers: everything within `Radius` of the convex hull of `Points` (x and z).
struct Footprint {
    std::vector<Vector2> Points;
    float Radius = 0;
};

/// A point of the mesh, with the polygon that holds it.
struct MeshPoint {
    dtPolyRef Polygon = 0;
    Vector3 Position;
};

/// The flat ground that agents may stand on. Of the pieces into which obstacles cut it only the largest is kept, so any
/// two of its points are joined by a path, and nothing can be stranded behind a fence.
class NavigationMesh {
public:
    /// Bakes the rectangle between two corners (x and z), keeping `clearance` metres from its edge and from every
    /// obstacle. Throws when no ground is left.
    NavigationMesh(Vector2 low, Vector2 high, std::span<const Footprint> obstacles, float clearance);

    /// The point of the mesh nearest to `point`, however far off.
    MeshPoint Nearest(Vector3 point) const;
    /// Whether `point` is on the mesh, or no farther off than the clearance around obstacles.
    bool Covers(Vector3 point) const;
    /// Writes the polygons that lead from one point to the other, and returns how many they are.
    int FindPath(const MeshPoint& from, const MeshPoint& to, std::span<dtPolyRef> path) const;
    /// Metres along the shortest line through the polygons of `path`.
    float PathLength(Vector3 from, Vector3 to, std::span<const dtPolyRef> path) const;

    dtNavMesh& Polygons() { return _mesh; }
    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter& Filter() const { return _filter; }

private:
    std::optional<MeshPoint> NearestWithin(Vector3 point, float reach) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    Vector3 _low;
    Vector3 _high;
    float _clearance;
};

} // namespace engine
