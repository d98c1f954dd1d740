/*
 * Copies the follow target's x and y onto the rig and the rig's size onto its camera.
 */
#include "island/map/camera/CameraRig.h"

#include "engine/core/GameObject.h"

// With a target set, Apply replaces the given x and y at once; only z and the rotation last.
void CameraRig::ForceCameraPosition(engine::Vector3 position, engine::Quaternion rotation) {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    Apply();
}

void CameraRig::Apply() {
    if (engine::GameObject* target = Follow.Get()) {
        const engine::Vector3 at = target->GetTransform().Position();
        const engine::Vector3 own = GetTransform().Position();
        GetTransform().SetPosition({at.x, at.y, own.z});
    }
    if (engine::Camera* camera = Output.Get())
        camera->SetOrthographicSize(OrthographicSize);
}
