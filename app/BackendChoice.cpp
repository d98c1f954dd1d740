/*
 * Starts the engine on the SDL window backend where that is wanted and works, and otherwise on the
 * headless one, whose Init result is then the answer.
 */
#include "app/BackendChoice.h"

#include "engine/base/Log.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"

namespace brim {

bool BackendChoice::StartEngine(engine::Engine& engine, const AppOptions& options) {
    // Must come before the Create call, which asks for the backend by name.
    engine::SdlBackend::RegisterAsWindowBackend();
    if (!options.headless) {
        std::unique_ptr<engine::Backend> window = engine::BackendFactory::Create("window");
        if (window != nullptr && engine.Init(std::move(window)))
            return true;
        engine::Log::Warning("Window backend unavailable; running headless");
    }
    return engine.Init(std::make_unique<engine::HeadlessBackend>());
}

}  // namespace brim
