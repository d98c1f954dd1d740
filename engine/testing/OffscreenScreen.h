#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/UiRenderer.h"

namespace engine::testing {

// An off-screen surface at half the 1920×1080 reference canvas, the UI drawn after the world.
// Pictures loaded while it is open become textures of its device. Close it before the engine goes
// down; the device itself goes with this object.
class OffscreenScreen {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    OffscreenScreen() = default;
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;
    ~OffscreenScreen() { Close(); }

    // False when no off-screen device can be made here.
    bool Open() {
        device_ = SdlRenderDevice::CreateOffscreen(Width, Height);
        if (!device_)
            return false;
        SceneRenderer::Install(*device_);
        renderer_ = std::make_unique<ui::UiRenderer>(*device_);
        renderer_->AttachAfterWorld();
        return true;
    }
    void Close() {
        if (!renderer_)
            return;
        renderer_.reset();
        SceneRenderer::Uninstall();
    }

    // The pixels of the last frame, also written to <test output>/<folder>/<name>.png.
    Image Capture(const std::string& outputRoot, const std::string& folder, const std::string& name) {
        Image pixels = device_->ReadPixels();
        const std::filesystem::path where = std::filesystem::path(outputRoot) / folder;
        std::filesystem::create_directories(where);
        EXPECT_TRUE(pixels.SavePng((where / (name + ".png")).string()));
        return pixels;
    }

    // A pixel at reference-canvas coordinates (origin at the centre, y up).
    static Color32 At(const Image& pixels, float x, float y) {
        const float scale = static_cast<float>(Width) / 1920.0f;
        return pixels.At(static_cast<int>(Width / 2.0f + x * scale),
                         static_cast<int>(Height / 2.0f - y * scale));
    }
    static std::string Rgb(Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    SdlRenderDevice& Device() { return *device_; }

private:
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<ui::UiRenderer> renderer_;
};

}  // namespace engine::testing
