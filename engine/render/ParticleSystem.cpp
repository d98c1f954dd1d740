/*
 * Emits, moves and draws particles. Each update ages and moves the live ones first, then walks the
 * emission clock over the elapsed time, releasing rate-based particles and bursts, so a new
 * particle is not moved until the following step. Play resets the clock, while Stop only halts
 * emission and lets live particles run out unless told to clear them. Drawing turns each remaining
 * particle into a square in the context's draw list.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ParticleSystem::Start() {
    // An earlier Play or Stop wins; without this check a system already played would restart and
    // fire its time 0 bursts twice.
    if (settings_.playOnAwake && !commanded_)
        Play();
}

void ParticleSystem::Update() {
    Simulate(settings_.useScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime());
}

void ParticleSystem::Play() {
    commanded_ = true;
    playing_ = true;
    time_ = 0.0f;
    emissionDebt_ = 0.0f;
    // Bursts at time 0 fire at once.
    for (const ParticleBurst& burst : settings_.bursts) {
        if (burst.time <= 0.0f)
            Emit(burst.count);
    }
}

void ParticleSystem::Stop(bool clear) {
    commanded_ = true;
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::ReserveParticles() {
    particles_.reserve(static_cast<size_t>(std::max(0, settings_.maxParticles)));
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not queued: EmitBetween has already paid for it out of
    // the debt.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles)
        return;
    // A direction within the cone around local +Y.
    float spread = settings_.coneAngle * Mathf::Deg2Rad;
    // The tilt is drawn evenly by angle, so directions crowd toward the cone's axis.
    float tilt = Random::Range(0.0f, spread);
    float around = Random::Range(0.0f, 2.0f * Mathf::PI);
    Vector3 localDirection{std::sin(tilt) * std::cos(around), std::cos(tilt),
                           std::sin(tilt) * std::sin(around)};
    Particle particle;
    // The floor keeps the age / lifetime division in Draw finite.
    particle.lifetime = std::max(1e-3f, settings_.startLifetime);
    particle.startSize = settings_.startSize;
    particle.startColor = settings_.startColor;
    if (settings_.simulationSpace == SimulationSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.Position();
        particle.velocity = transform.Rotation() * localDirection * settings_.startSpeed;
    } else {
        particle.velocity = localDirection * settings_.startSpeed;
    }
    particles_.push_back(particle);
}

void ParticleSystem::EmitBetween(float from, float to) {
    // The fraction left over carries to the next step. At 10 per second and steps of 0.016 s the
    // debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
    emissionDebt_ += (to - from) * settings_.emissionRate;
    int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(count);
    Emit(count);
    for (const ParticleBurst& burst : settings_.bursts) {
        // Open at the start and closed at the end, so a burst on the boundary between two steps
        // fires once. Time 0 never matches here, which is why Play and the loop wrap fire those
        // bursts themselves.
        if (burst.time > from && burst.time <= to)
            Emit(burst.count);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f)
        return;
    // Gravity is in world units; local particles take it in the emitter's frame.
    Vector3 gravity = settings_.gravity;
    if (settings_.simulationSpace == SimulationSpace::Local) {
        gravity = Quaternion::Inverse(GetTransform().Rotation()) * gravity;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position, so the move already includes this step's gravity.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_)
        return;
    float from = time_;
    float to = time_ + seconds;
    // A zero or negative duration would keep the wrapping loop below from ever finishing.
    float duration = std::max(1e-3f, settings_.duration);
    // One step may cross several cycle ends. With a duration of 5, going from 4.9 by 0.3 emits
    // over 4.9 to 5, wraps, then emits over 0 to 0.2.
    while (to >= duration && playing_) {
        EmitBetween(from, duration);
        if (!settings_.loop) {
            playing_ = false;
            time_ = duration;
            return;
        }
        to -= duration;
        from = 0.0f;
        for (const ParticleBurst& burst : settings_.bursts) {
            if (burst.time <= 0.0f)
                Emit(burst.count);
        }
    }
    EmitBetween(from, to);
    time_ = to;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (settings_.simulationSpace == SimulationSpace::World)
        return particle.position;
    return GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty())
        return;
    DrawList& list = context.drawList;
    list.SetTexture(sprite_ ? sprite_->GetTexture() : nullptr);
    Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
    Vector3 cameraRight = context.view.rotation * Vector3::Right();
    // Only the x scale counts, so uneven scaling does not stretch the squares.
    float scale = GetTransform().LossyScale().x;
    Mesh& mesh = list.MeshToAppend();
    for (const Particle& particle : particles_) {
        float life = Mathf::Clamp01(particle.age / particle.lifetime);
        float size =
            particle.startSize * Mathf::LerpUnclamped(1.0f, settings_.endSizeMultiplier, life) * scale;
        Color color =
            particle.startColor * Color::LerpUnclamped(Color::White(), settings_.endColorMultiplier, life);
        if (color.a <= 0.0f || size <= 0.0f)
            continue;
        Vector3 world = WorldPosition(particle);
        if (!context.InFront(world))
            continue;
        Vector3 center = context.ToDevice(world);
        // Projecting a point half a size along the camera's right gives the half-width in device
        // units at this particle's depth.
        Vector3 edge = context.ToDevice(world + cameraRight * (size * 0.5f));
        float half = Vector2::Distance(center.XY(), edge.XY());
        // The negative height swaps top and bottom for AddRect, so the image's top edge lands on
        // the smallest device y.
        mesh.AddRect(Matrix4x4::Identity(), Rect{center.x - half, center.y - half, half * 2, half * 2},
                     Rect{uv.x, uv.YMax(), uv.width, -uv.height}, Color32::FromColor(color));
    }
}

}  // namespace engine
