#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class CameraCanvasSource;
class RenderDevice;

// Draws the world each frame in FramePhase::Render: for every enabled camera by depth, its clear and
// then the visible renderers on its layers together with the canvases it draws (those of the canvas
// source), by sorting layer, sorting order and then farthest first. A renderer under such a canvas is
// drawn with it, over its graphics. Overlays (the other canvases) draw after the world through
// AfterWorld.
class SceneRenderer {
public:
    enum class Drawing { EachFrame, OnRequest };

    // Draws into `device` every frame from now on (replaces an earlier device), or, OnRequest, only
    // through RenderFrame: pictures still become textures of the device. The device must outlive the
    // installation; Uninstall or a frame reset ends it.
    static void Install(RenderDevice& device, Drawing drawing = Drawing::EachFrame);
    static void Uninstall();
    static RenderDevice* Device();

    // Cameras drawing into `device` draw the canvases of `source` (replaces an earlier source). The
    // source stays until ClearCanvasSource with it.
    static void SetCanvasSource(CameraCanvasSource& source, RenderDevice& device);
    static void ClearCanvasSource(const CameraCanvasSource& source);

    // Draws one frame now.
    static void RenderFrame(RenderDevice& device);
    // One camera: into its target texture when it has one, then its blur source, if any.
    static void RenderCamera(RenderDevice& device, Camera& camera);

    // Invoked after the world of each frame, with the device (the UI draws here).
    static Event<RenderDevice&>& AfterWorld();
};

}  // namespace engine
