/*
 * Moves a note down the z axis so that it reaches the judgement line when its time comes, and
 * handles the hold line, sounds and closing looks that go with it. RestNoteSet prepares a reused
 * note, then NoteUpdate runs it: hold line first, then movement, then automatic play. Move and
 * HoldLineUpdate both go by CheckTime, which is negative until the note is due. DelNote_action
 * starts the closing tweens, and StepLooks plays them before handing over to the base class.
 */
#include "rhythm/Note.h"

#include <algorithm>
#include <cmath>

#include "core/settings/MGSetting.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "rhythm/BasisNoteData.h"
#include "rhythm/HoldLineLength.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"

namespace {

// Positions fall along z, so steps are negative; std::min with this value makes a late note move
// at least 4.4 units per call.
constexpr float MinStep = -4.4f;

float FrameRate() {
    // A target rate of zero or less falls back to 60, as Move divides by this value.
    const int rate = engine::Time::TargetFrameRate();
    return rate > 0 ? static_cast<float>(rate) : 60.0f;
}

}  // namespace

void Note::CopySEID(const Note& source) {
    SEID = source.SEID;
    SETime = source.SETime;
}

void Note::CopySEID(const NoteData& source) {
    SEID = source.SEID;
    SETime = source.SETime;
}

void Note::OptimizationSet() {
    NoteComponent::OptimizationSet();
    // Kept so that RestNoteSet can undo any turn the note got in its last use.
    OrgRotation = GetTransform().LocalRotation();
}

float Note::MaxLengthOf(float length) const {
    return HoldLineLength(length, MGSysteam::DownSpeed, GetTransform().LocalScale().y);
}

void Note::HoldLengthSet(float length) {
    BasisNote::HoldLengthSet(length);
    HoldLine_MaxLength = MaxLengthOf(length);
}

void Note::RestNoteSet() {
    LastDownMove = 0.0f;
    SpeedVaule = MGSysteam::DownSpeed;
    NoteTime = MGSysteam::NoteDelayTime(MoveType::Down);
    GetTransform().SetLocalRotation(OrgRotation);
    holdLineShrink_.Kill();
    holdPulse_.Kill();
    if (MyNoteType == NoteType::ArrowNote)
        ArrowReset();
    if (MyNoteType == NoteType::HoldNote) {
        isHoldAction = false;
        isHoldOn = 0;
        if (HoldFX != nullptr)
            HoldFX->Stop();
        HoldTimer = 0.0f;
        // Computed again on each reuse because the length depends on the current DownSpeed, which
        // may have changed since HoldLengthSet.
        HoldLine_MaxLength = MaxLengthOf(HoldLength);
        if (HoldLine != nullptr) {
            engine::Vector3 scale = HoldLine->LocalScale();
            scale.y = HoldLine_MaxLength;
            HoldLine->SetLocalScale(scale);
        }
    }
    NoteSpriteShow();
}

void Note::NoteUpdate() {
    if (MyStatus != Status::Normal && MyStatus != Status::DelayDeath)
        return;
    if (MyNoteType == NoteType::HoldNote)
        HoldLineUpdate();
    Move();
    AutoPlay();
}

void Note::Move() {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    const float z = position.z;
    const float checkTime = CheckTime();
    // Before its time, the note spreads the remaining distance over the remaining frames. From z =
    // 20 with half a second left at 60 frames per second, it steps -120 / 30 = -4.
    if (checkTime < 0.0f && z > LineZ) {
        NowDownMove = (LineZ - z) / (-checkTime * FrameRate());
        float next = z + NowDownMove;
        // A last fraction of a frame makes the step overshoot. The previous step is used instead
        // if it is smaller and still crosses the line; if it would fall short, the note stops
        // exactly on the line.
        if (next < LineZ) {
            const float last = z + LastDownMove;
            if (last < LineZ && std::abs(LastDownMove) < std::abs(NowDownMove))
                next = last;
            else if (last >= LineZ)
                next = LineZ;
        }
        position.z = next;
        transform.SetPosition(position);
        LastDownMove = NowDownMove;
        return;
    }
    // The note is due but still short of the line, so it catches up, each step 1.2 times the last.
    // From -80 after a step of -4 it goes to -84.4, then -89.68.
    if (z > LineZ) {
        NowDownMove = std::min(LastDownMove, MinStep);
        if (z + NowDownMove > LineZ)
            LastDownMove = NowDownMove * 1.2f;
        position.z = z + NowDownMove;
        transform.SetPosition(position);
        return;
    }
    // Past the line the speed eases on each call: a hold note's halves towards 0, while other
    // notes close 40 percent of the gap to 30, so 100 becomes 72.
    if (MyNoteType == NoteType::HoldNote)
        SpeedVaule += (0.0f - SpeedVaule) * 0.5f;
    else
        SpeedVaule += (30.0f - SpeedVaule) * 0.4f;
    transform.Translate(Direction * (SpeedVaule * MGControlSystem::Instance().NoteDeltaTime),
                        engine::Space::World);
}

void Note::HoldLineUpdate() {
    if (CheckTime() < 0.0f)
        return;
    if (HoldLine != nullptr) {
        engine::Vector3 scale = HoldLine->LocalScale();
        // A hold of length 2 with its timer at 0.5 shows three quarters of the line. The timer
        // advances afterwards, so the first due frame shows full length; the length test prevents
        // a division by zero.
        scale.y = HoldLength > 0.0f
                      ? HoldLine_MaxLength * std::clamp(HoldLength - HoldTimer, 0.0f, HoldLength) / HoldLength
                      : 0.0f;
        HoldLine->SetLocalScale(scale);
    }
    HoldTimer += MGControlSystem::Instance().NoteDeltaTime * MGSysteam::BPMRate();
}

void Note::HoldNoteAction() {
    if (isHoldAction)
        return;
    BasisNote::HoldNoteAction();
    if (HoldFX != nullptr)
        HoldFX->Play();
    // The picture's zoom writes the same scale as the pulse started below, so it must be stopped
    // first.
    KillPictureLooks();
    if (NoteSprite != nullptr)
        holdPulse_.Start(pictureOrgScale_ * 0.95f, pictureOrgScale_ * 1.05f, 0.07f, engine::Ease::InOutSine,
                         true);
}

void Note::PlayHitSE() {
    if (MGSetting::MidiMode)
        MGSysteam::HitMidiSE.Invoke(*this);
    else
        MGSysteam::HitNoteSE.Invoke();
}

void Note::DelNote_action(int FXID) {
    switch (MyNoteType) {
        case NoteType::ArrowNote:
            NoteFadeOut();
            if (FXID >= 1) {
                ArrowHitFlight({0.5f, 0.5f, 0.5f, 0.0f}, 25.0f, 0.4f);
                DeactivateAfter(1.0f);
            } else if (MGSetting::HitParticleFXShow && FXID == 0 && Arrow != nullptr) {
                Arrow->SetActive(false);
                arrowShowIn_ = 1.0f;
                DeactivateAfter(1.0f);
            } else {
                DeactivateAfter(0.0f);
            }
            break;
        case NoteType::HoldNote:
            if (HoldFX != nullptr)
                HoldFX->Stop();
            if (HoldLine != nullptr)
                holdLineShrink_.Start(HoldLine->LocalScale().y, 0.0f, 0.2f, engine::Ease::OutSine);
            // The pulse has to end here, or it would go on writing the picture's scale during the
            // closing looks. The 0.5 second wait outlasts both the 0.2 second line shrink and the
            // 0.3 second zoom.
            holdPulse_.Kill();
            KillPictureLooks();
            if (FXID >= 1)
                NoteZoomOut();
            else
                NoteFadeOut();
            DeactivateAfter(0.5f);
            break;
        default:
            NoteFadeOut();
            DeactivateAfter(1.0f);
            break;
    }
}

void Note::StepLooks(float seconds) {
    float y = 0.0f;
    if (holdLineShrink_.Step(seconds, y) && HoldLine != nullptr) {
        engine::Vector3 scale = HoldLine->LocalScale();
        scale.y = y;
        HoldLine->SetLocalScale(scale);
    }
    engine::Vector3 scale;
    if (holdPulse_.Step(seconds, scale) && NoteSprite != nullptr)
        NoteSprite->GetTransform().SetLocalScale(scale);
    // Comes last because the base step may deactivate the note, and its picture scale then
    // overrides the pulse.
    NoteComponent::StepLooks(seconds);
}
