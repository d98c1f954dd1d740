#include "app/BackendChoice.h"

#include "engine/base/Log.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/HeadlessBackend.h"

namespace brim {

std::unique_ptr<engine::Backend> BackendChoice::Choose(const AppOptions& options) {
    if (!options.headless) {
        std::unique_ptr<engine::Backend> window = engine::BackendFactory::Create("window");
        if (window != nullptr && window->Start())
            return window;
        engine::Log::Warning("Window backend unavailable; running headless");
    }
    return std::make_unique<engine::HeadlessBackend>();
}

}  // namespace brim
