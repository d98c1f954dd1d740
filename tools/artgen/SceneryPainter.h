#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The game's places, drawn as what they are: the lobby's backgrounds (an island with palms under the
// sky and over the sea by day, at sunset and at night with the moon and stars), the title's island (a
// sandy isle with palms, rocks and surf, on a clear ground), and the picture a song shows during its
// play (a paper lantern glowing over the waves).
class SceneryPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
