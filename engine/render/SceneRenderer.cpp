/*
 * Draws the world through cameras, mixing renderers with the canvases that cameras show. A frame
 * first collects the canvases and maps each enabled renderer to its canvas, then each camera
 * builds one sorted list and draws it back to front. Renderers gather in a shared draw list, which
 * is submitted whenever a canvas must draw on top of it. The installed device, frame hook and
 * canvas source live in one static state, while working buffers are per thread and reused.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlurSource.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCanvasSource.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The canvas source is paired with the device it was set for, independently of the installed
// device. A hookId of 0 means no frame hook is held.
struct InstallState {
    RenderDevice* device = nullptr;
    int hookId = 0;
    bool resetHookAdded = false;
    CameraCanvasSource* canvasSource = nullptr;
    RenderDevice* canvasDevice = nullptr;
};

InstallState& State() {
    static InstallState state;
    return state;
}

// A renderer, or a canvas (no renderer), in a camera's draw order.
struct SortEntry {
    Renderer* renderer;
    int canvas;  // the canvas it is drawn with (or is), -1 for none
    int sortingLayer;
    int order;
    float depth;
    // Among the renderers of one canvas.
    int innerOrder;
    float innerDepth;
    int sequence;  // the order of collection, for ties
};

// Layer and order come first, then distance, with larger depths drawn earlier: at equal layer and
// order, depth 10 goes before depth 5. Entries of one canvas share those three values, so the
// inner fields only decide within it. The unique sequence settles whatever is left.
bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer < b.sortingLayer;
    if (a.order != b.order)
        return a.order < b.order;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    if (a.canvas != b.canvas)
        return a.canvas < b.canvas;
    // One canvas: its graphics, then its renderers.
    if ((a.renderer == nullptr) != (b.renderer == nullptr))
        return a.renderer == nullptr;
    if (a.innerOrder != b.innerOrder)
        return a.innerOrder < b.innerOrder;
    if (a.innerDepth != b.innerDepth)
        return a.innerDepth > b.innerDepth;
    return a.sequence < b.sequence;
}

// The canvases the cameras draw in this frame and the canvas of each enabled renderer (by its index
// in Renderer::Enabled; none when empty).
struct FrameCanvases {
    CameraCanvasSource* source = nullptr;
    std::vector<CameraCanvasSource::Entry> entries;
    std::vector<int> rendererCanvas;
};

// These buffers keep their capacity between frames; each is refilled before use.
thread_local std::vector<SortEntry> tSorted;
thread_local DrawList tDrawList;
thread_local FrameCanvases tCanvases;
thread_local std::vector<Camera*> tCameras;

// Returns the thread's own buffer, which the next call on that thread refills.
FrameCanvases& PrepareCanvases(RenderDevice& device) {
    FrameCanvases& frame = tCanvases;
    frame.entries.clear();
    frame.rendererCanvas.clear();
    const InstallState& state = State();
    // Canvases apply only to the device their source was registered with; drawing to another
    // device shows renderers alone.
    frame.source = state.canvasDevice == &device ? state.canvasSource : nullptr;
    if (frame.source == nullptr)
        return frame;
    frame.source->CollectCanvases(frame.entries);
    if (frame.entries.empty())
        return frame;
    // Filled in the order of Renderer::Enabled, because DrawCamera matches the two lists by index.
    for (Renderer* renderer : Renderer::Enabled())
        frame.rendererCanvas.push_back(frame.source->CanvasOf(*renderer));
    return frame;
}

void DrawCamera(RenderDevice& device, Camera& camera, const FrameCanvases& frame) {
    PixelSize size = device.OutputSize();
    float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    CameraView view = camera.View(width, height);
    const Rect& vp = view.viewport;
    // The viewport counts y from the bottom and the device from the top: in a 1080-high output, a
    // viewport at y 0 and 540 high starts at device y 540.
    Rect deviceViewport{vp.x, height - vp.YMax(), vp.width, vp.height};
    if (vp.width <= 0 || vp.height <= 0)
        return;

    std::optional<Rect> previousClip = device.ClipRect();
    device.SetClipRect(deviceViewport);
    if (camera.ClearMode() == CameraClear::SolidColor)
        device.Clear(camera.BackgroundColor());

    Matrix4x4 worldToCamera = CameraMath::WorldToCamera(view);
    Matrix4x4 worldToClip = CameraMath::Projection(view) * worldToCamera;
    // Maps clip coordinates from -1 to 1 onto the viewport and flips y. For a viewport at x 0 and
    // 800 wide, clip x -1 lands on 0 and 1 on 800.
    Matrix4x4 clipToDevice =
        Matrix4x4::Translate({vp.x + vp.width * 0.5f, height - vp.y - vp.height * 0.5f, 0}) *
        Matrix4x4::Scale({vp.width * 0.5f, -vp.height * 0.5f, 1});
    // Camera space looks down -Z, so a larger z is nearer.
    auto depthOf = [&worldToCamera](Vector3 world) { return -worldToCamera.MultiplyPoint3x4(world).z; };
    // A canvas bound to a camera is drawn by that camera alone, whatever its layer; an unbound one
    // follows the camera's layer mask.
    auto drawnHere = [&camera](const CameraCanvasSource::Entry& canvas) {
        return canvas.camera != nullptr ? canvas.camera == &camera : camera.SeesLayer(canvas.objectLayer);
    };
    // A bound canvas sorts by its plane distance, an unbound one by where it stands in the world.
    auto canvasDepth = [&depthOf](const CameraCanvasSource::Entry& canvas) {
        return canvas.camera != nullptr ? canvas.planeDistance : depthOf(canvas.position);
    };

    std::vector<SortEntry>& sorted = tSorted;
    sorted.clear();
    for (size_t i = 0; i < frame.entries.size(); ++i) {
        const CameraCanvasSource::Entry& canvas = frame.entries[i];
        if (drawnHere(canvas)) {
            // A null renderer marks the canvas itself; its inner fields are unused, since it sorts
            // ahead of its own renderers.
            sorted.push_back({nullptr, static_cast<int>(i), canvas.sortingLayer, canvas.sortingOrder,
                              canvasDepth(canvas), 0, 0.0f, static_cast<int>(sorted.size())});
        }
    }
    const std::vector<Renderer*>& renderers = Renderer::Enabled();
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        if (!renderer->Visible() || !camera.SeesLayer(renderer->GetGameObject().Layer()))
            continue;
        float depth = depthOf(renderer->GetTransform().Position());
        int order = renderer->SortingOrder();
        int canvasIndex = i < frame.rendererCanvas.size() ? frame.rendererCanvas[i] : -1;
        if (canvasIndex >= 0) {
            const CameraCanvasSource::Entry& canvas = frame.entries[static_cast<size_t>(canvasIndex)];
            if (drawnHere(canvas)) {
                // The canvas's layer, order and depth replace the renderer's own, which move to
                // the inner fields, so the renderer stays next to its canvas.
                sorted.push_back({renderer, canvasIndex, canvas.sortingLayer, canvas.sortingOrder,
                                  canvasDepth(canvas), order, depth, static_cast<int>(sorted.size())});
                continue;
            }
            // A camera canvas's renderers belong to its camera alone.
            if (canvas.camera != nullptr)
                continue;
        }
        // Renderers without a canvas, and those whose unbound canvas this camera does not see,
        // sort by themselves in layer 0.
        sorted.push_back({renderer, -1, 0, order, depth, order, depth, static_cast<int>(sorted.size())});
    }
    // A total order, so the in-place sort keeps ties as collected (stable_sort would allocate).
    std::sort(sorted.begin(), sorted.end(), DrawsBefore);

    DrawList& list = tDrawList;
    list.Clear();
    list.SetClipRect(deviceViewport);
    RenderContext context{device, list, camera, view, worldToClip, clipToDevice * worldToClip};
    for (const SortEntry& entry : sorted) {
        if (entry.renderer != nullptr) {
            entry.renderer->Draw(context);
            continue;
        }
        // What came before lies under the canvas.
        list.Submit(device);
        list.Clear();
        frame.source->DrawCanvas(device, camera, entry.canvas);
        // The list was cleared for the canvas, so the viewport clip is set again for the renderers
        // that follow.
        list.SetClipRect(deviceViewport);
    }
    list.Submit(device);
    device.SetClipRect(previousClip);
    // Runs after the last submit, once the camera's picture is on the device and the earlier clip
    // is back.
    if (auto* blur = camera.GetComponent<BlurSource>(); blur != nullptr && blur->IsActiveAndEnabled()) {
        blur->AfterCameraRendered(device, deviceViewport);
    }
}

// A camera whose render target cannot be set is skipped, so its picture does not land on the
// output. Afterwards drawing returns to the output, not to a target that was set before.
void RenderCameraWith(RenderDevice& device, Camera& camera, const FrameCanvases& frame) {
    Texture* target = camera.TargetTexture().get();
    if (target != nullptr && !device.SetRenderTarget(target))
        return;
    DrawCamera(device, camera, frame);
    if (target != nullptr)
        device.SetRenderTarget(nullptr);
}

}  // namespace

void SceneRenderer::Install(RenderDevice& device, Drawing drawing) {
    InstallState& state = State();
    // Dropping the earlier hook first keeps repeated installs from drawing the frame more than
    // once.
    Uninstall();
    state.device = &device;
    if (drawing == Drawing::EachFrame) {
        state.hookId = FrameHooks::Add(FramePhase::Render, [] {
            // The device is looked up when the hook runs, so nothing is drawn while none is
            // installed.
            if (RenderDevice* current = State().device)
                RenderFrame(*current);
        });
    }
    // The reset hook is added once and outlives Uninstall; the flag is therefore not cleared
    // there.
    if (!state.resetHookAdded) {
        state.resetHookAdded = true;
        FrameHooks::AddResetHook([] { Uninstall(); });
    }
}

void SceneRenderer::Uninstall() {
    InstallState& state = State();
    if (state.hookId != 0)
        FrameHooks::Remove(state.hookId);
    state.hookId = 0;
    state.device = nullptr;
}

RenderDevice* SceneRenderer::Device() {
    return State().device;
}

void SceneRenderer::SetCanvasSource(CameraCanvasSource& source, RenderDevice& device) {
    State().canvasSource = &source;
    State().canvasDevice = &device;
}

void SceneRenderer::ClearCanvasSource(const CameraCanvasSource& source) {
    InstallState& state = State();
    // Only the current source can clear itself, so an old source going away does not remove its
    // replacement.
    if (state.canvasSource != &source)
        return;
    state.canvasSource = nullptr;
    state.canvasDevice = nullptr;
}

Event<RenderDevice&>& SceneRenderer::AfterWorld() {
    static Event<RenderDevice&> event;
    return event;
}

// The canvases are collected once and shared by all cameras; AfterWorld fires after the last of
// them.
void SceneRenderer::RenderFrame(RenderDevice& device) {
    const FrameCanvases& frame = PrepareCanvases(device);
    std::vector<Camera*>& cameras = tCameras;
    Camera::AllByDepth(cameras);
    for (Camera* camera : cameras)
        RenderCameraWith(device, *camera, frame);
    AfterWorld().Invoke(device);
}

// Draws one camera on demand with freshly collected canvases, without raising AfterWorld.
void SceneRenderer::RenderCamera(RenderDevice& device, Camera& camera) {
    RenderCameraWith(device, camera, PrepareCanvases(device));
}

}  // namespace engine
