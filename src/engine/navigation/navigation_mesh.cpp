/*
 * Bakes a flat walkable mesh with Recast and answers questions about it with Detour. The
 * constructor lays a grid of free cells, cuts the grown outline of each obstacle out of it, keeps
 * the largest joined piece and turns that into polygons for Detour. These steps change one shared
 * heightfield, so their order matters: pieces can be measured only after all cutting, and regions
 * built only from the piece that is left. Later queries start from a MeshPoint, whose polygon
 * FindPath needs, and PathLength measures the polygons that FindPath wrote.
 */
#include "engine/navigation/navigation_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr float CellSize = 0.2f;
constexpr int HeadroomCells = 10;
constexpr float MaxEdgeErrorCells = 1;
constexpr int MaxEdgeCells = 60;
// Areas are counted in cells of 0.04 square metres. An isolated region below 16 cells (0.64 square
// metres) is dropped, and one below 400 cells (16 square metres) is merged into a neighbour where
// possible.
constexpr int MinRegionCells = 16;
constexpr int MergedRegionCells = 400;
constexpr int RoundingCorners = 12;
constexpr int SearchNodes = 2048;
constexpr int MaxPathCorners = 64;
constexpr unsigned short WalkableFlag = 1;

void Require(bool isDone) {
    if (!isDone)
        throw std::runtime_error(
            "The navigation mesh cannot be baked: its surface has no free ground, or is too large");
}

// Sorts the points, then walks them forwards for one side of the hull and backwards for the other.
// From (0,0), (1,0), (1,1), (2,0) it keeps (0,0), (2,0), (1,1), which is counterclockwise. It
// needs at least one point, since each pass ends by dropping one.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::ranges::sort(points, {}, [](Vector2 point) { return std::pair(point.x, point.y); });
    auto turnsLeft = [](Vector2 a, Vector2 b, Vector2 c) {
        return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x);
    };

    std::vector<Vector2> hull;
    for (int half = 0; half < 2; ++half) {
        // Keeps the second pass from popping points that the first has settled.
        const size_t start = hull.size();
        for (Vector2 point : points) {
            // The test is strict, so duplicates and points on a straight edge are dropped too.
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a pass is the first of the next one, or of the whole hull, and would
        // otherwise appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Growing the outline, rather than eroding the cells, keeps a fence thinner than a cell from slipping between two.
void CutOut(rcContext& context, rcCompactHeightfield& ground, const Footprint& obstacle, float clearance) {
    std::vector<Vector2> grown;
    for (Vector2 point : obstacle.Points) {
        for (int corner = 0; corner < RoundingCorners; ++corner) {
            // Corners are 30 degrees apart on a circle round the point. Halfway between two of
            // them the outline falls slightly short: for 0.4 m it is 0.4 * cos(15°), about 0.386
            // m.
            const float angle = 2 * Pi * static_cast<float>(corner) / RoundingCorners;
            grown.push_back(point + Vector2(std::cos(angle), std::sin(angle)) * (obstacle.Radius + clearance));
        }
    }
    std::vector<Vector3> outline;
    for (Vector2 point : ConvexHull(std::move(grown)))
        outline.emplace_back(point.x, 0, point.y);
    // Recast reads the outline as packed floats, three to a corner. The heights from -1 to 1 take
    // in the ground at y = 0.
    rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), -1, 1, RC_NULL_AREA, ground);
}

/// Gives the number `piece` to every free cell that is joined to `start`, and returns how many those are.
int Flood(const rcCompactHeightfield& ground, int start, int piece, std::vector<int>& pieces) {
    int size = 0;
    for (std::vector<int> open{start}; !open.empty();) {
        const int cell = open.back();
        open.pop_back();
        // Several neighbours may push a cell before its turn comes, so it is checked when taken
        // out and counted once.
        if (pieces[cell] != 0 || ground.areas[cell] == RC_NULL_AREA)
            continue;
        pieces[cell] = piece;
        ++size;
        for (int side = 0; side < 4; ++side) {
            // Recast leaves the outer sides of border cells unconnected, so the index cannot run
            // off the grid or wrap into the next row.
            if (rcGetCon(ground.spans[cell], side) != RC_NOT_CONNECTED)
                open.push_back(cell + rcGetDirOffsetX(side) + rcGetDirOffsetY(side) * ground.width);
        }
    }
    return size;
}

// A piece is numbered by its first cell plus one, which leaves 0 for cells not yet visited. Of two
// equally large pieces the first is kept. Without any free cell nothing changes here, and a later
// step of the bake fails.
void KeepLargestPiece(rcCompactHeightfield& ground) {
    std::vector<int> pieces(ground.spanCount);
    int largest = 0;
    int largestSize = 0;
    for (int cell = 0; cell < ground.spanCount; ++cell) {
        if (pieces[cell] != 0 || ground.areas[cell] == RC_NULL_AREA)
            continue;
        if (const int size = Flood(ground, cell, cell + 1, pieces); size > largestSize) {
            largest = cell + 1;
            largestSize = size;
        }
    }
    for (int cell = 0; cell < ground.spanCount; ++cell) {
        if (pieces[cell] != largest)
            ground.areas[cell] = RC_NULL_AREA;
    }
}

/// One span a cell, so a cell's index is also its span's.
void LayGround(rcContext& context, Vector3 low, Vector3 high, rcCompactHeightfield& ground) {
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, CellSize, &width, &depth);
    // A clearance of more than half a side puts `high` below `low`, which ends here.
    Require(width > 0 && depth > 0);

    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, CellSize, CellSize));
    // Each span is one cell tall and starts at -0.2, so its top, the ground, lies at y = 0. As all
    // tops are level, a climb of 0 still joins neighbours.
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x)
            Require(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 0));
    }
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, 0, field, ground));
}

void Load(rcPolyMesh& polygons, float clearance, dtNavMesh& mesh) {
    // The default filter passes only polygons that have some flag set, so without this no query
    // would find any.
    std::fill_n(polygons.flags, polygons.npolys, WalkableFlag);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = HeadroomCells * CellSize;
    params.walkableRadius = clearance;
    params.walkableClimb = CellSize;
    params.cs = CellSize;
    params.ch = CellSize;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, and one with more vertices than its 16-bit indices
    // can name.
    Require(dtCreateNavMeshData(&params, &data, &size));
    // From here the mesh owns `data` and frees it with its tile.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

} // namespace

// The edge keeps its clearance by shrinking the rectangle, the obstacles by growing: a side from
// -20 to 20 with 0.4 becomes -19.6 to 19.6.
NavigationMesh::NavigationMesh(Vector2 low, Vector2 high, std::span<const Footprint> obstacles, float clearance)
    : _low(low.x + clearance, -CellSize, low.y + clearance),
      _high(high.x - clearance, CellSize, high.y - clearance),
      _clearance(clearance) {
    rcContext context(false);
    rcCompactHeightfield ground;
    LayGround(context, _low, _high, ground);
    for (const Footprint& obstacle : obstacles)
        CutOut(context, ground, obstacle, std::max(clearance, CellSize));
    KeepLargestPiece(ground);

    rcContourSet contours;
    rcPolyMesh polygons;
    // The regions are grown from this field, so it has to come first.
    Require(rcBuildDistanceField(&context, ground));
    Require(rcBuildRegions(&context, ground, 0, MinRegionCells, MergedRegionCells));
    Require(rcBuildContours(&context, ground, MaxEdgeErrorCells, MaxEdgeCells, contours));
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    Load(polygons, clearance, _mesh);
    // The query keeps a pointer to `_mesh`, so it can start only once the mesh is loaded.
    Require(dtStatusSucceed(_query.init(&_mesh, SearchNodes)));
}

std::optional<MeshPoint> NavigationMesh::NearestWithin(Vector3 point, float reach) const {
    // Heights are dropped here and in the result, so that `reach` is measured along the ground
    // alone.
    const Vector3 center(point.x, 0, point.z);
    const Vector3 halfSize(reach, 1, reach);
    MeshPoint nearest;
    _query.findNearestPoly(&center.x, &halfSize.x, &_filter, &nearest.Polygon, &nearest.Position.x);
    nearest.Position.y = 0;
    // The search goes by bounding boxes, so what it finds beyond its reach need not be the nearest.
    if (nearest.Polygon == 0 || Distance(nearest.Position, center) > reach)
        return std::nullopt;
    return nearest;
}

MeshPoint NavigationMesh::Nearest(Vector3 point) const {
    // Inside the rectangle no point is farther from the mesh than the diagonal, which is the last
    // reach tried. The shorter ones come first because they look at fewer polygons.
    point = glm::clamp(point, _low, _high);
    for (float reach : {CellSize, 3.0f, Distance(_low, _high)}) {
        if (auto nearest = NearestWithin(point, reach))
            return *nearest;
    }
    throw std::invalid_argument("A position given to the navigation mesh is not a number");
}

bool NavigationMesh::Covers(Vector3 point) const {
    return NearestWithin(point, _clearance).has_value();
}

// Writes at most `path.size()` polygons. If the room or the search nodes run out, the path is
// partial and its last polygon is not `to.Polygon`.
int NavigationMesh::FindPath(const MeshPoint& from, const MeshPoint& to, std::span<dtPolyRef> path) const {
    const int room = static_cast<int>(path.size());
    int count = 0;

    // Most goals are in plain sight, and looking is far cheaper than searching.
    float blockedAt = 0;
    Vector3 wallNormal;
    _query.raycast(from.Polygon, &from.Position.x, &to.Position.x, &_filter, &blockedAt, &wallNormal.x, path.data(),
                   &count, room);
    // The ray has recorded the polygons it crossed, which already form a path if the last one is
    // the goal's. Otherwise the search below overwrites them.
    if (count > 0 && path[count - 1] == to.Polygon)
        return count;

    _query.findPath(from.Polygon, to.Polygon, &from.Position.x, &to.Position.x, &_filter, path.data(), &count, room);
    return count;
}

// Pulls a line taut through the polygons and adds up its legs: corners at (0,0,0), (3,0,0) and
// (3,0,4) give 3 + 4 = 7. An empty path gives 0, and a line of more than 64 corners is measured
// only up to the 64th. If the path stops short of `to`, the line ends at the nearest point of its
// last polygon.
float NavigationMesh::PathLength(Vector3 from, Vector3 to, std::span<const dtPolyRef> path) const {
    std::array<Vector3, MaxPathCorners> corners;
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, path.data(), static_cast<int>(path.size()), &corners[0].x, nullptr, nullptr,
                            &count, MaxPathCorners);
    float length = 0;
    for (int corner = 1; corner < count; ++corner)
        length += Distance(corners[corner - 1], corners[corner]);
    return length;
}

} // namespace engine
