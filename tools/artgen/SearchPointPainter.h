#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The search points' kind pictures (96 x 96) that the mini-map and the gallery show for a point
// without a picture of its own, each on a round badge with an outline: a basket of berries (collect,
// kind 0), a paw print (hunt, 1), a treasure chest (2), a hammer (upgrade, 3), a compass (explore, 4)
// and a paper lantern (festival, 5). Each search point of the sample has a picture of its own
// ("SearchPoint_<id>"): its kind's badge colours with the thing found there (the item it gives, or the
// island's own picture of it: a paw print, fog, a flag, a lantern, a note, bunting), a gold rim when it is
// rare, and its kind's badge as a tag.
class SearchPointPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
