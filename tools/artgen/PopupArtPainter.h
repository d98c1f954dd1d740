#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One picture of the reward popups.
struct PopupPicture {
    std::string name;  // file name below PopupArtPainter::Folder, without ".png"
    engine::Image image;
};

// The pictures of the reward and result popups, drawn as what they are: a gilded popup frame, a red
// title ribbon with folded tails, soft golden rays, a gold album frame, a violet glow behind a chart,
// the level-up burst and its "LEVEL UP" banner, and the dark card behind the work result's character.
class PopupArtPainter {
public:
    static constexpr const char* Folder = "Art/Popup/";
    static std::vector<PopupPicture> Paint();
};

}  // namespace artgen
