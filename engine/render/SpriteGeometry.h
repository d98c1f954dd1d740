#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Color32.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method:
//   Horizontal: 0 left, 1 right.            Vertical: 0 bottom, 1 top.
//   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the pivot corner).
//   Radial180:  0 bottom, 1 left, 2 top, 3 right (the pivot edge).
//   Radial360:  0 bottom, 1 right, 2 top, 3 left (the direction the sweep starts from).
struct FillSettings {
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    float amount = 1.0f;
    bool clockwise = true;
};

// Triangles for sprites and images. Local rects are y up (the minimum corner is bottom-left); uv rects
// are v down (uv.y is the top of the picture). Every local point goes through `transform` to device
// pixels, so one matrix can rotate, scale, flip y and project.
class SpriteGeometry {
public:
    static void AppendSimple(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                             Color32 color, bool flipX = false, bool flipY = false);

    // 3x3 slices; `border` in local units, `uvBorder` in uv units (left, bottom, right, top). Borders
    // wider than the rect shrink in proportion. Zero-sized slices are skipped.
    static void AppendSliced(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                             SpriteBorder border, SpriteBorder uvBorder, Color32 color,
                             bool fillCenter = true);
    // The sprite's own borders, with `unitsPerPixel` local units per sprite pixel.
    static void AppendSliced(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Sprite& sprite,
                             float unitsPerPixel, Color32 color, bool fillCenter = true);

    // Repeats the picture at `tileSize` from the bottom-left; the last row and column are cropped.
    // At most `maxTiles` tiles are made (the tile grows when more would be needed).
    static void AppendTiled(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                            Vector2 tileSize, Color32 color, int maxTiles = 4096);

    // A partly filled picture (progress bars, radial timers). Amount 0 adds nothing.
    static void AppendFilled(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                             Color32 color, const FillSettings& fill);
};

}  // namespace engine
