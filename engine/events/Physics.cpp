/*
 * Finds the nearest collider that a ray meets by testing the whole collider list, with no spatial
 * index. The public queries differ in how the ray is made and in which kinds of collider and
 * triggers they let through; they all end in one shared loop. The screen queries first turn a
 * screen point into a ray through the camera.
 */
#include "engine/events/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/events/Collider.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::optional<RaycastHit> Nearest(const Ray& ray, float maxDistance, LayerMask mask, bool queryTriggers,
                                  bool include2D, bool include3D) {
    std::optional<RaycastHit> best;
    for (Collider* collider : Collider::All()) {
        if (!collider->IsActiveAndEnabled())
            continue;
        // Each kind has its own switch, so a 2D collider is judged by include2D alone.
        if (collider->Is2D() ? !include2D : !include3D)
            continue;
        if (!mask.Contains(collider->GetGameObject().Layer()))
            continue;
        if (!queryTriggers && collider->IsTrigger())
            continue;
        auto distance = collider->Raycast(ray);
        // A hit at exactly maxDistance still counts.
        if (!distance || *distance > maxDistance)
            continue;
        // Strictly nearer, so of two hits at the same distance the one earlier in Collider::All()
        // stays.
        if (!best || *distance < best->distance)
            best = RaycastHit{collider, ray.GetPoint(*distance), *distance};
    }
    return best;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           bool queryTriggers) {
    return Nearest(ray, maxDistance, mask, queryTriggers, false, true);
}

std::optional<RaycastHit> Physics::RaycastAllShapes(const Ray& ray, float maxDistance, LayerMask mask) {
    // Triggers are always included here, and so in both screen queries.
    return Nearest(ray, maxDistance, mask, true, true, true);
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const CameraView& camera, Vector2 screenPoint,
                                                     LayerMask mask, float maxDistance) {
    return RaycastAllShapes(CameraMath::ScreenPointToRay(camera, screenPoint), maxDistance, mask);
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const Camera& camera, Vector2 screenPoint,
                                                     LayerMask mask, float maxDistance) {
    return RaycastAllShapes(camera.ScreenPointToRay(screenPoint), maxDistance, mask);
}

}  // namespace engine
