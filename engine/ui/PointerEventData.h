#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer as the event system sees it: the mouse is pointer -1, touches use their finger ids.
// Handed to every pointer handler; the objects are the ones the system found for this press.
struct PointerEventData {
    static constexpr int MousePointerId = -1;

    int pointerId = MousePointerId;
    int button = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    // World point of a collider hit (world targets only).
    Vector3 worldPosition;
    bool dragging = false;
    // Cleared when a drag taken by another object cancels the press.
    bool eligibleForClick = false;
    // A handler may clear this in OnInitializePotentialDrag to drag at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
    // The topmost object under the pointer now.
    ObjRef<GameObject> currentTarget;
    // The object that took the press (its down handler, or its click handler when none).
    ObjRef<GameObject> pointerPress;
    // The object hit when the press began.
    ObjRef<GameObject> rawPointerPress;
    ObjRef<GameObject> pointerDrag;
    ObjRef<GameObject> pointerEnter;
    // Set by handlers that consume the event (informative; bubbling stops at the first handler anyway).
    bool used = false;
};

}  // namespace engine::ui
