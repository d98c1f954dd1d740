#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlurSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct InstallState {
    RenderDevice* device = nullptr;
    int hookId = 0;
    bool resetHookAdded = false;
};

InstallState& State() {
    static InstallState state;
    return state;
}

struct SortEntry {
    Renderer* renderer;
    int order;
    float depth;
};

thread_local std::vector<SortEntry> tSorted;
thread_local DrawList tDrawList;

}  // namespace

void SceneRenderer::Install(RenderDevice& device) {
    InstallState& state = State();
    Uninstall();
    state.device = &device;
    state.hookId = FrameHooks::Add(FramePhase::Render, [] {
        if (RenderDevice* current = State().device)
            RenderFrame(*current);
    });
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

Event<RenderDevice&>& SceneRenderer::AfterWorld() {
    static Event<RenderDevice&> event;
    return event;
}

void SceneRenderer::RenderFrame(RenderDevice& device) {
    for (Camera* camera : Camera::AllByDepth())
        RenderCamera(device, *camera);
    AfterWorld().Invoke(device);
}

void SceneRenderer::RenderCamera(RenderDevice& device, Camera& camera) {
    Texture* target = camera.TargetTexture().get();
    if (target != nullptr && !device.SetRenderTarget(target))
        return;
    DrawCamera(device, camera);
    if (target != nullptr)
        device.SetRenderTarget(nullptr);
}

void SceneRenderer::DrawCamera(RenderDevice& device, Camera& camera) {
    PixelSize size = device.OutputSize();
    float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    CameraView view = camera.View(width, height);
    const Rect& vp = view.viewport;
    Rect deviceViewport{vp.x, height - vp.YMax(), vp.width, vp.height};
    if (vp.width <= 0 || vp.height <= 0)
        return;

    std::optional<Rect> previousClip = device.ClipRect();
    device.SetClipRect(deviceViewport);
    if (camera.ClearMode() == CameraClear::SolidColor)
        device.Clear(camera.BackgroundColor());

    Matrix4x4 worldToCamera = CameraMath::WorldToCamera(view);
    Matrix4x4 worldToClip = CameraMath::Projection(view) * worldToCamera;
    Matrix4x4 clipToDevice =
        Matrix4x4::Translate({vp.x + vp.width * 0.5f, height - vp.y - vp.height * 0.5f, 0}) *
        Matrix4x4::Scale({vp.width * 0.5f, -vp.height * 0.5f, 1});

    std::vector<SortEntry>& sorted = tSorted;
    sorted.clear();
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!renderer->Visible() || !camera.SeesLayer(renderer->GetGameObject().Layer()))
            continue;
        // Camera space looks down -Z, so a larger z is nearer.
        float depth = -worldToCamera.MultiplyPoint3x4(renderer->GetTransform().Position()).z;
        sorted.push_back({renderer, renderer->SortingOrder(), depth});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.depth > b.depth;
    });

    DrawList& list = tDrawList;
    list.Clear();
    RenderContext context{device, list, camera, view, worldToClip, clipToDevice * worldToClip};
    for (const SortEntry& entry : sorted)
        entry.renderer->Draw(context);
    list.SetClipRect(deviceViewport);
    list.Submit(device);
    device.SetClipRect(previousClip);
    if (auto* blur = camera.GetComponent<BlurSource>(); blur != nullptr && blur->IsActiveAndEnabled()) {
        blur->AfterCameraRendered(device, deviceViewport);
    }
}

}  // namespace engine
