#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One picture file below the content folder.
struct PortraitPicture {
    std::string path;
    engine::Image image;
};

// The people of the game, drawn as what they are: the player's avatars (a round portrait, a face with
// hair, eyes, cheeks and a smile over the shoulders, on a coloured disc with an outline), the
// characters standing at full height on a clear ground (hair, a face, a jacket or dress with its
// trim, arms, legs and shoes, an accessory of their own, a soft shadow), and the characters' round
// heads. The default pictures are the same people in grey tones.
class PortraitPainter {
public:
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
