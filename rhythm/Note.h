#pragma once

#include <vector>

#include "engine/base/Quaternion.h"
#include "rhythm/NoteComponent.h"

namespace engine {
class ParticleSystem;
}
class NoteData;
class GameNoteData;

// The down-moving note of the older chart mode: it slides toward a judgement line at z = -100 and
// carries its own sound ids. The stage of this game spawns word and falling notes only; this one
// serves the older charts and their tools.
class Note : public NoteComponent {
public:
    static constexpr float LineZ = -100.0f;

    std::vector<int> SEID;
    std::vector<float> SETime;
    engine::Transform* HoldLine = nullptr;
    engine::ParticleSystem* HoldFX = nullptr;
    float HoldLine_MaxLength = 0.0f;
    engine::Quaternion OrgRotation;
    engine::Vector3 Direction{0.0f, 0.0f, -1.0f};
    float NowDownMove = 0.0f;
    float LastDownMove = 0.0f;

    void CopySEID(const Note& source);
    void CopySEID(const NoteData& source);

    void HoldLengthSet(float length) override;
    void HoldLineUpdate() override;
    void HoldNoteAction() override;
    void RestNoteSet() override;
    void NoteUpdate() override;
    void PlayHitSE() override;
    void DelNote_action(int FXID) override;

protected:
    void OptimizationSet() override;
    void StepLooks(float seconds) override;

private:
    void Move();
    float MaxLengthOf(float length) const;

    NoteTween<float> holdLineShrink_;
    NoteTween<engine::Vector3> holdPulse_;
};
