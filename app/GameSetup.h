#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/run/ScriptRunner.h"
#include "engine/ui/UiRenderer.h"

namespace brim {

// Registers the game's scenes and templates with the engine. Returns the scene to start on, or
// nothing while the game has no first scene.
class GameSetup {
public:
    static std::optional<std::string> Register(const AppOptions& options);
    // Draws the UI canvases after the world when the backend has a render device.
    static std::unique_ptr<engine::ui::UiRenderer> CreateUiRenderer();
    // How scripted runs see the game's screens and preferences.
    static engine::ScriptProbes Probes();
};

}  // namespace brim
