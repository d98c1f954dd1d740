/*
 * Turns the cameras named "Main Camera" off and on through a snapshot the caller owns, so the ones
 * switched off can still be found when they are due back.
 */
#include "ui/screens/MainCameraSwitch.h"

#include "engine/core/GameObject.h"

void MainCameraSwitch::Apply(bool show, std::vector<engine::ObjRef<engine::Camera>>& snapshot, bool& taken) {
    if (!show) {
        snapshot.clear();
        for (engine::Camera* camera : engine::Camera::AllByDepth())
            snapshot.emplace_back(*camera);
        taken = true;
    }
    if (!taken)
        return;
    for (const auto& ref : snapshot) {
        engine::Camera* camera = ref.Get();
        // A camera destroyed since the snapshot comes back as null and is skipped.
        if (camera != nullptr && camera->GetGameObject().Name() == "Main Camera")
            camera->SetEnabled(show);
    }
}
