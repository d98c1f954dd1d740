/*
 * Turns mouse and touch state into handler calls, using one record per pointer that lives between
 * frames. Process fetches each record, and ProcessPointer then finds the target, updates hover and
 * runs press, move and release in that order. Targets come from the UI first and from world
 * colliders second. Handlers run in the middle of these steps and can change the scene, so Move
 * and Release read their object references again after calling them.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/events/Collider.h"
#include "engine/events/EventDispatch.h"
#include "engine/events/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

using namespace ui;

namespace {

std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The objects from `object` up to the root.
bool IsInChain(GameObject* object, GameObject* member) {
    // The object counts as part of its own chain; a null object has an empty chain and gives
    // false.
    for (GameObject* current = object; current != nullptr; current = current->Parent())
        if (current == member)
            return true;
    return false;
}

}  // namespace

void EventSystem::OnEnable() {
    auto& systems = EnabledSystems();
    systems.push_back(this);
    current_ = this;
    hook_ = FrameHooks::Add(FramePhase::Input, [this] {
        // Each enabled system has its own hook, and this check keeps all but the current one
        // silent.
        if (current_ == this)
            Process();
    });
}

void EventSystem::OnDisable() {
    FrameHooks::Remove(hook_);
    hook_ = -1;
    auto& systems = EnabledSystems();
    std::erase(systems, this);
    // The latest system still enabled takes over. With A enabled before B, disabling B makes A
    // current, while disabling A leaves B in place.
    current_ = systems.empty() ? nullptr : systems.back();
    // Presses and drags in progress are dropped with their records; no up or end drag event is
    // sent.
    pointers_.clear();
    seenTouches_.clear();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    if (current_ == nullptr)
        return false;
    for (const PointerRecord& record : current_->pointers_)
        if (record.id == pointerId)
            return record.overUI;
    return false;
}

bool EventSystem::IsScreenPointOverUI(Vector2 screenPoint) {
    return GraphicRaycaster::RaycastTopmost(screenPoint).has_value();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    for (const PointerRecord& record : pointers_)
        if (record.id == pointerId)
            return &record.data;
    return nullptr;
}

void EventSystem::SetWorldCamera(Camera& camera) {
    // The provider captures a reference object rather than a raw pointer and checks it on each
    // call, so a camera that is gone or disabled simply gives no view.
    ObjRef<Camera> ref(camera);
    worldCamera_ = [ref]() -> std::optional<CameraView> {
        Camera* live = ref.Get();
        if (live == nullptr || !live->IsActiveAndEnabled())
            return std::nullopt;
        return live->View();
    };
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    // Stored before the handlers run, so CurrentSelected already gives the new object inside
    // OnDeselect, and a handler that selects that same object again returns early instead of
    // recursing.
    selected_ = object;
    if (old != nullptr)
        EventDispatch::Execute<IDeselectHandler>(*old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object != nullptr)
        EventDispatch::Execute<ISelectHandler>(*object, [](ISelectHandler& h) { h.OnSelect(); });
}

EventSystem::Target EventSystem::FindTarget(Vector2 screenPoint) const {
    if (auto hit = GraphicRaycaster::RaycastTopmost(screenPoint))
        return {hit->object, true, {}};
    std::optional<CameraView> view;
    // A provider that returns no view does not fall back to the main camera; world targets are
    // then not found at all.
    if (worldCamera_) {
        view = worldCamera_();
    } else if (Camera* main = Camera::Main()) {
        view = main->View();
    }
    if (view) {
        if (auto hit = Physics::RaycastFromScreen(*view, screenPoint, worldMask_))
            return {&hit->collider->GetGameObject(), false, hit->point};
    }
    return {};
}

// Finds the pointer's record or adds one. Adding can move the vector's storage, so a reference
// from an earlier call must not be kept across a call with a new id.
EventSystem::PointerRecord& EventSystem::Record(int pointerId) {
    for (PointerRecord& record : pointers_)
        if (record.id == pointerId)
            return record;
    PointerRecord record;
    record.id = pointerId;
    record.data.pointerId = pointerId;
    pointers_.push_back(record);
    return pointers_.back();
}

void EventSystem::Process() {
    ObjectDestroyer::CallbackScope scope;
    clicks_.clear();
    if (processMouse_) {
        PointerRecord& mouse = Record(PointerEventData::MousePointerId);
        ProcessPointer(mouse, Input::MousePosition(), Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0), true);
        // The wheel scrolls what lies under the pointer.
        const Vector2 notches = Input::MouseScrollDelta();
        if (notches != Vector2{})
            SendScroll(Input::MousePosition(), notches * WheelScrollPerNotch);
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        bool began = touch.phase == TouchPhase::Began;
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerRecord& record = Record(touch.fingerId);
        ProcessPointer(record, touch.position, began, ended, false);
    }
    // Runs after the loop, so a touch that ends this frame is released before its record can go.
    ForgetTouches();
}

GameObject* EventSystem::SendScroll(Vector2 screenPoint, Vector2 delta) {
    ObjectDestroyer::CallbackScope scope;
    // Scrolling borrows the mouse pointer's data, so the stored mouse position moves to this point
    // as well.
    PointerEventData& data = Record(PointerEventData::MousePointerId).data;
    data.position = screenPoint;
    data.scrollDelta = delta;
    Target target = FindTarget(screenPoint);
    GameObject* handler = EventDispatch::ExecuteHierarchy<IScrollHandler>(
        target.object, [&](IScrollHandler& h) { h.OnScroll(data); });
    // The data outlives this call, and a delta left in it would show up in later pointer events.
    data.scrollDelta = {};
    return handler;
}

void EventSystem::ForgetTouches() {
    std::erase_if(pointers_, [](const PointerRecord& record) {
        // The mouse record stays while the system is enabled; a touch record that is not pressed
        // goes once its finger is missing from the input.
        if (record.id == PointerEventData::MousePointerId || record.pressed)
            return false;
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == record.id)
                return false;
        return true;
    });
}

void EventSystem::ProcessPointer(PointerRecord& record, Vector2 position, bool pressedNow, bool releasedNow,
                                 bool hover) {
    PointerEventData& data = record.data;
    data.delta = position - data.position;
    data.position = position;
    Target target = FindTarget(position);
    data.currentTarget = target.object;
    data.worldPosition = target.worldPoint;
    record.overUI = target.ui;

    // The mouse hovers without a press, while a touch changes hover only from its press on.
    if (hover || pressedNow || record.pressed)
        UpdateHover(data, target.object);
    if (pressedNow && !record.pressed) {
        // A new touch has no earlier position to measure from, so the difference computed above is
        // not real movement.
        data.delta = {};
        Press(record, target.object);
    }
    // Skipped in the frame of the press. In the frame of the release it still runs first, so the
    // last movement reaches the drag handler before the drag ends.
    if (record.pressed && !pressedNow)
        Move(record);
    if (releasedNow && record.pressed) {
        Release(record, target.object);
        // A lifted finger hovers over nothing, so its exits follow the up, click and drop events.
        if (!hover)
            UpdateHover(data, nullptr);
    }
}

// Sends exits and enters only for the parts of the two parent chains that differ. Moving from one
// button to its sibling in a panel sends exit to the first and enter to the second; the panel,
// being in both chains, hears neither.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (old == target)
        return;
    // Exit from the old target up to (not including) the first object shared with the new chain.
    for (GameObject* object = old; object != nullptr && !IsInChain(target, object);
         object = object->Parent()) {
        EventDispatch::Execute<IPointerExitHandler>(*object,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Changed between the two loops, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    data.pointerEnter = target;
    for (GameObject* object = target; object != nullptr && !IsInChain(old, object);
         object = object->Parent()) {
        EventDispatch::Execute<IPointerEnterHandler>(
            *object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(PointerRecord& record, GameObject* target) {
    PointerEventData& data = record.data;
    record.pressed = true;
    data.button = 0;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.rawPointerPress = target;

    // An object that handles only deselection can be selected too, but a select handler anywhere
    // up the chain wins. With neither, the selection is cleared, as when pressing empty space.
    GameObject* selectable = EventDispatch::FindHandler<ISelectHandler>(target);
    if (selectable == nullptr)
        selectable = EventDispatch::FindHandler<IDeselectHandler>(target);
    SetSelected(selectable);

    GameObject* press = EventDispatch::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When nothing takes the down event, the nearest click handler becomes the pressed object, so
    // that Release has something to match.
    if (press == nullptr)
        press = EventDispatch::FindHandler<IPointerClickHandler>(target);
    double now = Time::UnscaledTime();
    if (press != nullptr && press == data.pointerPress.Get() && now - data.clickTime < 0.3)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = press;

    GameObject* drag = EventDispatch::FindHandler<IDragHandler>(target);
    data.pointerDrag = drag;
    if (drag != nullptr) {
        // Runs after useDragThreshold was set to true and before any Move, so a handler that
        // clears the flag here lets the first movement begin the drag.
        EventDispatch::Execute<IInitializePotentialDragHandler>(
            *drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::Move(PointerRecord& record) {
    PointerEventData& data = record.data;
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr)
        return;
    bool moved = data.delta.SqrMagnitude() > 0.0f;
    if (!data.dragging && moved) {
        // Measured from the press position, not from the last frame, so slow movement adds up:
        // with a threshold of 10, straight steps of 4 pixels begin the drag on the third, at 12.
        float distance = Vector2::Distance(data.pressPosition, data.position);
        if (!data.useDragThreshold || distance >= dragThreshold_) {
            EventDispatch::Execute<IBeginDragHandler>(*drag,
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            GameObject* press = data.pointerPress.Get();
            // An object that takes both press and drag keeps its press, so releasing over it can
            // still click after a drag.
            if (press != nullptr && press != drag) {
                EventDispatch::Execute<IPointerUpHandler>(*press,
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.eligibleForClick = false;
                // Without this, Release would send the same object a second up event.
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
        }
    }
    // The drag object is looked up again because OnBeginDrag may have destroyed it. The frame that
    // begins a drag also sends the first OnDrag.
    if (data.dragging && moved && data.pointerDrag.Get() != nullptr) {
        EventDispatch::Execute<IDragHandler>(*data.pointerDrag.Get(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::CancelPress(int pointerId) {
    for (PointerRecord& record : pointers_) {
        if (record.id != pointerId || !record.pressed)
            continue;
        // Released over nothing: up to the pressed object, no click, no drop.
        ObjectDestroyer::CallbackScope scope;
        Release(record, nullptr);
        return;
    }
}

GameObject* EventSystem::ClickedThisFrame(int pointerId) const {
    for (const Click& click : clicks_) {
        // Clicks stay in the list until the next dispatch clears it, so the frame number keeps an
        // older click from being reported.
        if (click.pointerId == pointerId && click.frame == Time::FrameCount())
            return click.object.Get();
    }
    return nullptr;
}

void EventSystem::Release(PointerRecord& record, GameObject* target) {
    PointerEventData& data = record.data;
    // Cleared before any handler runs, so a CancelPress from within one finds no press and cannot
    // release twice.
    record.pressed = false;
    GameObject* press = data.pointerPress.Get();
    if (press != nullptr) {
        EventDispatch::Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    GameObject* clickHandler = EventDispatch::FindHandler<IPointerClickHandler>(target);
    // Read again because OnPointerUp may have destroyed the pressed object.
    press = data.pointerPress.Get();
    // Compares handlers, not the raw objects hit: pressing a button's label and releasing on its
    // icon still clicks the button. A click also rules out the drop below.
    if (press != nullptr && press == clickHandler && data.eligibleForClick) {
        // Recorded before the handlers run, so ClickedThisFrame already answers inside
        // OnPointerClick.
        clicks_.push_back({record.id, ObjRef<GameObject>(press), Time::FrameCount()});
        EventDispatch::Execute<IPointerClickHandler>(
            *press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.dragging && data.pointerDrag.Get() != nullptr) {
        EventDispatch::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    // Follows both the click and the drop branch, so a drag ends whichever of them ran, as long as
    // its object still exists.
    if (data.dragging) {
        if (GameObject* drag = data.pointerDrag.Get())
            EventDispatch::Execute<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace engine
