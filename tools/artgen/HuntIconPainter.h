#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The hunting grounds' pictures the work-finish popup shows for a newly found hunting area, drawn as
// what they are: a meadow ground with a spear and paw prints (kind 0), and a forest ground with a bow
// and arrow between the pines (kind 1); each in a rounded frame with an outline.
class HuntIconPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
