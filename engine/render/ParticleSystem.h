#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;
};

struct ParticleSettings {
    float duration = 5.0f;  // one cycle
    bool loop = true;
    bool playOnAwake = true;  // plays at Start unless Play or Stop came first
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    // Multipliers reached at the end of a particle's life (linear from 1 / white).
    float endSizeMultiplier = 1.0f;
    Color endColorMultiplier = Color::White();
    Vector3 gravity;  // world units per second squared
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float coneAngle = 25.0f;  // spread in degrees around the emitter's local +Y
    bool useScaledTime = true;
};

struct Particle {
    Vector3 position;  // world or emitter-local, by simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor;
};

// A simple particle emitter drawn as camera-facing squares (tinted sprite, or solid colour).
// World-space particles stay where they were emitted when the emitter moves.
class ParticleSystem : public Renderer {
public:
    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    // Starts a cycle from the beginning (a running system restarts; live particles stay).
    void Play();
    // Stops emitting; `clear` also removes the live particles.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Makes room now for the most particles it may hold (Settings().maxParticles), so that emitting
    // allocates nothing; for effects that play while a frame must not allocate.
    void ReserveParticles();
    void Emit(int count);
    bool IsPlaying() const { return playing_ || !particles_.empty(); }
    bool IsEmitting() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // World position of a particle.
    Vector3 WorldPosition(const Particle& particle) const;
    float Time() const { return time_; }

    // Advances by `seconds` (the frame update calls this with the frame delta).
    void Simulate(float seconds);
    void Draw(RenderContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    void EmitOne();
    void EmitBetween(float from, float to);

    ParticleSettings settings_;
    std::shared_ptr<const Sprite> sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool commanded_ = false;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
};

}  // namespace engine
