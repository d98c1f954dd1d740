#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace artgen {

// One album cover of the sample songs.
struct AlbumCover {
    std::string path;  // below the content folder
    engine::Image image;
};

// The album covers of the sample songs ("AlbumAtlas01.jpg" and on): each a gradient sky of its own
// colours with the song's motif (a lantern over waves, coral steps, a campfire, a kite over a reef,
// moss stones and a mallet, a sunrise over a harbour), a record half out of its sleeve, and the title
// on a band along the bottom.
class AlbumCoverPainter {
public:
    static constexpr int Size = 256;
    static std::vector<AlbumCover> Paint();
};

}  // namespace artgen
