/*
 * Draws a dashed ring around a hero as a mesh built in code. AimRingManager listens for level
 * starts, skill grades and target changes; UpdateView turns the gun's range and spread into dash
 * and gap lengths, and AimRingBehavior turns those into segments of a circle. Init has to run
 * before UpdatePosition, since it sets the object to follow.
 */
#include "game/hero/guns/aim_ring.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/events/events.h"
#include "game/hero/guns/shooter.h"

namespace game {
namespace {

constexpr float RingHeight = 0.1f;
constexpr float Dashes = 24;
constexpr float GapPerSpread = 4;   ///< Dashes of gap, for a spread as great as the range.
constexpr float MaxShownSpread = 3; ///< Metres. A wider one is drawn as none.
constexpr float Tolerance = 0.01f;

} // namespace

REGISTER_CLASS(AimRingBehavior);
REGISTER_CLASS(AimRingManager);

Vector3 AimRingBehavior::GetPoint(float distance, float angle, Vector3 centre) {
    return centre + Vector3(std::cos(angle), 0, std::sin(angle)) * distance;
}

void AimRingBehavior::Bind(Fields& fields) {
    FIELDS(fields, width, detalisation, stripeLength, gapLength, rotationSpeed);
}

void AimRingBehavior::Init(Ref<SceneObject> follow) {
    // Nothing shows until the first ring is built.
    mesh = std::make_shared<Mesh>();
    _renderer->SetMesh(mesh);
    Object().SetParent(nullptr);
    followTransform = follow;
}

void AimRingBehavior::SetRadius(float newRadius) {
    if (newRadius == 0)
        Log::Error("Aiming radius can't be 0!");
    radius = std::max(newRadius, 1.0f);
    GenerateMesh();
}

void AimRingBehavior::SetGapLength(float gapFactor, float dashLength) {
    stripeLength = dashLength;
    gapLength = gapFactor * dashLength;
}

void AimRingBehavior::SetColor(Color color) {
    _renderer->SetTint(color);
}

void AimRingBehavior::UpdatePosition() {
    Object().SetPosition(followTransform->Position() + Vector::Up * RingHeight);
    Object().SetRotation(Euler(0, rotationSpeed * Time::Delta(), 0) * Object().Rotation());
}

void AimRingBehavior::Show() {
    _renderer->SetEnabled(true);
}

void AimRingBehavior::Hide() {
    _renderer->SetEnabled(false);
}

void AimRingBehavior::OnWake() {
    _renderer = GetComponent<MeshRenderer>();
}

void AimRingBehavior::GenerateMesh() {
    const int dash = SegmentsIn(stripeLength);
    // With 120 segments, a dash of 4 and a gap of 1 make a period of 5 and so 24 dashes. A period
    // that does not divide the circle evenly breaks the pattern where the end meets the start.
    const int period = dash + SegmentsIn(gapLength);
    const float step = 2 * Pi / static_cast<float>(detalisation);
    vertices.clear();
    triangles.clear();
    for (int segment = 0; segment < detalisation; ++segment) {
        if (segment % period >= dash)
            continue;
        const auto corner = [&](float distance, int edge) {
            return GetPoint(distance, step * static_cast<float>(segment + edge), Vector::Zero);
        };
        const float outer = radius + width;
        const auto first = static_cast<int>(vertices.size());
        // Two triangles a segment, with no shared corners. The indices below run backwards through
        // each three, which sets the side that the ring is seen from.
        vertices.insert(vertices.end(), {corner(radius, 0), corner(outer, 0), corner(radius, 1), corner(outer, 0),
                                         corner(outer, 1), corner(radius, 1)});
        triangles.insert(triangles.end(), {first + 2, first + 1, first, first + 5, first + 4, first + 3});
    }
    mesh = std::make_shared<Mesh>("Generated Mesh");
    mesh->SetTriangles(vertices, triangles);
    _renderer->SetMesh(mesh);
}

int AimRingBehavior::SegmentsIn(float arcLength) const {
    // In degrees: at a radius of 6 m, 1.57 m of arc is just under 15, which at 3 a segment rounds
    // down to 4. The minimum of 1 keeps the period above 0, and shows a zero gap as one segment.
    const float step = 360 / static_cast<float>(detalisation);
    return std::max(FloorToInt(arcLength * 180 / (radius * Pi) / step), 1);
}

void AimRingManager::Bind(Fields& fields) {
    FIELDS(fields, _shooter, _ring, _defaultColor, _targetNearColor);
}

void AimRingManager::OnEnable() {
    Listen(Bus<EventStartLevel>(), &AimRingManager::UpdateView);
    // One follows every change of gun, too.
    Listen(Bus<EventSkillGrade>(), &AimRingManager::UpdateView);
    Listen(_shooter->OnTargetChanged, &AimRingManager::OnTargetChanged);
}

void AimRingManager::OnStart() {
    _ring->Init(Object());
    _ring->SetColor(_defaultColor);
}

// Init has taken the ring out of the hero's hierarchy, so it does not go with the hero and is
// destroyed here.
void AimRingManager::OnDestroy() {
    if (_ring)
        _ring->OnPlayerDestroyed();
}

void AimRingManager::UpdateView() {
    const float range = _shooter->Range();
    const float miss = _shooter->Miss() > MaxShownSpread ? 0 : _shooter->Miss();
    // Both remembered values start at 0, so the first call with a real range draws. After that the
    // mesh is rebuilt only when one of them has moved by 1 cm or more.
    if (std::abs(_range - range) < Tolerance && std::abs(_miss - miss) < Tolerance)
        return;
    _range = range;
    _miss = miss;
    // For a range of 6 m and a spread of 1.5 m the gap factor is 1.5 / 6 * 4 = 1, a gap as long as
    // a dash, and the dash is 6 * 6.28 / 24 = 1.57 m. The lengths go first because SetRadius
    // builds the mesh from them.
    _ring->SetGapLength(miss / range * GapPerSpread, range * 3.14f * 2 / Dashes);
    _ring->SetRadius(range);
}

} // namespace game
