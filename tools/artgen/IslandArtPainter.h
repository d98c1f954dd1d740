#pragma once

#include "tools/artgen/ArtWriter.h"

namespace artgen {

// The island's art: the backgrounds "Art/MapBg/BG_<n>.jpg" (sea, shore, grass, paths), the atlas
// "BuildingSpriteAtlas" of every building type and style at levels 0 to 3, and the atlas
// "MapObjectAtlas" of the markers, bubbles, marks, bars, fog puffs and effects.
class IslandArtPainter {
public:
    static bool Write(ArtWriter& writer);
};

}  // namespace artgen
