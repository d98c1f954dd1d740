#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Image.h"

namespace engine {
class SdlRenderDevice;
}

namespace brim {

// Draws what the screen shows into PNG files for the script's screenshot lines, off-screen at the
// 1920 × 1080 layout size: headless runs through SDL's software renderer, installed before the game
// loads its pictures and drawing only when asked; window runs into an off-screen target of the
// window's renderer.
class ScriptScreenshots {
public:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;

    ScriptScreenshots();
    ~ScriptScreenshots();
    ScriptScreenshots(const ScriptScreenshots&) = delete;
    ScriptScreenshots& operator=(const ScriptScreenshots&) = delete;

    // Before the game registers: a headless run (no render device yet) gets its off-screen device.
    // False when none can be made.
    bool Prepare();
    // Draws the frame now and writes it to the file (its folders made); false when it could not.
    bool Take(const std::string& file);
    // The pixels the last Take wrote, handed over once.
    engine::Image TakenFrame() { return std::move(taken_); }
    // Before the engine shuts down.
    void Close();

private:
    std::unique_ptr<engine::SdlRenderDevice> offscreen_;
    engine::Image taken_;
};

}  // namespace brim
