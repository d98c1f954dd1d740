#pragma once

#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

class Camera;
class RenderDevice;
class Renderer;

// What the scene renderer asks of the UI so that cameras draw canvases among their renderers: the
// canvases drawn by cameras this frame, which of them each renderer belongs to, and their drawing.
class CameraCanvasSource {
public:
    struct Entry {
        // The one camera that draws it; null: every camera that sees `objectLayer`.
        const Camera* camera = nullptr;
        int objectLayer = 0;
        int sortingLayer = 0;
        int sortingOrder = 0;
        // Its distance in front of `camera` (with a camera), else where it stands in the world.
        float planeDistance = 0.0f;
        Vector3 position;
    };

    virtual ~CameraCanvasSource() = default;

    // Fills `out` (emptied first) with this frame's camera-drawn canvases, bottom first.
    virtual void CollectCanvases(std::vector<Entry>& out) = 0;
    // The collected canvas that `renderer` lies under (it is drawn with it), or -1.
    virtual int CanvasOf(const Renderer& renderer) = 0;
    // Draws collected canvas `index` as `camera` sees it into the device's current target.
    virtual void DrawCanvas(RenderDevice& device, const Camera& camera, int index) = 0;
};

}  // namespace engine
