#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/render/renderer.h"

namespace engine {

/// What code decides about a particle that it emits by itself. The rest comes from the emitter.
struct SingleParticle {
    Vector3 Position; ///< In the world; the emitter's shape is laid round it.
    Vector2 Size{1};  ///< Multiplies the emitter's width and height.
    std::optional<Color> Tint;
    Vector4 Custom1; ///< `aCustom1` in the shader.
    Vector4 Custom2;
};

/// Emitters that play together; docs/particles.md has the YAML. Playing, stopping and the stopped notice take in the
/// systems that were below its object when it woke. Disabling it removes its particles, without the notice.
///
/// Particles are cosmetic, but when a system stops does not depend on chance or on drawing, so the game may rely on it.
class ParticleSystem final : public Renderer {
public:
    /// Steps every running system. The engine calls it once a frame.
    static void AdvanceAll();

    void Bind(Fields& fields) override;

    /// Starts the emitters from their beginning, later in the frame: there is time to place the object first.
    void Play();
    /// Ends the emission. Living particles finish their lives.
    void Stop();
    /// From `Play` until the stopped notice.
    bool IsPlaying() const { return _isPlaying; }
    /// Whether it would play for ever.
    bool IsLooping() const;

    /// One more particle of the first emitter, whether or not it plays. False, with nothing changed, if that is full or
    /// the system is disabled.
    bool Emit(const SingleParticle& single);
    /// The living particles of an emitter, oldest first.
    std::span<const Particle> Particles(size_t emitter = 0) const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    /// A particle of each stream, of no size.
    void SubmitSample(DrawQueue& queue) const override;

    /// Raised once emission has ended and the longest life that a particle could have had is over.
    Event<> Stopped;

private:
    /// An emitter at work.
    struct Stream {
        const ParticleEmitter* Emitter = nullptr;
        std::vector<Particle> Particles;
        Bounds Reach;       ///< Of its particles, in their own space.
        int64_t Rounds = 0; ///< Begun so far.
        int64_t Poured = 0; ///< Born at the rate so far.
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void EmitDue(Stream& stream, float delta);
    void Bear(Stream& stream, float turn, float age, float delta);
    void Place(Particle& particle, Vector3 position) const;
    static void Keep(Stream& stream, const Particle& particle);
    bool IsBusy() const;

    OrderedMap<std::string, Asset<ParticleEmitter>> _emitters; ///< Later ones are drawn over earlier ones.
    bool _playsOnEnable = true;
    bool _isUnscaled = false;

    std::vector<Stream> _streams;
    std::vector<Ref<ParticleSystem>> _children;
    bool _isPlaying = false;
    bool _isEmitting = false;
    double _time = 0;     ///< Since `Play`.
    float _lingering = 0; ///< Seconds until all that has been born is sure to be gone.
    Vector3 _lastPosition;
};

} // namespace engine
