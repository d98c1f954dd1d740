#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The meeting place's festivals, drawn as what they celebrate: the shell festival (a beach at dusk with
// a garland of shells over a bonfire), the lantern night (paper lanterns rising under the moon) and the
// tide feast (a table of stew, bread and fish by the waves); each as a wide picture "Festival_<id>.png"
// and a round icon "FestivalIcon_<id>.jpg". The default festival picture "Festival_400000.jpg" is the
// first festival's.
class FestivalPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
