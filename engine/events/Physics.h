#pragma once

#include <limits>
#include <optional>

#include "engine/events/LayerMask.h"
#include "engine/events/RaycastHit.h"
#include "engine/render/CameraMath.h"

namespace engine {

class Camera;

// Queries against the 3D colliders (and, for the camera query, the 2D ones where the ray crosses
// their plane). Only enabled colliders of active objects on a layer in the mask count; triggers
// count unless queryTriggers is false.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             LayerMask mask = LayerMask::Everything(),
                                             bool queryTriggers = true);
    // The ray from the camera through a screen point, against 3D and 2D colliders.
    static std::optional<RaycastHit> RaycastFromScreen(const CameraView& camera, Vector2 screenPoint,
                                                       LayerMask mask = LayerMask::Everything(),
                                                       float maxDistance = Infinity);
    static std::optional<RaycastHit> RaycastFromScreen(const Camera& camera, Vector2 screenPoint,
                                                       LayerMask mask = LayerMask::Everything(),
                                                       float maxDistance = Infinity);
    // 2D colliders too (nearest of both kinds).
    static std::optional<RaycastHit> RaycastAllShapes(const Ray& ray, float maxDistance, LayerMask mask);
};

}  // namespace engine
