#pragma once

#include <vector>

#include "engine/core/ObjRef.h"
#include "engine/render/Camera.h"

// The "Main Camera" switch shared by screens and popups: false snapshots the enabled cameras and
// turns those named "Main Camera" off; true turns them back on from the snapshot (nothing without one).
struct MainCameraSwitch {
    static void Apply(bool show, std::vector<engine::ObjRef<engine::Camera>>& snapshot, bool& taken);
};
