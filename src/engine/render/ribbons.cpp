/*
 * Turns a run of points into a strip of quads. A subclass appends its points in `GetPoints`,
 * `DistinctPoints` drops near repeats, and `WorldBounds` and `Submit` work on the rest. A line
 * keeps the points it was given, whereas a trail derives them from timed footprints that `Advance`
 * adds and drops. The point buffer is shared, so use one ribbon's points up before asking another.
 */
#include "engine/render/ribbons.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

struct State {
    std::vector<TrailRenderer*> Trails;
    std::vector<Vector3> Points;
};

Global<State> state;

} // namespace

REGISTER_CLASS(LineRenderer);
REGISTER_CLASS(TrailRenderer);

void RibbonRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    FIELDS(fields, _width, _color, _isFlat);
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::span<const Vector3> points = DistinctPoints();
    // `Submit` relies on this: it needs two distinct points and does not test for them itself.
    if (points.size() < 2)
        return {};
    float widest = 0;
    for (const Curve::Key& key : _width.Keys)
        widest = std::max(widest, key.Value);
    Bounds bounds;
    for (const Vector3& point : points)
        bounds.Include(point, widest / 2);
    return bounds;
}

void RibbonRenderer::SubmitSample(DrawQueue& queue) const {
    std::ranges::fill(queue.AddQuads(1, MaterialInUse()), QuadVertex{});
}

void RibbonRenderer::Submit(DrawQueue& queue) const {
    const std::span<const Vector3> points = DistinctPoints();
    const std::size_t last = points.size() - 1;
    float length = 0;
    for (std::size_t i = 0; i < last; ++i)
        length += Distance(points[i], points[i + 1]);

    // Each span is cut up, so that even a straight line of two points shows the course of its width and colour.
    const std::size_t cuts =
        std::max<std::size_t>(std::max(_width.Keys.size(), _color.Keys.size()) > 2 ? 12 / last : 1, 1);
    // With a third key in either curve, one span gets 12 cuts, five spans get 2 each, and thirteen
    // or more stay whole.
    const std::span<QuadVertex> quads = queue.AddQuads(last * cuts, MaterialInUse());
    Vector3 previous = points.front();
    float travelled = 0;
    for (std::size_t edge = 0; edge <= last * cuts; ++edge) {
        // The final edge is the far end of the last span: with 3 spans of 2 cuts, edge 6 gives
        // span 2 and a share of 1.
        const std::size_t span = std::min(edge / cuts, last - 1);
        const Vector3 point = Lerp(points[span], points[span + 1], static_cast<float>(edge - span * cuts) / cuts);
        travelled += Distance(std::exchange(previous, point), point);
        const float along = travelled / length;

        // At an inner point the direction runs from the point before to the one after, so that
        // both quads meet along one edge.
        const bool isCorner = edge == span * cuts && span > 0;
        const Vector3 direction = points[span + 1] - points[isCorner ? span - 1 : span];
        const Vector3 facing = _isFlat ? Vector::Up : queue.View().Position - point;
        const Vector3 side = Normalized(Cross(Normalized(direction), facing)) * (_width.Evaluate(along) / 2);
        const PackedColor tint = Pack(_color.Evaluate(along) * Tint());
        const QuadVertex left{point - side, {along, 0}, tint};
        const QuadVertex right{point + side, {along, 1}, tint};
        // Edge 1 closes quad 0 with its corners 2 and 3, then opens quad 1 with corners 0 and 1.
        if (edge > 0) {
            quads[edge * 4 - 2] = right;
            quads[edge * 4 - 1] = left;
        }
        if (edge < last * cuts) {
            quads[edge * 4] = left;
            quads[edge * 4 + 1] = right;
        }
    }
}

std::span<const Vector3> RibbonRenderer::DistinctPoints() const {
    std::vector<Vector3>& points = state->Points;
    points.clear();
    GetPoints(points);
    // Under a millimetre apart. Dropping these also keeps the length that `Submit` divides by
    // above zero.
    const auto areAlike = [](Vector3 a, Vector3 b) { return SquaredDistance(a, b) < 1e-6f; };
    return {points.begin(), std::ranges::unique(points, areAlike).begin()};
}

void LineRenderer::Bind(Fields& fields) {
    RibbonRenderer::Bind(fields);
    FIELDS(fields, _points, _isLocal);
}

void LineRenderer::SetPoint(std::size_t index, Vector3 point) {
    // Fills any gap with the same point: index 4 on a line of two makes points 2 to 4 equal, and
    // `DistinctPoints` merges them.
    _points.resize(std::max(_points.size(), index + 1), point);
    _points[index] = point;
}

void LineRenderer::GetPoints(std::vector<Vector3>& points) const {
    for (const Vector3& point : _points)
        points.push_back(_isLocal ? Object().LocalToWorld(point) : point);
}

void TrailRenderer::UpdateAll() {
    for (TrailRenderer* trail : state->Trails)
        trail->Advance();
}

void TrailRenderer::Bind(Fields& fields) {
    RibbonRenderer::Bind(fields);
    FIELDS(fields, _duration, _spacing);
}

void TrailRenderer::Clear() {
    _footprints.assign(1, {Position(), Time::Now()});
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    state->Trails.push_back(this);
    // Whoever enables a pooled object may not have put it in its place yet.
    _footprints.clear();
}

void TrailRenderer::OnDisable() {
    std::erase(state->Trails, this);
    RibbonRenderer::OnDisable();
}

void TrailRenderer::GetPoints(std::vector<Vector3>& points) const {
    const float oldest = Time::Now() - _duration;
    Footprint newer{Position(), Time::Now()};
    points.push_back(newer.Position);
    // Newest first. At time 1.0 with a duration of 0.2, footprints at 0.9 and 0.7 end the tail
    // halfway between them, at 0.8.
    for (auto older = _footprints.rbegin(); older != _footprints.rend() && newer.Time > oldest; newer = *older++) {
        // The tail ends between two footprints, so that it draws in smoothly.
        const float share = older->Time < oldest ? InverseLerp(newer.Time, older->Time, oldest) : 1;
        points.push_back(Lerp(newer.Position, older->Position, share));
    }
}

void TrailRenderer::Advance() {
    const Vector3 position = Position();
    if (_footprints.empty() || Distance(position, _footprints.back().Position) >= _spacing)
        _footprints.push_back({position, Time::Now()});

    const float oldest = Time::Now() - _duration;
    auto firstKept = _footprints.begin();
    // Keeps one footprint past the limit, because `GetPoints` needs it to place the tail's end.
    // The list is not empty here, thanks to the step above.
    while (firstKept + 1 != _footprints.end() && firstKept[1].Time <= oldest)
        ++firstKept;
    _footprints.erase(_footprints.begin(), firstKept);
    // The object has hardly moved for the whole duration, so the trail starts again from here.
    if (_footprints.back().Time <= oldest)
        Clear();
}

} // namespace engine
