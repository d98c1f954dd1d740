#pragma once

#include "tools/artgen/AtlasPainter.h"

namespace artgen {

// The song screens' atlas ("SongScreenAtlas"), each sprite drawn at the size the screens show it: the
// carousel cell and its selected variant, the big song panel, the five difficulty tabs, the eight rank
// letter plates, the four play marks, the score panel of the result, the play button, the new-record
// ribbon, the intro card's frame, the round exit buttons and the song-information button (a blue plate
// with an "i" badge).
class SongScreenPainter {
public:
    static constexpr const char* AtlasName = "SongScreenAtlas";
    static PaintedAtlas Paint();
};

}  // namespace artgen
