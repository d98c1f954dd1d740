/*
 * Reads the touches or the mouse once a frame and feeds screen points to judgement_, which gets
 * its way onto the play field through the ray callback set in Awake. Either the stage calls
 * HandleInput or Update does, and the stored frame number stops a second run. A pause holds back
 * new input, while pending hits are still updated.
 */
#include "rhythm/CheckArea_Word.h"

#include "core/settings/MGSetting.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputState.h"
#include "engine/core/Transform.h"
#include "engine/events/BoxCollider.h"
#include "engine/events/Collider.h"
#include "engine/events/Physics.h"
#include "engine/render/Camera.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteFXSystem.h"
#include "rhythm/NoteTemplates.h"

namespace {

// The play field: the word plane around the stage's origin and the falling field beside it.
constexpr engine::Vector3 FieldCenter{0.0f, -0.5f, 50.0f};
// Around FieldCenter this spans x from -600 to 600 and z from -400 to 500; the top face lies at y
// = -0.5 + 0.5 = 0.
constexpr engine::Vector3 FieldSize{1200.0f, 1.0f, 900.0f};

}  // namespace

engine::GameObject& CheckArea_Word::BuildPlayField(engine::GameObject& parent) {
    engine::GameObject& field = engine::GameObject::Create("PlayField", &parent);
    // Must be the layer that RayToField masks for, or no ray would find the field.
    field.SetLayer(NoteTemplates::PlayFieldLayer);
    auto& collider = field.AddComponent<engine::BoxCollider>();
    collider.SetCenter(FieldCenter);
    collider.SetSize(FieldSize);
    return field;
}

void CheckArea_Word::Awake() {
    judgement_.SetRay([this](engine::Vector2 screen) { return RayToField(screen); });
}

void CheckArea_Word::Start() {
    NoteFXSystem& effects = NoteFXSystem::Instance();
    effects.Creation();
    judgement_.SetHitEffects(&effects);
    // Every drag area starts switched off; later the mouse branch of HandleInput switches just the
    // first.
    SetDragAreas(false, false);
    judgement_.Start(engine::Platform::Kind() == engine::PlatformKind::Desktop);
}

void CheckArea_Word::OnEnable() {
    judgement_.Enable();
}

void CheckArea_Word::OnDisable() {
    judgement_.Disable();
}

// Gives nothing when the camera reference is empty or the ray misses, so callers must test the
// result.
std::optional<engine::Vector3> CheckArea_Word::RayToField(engine::Vector2 screen) const {
    const engine::Camera* camera = MainCamera.Get();
    if (camera == nullptr)
        return std::nullopt;
    const auto hit = engine::Physics::RaycastFromScreen(
        *camera, screen, engine::LayerMask::Only(NoteTemplates::PlayFieldLayer), RayDistance);
    if (!hit)
        return std::nullopt;
    return hit->point;
}

void CheckArea_Word::SetDragAreas(bool on, bool firstOnly) {
    for (size_t i = 0; i < DragCheckArea.size(); ++i) {
        if (engine::Collider* area = DragCheckArea[i].Get())
            area->SetEnabled(on);
        // Stops after index 0 even when that reference is empty; no later area takes its place.
        if (firstOnly)
            break;
    }
}

void CheckArea_Word::Update() {
    if (!drivenByStage_)
        HandleInput();
}

void CheckArea_Word::HandleInput() {
    if (handledFrame_ == engine::Time::FrameCount())
        return;
    // Noted before the pause test, so a paused call uses up the frame too. The initial -1 lets
    // frame 0 through.
    handledFrame_ = engine::Time::FrameCount();
    if (!MGSysteam::Pause && judgement_.UseCheckBnt) {
        const auto& touches = engine::Input::State().Touches();
        // Phones read the fingers; a desktop reads them too when the touch mode is on and a finger
        // is down (a touch screen, a scripted play), and the mouse otherwise.
        const bool touchPlatform = engine::Platform::IsMobile() || !touches.empty();
        if (TouchJudgement::ReadsTouches(touchPlatform, MGSetting::CheckModeTouch)) {
            judgement_.HandleTouches(touches);
        } else {
            const engine::Vector2 pointer = engine::Input::MousePosition();
            const bool pressed = engine::Input::GetMouseButtonDown(0);
            const bool released = engine::Input::GetMouseButtonUp(0);
            const bool held = engine::Input::GetMouseButton(0);
            if (pressed)
                SetDragAreas(true, true);
            else if (released)
                SetDragAreas(false, true);
            if (pressed || held) {
                // The first drag area follows the pointer on the play field.
                if (!DragCheckArea.empty() && DragCheckArea[0]) {
                    // When the pointer's ray misses the field, the area stays at its last
                    // position.
                    if (const auto point = RayToField(pointer))
                        DragCheckArea[0]->GetTransform().SetPosition(*point);
                }
            }
            // A press frame is passed as pressed and not as held, so that one click is not handled
            // as both.
            judgement_.HandleMouse(pointer, pressed, held && !pressed, released,
                                   engine::Input::GetMouseButtonDownTime(0),
                                   engine::Input::GetMouseButtonUpTime(0));
        }
    }
    // Outside the pause and UseCheckBnt test, so hits already pending are updated even when no
    // input is read.
    judgement_.UpdatePendingHits();
}
