#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/ParticleSystem.h"

// A pooled particle effect (asset group Particle) that goes back to its pool by itself once it has
// stopped playing.
class ParticleWithPoolSystem : public engine::Behaviour {
public:
    engine::ObjRef<engine::ParticleSystem> ParticleSystemThis;

    void PlayParticle();

protected:
    void Update() override;

private:
    bool playing_ = false;
};
