#pragma once

#include <optional>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    Vector2 localPoint;  // in the graphic's own space
};

// Finds the raycast-target graphics under a screen point (y up), honouring canvas groups that stop
// raycasts and the clip of masks. The topmost is the one drawn last.
class GraphicRaycaster {
public:
    static std::optional<UiRaycastHit> RaycastTopmost(Vector2 screenPoint);
    // Every hit, topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<UiRaycastHit>& out);
    // Hits of one canvas in draw order (appended).
    static void RaycastCanvas(Canvas& canvas, Vector2 screenPoint, std::vector<UiRaycastHit>& out);
};

}  // namespace engine::ui
