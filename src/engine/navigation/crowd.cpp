#include "engine/navigation/crowd.h"

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int Capacity = 1024;
constexpr int MaxPathPolygons = 255; // One less than a Detour corridor holds.
// Detour makes its grid's cells three times this, and picks a walker's neighbours from the first 32 that it finds in
// the cells around. With larger cells, or a wider margin, it overlooks the nearest in a throng and they pile up.
constexpr float GridRadius = 0.25f;
constexpr float NeighbourMargin = 0.8f; // Metres beyond its radius within which a walker minds others.
constexpr float Height = 2;
constexpr float ShortcutRange = 12;
constexpr float ArrivalSlack = 0.05f;
// Walkers keep apart in proportion to their speed, or a slow one could never close in on its prey.
constexpr float SeparationPerSpeed = 2.5f;

Vector3 Read(const float* v) {
    return {v[0], 0, v[2]};
}

bool HasGoal(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_VALID;
}

} // namespace

Crowd::Crowd(std::unique_ptr<NavigationMesh> mesh) : _mesh(std::move(mesh)) {
    if (!_crowd.init(Capacity, GridRadius, &_mesh->Polygons()))
        throw std::bad_alloc();

    // Few samples and a short look ahead: a horde has to press on, not to be polite.
    dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 0.6f;
    avoidance.weightToi = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    _crowd.setObstacleAvoidanceParams(0, &avoidance);
}

int Crowd::Add(Vector3 position) {
    position = _mesh->Nearest(position).Position;
    const dtCrowdAgentParams params{.height = Height, .pathOptimizationRange = ShortcutRange};
    const int slot = _crowd.addAgent(&position.x, &params);
    if (slot < 0)
        throw std::runtime_error("Too many navigation agents are enabled at once");

    _walkers.resize(std::max<size_t>(_walkers.size(), slot + 1));
    _walkers[slot] = {.Agent = _crowd.getEditableAgent(slot)};
    _walkers[slot].Agent->ncorners = 0;
    return slot;
}

void Crowd::Remove(int slot) {
    _crowd.removeAgent(slot);
}

void Crowd::Place(int slot, Vector3 position) {
    dtCrowdAgent& agent = *_walkers[slot].Agent;
    const MeshPoint point = _mesh->Nearest(position);
    dtVcopy(agent.npos, &point.Position.x);
    agent.corridor.reset(point.Polygon, agent.npos);
    agent.boundary.reset();
    if (HasGoal(agent))
        Replan(agent, {agent.targetRef, Read(agent.targetPos)});
}

void Crowd::Slide(int slot, Vector3 offset) {
    dtCrowdAgent& agent = *_walkers[slot].Agent;
    const Vector3 end = Read(agent.npos) + Read(&offset.x);
    agent.corridor.movePosition(&end.x, &_mesh->Query(), &_mesh->Filter());
    dtVcopy(agent.npos, agent.corridor.getPos());
    if (!HasGoal(agent))
        agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
}

void Crowd::SetGoal(int slot, Vector3 goal) {
    Replan(*_walkers[slot].Agent, _mesh->Nearest(goal));
}

void Crowd::Replan(dtCrowdAgent& agent, const MeshPoint& goal) {
    std::array<dtPolyRef, MaxPathPolygons> path;
    const int count = _mesh->FindPath({agent.corridor.getFirstPoly(), Read(agent.npos)}, goal, path);
    if (count == 0)
        return;
    agent.corridor.setCorridor(&goal.Position.x, path.data(), count);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = goal.Polygon;
    agent.targetReplanTime = 0;
    dtVcopy(agent.targetPos, &goal.Position.x);
}

void Crowd::Prepare(int slot, const Gait& gait) {
    Walker& walker = _walkers[slot];
    dtCrowdAgent& agent = *walker.Agent;
    walker.Start = Read(agent.npos);
    walker.Priority = gait.Priority;

    const bool hasArrived = !HasGoal(agent) || (Distance(walker.Start, Read(agent.targetPos)) <=
                                                    std::max(gait.StoppingDistance, ArrivalSlack) &&
                                                RemainingDistance(slot) <= gait.StoppingDistance);
    const float speed = hasArrived ? 0 : std::max(gait.Speed, 0.0f);

    dtCrowdAgentParams& params = agent.params;
    params.radius = gait.Radius;
    params.maxSpeed = speed;
    params.maxAcceleration = gait.Acceleration;
    params.collisionQueryRange = gait.Radius + NeighbourMargin;
    params.separationWeight = speed * SeparationPerSpeed;
    params.updateFlags = 0;
    if (speed > 0)
        params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    if (speed > 0 && !walker.IsUnopposed)
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
}

bool Crowd::OutranksNeighbours(const Walker& walker) const {
    return std::ranges::all_of(
        std::span(walker.Agent->neis, walker.Agent->nneis),
        [&](const dtCrowdNeighbour& neighbour) { return _walkers[neighbour.idx].Priority < walker.Priority; });
}

void Crowd::Advance(float deltaTime) {
    _crowd.update(deltaTime, nullptr);

    // Detour shoves overlapping walkers apart by equal shares; one that outranks the others takes its share back.
    for (int slot = 0; slot < std::ssize(_walkers); ++slot) {
        Walker& walker = _walkers[slot];
        if (!walker.Agent->active)
            continue;
        walker.IsUnopposed = OutranksNeighbours(walker);
        if (walker.IsUnopposed && walker.Agent->nneis > 0)
            Slide(slot, walker.Start + Read(walker.Agent->vel) * deltaTime - Position(slot));
    }
}

Vector3 Crowd::Position(int slot) const {
    return Read(_walkers[slot].Agent->npos);
}

Vector3 Crowd::Goal(int slot) const {
    const dtCrowdAgent& agent = *_walkers[slot].Agent;
    return Read(HasGoal(agent) ? agent.targetPos : agent.npos);
}

Vector3 Crowd::Heading(int slot) const {
    const dtCrowdAgent& agent = *_walkers[slot].Agent;
    if (agent.params.maxSpeed == 0 || agent.ncorners == 0)
        return {};
    // Velocity alone twitches in a throng; the path alone would let the feet slide sideways.
    return Normalized(Read(agent.cornerVerts) - Read(agent.npos)) * agent.params.maxSpeed + Read(agent.vel);
}

float Crowd::RemainingDistance(int slot) const {
    const dtCrowdAgent& agent = *_walkers[slot].Agent;
    if (!HasGoal(agent))
        return 0;
    const std::span path(agent.corridor.getPath(), agent.corridor.getPathCount());
    const float length = _mesh->PathLength(Read(agent.npos), Read(agent.targetPos), path);
    return length <= ArrivalSlack ? 0 : length;
}

} // namespace engine
