/*
 * Moves a falling note from the play clock and animates its strips and picture with tweens.
 * RestNote fixes the end point and RestNoteSet clears what an earlier use left behind; then
 * NoteUpdate moves the note on its way to the line and past it, or holds it there while the strip
 * shrinks. DelNote_action picks the exit by note type and FXID. Movement follows the clock and the
 * looks follow StepLooks, so a pause has to stop the tweens separately.
 */
#include "rhythm/FallNote.h"

#include <algorithm>

#include "core/settings/MGSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "rhythm/HoldLineLength.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"

namespace {

void SetHeight(engine::SpriteRenderer* strip, float height) {
    // A template may lack either strip, so these helpers accept null.
    if (strip == nullptr)
        return;
    const engine::Vector2 size = strip->Size();
    strip->SetSize({size.x, height});
}

void SetScaleX(engine::SpriteRenderer* strip, float x) {
    if (strip == nullptr)
        return;
    engine::Transform& transform = strip->GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

}  // namespace

// The target is continuous at both limits: 300 gives 150, 200 gives 100, 150 gives 100 and 80
// stays 80.
float FallNote::PassSpeedTarget(float fallSpeed) {
    if (fallSpeed > 200.0f)
        return fallSpeed * 0.5f;
    if (fallSpeed < 100.0f)
        return fallSpeed;
    return 100.0f;
}

void FallNote::OptimizationSet() {
    NoteComponent::OptimizationSet();
    OrgRotation = GetTransform().LocalRotation();
}

float FallNote::MaxLengthOf(float length) const {
    return HoldLineLength(length, MGSysteam::FallSpeed, GetTransform().LocalScale().y);
}

void FallNote::HoldLengthSet(float length) {
    BasisNote::HoldLengthSet(length);
    // Kept apart from the time length: this is the strip's full drawn length, which HoldLineUpdate
    // scales down.
    HoldLine_MaxLength = MaxLengthOf(length);
}

void FallNote::NoteInitSet() {
    // Move eases this value down after the line, so each spawn has to start again from the full
    // fall speed.
    SpeedVaule = MGSysteam::FallSpeed;
    NoteTime = MGSysteam::NoteDelayTime(MoveType::FallNote);
}

void FallNote::RestNote(const GameNoteData& row) {
    // RestNoteSet places the note relative to EndPos, so EndPos has to match the new lane before
    // that runs.
    EndPos = {StartPos.x, StartPos.y, EndY};
    GetTransform().SetPosition(StartPos);
    NoteComponent::RestNote(row);
}

void FallNote::SetStripLengths(float length) {
    // The caps are added to any length, so a strip of length 0 still draws 1.2 and 0.2 high.
    SetHeight(StripSprite, length + StripCap);
    SetHeight(StripSubSprite, length + StripSubCap);
}

void FallNote::RestNoteSet() {
    NoteInitSet();
    GetTransform().SetLocalRotation(OrgRotation);
    // A tween still running from the previous use would overwrite the scales and colours set below
    // on its next step.
    picturePulse_.Kill();
    stripPulse_.Kill();
    stripSubPulse_.Kill();
    stripColor_.Kill();
    stripAlpha_.Kill();
    if (MyNoteType == NoteType::ArrowNote && Arrow != nullptr) {
        ArrowReset();
        arrowBob_.Start(ArrowOrgPos.y, ArrowOrgPos.y + 0.5f, 0.5f, engine::Ease::InOutSine, true);
    }
    if (MyNoteType == NoteType::HoldNote) {
        isHoldAction = false;
        isHoldOn = 0;
        for (engine::ParticleSystem* particles : HoldParticle)
            particles->Stop();
        HoldTimer = 0.0f;
        // Computed again here because it depends on the current fall speed and the note's scale as
        // well as on HoldLength.
        HoldLine_MaxLength = MaxLengthOf(HoldLength);
        if (StripSprite != nullptr) {
            StripSprite->SetColor(engine::Color::White());
            StripSprite->GetTransform().SetLocalScale(engine::Vector3::One());
            // Image 0 is for a single note and image 1 for a linked one; with fewer than two
            // images the strip keeps the sprite it has.
            if (StripImages.size() >= 2)
                StripSprite->SetSprite(StripImages[isLinke ? 1 : 0]);
        }
        if (StripSubSprite != nullptr) {
            StripSubSprite->SetColor(engine::Color::White());
            StripSubSprite->GetTransform().SetLocalScale(engine::Vector3::One());
            if (StripSubImages.size() >= 2)
                StripSubSprite->SetSprite(StripSubImages[isLinke ? 1 : 0]);
        }
        SetStripLengths(HoldLine_MaxLength);
    }
    NoteSpriteShow();
    // Placed on its track at once, so the first frame draws it where the clock says.
    if (CheckTime() < 0.0f)
        GetTransform().SetPosition(
            EndPos +
            engine::Vector3{0.0f, 0.0f, MGControlSystem::Instance().GetFallNotePos(musicTimeNoBgDelay)});
}

void FallNote::NoteUpdate() {
    // DelayDeath keeps moving: a drag note hit early still has to travel to the line before it is
    // graded.
    if (MyStatus != Status::Normal && MyStatus != Status::DelayDeath)
        return;
    if (MyNoteType == NoteType::HoldNote) {
        HoldLineUpdate();
        HoldMove();
    } else {
        Move();
    }
    AutoPlay();
}

void FallNote::Move() {
    auto& control = MGControlSystem::Instance();
    // Before its time, and on the frame it reaches the line, the note stands where the clock puts it
    // on its track (exactly on the line at its time); then it slides on at its easing speed.
    if (CheckTime() < 0.0f || GetTransform().Position().z > EndY) {
        GetTransform().SetPosition(EndPos +
                                   engine::Vector3{0.0f, 0.0f, control.GetFallNotePos(musicTimeNoBgDelay)});
        return;
    }
    // Each call closes 40% of the gap to the target: at a fall speed of 300 the target is 150, and
    // the speed goes 300, 240, 204.
    SpeedVaule += (PassSpeedTarget(MGSysteam::FallSpeed) - SpeedVaule) * 0.4f;
    GetTransform().Translate(Direction * (SpeedVaule * control.NoteDeltaTime), engine::Space::World);
}

void FallNote::HoldMove() {
    if (CheckTime() < 0.0f) {
        GetTransform().SetPosition(
            EndPos +
            engine::Vector3{0.0f, 0.0f, MGControlSystem::Instance().GetFallNotePos(musicTimeNoBgDelay)});
        return;
    }
    // The last position before the note's time lies short of the line, so the head is put exactly
    // on it once and then left alone.
    if (GetTransform().Position().z != EndY)
        GetTransform().SetPosition(EndPos);
}

void FallNote::HoldLineUpdate() {
    if (CheckTime() < 0.0f)
        return;
    float remaining = 0.0f;
    // Guards the division: a hold without length shows only the caps. With HoldLength 2, a full
    // strip of 40 and HoldTimer at 0.5, the remaining length is 40 * 1.5 / 2 = 30.
    if (HoldLength > 0.0f)
        remaining = HoldLine_MaxLength * std::clamp(HoldLength - HoldTimer, 0.0f, HoldLength) / HoldLength;
    SetStripLengths(remaining);
    // Advanced after drawing, so the first frame on the line shows the full strip.
    HoldTimer += MGControlSystem::Instance().NoteDeltaTime * MGSysteam::BPMRate();
}

void FallNote::HoldNoteAction() {
    // Once the flag is set, further calls leave the running pulses alone instead of restarting
    // them.
    if (isHoldAction)
        return;
    BasisNote::HoldNoteAction();
    if (NoteSprite != nullptr) {
        const engine::Vector3 scale = NoteSprite->GetTransform().LocalScale();
        // The goal comes from the original scale, not the current one, so repeated holds do not
        // make the picture grow step by step.
        picturePulse_.Start(scale, pictureOrgScale_ * 1.05f, 0.07f, engine::Ease::InOutSine, true);
    }
    if (StripSprite != nullptr)
        stripPulse_.Start(StripSprite->GetTransform().LocalScale().x, 1.1f, 0.1f, engine::Ease::InOutSine,
                          true);
    if (StripSubSprite != nullptr)
        stripSubPulse_.Start(StripSubSprite->GetTransform().LocalScale().x, 0.8f, 0.1f,
                             engine::Ease::InOutSine, true);
    // An action that begins while the looks are paused creates running tweens, so they are paused
    // here to wait for NoteResume with the others.
    if (looksPaused_) {
        picturePulse_.Pause();
        stripPulse_.Pause();
        stripSubPulse_.Pause();
    }
}

void FallNote::SetHoldLook(engine::Color color) {
    // One tween colours both strips, starting from the main strip's colour; the sub strip supplies
    // it only when there is no main strip.
    const engine::SpriteRenderer* strip = StripSprite != nullptr ? StripSprite : StripSubSprite;
    if (strip == nullptr)
        return;
    stripColor_.Start(strip->GetColor(), color, 0.15f, engine::Ease::OutQuad);
}

void FallNote::NoteZoomOut() {
    NoteComponent::NoteZoomOut();
}

void FallNote::StripFadeOut() {
    if (isNoteSpriteOut)
        return;
    // The colour tween writes alpha too, so it is stopped before the fade takes over; the width
    // pulses end with it.
    stripColor_.Kill();
    stripPulse_.Kill();
    stripSubPulse_.Kill();
    const engine::SpriteRenderer* strip = StripSprite != nullptr ? StripSprite : StripSubSprite;
    if (strip != nullptr)
        stripAlpha_.Start(strip->GetColor().a, 0.0f, 0.25f, engine::Ease::OutQuad);
}

void FallNote::DelNote(int FXID) {
    // Ids below -1 stop all of this class's tweens at once; other ids leave them to
    // DelNote_action.
    if (FXID < -1) {
        picturePulse_.Kill();
        stripPulse_.Kill();
        stripSubPulse_.Kill();
        stripColor_.Kill();
        stripAlpha_.Kill();
    }
    NoteComponent::DelNote(FXID);
}

void FallNote::DelNote_action(int FXID) {
    // From 2 up the note jumps to the line, so its exit plays there wherever the note was when
    // judged.
    if (FXID >= 2)
        GetTransform().SetPosition(EndPos);
    switch (MyNoteType) {
        case NoteType::ArrowNote:
            NoteFadeOut();
            if (FXID >= 1) {
                ArrowHitFlight(engine::Color::White().WithAlpha(0.0f), 2.5f, 0.4f);
                DeactivateAfter(1.0f);
            } else if (MGSetting::HitParticleFXShow && FXID == 0 && Arrow != nullptr) {
                // The arrow disappears at once, but the note object stays active for another
                // second; without this effect it gets a delay of 0.
                Arrow->SetActive(false);
                arrowShowIn_ = 1.0f;
                DeactivateAfter(1.0f);
            } else {
                DeactivateAfter(0.0f);
            }
            break;
        case NoteType::HoldNote:
            for (engine::ParticleSystem* particles : HoldParticle)
                particles->Stop();
            picturePulse_.Kill();
            KillPictureLooks();
            StripFadeOut();
            if (FXID >= 1)
                NoteZoomOut();
            else
                NoteFadeOut();
            // Leaves ample time for the strip's 0.25 second fade before the object is switched
            // off.
            DeactivateAfter(2.0f);
            break;
        default:
            NoteFadeOut();
            DeactivateAfter(1.0f);
            break;
    }
}

// A tween added to this class needs an entry here and in NoteResume, RestNoteSet, DelNote and
// StepLooks, or it runs through pauses or leaks into the next spawn.
void FallNote::NotePause() {
    NoteComponent::NotePause();
    picturePulse_.Pause();
    stripPulse_.Pause();
    stripSubPulse_.Pause();
    stripColor_.Pause();
    stripAlpha_.Pause();
}

void FallNote::NoteResume() {
    NoteComponent::NoteResume();
    picturePulse_.Resume();
    stripPulse_.Resume();
    stripSubPulse_.Resume();
    stripColor_.Resume();
    stripAlpha_.Resume();
}

void FallNote::StepLooks(float seconds) {
    engine::Vector3 scale;
    // Step comes first in the condition so that the tween advances even when there is no picture.
    if (picturePulse_.Step(seconds, scale) && NoteSprite != nullptr)
        NoteSprite->GetTransform().SetLocalScale(scale);
    float value = 0.0f;
    if (stripPulse_.Step(seconds, value))
        SetScaleX(StripSprite, value);
    if (stripSubPulse_.Step(seconds, value))
        SetScaleX(StripSubSprite, value);
    engine::Color color;
    if (stripColor_.Step(seconds, color)) {
        if (StripSprite != nullptr)
            StripSprite->SetColor(color);
        if (StripSubSprite != nullptr)
            StripSubSprite->SetColor(color);
    }
    // Applied after the colour, so when both tweens run in one frame the fade's alpha is the one
    // that stays.
    if (stripAlpha_.Step(seconds, value)) {
        if (StripSprite != nullptr)
            StripSprite->SetColor(StripSprite->GetColor().WithAlpha(value));
        if (StripSubSprite != nullptr)
            StripSubSprite->SetColor(StripSubSprite->GetColor().WithAlpha(value));
    }
    NoteComponent::StepLooks(seconds);
}
