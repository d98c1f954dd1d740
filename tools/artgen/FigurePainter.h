#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One picture of a character or an avatar.
struct FigurePicture {
    std::string path;  // below the content folder
    engine::Image image;
};

// The shop's characters' full pictures ("Character_<id>.png", 256 x 512: a standing islander in the
// colours and with the things of each, on a clear background) and avatars ("PlayerHead_<id>.png",
// 128 x 128: a head and shoulders on a round backdrop: the moon diver in a helmet, the reef queen's
// coral crown, the harbour cat).
class FigurePainter {
public:
    // The ones before these are PortraitPainter's.
    static constexpr int FirstCharacter = 2;
    static constexpr int FirstAvatar = 4;
    static constexpr int CharacterCount = 4;
    static constexpr int AvatarCount = 7;
    static std::vector<FigurePicture> Paint();
};

}  // namespace artgen
