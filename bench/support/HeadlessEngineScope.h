#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"

namespace brim::bench {

// A headless engine at the 1920 x 1080 layout size with the fixed-width font, for benchmarks of scene
// objects; booted on construction (one frame run) and shut down with the benchmark.
class HeadlessEngineScope {
public:
    HeadlessEngineScope() {
        engine::FontLibrary::SetDefault(std::make_unique<engine::FixedWidthFont>());
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        engine_.RunFrame();
    }
    ~HeadlessEngineScope() {
        engine_.Shutdown();
        engine::FontLibrary::Reset();
    }
    HeadlessEngineScope(const HeadlessEngineScope&) = delete;
    HeadlessEngineScope& operator=(const HeadlessEngineScope&) = delete;
    engine::Engine& Engine() { return engine_; }

private:
    engine::Engine engine_;
};

}  // namespace brim::bench
