#pragma once

#include <span>

#include "engine/base/Vector3.h"
#include "engine/render/Color32.h"

namespace engine {

struct RenderContext;

// A strip through world points, facing the screen: each point has a width in world units and a colour.
// Used by the line and trail renderers.
class Ribbon {
public:
    static void Append(RenderContext& context, std::span<const Vector3> points, std::span<const float> widths,
                       std::span<const Color32> colors);
};

}  // namespace engine
