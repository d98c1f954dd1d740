#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "rhythm/TouchJudgement.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

// The touch area of the game scene: each frame it reads the touches (or the mouse), casts each one
// from MainCamera onto the play field (colliders of layer 6, up to 1000 units) and hands them to its
// TouchJudgement; it answers the play state's hit-effect requests through the hit-effect system.
// In the game scene the stage drives it, so that a frame's touches are judged after the clock's step
// and before the notes' late misses; alone it reads them in its own frame callback.
//
// The stage gives it MainCamera when the stage is created. The template NoteTemplates::CheckArea
// brings the play-field collider and one drag trigger area.
class CheckArea_Word : public engine::Behaviour {
public:
    static constexpr float RayDistance = 1000.0f;

    engine::ObjRef<engine::Camera> MainCamera;
    // Trigger areas of the drag components; the first is on while the mouse button is down.
    std::vector<engine::ObjRef<engine::Collider>> DragCheckArea;

    TouchJudgement& Judgement() { return judgement_; }
    const TouchJudgement& Judgement() const { return judgement_; }

    void HitFX(int FXID, BasisNote& note) { judgement_.HitFX(FXID, note); }
    void CheckNoteTimeReset(const std::array<float, 4>& data) { judgement_.CheckNoteTimeReset(data); }
    void CheckFallNoteTimeReset(const std::array<float, 4>& data) { judgement_.CheckFallNoteTimeReset(data); }

    // This frame's touches (or mouse) and the pending drag hits; once a frame, the later calls of a
    // frame do nothing.
    void HandleInput();
    void SetDrivenByStage(bool driven) { drivenByStage_ = driven; }

    // Where a screen point's ray from MainCamera meets the play field, if it does.
    std::optional<engine::Vector3> RayToField(engine::Vector2 screen) const;

    // Builds the play field under `parent`: a flat box collider on layer 6 covering the word plane
    // and the falling field around the parent's origin.
    static engine::GameObject& BuildPlayField(engine::GameObject& parent);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetDragAreas(bool on, bool firstOnly);

    TouchJudgement judgement_;
    bool drivenByStage_ = false;
    int64_t handledFrame_ = -1;
};
