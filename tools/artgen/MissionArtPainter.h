#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The hunting grounds' wide pictures of the mission start popups ("HuntAreaBg_<island>_<area>"): a sky,
// hills or a shore by the area, trees, rocks or reeds, and a trail of animal tracks leading into it.
class MissionArtPainter {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
