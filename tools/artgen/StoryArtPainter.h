#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One picture of the story and where it goes below the content folder.
struct StoryPicture {
    std::string path;
    engine::Image image;
};

// The story's art: the dialogue backgrounds, the picture overlay, the option events' situation
// pictures, and the story popups' panels ("Art/Popup/Story*.png"). The characters' portraits are
// PortraitPainter's.
class StoryArtPainter {
public:
    static std::vector<StoryPicture> Paint();
};

}  // namespace artgen
