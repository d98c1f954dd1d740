#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

// The island's small pictures besides its markers: the speech bubble, the finished, failed and challenge
// marks, the countdown bar's frame and fill, the name plate, the reward glow and the collect sparks, the
// festival lantern and bunting, the activity flag and three soft fog puffs.
class IslandWidgetPainter {
public:
    static constexpr int Size = 128;
    static constexpr int CloudPuffCount = 3;

    static std::vector<std::string> Names();
    // The picture; an empty image for an unknown name.
    static engine::Image Paint(const std::string& name);
};
