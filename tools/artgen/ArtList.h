#pragma once

#include <string>
#include <vector>

#include "tools/artgen/PlaceholderPainter.h"

namespace artgen {

// One picture file below the content folder.
struct PictureSpec {
    std::string path;
    Placeholder placeholder;
};

// One sprite atlas: "<name>.png" with its sprites in a grid of square cells, and "<name>.json" listing
// their rectangles.
struct AtlasSpec {
    std::string name;
    int cell = 96;
    std::vector<std::string> sprites;
};

// What the game's asset groups need to run: the default sprites, a few pictures per kind, the atlases.
class ArtList {
public:
    static std::vector<PictureSpec> Pictures();
    static std::vector<AtlasSpec> Atlases();
    // Folders of asset groups that get no generated file but must exist for the catalogue.
    static std::vector<std::string> EmptyFolders();
    static constexpr const char* AtlasFolder = "Art/SpriteAtlas/";
};

}  // namespace artgen
