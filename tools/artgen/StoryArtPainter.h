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

// The story's art: the four characters' portraits ("Art/Character/Character_<id>.png": hair, face,
// clothes, shaded and outlined), the dialogue backgrounds, the picture overlay, the option events'
// situation pictures, and the story popups' panels ("Art/Popup/Story*.png").
class StoryArtPainter {
public:
    static constexpr int PortraitWidth = 512;
    static constexpr int PortraitHeight = 1024;
    static std::vector<StoryPicture> Paint();
    // One character's portrait (ids 0 to 3; another id gives the first).
    static engine::Image Portrait(int characterID);
};

}  // namespace artgen
