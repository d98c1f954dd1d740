#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "rhythm/NoteComponent.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A note whose hold shows that it is pressed (the word note and the falling note): the particles under
// HoldFX play from the first press and stop as it ends, and the kind's hold look turns white while the
// hold is pressed and grey once it is let go.
class HoldLookNote : public NoteComponent {
public:
    engine::GameObject* HoldFX = nullptr;
    std::vector<engine::ParticleSystem*> HoldParticle;

    void HoldNoteOn() override;
    void HoldNoteOff() override;

protected:
    HoldLookNote() = default;

    // The particles gathered from HoldFX, then the note's own set-up.
    void Awake() override;
    // Colours the kind's hold look.
    virtual void SetHoldLook(engine::Color color) = 0;
};
