#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderDevice;

// Draws the world each frame in FramePhase::Render: for every enabled camera by depth, its clear and
// then the visible renderers on its layers, by sorting order and then farthest first. Overlays (the
// UI) draw after the world through AfterWorld.
class SceneRenderer {
public:
    // Draws into `device` every frame from now on (replaces an earlier device). The device must
    // outlive the installation; Uninstall or a frame reset ends it.
    static void Install(RenderDevice& device);
    static void Uninstall();
    static RenderDevice* Device();

    // Draws one frame now.
    static void RenderFrame(RenderDevice& device);
    // One camera: into its target texture when it has one, then its blur source, if any.
    static void RenderCamera(RenderDevice& device, Camera& camera);

    // Invoked after the world of each frame, with the device (the UI draws here).
    static Event<RenderDevice&>& AfterWorld();

private:
    static void DrawCamera(RenderDevice& device, Camera& camera);
};

}  // namespace engine
