/*
 * Prepare picks the drawing device, Take renders one frame on it, checks its size and saves it,
 * and Close gives up the device made here. offscreen_ is set only when no device was installed
 * before, and it decides how Take draws.
 */
#include "app/ScriptScreenshots.h"

#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"

namespace brim {

// Defined here, where SdlRenderDevice is a complete type, as the unique_ptr to it requires.
ScriptScreenshots::ScriptScreenshots() = default;

ScriptScreenshots::~ScriptScreenshots() {
    Close();
}

bool ScriptScreenshots::Prepare() {
    if (engine::SceneRenderer::Device() != nullptr)
        return true;  // a window: its renderer draws the screenshots
    offscreen_ = engine::SdlRenderDevice::CreateOffscreen(Width, Height);
    if (!offscreen_) {
        engine::Log::Error("Script: no off-screen renderer for the screenshots");
        return false;
    }
    engine::SceneRenderer::Install(*offscreen_, engine::SceneRenderer::Drawing::OnRequest);
    return true;
}

bool ScriptScreenshots::Take(const std::string& file) {
    engine::RenderDevice* device = engine::SceneRenderer::Device();
    if (device == nullptr)
        return false;
    engine::Image pixels;
    if (device == offscreen_.get()) {
        engine::SceneRenderer::RenderFrame(*device);
        pixels = device->ReadPixels();
    } else {
        std::shared_ptr<engine::Texture> target = device->CreateRenderTarget(Width, Height);
        if (!target || !device->SetRenderTarget(target.get()))
            return false;
        engine::SceneRenderer::RenderFrame(*device);
        pixels = device->ReadPixels();
        // Back to the window, or its next frames would land in the target.
        device->SetRenderTarget(nullptr);
    }
    if (pixels.Width() != Width || pixels.Height() != Height)
        return false;
    // A folder that cannot be made is not reported here; SavePng then fails.
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    if (!pixels.SavePng(file))
        return false;
    taken_ = std::move(pixels);
    return true;
}

void ScriptScreenshots::Close() {
    if (!offscreen_)
        return;
    // Uninstalled before the reset, so the renderer is not left with a destroyed device.
    if (engine::SceneRenderer::Device() == offscreen_.get())
        engine::SceneRenderer::Uninstall();
    offscreen_.reset();
}

}  // namespace brim
