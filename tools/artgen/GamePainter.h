#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One picture of the rhythm game's play field.
struct GamePicture {
    std::string name;  // file name below GamePainter::Folder, without ".png"
    engine::Image image;
};

// The pictures of the play field, drawn as what they stand for: round word notes with a gradient
// body and an outline (tap blue, EX pink with a double ring, big gold with a star, drag a small green
// gem, arrow orange, hold violet), their linked variants in gold, the arrow, the approach circle, the
// hold ring and its needle, the falling notes as lane-wide bars with their hold strips, the guide
// markers' glowing orbs, the particles of the hit effects (spark, ring, dot), the big-word pictures
// and the full-combo burst.
class GamePainter {
public:
    static constexpr const char* Folder = "Art/Game/";
    static std::vector<GamePicture> Paint();
};

}  // namespace artgen
