#include "drive/bot/route.h"

#include "engine/navigation/navigation_agent.h"

#include <map>
#include <queue>

namespace drive {

using namespace engine;

namespace {

constexpr float Stride = 0.6f;     ///< Metres between the points at which the ground is tested.
constexpr float NearEnough = 1.3f; ///< Metres. A box stands in its own way.
constexpr size_t MaxCells = 4000;  ///< About a whole arena.

/// Strides from the agent along x and z.
using Cell = std::pair<int, int>;

bool IsClear(const NavigationAgent& agent, Vector3 point, float slack) {
    const Vector3 way = WithY(point - agent.Position(), 0);
    const float length = Length(way) - slack;
    return Room(agent, Normalized(way), length) >= length;
}

} // namespace

float Room(const NavigationAgent& agent, Vector3 direction, float limit) {
    for (float room = 0; room < limit; room += Stride)
        if (!agent.CanReach(agent.Position() + direction * std::min(room + Stride, limit)))
            return room;
    return limit;
}

std::optional<Vector3> Waypoint(const NavigationAgent& agent, Vector3 goal) {
    goal = WithY(goal, agent.Position().y);
    if (IsClear(agent, goal, NearEnough))
        return goal;

    // A* over a grid that has the agent at its origin.
    const auto pointOf = [&](Cell cell) { return agent.Position() + Vector3(cell.first, 0, cell.second) * Stride; };
    using Entry = std::tuple<float, float, Cell>; // The estimate of the whole way, and the way so far.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::map<Cell, Cell> cameFrom{{Cell(), Cell()}};
    for (open.emplace(); !open.empty() && cameFrom.size() < MaxCells;) {
        auto [estimate, walked, cell] = open.top();
        open.pop();
        if (Distance(pointOf(cell), goal) <= NearEnough) {
            while (cameFrom[cell] != Cell() && !IsClear(agent, pointOf(cell), 0))
                cell = cameFrom[cell];
            return pointOf(cell);
        }
        for (const int x : {-1, 0, 1})
            for (const int z : {-1, 0, 1}) {
                const Cell next(cell.first + x, cell.second + z);
                if (!cameFrom.emplace(next, cell).second || !agent.CanReach(pointOf(next)))
                    continue;
                const float way = walked + Distance(pointOf(cell), pointOf(next));
                open.emplace(way + Distance(pointOf(next), goal), way, next);
            }
    }
    return std::nullopt;
}

} // namespace drive
