#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/LayerMask.h"
#include "engine/render/CameraMath.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;

// Turns the frame's mouse and touches into pointer events (FramePhase::Input). The mouse is pointer
// -1 (left button); each touch is its finger id. For each pointer: the target is the topmost UI
// raycast target under it, else the nearest collider hit by the world camera's ray (layers in the
// world mask); enter/exit follow the target (touches enter on press and exit on release); a press
// sends down to the nearest down handler up the chain (or picks the nearest click handler), selects
// it, and prepares the nearest drag handler; moving past the drag threshold begins a drag (a drag
// taken by another object cancels the press: up, no click); release sends up, click (only when
// released over the object that took the press), drop and end drag, in that order.
// The most recently enabled event system is the current one; only it dispatches.
class EventSystem : public Behaviour {
public:
    using CameraProvider = std::function<std::optional<CameraView>()>;

    struct Target {
        GameObject* object = nullptr;
        bool ui = false;
        Vector3 worldPoint;
    };

    static EventSystem* Current() { return current_; }
    // Whether the pointer's last position was over a UI raycast target (false when not seen).
    static bool IsPointerOverUI(int pointerId = ui::PointerEventData::MousePointerId);
    // Whether a UI raycast target lies under the screen point now.
    static bool IsScreenPointOverUI(Vector2 screenPoint);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // The camera whose rays find world targets; without one, the main camera (Camera::Main) when
    // there is one.
    void SetWorldCamera(CameraProvider camera) { worldCamera_ = std::move(camera); }
    void SetWorldCamera(Camera& camera);
    LayerMask WorldEventMask() const { return worldMask_; }
    void SetWorldEventMask(LayerMask mask) { worldMask_ = mask; }
    bool ProcessMouse() const { return processMouse_; }
    void SetProcessMouse(bool process) { processMouse_ = process; }

    GameObject* CurrentSelected() const { return selected_.Get(); }
    // Deselects the previous object and selects this one (null clears).
    void SetSelected(GameObject* object);

    // The target under a screen point now.
    Target FindTarget(Vector2 screenPoint) const;
    // One dispatch of the current input (the frame hook runs it): the pointers, then the mouse wheel.
    void Process();
    // Sends a scroll delta to the nearest scroll handler under the screen point (Process sends the
    // wheel's notches times WheelScrollPerNotch). Returns the object that took it.
    GameObject* SendScroll(Vector2 screenPoint, Vector2 delta);
    static constexpr float WheelScrollPerNotch = 60.0f;
    // The pointer's state, or null when it was not seen.
    const ui::PointerEventData* PointerData(int pointerId) const;
    // Ends the pointer's press without a click or a drop: the pressed object hears up, a drag ends;
    // the pointer's later release does nothing. Nothing happens while the pointer is not pressed.
    void CancelPress(int pointerId);
    // The object the pointer clicked in this frame's dispatch, or null (no click, or it is gone).
    GameObject* ClickedThisFrame(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerRecord {
        int id = 0;
        ui::PointerEventData data;
        bool pressed = false;
        bool overUI = false;
    };

    PointerRecord& Record(int pointerId);
    void ProcessPointer(PointerRecord& record, Vector2 position, bool pressedNow, bool releasedNow,
                        bool hover);
    void UpdateHover(ui::PointerEventData& data, GameObject* target);
    void Press(PointerRecord& record, GameObject* target);
    void Move(PointerRecord& record);
    void Release(PointerRecord& record, GameObject* target);
    void ForgetTouches();

    struct Click {
        int pointerId = 0;
        ObjRef<GameObject> object;
        std::int64_t frame = 0;
    };

    static inline EventSystem* current_ = nullptr;
    std::vector<PointerRecord> pointers_;
    // The clicks of the last dispatch.
    std::vector<Click> clicks_;
    std::vector<int> seenTouches_;
    float dragThreshold_ = 10.0f;
    CameraProvider worldCamera_;
    LayerMask worldMask_ = LayerMask::Everything();
    bool processMouse_ = true;
    ObjRef<GameObject> selected_;
    int hook_ = -1;
    EventSystem* previous_ = nullptr;
};

}  // namespace engine
