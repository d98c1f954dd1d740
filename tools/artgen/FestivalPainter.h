#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The meeting place's festival pictures ("Festival_<id>" and the default "Festival_400000.jpg") and
// the small festival icon: the shell festival on a beach with scallop shells, the lantern night under
// strings of glowing lanterns, the tide feast of boats on the evening sea, and a plaza hung with bunting
// for any other festival, each in a rounded frame.
class FestivalPainter {
public:
    static constexpr int Width = 400;
    static constexpr int Height = 200;
    static constexpr int IconSize = 128;

    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
