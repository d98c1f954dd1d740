#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The pictures of the island's buildings that the building popups show, one per building kind, each
// a scene of what it is under a sky on a green ground in a rounded frame: a cottage (house), logs and
// flames (campfire), a pavilion with pennants (meeting place), a warehouse with crates (storage),
// furrows of sprouts (farmland), a red barn, a wooden tower (lookout), an anvil with a hammer
// (workplace), a gear wheel (machine workplace), a steaming pot (kitchen), a domed hall with a flask
// (institute) and a swing (playground).
class BuildingPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
