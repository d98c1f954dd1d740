#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "rhythm/BasisNote.h"
#include "rhythm/NoteTween.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The scene side of a judged note: the note object with its picture and, for arrow notes, its arrow.
// It wakes up hidden (an inactive note object is a free slot of the stage's pools), comes alive with
// RestNote (which also shows the object) and hides itself again at the end of its death sequence,
// or at once with DelNote(-2). The looks run on the note's own tweens, stepped each frame while the
// object is active, so a note allocates nothing while it plays.
class NoteComponent : public engine::Behaviour, public BasisNote {
public:
    // ---- authored parts (the template builder sets them) ----
    engine::SpriteRenderer* NoteSprite = nullptr;
    // [0] the normal picture, [1] the picture of a linked note.
    std::vector<std::shared_ptr<const engine::Sprite>> NoteImages;
    // The arrow picture's object of an arrow note (its parent is turned by the angle).
    engine::GameObject* Arrow = nullptr;
    engine::SpriteRenderer* ArrowSprite = nullptr;
    engine::Vector3 ArrowOrgPos;
    engine::Transform* MyTransform = nullptr;
    bool isNoteSpriteOut = false;

    engine::Vector3 WorldPosition() const override;

    // Shows the object, then spawns as BasisNote does.
    void RestNote(const GameNoteData& row) override;
    void RestNote(float time) override;
    void RestNoteSet() override;
    void NoteZoomOut() override;
    void NoteFadeOut() override;
    void ArrowAngleSet(int angle) override;
    void DelNote_action(int FXID) override;
    void Deactivate() override;
    void NotePause() override;
    void NoteResume() override;

    // The picture opaque white and not fading.
    void NoteSpriteShow();
    // Whether the death sequence is still waiting to hide the object.
    bool EndPending() const { return deactivateIn_ >= 0.0f; }

protected:
    NoteComponent() = default;

    // Creation: the transform cached, the arrow's place remembered, the object hidden.
    void Awake() override;
    void Update() override;
    // Caches MyTransform.
    virtual void OptimizationSet();
    // Steps every running look by `seconds` (the subclasses add theirs and call this).
    virtual void StepLooks(float seconds);
    // The arrow back at its place, turned by the angle and shown.
    void ArrowReset();
    void SetPictureAlpha(float alpha);
    // Hides the object after `seconds` (0: at the next step), unless it is spawned again first.
    void DeactivateAfter(float seconds) { deactivateIn_ = seconds; }
    // The arrow's flight at the end of a hit: fades to `color` over 0.3 s and rises by `rise` in local
    // y over `riseTime`.
    void ArrowHitFlight(engine::Color color, float rise, float riseTime);
    void KillPictureLooks();

    NoteTween<engine::Vector3> pictureScale_;
    NoteTween<float> pictureAlpha_;
    NoteTween<engine::Vector3> pictureTurn_;
    NoteTween<float> arrowBob_;
    NoteTween<engine::Color> arrowColor_;
    NoteTween<float> arrowRise_;
    engine::Vector3 pictureOrgScale_ = engine::Vector3::One();
    float deactivateIn_ = -1.0f;
    float arrowShowIn_ = -1.0f;
    bool zoomedOut_ = false;
    bool fadedOut_ = false;
    bool looksPaused_ = false;
};
