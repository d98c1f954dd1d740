#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Image.h"

// The editor's background pictures 0 to 4: an island seen from above in its sea (a coastline with
// foam, beach and lagoon, meadows, hills, woods, a lake and paths), each island of its own shape and
// season. Picture 0 is the sample island, shaped around the areas of layout 0. The pictures are
// PixelWidth x PixelHeight pixels at PixelsPerUnit and are drawn at Scale, so they cover WorldWidth x
// WorldHeight map units centred on the map origin.
class IslandBackgroundPainter {
public:
    static constexpr int Count = 5;
    static constexpr int PixelWidth = 1600;
    static constexpr int PixelHeight = 1200;
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr float Scale = 1.6f;
    static constexpr float WorldWidth = PixelWidth / PixelsPerUnit * Scale;
    static constexpr float WorldHeight = PixelHeight / PixelsPerUnit * Scale;

    // Picture `id` (0 to Count - 1; others are painted as picture 0).
    static engine::Image Paint(int id);
    // The open sea the picture fades into at its edges (the colour around it).
    static engine::Color OpenSea(int id);
    // The map point of a picture's pixel and back.
    static engine::Vector2 WorldOfPixel(engine::Vector2 pixel);
    static engine::Vector2 PixelOfWorld(engine::Vector2 world);
};
