#pragma once

#include <string>

namespace engine {

// How the window backend opens its window and devices.
struct SdlBackendOptions {
    std::string title = "Brim";
    // Window size in screen units (landscape by default).
    int width = 1280;
    int height = 720;
    // Desktop windows can be resized; phone kinds ignore this.
    bool resizable = true;
    // Ask the renderer to wait for the display's refresh when presenting.
    bool vsync = true;
    // SDL's software renderer even where a GPU renderer exists (always so under the offscreen and
    // dummy video drivers).
    bool softwareRenderer = false;
    // Route the mixer to SDL's audio output (the headless device keeps sound otherwise).
    bool openAudio = true;
};

}  // namespace engine
