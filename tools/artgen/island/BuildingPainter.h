#pragma once

#include "engine/base/Vector2.h"
#include "engine/render/Image.h"

class ArtCanvas;

// The editor's building pictures "Building_<type>_<style>_<level>": each of the twelve building kinds
// drawn as what it is (a house, a campfire, the elder's hut, a storehouse, a field, a barn, a lookout
// tower, a workshop, a machine workshop, a kitchen, an institute, a playground), in a wooden style 0
// and a stone style 1, at level 0 as a ruin under scaffolding and at levels 1 to 3 growing, with a
// star per level. Size x Size pixels, the building standing on the lower middle. The building popups'
// scenes draw the same buildings into their own pictures.
class BuildingPainter {
public:
    static constexpr int Size = 160;
    static constexpr int TypeCount = 12;
    static constexpr int StyleCount = 2;
    static constexpr int MaxLevel = 3;

    // Whether the picture of that type, style and level exists.
    static bool Exists(int type, int style, int level);
    // The picture; an empty image when it does not exist.
    static engine::Image Paint(int type, int style, int level);
    // The building with its shadow and without the level's stars, the middle of its ground line at
    // `ground`, `scale` times its size at level 3 (100 pixels wide); nothing when it does not exist.
    static void Draw(ArtCanvas& canvas, engine::Vector2 ground, float scale, int type, int style, int level);
};
