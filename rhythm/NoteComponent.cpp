/*
 * Gives a note its visible life in the scene: it wakes hidden, is switched on by RestNote,
 * animates its picture and arrow, and switches itself off after its end. Update passes the frame
 * time to StepLooks, which advances the tweens and two countdowns, one to show the arrow again and
 * one to deactivate the note. A negative countdown means none is running. Since the same object is
 * used again, whatever a tween or countdown changes has to be reset before the next use.
 */
#include "rhythm/NoteComponent.h"

#include "core/settings/MGSetting.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float EndWait = 1.0f;

}  // namespace

engine::Vector3 NoteComponent::WorldPosition() const {
    // Falls back to the object's own transform until OptimizationSet has cached it.
    return MyTransform != nullptr ? MyTransform->Position() : GetTransform().Position();
}

void NoteComponent::Awake() {
    OptimizationSet();
    // The arrow's position and the picture's scale are recorded before any tween can change them,
    // since later resets return to these values.
    if (Arrow != nullptr)
        ArrowOrgPos = Arrow->GetTransform().LocalPosition();
    if (NoteSprite != nullptr)
        pictureOrgScale_ = NoteSprite->GetTransform().LocalScale();
    GetGameObject().SetActive(false);
}

void NoteComponent::OptimizationSet() {
    MyTransform = &GetTransform();
}

void NoteComponent::RestNote(const GameNoteData& row) {
    // Cancels a countdown left from the last use, which would otherwise switch the note off in the
    // middle of its new run.
    deactivateIn_ = -1.0f;
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    BasisNote::RestNote(row);
}

void NoteComponent::RestNote(float time) {
    deactivateIn_ = -1.0f;
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    BasisNote::RestNote(time);
}

void NoteComponent::RestNoteSet() {
    NoteInitSet();
    if (MyNoteType == NoteType::ArrowNote)
        ArrowReset();
    NoteSpriteShow();
}

void NoteComponent::NoteSpriteShow() {
    // Old tweens must go first, or the next StepLooks would write a leftover fade or zoom over the
    // values restored below.
    KillPictureLooks();
    zoomedOut_ = false;
    fadedOut_ = false;
    looksPaused_ = false;
    isNoteSpriteOut = false;
    if (NoteSprite == nullptr)
        return;
    NoteSprite->SetColor(engine::Color::White());
    NoteSprite->GetTransform().SetLocalScale(pictureOrgScale_);
    // The second image is for linked notes; with fewer than two images the sprite stays as it is.
    if (NoteImages.size() > 1)
        NoteSprite->SetSprite(NoteImages[isLinke ? 1 : 0]);
}

void NoteComponent::KillPictureLooks() {
    pictureScale_.Kill();
    pictureAlpha_.Kill();
    pictureTurn_.Kill();
}

void NoteComponent::SetPictureAlpha(float alpha) {
    if (NoteSprite != nullptr)
        NoteSprite->SetColor(NoteSprite->GetColor().WithAlpha(alpha));
}

void NoteComponent::ArrowAngleSet(int angle) {
    ArrowNoteAngle = angle;
    if (Arrow == nullptr)
        return;
    Arrow->GetTransform().SetLocalPosition(ArrowOrgPos);
    // The parent is turned, not the arrow, so the bob and rise along the arrow's local y follow
    // the note's direction. An angle of 90 becomes -90 about z.
    if (engine::GameObject* turn = Arrow->Parent())
        turn->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -static_cast<float>(ArrowNoteAngle)});
}

void NoteComponent::ArrowReset() {
    if (Arrow == nullptr)
        return;
    arrowBob_.Kill();
    arrowColor_.Kill();
    arrowRise_.Kill();
    arrowShowIn_ = -1.0f;
    ArrowAngleSet(ArrowNoteAngle);
    Arrow->SetActive(true);
    if (ArrowSprite != nullptr)
        ArrowSprite->SetColor(engine::Color::White());
}

void NoteComponent::NoteZoomOut() {
    // Whichever of zoom and fade starts first wins, and later calls do nothing until
    // NoteSpriteShow clears both flags.
    if (zoomedOut_ || fadedOut_)
        return;
    zoomedOut_ = true;
    isNoteSpriteOut = true;
    if (NoteSprite == nullptr)
        return;
    pictureScale_.Start(NoteSprite->GetTransform().LocalScale(), pictureOrgScale_ * 1.5f, 0.3f,
                        engine::Ease::OutSine);
    pictureAlpha_.Start(NoteSprite->GetColor().a, 0.0f, 0.3f, engine::Ease::OutSine);
}

void NoteComponent::NoteFadeOut() {
    if (zoomedOut_ || fadedOut_)
        return;
    fadedOut_ = true;
    isNoteSpriteOut = true;
    if (NoteSprite == nullptr)
        return;
    pictureAlpha_.Start(NoteSprite->GetColor().a, 0.0f, 0.2f, engine::Ease::OutQuad);
}

void NoteComponent::ArrowHitFlight(engine::Color color, float rise, float riseTime) {
    if (Arrow == nullptr)
        return;
    // The bob and the rise both write the arrow's local y, and StepLooks asks the bob first, so a
    // live bob would hold the rise back.
    arrowBob_.Kill();
    const engine::Color from = ArrowSprite != nullptr ? ArrowSprite->GetColor() : engine::Color::White();
    arrowColor_.Start(from, color, 0.3f, engine::Ease::InOutSine);
    const float y = Arrow->GetTransform().LocalPosition().y;
    arrowRise_.Start(y, y + rise, riseTime, engine::Ease::OutQuad);
}

void NoteComponent::DelNote_action(int FXID) {
    NoteFadeOut();
    if (MyNoteType != NoteType::ArrowNote) {
        // One second leaves room for the 0.2 second fade, and for the 0.4 second flight of a hit
        // arrow below.
        DeactivateAfter(EndWait);
        return;
    }
    if (FXID >= 1) {
        // A hit arrow flies up and greys out.
        ArrowHitFlight({0.5f, 0.5f, 0.5f, 0.0f}, 25.0f, 0.4f);
        DeactivateAfter(EndWait);
        return;
    }
    // With hit particles on, code 0 hides the arrow at once; a negative code leaves it showing
    // until the note goes.
    if (MGSetting::HitParticleFXShow && FXID == 0 && Arrow != nullptr) {
        Arrow->SetActive(false);
        arrowShowIn_ = EndWait;
    }
    DeactivateAfter(EndWait);
}

void NoteComponent::Deactivate() {
    deactivateIn_ = -1.0f;
    KillPictureLooks();
    arrowBob_.Kill();
    arrowColor_.Kill();
    arrowRise_.Kill();
    // The countdown is dropped here, so an arrow that is still hidden is shown now and not left
    // off for the next use.
    if (arrowShowIn_ >= 0.0f && Arrow != nullptr)
        Arrow->SetActive(true);
    arrowShowIn_ = -1.0f;
    GetGameObject().SetActive(false);
}

void NoteComponent::NotePause() {
    // NoteResume must release the same four tweens that are held here, so change both lists
    // together.
    looksPaused_ = true;
    arrowBob_.Pause();
    pictureTurn_.Pause();
    pictureScale_.Pause();
    pictureAlpha_.Pause();
}

void NoteComponent::NoteResume() {
    looksPaused_ = false;
    arrowBob_.Resume();
    pictureTurn_.Resume();
    pictureScale_.Resume();
    pictureAlpha_.Resume();
}

void NoteComponent::Update() {
    StepLooks(engine::Time::DeltaTime());
}

void NoteComponent::StepLooks(float seconds) {
    if (NoteSprite != nullptr) {
        engine::Transform& picture = NoteSprite->GetTransform();
        engine::Vector3 vector;
        if (pictureScale_.Step(seconds, vector))
            picture.SetLocalScale(vector);
        if (pictureTurn_.Step(seconds, vector))
            picture.SetLocalEulerAngles(vector);
        float alpha = 0.0f;
        if (pictureAlpha_.Step(seconds, alpha))
            SetPictureAlpha(alpha);
    }
    if (Arrow != nullptr) {
        engine::Transform& arrow = Arrow->GetTransform();
        float y = 0.0f;
        // The rise is stepped only when the bob gives no value, so just one of them sets y in a
        // frame.
        if (arrowBob_.Step(seconds, y) || arrowRise_.Step(seconds, y)) {
            engine::Vector3 position = arrow.LocalPosition();
            position.y = y;
            arrow.SetLocalPosition(position);
        }
        engine::Color color;
        if (arrowColor_.Step(seconds, color) && ArrowSprite != nullptr)
            ArrowSprite->SetColor(color);
        if (arrowShowIn_ >= 0.0f) {
            arrowShowIn_ -= seconds;
            // Passing below zero fires this once, and the negative value left behind then turns
            // the countdown off.
            if (arrowShowIn_ < 0.0f)
                Arrow->SetActive(true);
        }
    }
    // Runs last because Deactivate stops the tweens stepped above. Zero still counts as running:
    // from 1.0 in steps of 0.25, the note goes off on the fifth step.
    if (deactivateIn_ >= 0.0f) {
        deactivateIn_ -= seconds;
        if (deactivateIn_ < 0.0f)
            Deactivate();
    }
}
