#pragma once

#include <cstdint>

namespace engine {

// Counts of what a device drew since its stats were last reset.
struct RenderStats {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
    int64_t texturedTriangles = 0;
    int64_t clears = 0;
};

}  // namespace engine
