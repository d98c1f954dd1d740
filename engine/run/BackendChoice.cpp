/*
 * Tries the window backend and, failing that, sets up a headless one from the options and starts
 * the same engine on it.
 */
#include "engine/run/BackendChoice.h"

#include "engine/base/Log.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {

bool BackendChoice::StartEngine(Engine& engine, const BackendOptions& options) {
    // Registered before Create asks the factory for "window".
    engine::SdlBackend::RegisterAsWindowBackend();
    if (!options.headless) {
        std::unique_ptr<engine::Backend> window = engine::BackendFactory::Create("window");
        // Init takes ownership, so a window backend that fails to start is not kept for the
        // headless attempt.
        if (window != nullptr && engine.Init(std::move(window)))
            return true;
        engine::Log::Warning("Window backend unavailable; running headless");
    }
    auto headless = std::make_unique<engine::HeadlessBackend>();
    if (options.frameMilliseconds > 0.0)
        headless->SetFrameDelta(options.frameMilliseconds / 1000.0);
    if (options.frameJitterMilliseconds > 0.0)
        headless->SetFrameJitter(options.frameJitterMilliseconds / 1000.0);
    // The width alone decides; the height is passed along as given.
    if (options.screenWidth > 0)
        headless->SetScreen({options.screenWidth, options.screenHeight});
    return engine.Init(std::move(headless));
}

}  // namespace engine
