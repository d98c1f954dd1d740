#pragma once

#include <memory>
#include <vector>

#include "engine/base/Quaternion.h"
#include "rhythm/HoldLookNote.h"

namespace engine {
class ParticleSystem;
}

// The falling note: it travels along its lane toward the judgement line at z = -50, following the
// play clock through the chart's speed changes, and is judged there with the falling windows. After
// its time a tap note slides on past the line; a hold note's head rests on the line while its strip
// shortens. One template per kind (NoteTemplates::FallTemplate).
//
// The stage sets StartPos (its falling origin plus the lane's x) and isLinke, then calls RestNote.
class FallNote : public HoldLookNote {
public:
    static constexpr float EndY = -50.0f;
    // Drawn heights of the strips beyond the hold's length: the caps.
    static constexpr float StripCap = 1.2f;
    static constexpr float StripSubCap = 0.2f;

    engine::SpriteRenderer* StripSprite = nullptr;
    engine::SpriteRenderer* StripSubSprite = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> StripImages;
    std::vector<std::shared_ptr<const engine::Sprite>> StripSubImages;
    float HoldLine_MaxLength = 0.0f;
    engine::Quaternion OrgRotation;
    engine::Vector3 Direction{0.0f, 0.0f, -1.0f};
    engine::Vector3 EndPos;

    // The speed a passing note eases toward, for a fall speed.
    static float PassSpeedTarget(float fallSpeed);

    void NoteZoomOut() override;
    void HoldLengthSet(float length) override;
    void HoldLineUpdate() override;
    void HoldNoteAction() override;
    void NoteInitSet() override;
    void RestNote(const GameNoteData& row) override;
    void RestNoteSet() override;
    void NoteUpdate() override;
    void DelNote(int FXID) override;
    void DelNote_action(int FXID) override;
    void NotePause() override;
    void NoteResume() override;

protected:
    void OptimizationSet() override;
    void StepLooks(float seconds) override;

private:
    void Move();
    void HoldMove();
    float MaxLengthOf(float length) const;
    void SetStripLengths(float length);
    // The strip's colour eases to the hold look.
    void SetHoldLook(engine::Color color) override;
    void StripFadeOut();

    NoteTween<engine::Vector3> picturePulse_;
    NoteTween<float> stripPulse_;
    NoteTween<float> stripSubPulse_;
    NoteTween<engine::Color> stripColor_;
    NoteTween<float> stripAlpha_;
};
