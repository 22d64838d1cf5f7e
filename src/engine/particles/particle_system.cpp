/*
 * Runs emitters through time and hands their living particles to the draw queue. In a frame
 * Advance first ages and removes particles, then lets EmitDue bear those that have come due, and
 * finally raises Stopped once this system and its children are done. `_time` counts from Play and
 * decides what is due, while `_lingering` is the longest time for which any particle may still
 * live. Play and Stop are passed on to the children.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_drawing.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

Global<Roster<ParticleSystem>> running;

} // namespace

REGISTER_CLASS(ParticleSystem);

void ParticleSystem::AdvanceAll() {
    running->ForEach("a particle system", &ParticleSystem::Advance);
}

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    FIELDS(fields, _emitters, _playsOnEnable, _isUnscaled);
    METHOD(fields, Play);
    METHOD(fields, Stop);
}

void ParticleSystem::OnWake() {
    // Entries without an emitter get no stream, so a stream's index can differ from its place in
    // `_emitters`.
    for (const auto& [name, emitter] : _emitters)
        if (emitter.Get())
            _streams.push_back({emitter.Get()});
    _children = Object().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    // Takes out the systems on this same object, this one among them; otherwise Play, Stop and
    // IsBusy would call themselves without end.
    std::erase_if(_children, [this](const Ref<ParticleSystem>& system) { return &system->Object() == &Object(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    running->Add(*this);
    if (_playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    for (Stream& stream : _streams)
        stream.Particles.clear();
    // With `_isPlaying` cleared, a system that is disabled midway does not raise Stopped.
    _isPlaying = _isEmitting = false;
    _lingering = 0;
    Renderer::OnDisable();
}

// Starts the clock and the counts afresh, so bursts fire again, but leaves particles from an
// earlier run to live out their time. It does nothing while the system is not running.
void ParticleSystem::Play() {
    if (!IsRunning())
        return;
    _isPlaying = _isEmitting = true;
    _time = 0;
    for (Stream& stream : _streams)
        stream.Rounds = stream.Poured = 0;
    for (const Ref<ParticleSystem>& child : _children)
        if (child)
            child->Play();
}

void ParticleSystem::Stop() {
    // Living particles are left to fade, and Stopped follows only when they are gone.
    _isEmitting = false;
    for (const Ref<ParticleSystem>& child : _children)
        if (child)
            child->Stop();
}

bool ParticleSystem::IsLooping() const {
    return std::ranges::any_of(_emitters, [](const auto& entry) { return entry.second && entry.second->IsLooping; });
}

bool ParticleSystem::IsBusy() const {
    return _isEmitting || _lingering > 0 ||
           std::ranges::any_of(_children, [](const Ref<ParticleSystem>& child) { return child && child->IsBusy(); });
}

void ParticleSystem::Advance() {
    const float delta = _isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // Ageing comes before emission, so a newborn is not aged in its first frame.
    if (_lingering > 0) {
        _lingering -= delta;
        for (Stream& stream : _streams) {
            for (Particle& particle : stream.Particles)
                particle.Age += delta;
            std::erase_if(stream.Particles, [this](const Particle& particle) {
                // Particles age only while `_lingering` is above 0. When it runs out, any that
                // rounding has left over must go as well, or they would stay frozen.
                return particle.Age >= particle.Life || _lingering <= 0;
            });
        }
    }

    // A paused clock bears nothing, and Bear can divide by `delta`.
    if (_isEmitting && delta > 0) {
        // In the first step after Play there is no earlier position, and a stale one would draw a
        // trail from there.
        if (_time == 0)
            _lastPosition = Position();
        _time += delta;
        _isEmitting = false;
        for (Stream& stream : _streams) {
            // Emission comes before the test for the end. A single burst with a delay of 1 and no
            // duration thus still fires in the step that takes the time from 0.9 to 1.1.
            EmitDue(stream, delta);
            _isEmitting |= stream.Emitter->IsLooping || _time < stream.Emitter->Delay + stream.Emitter->Duration;
        }
        _lastPosition = Position();
    }

    if (_isPlaying && !IsBusy()) {
        // Cleared before the event, so that a handler may call Play again without having it
        // undone.
        _isPlaying = false;
        Stopped.Raise();
    }
}

void ParticleSystem::EmitDue(Stream& stream, float delta) {
    const ParticleEmitter& emitter = *stream.Emitter;
    RandomStream& random = Random::Cosmetic();
    const double time = _time - emitter.Delay;
    if (time < 0)
        return;

    // A burst starts at age 0, so that even the shortest flash is seen in one frame.
    const int64_t rounds = emitter.IsLooping ? static_cast<int64_t>(time / emitter.Duration) + 1 : 1;
    if (std::exchange(stream.Rounds, rounds) < rounds) {
        // The burst is spaced evenly from a random start: four particles stand a quarter turn
        // apart. Turns above 1 simply go round again.
        const float firstTurn = random.Value();
        for (int i = 0; i < emitter.Burst; ++i)
            Bear(stream, firstTurn + static_cast<float>(i) / static_cast<float>(emitter.Burst), 0, delta);
    }

    // At a rate of 10 and a time of 0.25, 2.5 are due, so numbers 0, 1 and 2 are born with ages
    // 0.25, 0.15 and 0.05. Particles refused by Bear are counted too, so a full stream builds up
    // no backlog. At a rate of 0 the loop never runs and nothing is divided by it.
    const double poured = emitter.Rate * (emitter.IsLooping ? time : std::min<double>(time, emitter.Duration));
    for (; static_cast<double>(stream.Poured) < poured; ++stream.Poured)
        Bear(stream, random.Value(), static_cast<float>(time - static_cast<double>(stream.Poured) / emitter.Rate),
             delta);
}

void ParticleSystem::Bear(Stream& stream, float turn, float age, float delta) {
    const ParticleEmitter& emitter = *stream.Emitter;
    // Uses the longest life that could be drawn, so the count never runs out before the particle
    // does.
    _lingering = std::max(_lingering, emitter.Life.y - age);
    Particle particle = emitter.Bear(turn, Random::Cosmetic());
    particle.Age = age;
    // After a long frame a particle may be due that has already outlived its life.
    if (age >= particle.Life || std::ssize(stream.Particles) >= emitter.MaxCount)
        return;
    // Born where the system was at that moment, so that a fast one leaves an even trail.
    const Vector3 position = Lerp(Position(), _lastPosition, age / delta);
    if (!emitter.IsLocal)
        Place(particle, emitter.IsOnGround ? WithY(position, 0) : position);
    Keep(stream, particle);
}

// Takes a newborn from the system's space to the world. The direction is only turned, so its
// length stays the same.
void ParticleSystem::Place(Particle& particle, Vector3 position) const {
    const Quaternion rotation = Object().Rotation();
    particle.Scale = Object().WorldScale().x;
    particle.Origin = position + rotation * particle.Origin * particle.Scale;
    particle.Velocity = rotation * particle.Velocity * particle.Scale;
    particle.Direction = rotation * particle.Direction;
    particle.Size *= particle.Scale;
}

// The reach covers a particle's whole life from the start, so it needs no update as particles
// move. It only grows while any live and begins anew once the stream is empty.
void ParticleSystem::Keep(Stream& stream, const Particle& particle) {
    if (stream.Particles.empty())
        stream.Reach = {};
    stream.Reach.Include(particle.Origin, stream.Emitter->ReachOf(particle));
    stream.Particles.push_back(particle);
}

// Adds one particle to the first stream, even when the system is not playing, since Advance ages
// whatever lingers. Returns false if it is not running, has no streams or is full.
bool ParticleSystem::Emit(const SingleParticle& single) {
    if (!IsRunning() || _streams.empty() || std::ssize(Particles()) >= _streams.front().Emitter->MaxCount)
        return false;
    Stream& stream = _streams.front();
    Particle particle = stream.Emitter->Bear(Random::Cosmetic().Value(), Random::Cosmetic());
    if (stream.Emitter->IsLocal)
        particle.Origin += Object().WorldToLocal(single.Position);
    else
        Place(particle, single.Position);
    // Has to come before Keep, which reads the size for the reach.
    particle.Size *= single.Size;
    particle.Tint = single.Tint.value_or(particle.Tint);
    particle.Custom1 = single.Custom1;
    particle.Custom2 = single.Custom2;
    _lingering = std::max(_lingering, stream.Emitter->Life.y);
    Keep(stream, particle);
    return true;
}

std::span<const Particle> ParticleSystem::Particles(size_t emitter) const {
    return emitter < _streams.size() ? std::span(_streams[emitter].Particles) : std::span<const Particle>();
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Stream& stream : _streams) {
        if (stream.Particles.empty())
            continue;
        // A local emitter's reach is in the system's space and moves with it, so it is transformed
        // anew at each call.
        const Bounds reach = stream.Emitter->IsLocal ? stream.Reach.Transformed(Object().WorldMatrix()) : stream.Reach;
        bounds.Include(stream.Emitter->IsOnGround ? WithY(reach.Min, 0) : reach.Min);
        bounds.Include(reach.Max);
    }
    return bounds;
}

void ParticleSystem::SubmitSample(DrawQueue& queue) const {
    for (const Stream& stream : _streams) {
        const ParticleEmitter& emitter = *stream.Emitter;
        const Material* material = emitter.Surface ? emitter.Surface.Get() : ChosenMaterial();
        // Queues one quad with empty vertices, or one mesh scaled to nothing, for each emitter.
        // They use the same material and picture as real particles but cover no pixels.
        if (!emitter.Model)
            std::ranges::fill(queue.AddQuads(1, material ? *material : Material::Translucent(), emitter.Picture.Get()),
                              QuadVertex{});
        else if (const Mesh* mesh = emitter.Model.Get())
            queue.AddMesh(*mesh, Matrix4(0), material);
    }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    queue.SetCenter(Position());
    for (const Stream& stream : _streams)
        if (!stream.Particles.empty())
            DrawParticles(queue, *stream.Emitter, stream.Particles, Object(),
                          stream.Emitter->Surface ? stream.Emitter->Surface.Get() : ChosenMaterial(), Tint());
}

} // namespace engine
