#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A strip along a run of points that turns its face to the camera. Its texture runs from u = 0 at the first point to 1
/// at the last, and so do the times of its width and colour.
class RibbonRenderer : public Renderer {
public:
    void Bind(Fields& fields) override;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    /// A span of no length.
    void SubmitSample(DrawQueue& queue) const override;

private:
    /// Appends the points, in world space.
    virtual void GetPoints(std::vector<Vector3>& points) const = 0;
    /// Without any two alike in a row. Valid until the next call on any ribbon.
    std::span<const Vector3> DistinctPoints() const;

    Curve _width{0.1f}; ///< Metres.
    Gradient _color{Color::White};
    bool _isFlat = false; ///< Lies level instead, like a marking on the ground.
};

/// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
public:
    void Bind(Fields& fields) override;

    std::span<const Vector3> Points() const { return _points; }
    /// Adds points as needed.
    void SetPoint(std::size_t index, Vector3 point);

private:
    void GetPoints(std::vector<Vector3>& points) const override;

    std::vector<Vector3> _points;
    bool _isLocal = false; ///< The points are relative to the object rather than in world space.
};

/// A ribbon from its object back along the way that this has lately come. It starts afresh when enabled.
class TrailRenderer final : public RibbonRenderer {
public:
    /// Lengthens and shortens every trail. The engine calls it once a frame.
    static void UpdateAll();

    void Bind(Fields& fields) override;

    /// Seconds of game time for which a point stays.
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    /// Forgets the way so far, and starts from where the object is now.
    void Clear();

private:
    struct Footprint {
        Vector3 Position;
        float Time;
    };

    void OnEnable() override;
    void OnDisable() override;
    void GetPoints(std::vector<Vector3>& points) const override;
    void Advance();

    float _duration = 0.2f;
    float _spacing = 0.15f;             ///< Metres that the object moves before another point is left.
    std::vector<Footprint> _footprints; ///< Oldest first.
};

} // namespace engine
