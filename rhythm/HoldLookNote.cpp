/*
 * Adds particles and colour to the base note's press handling, which keeps the number of presses
 * in isHoldOn.
 */
#include "rhythm/HoldLookNote.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr engine::Color Released{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void HoldLookNote::Awake() {
    if (HoldFX != nullptr)
        HoldParticle = HoldFX->GetComponentsInChildren<engine::ParticleSystem>(true);
    NoteComponent::Awake();
}

void HoldLookNote::HoldNoteOn() {
    if (MyStatus != Status::Normal)
        return;
    BasisNote::HoldNoteOn();
    // Read after the base call has updated it; a second press on the same hold does not restart
    // the particles.
    if (isHoldOn == 1) {
        for (engine::ParticleSystem* particles : HoldParticle)
            particles->Play();
    }
    if (isHoldOn >= 1)
        SetHoldLook(engine::Color::White());
}

void HoldLookNote::HoldNoteOff() {
    if (MyStatus != Status::Normal)
        return;
    // Kept because the base call changes it. Only the end of a single press stops the particles.
    const int before = isHoldOn;
    BasisNote::HoldNoteOff();
    if (isHoldOn > 0)
        return;
    if (before == 1) {
        for (engine::ParticleSystem* particles : HoldParticle)
            particles->Stop();
    }
    // Keeps a release without a press from leaving the count below zero.
    isHoldOn = 0;
    SetHoldLook(Released);
}
