/*
 * Plays an effect and polls it each frame until it stops, then returns it to the pool.
 */
#include "island/map/widgets/ParticleWithPoolSystem.h"

#include "core/pool/PoolSystem.h"

void ParticleWithPoolSystem::PlayParticle() {
    if (!ParticleSystemThis)
        return;
    ParticleSystemThis->Play();
    playing_ = true;
}

void ParticleWithPoolSystem::Update() {
    if (!playing_ || !ParticleSystemThis || ParticleSystemThis->IsPlaying())
        return;
    // Cleared first, so a later Update does not return the effect twice.
    playing_ = false;
    PoolSystem::Recover(eBundle::Particle, *this);
}
