/*
 * Appends sprite quads and fans to a mesh in the forms a sprite can be drawn in: plain or
 * mirrored, nine-sliced, tiled and partly filled. The callers pass a local rect with y up and a uv
 * rect with v down, and each form cuts both in step so that the picture stays in place. Radial
 * fills work in a unit square and are mapped to the two rects only when vertices are added.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

namespace {

// A point of the unit square mapped into the local rect and the uv rect.
int AddUnitPoint(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv, Color32 color,
                 Vector2 unit) {
    Vector3 position{local.x + unit.x * local.width, local.y + unit.y * local.height, 0};
    // The unit square has y up and v runs down, so unit y 0 takes the largest v.
    Vector2 texture{uv.x + unit.x * uv.width, uv.YMax() - unit.y * uv.height};
    return mesh.AddVertex(transform, position, color, texture);
}

// Where a ray from `from` (inside or on the unit square) along `direction` leaves the square.
Vector2 ExitPoint(Vector2 from, Vector2 direction) {
    // Each side the ray heads for lowers t, and the nearest one wins: from (0.5, 0.5) along (1, 0)
    // t is 0.5 and the exit (1, 0.5). Near-zero components are skipped, because the cosine of 90
    // degrees may come out as -4e-8, and from x = 0 that would give t = 0 and no ray at all.
    float t = 1e9f;
    if (direction.x > 1e-7f)
        t = std::min(t, (1.0f - from.x) / direction.x);
    if (direction.x < -1e-7f)
        t = std::min(t, -from.x / direction.x);
    if (direction.y > 1e-7f)
        t = std::min(t, (1.0f - from.y) / direction.y);
    if (direction.y < -1e-7f)
        t = std::min(t, -from.y / direction.y);
    Vector2 p = from + direction * t;
    // Takes off rounding errors that would sample outside the uv rect.
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

Vector2 Direction(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

struct RadialSetup {
    Vector2 center;
    float startDegrees = 0;
    float sweepDegrees = 0;
};

RadialSetup SetupRadial(const FillSettings& fill) {
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
    int origin = ((fill.origin % 4) + 4) % 4;
    float amount = Mathf::Clamp01(fill.amount);
    RadialSetup s;
    if (fill.method == FillMethod::Radial90) {
        static constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        // The angle from each corner to the middle of the square. The sweep starts 45 degrees to
        // one side of it: origin 0 clockwise starts at 90, straight up, and a full amount ends at
        // 0, along the bottom.
        static constexpr std::array<float, 4> inward{45, -45, -135, 135};
        s.center = corners[origin];
        s.startDegrees = inward[origin] + (fill.clockwise ? 45.0f : -45.0f);
        s.sweepDegrees = 90.0f * amount;
    } else if (fill.method == FillMethod::Radial180) {
        static constexpr std::array<Vector2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        // The angle from each edge's midpoint into the square. Origin 0 clockwise starts at 180,
        // to the left, and passes the top on its way to the right.
        static constexpr std::array<float, 4> inward{90, 0, -90, 180};
        s.center = edges[origin];
        s.startDegrees = inward[origin] + (fill.clockwise ? 90.0f : -90.0f);
        s.sweepDegrees = 180.0f * amount;
    } else {
        // Origins 0 to 3 start at the bottom, right, top and left. The start is the same for both
        // directions; AppendRadial applies the sign.
        static constexpr std::array<float, 4> starts{-90, 0, 90, 180};
        s.center = {0.5f, 0.5f};
        s.startDegrees = starts[origin];
        s.sweepDegrees = 360.0f * amount;
    }
    return s;
}

// Builds a triangle fan around the centre. For a full-circle fill from origin 2, clockwise with
// amount 0.25, the start is 90 degrees and the sweep 90: the boundary is (0.5, 1), the corner (1,
// 1) at offset 45, and (1, 0.5), which makes two triangles.
void AppendRadial(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv, Color32 color,
                  const FillSettings& fill) {
    RadialSetup s = SetupRadial(fill);
    if (s.sweepDegrees <= 1e-4f)
        return;
    float sign = fill.clockwise ? -1.0f : 1.0f;
    constexpr float kEdge = 1e-3f;

    // Boundary points in sweep order: start, the corners inside the sweep, end.
    std::array<Vector2, 6> boundary;
    int count = 0;
    boundary[count++] = ExitPoint(s.center, Direction(s.startDegrees));
    std::array<std::pair<float, Vector2>, 4> corners;
    int cornerCount = 0;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vector2 toCorner = corner - s.center;
        // In a quarter fill the centre is itself a corner and has no angle.
        if (toCorner.SqrMagnitude() < 1e-8f)
            continue;
        float angle = std::atan2(toCorner.y, toCorner.x) * Mathf::Rad2Deg;
        // Measures the corner's angle from the start in the direction of the sweep, so that both
        // directions compare and sort alike.
        float offset = Mathf::Repeat360(sign * (angle - s.startDegrees));
        // A corner right at the start or end is already there as an exit point; taking it again
        // would add a triangle without area.
        if (offset > kEdge && offset < s.sweepDegrees - kEdge)
            corners[cornerCount++] = {offset, corner};
    }
    // At most four corners: insertion sort by angle.
    for (int i = 1; i < cornerCount; ++i) {
        for (int j = i; j > 0 && corners[j].first < corners[j - 1].first; --j)
            std::swap(corners[j], corners[j - 1]);
    }
    for (int i = 0; i < cornerCount; ++i)
        boundary[count++] = corners[i].second;
    boundary[count++] = ExitPoint(s.center, Direction(s.startDegrees + sign * s.sweepDegrees));

    int center = AddUnitPoint(mesh, transform, local, uv, color, s.center);
    int previous = AddUnitPoint(mesh, transform, local, uv, color, boundary[0]);
    for (int i = 1; i < count; ++i) {
        int current = AddUnitPoint(mesh, transform, local, uv, color, boundary[i]);
        mesh.AddTriangle(center, previous, current);
        previous = current;
    }
}

}  // namespace

void SpriteGeometry::AppendSimple(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                                  Color32 color, bool flipX, bool flipY) {
    Rect sampled = uv;
    // Mirroring starts at the far edge with a negative size: u 0.25 with width 0.5 becomes 0.75
    // with width -0.5. The local rect stays the same.
    if (flipX) {
        sampled.x = uv.XMax();
        sampled.width = -uv.width;
    }
    if (flipY) {
        sampled.y = uv.YMax();
        sampled.height = -uv.height;
    }
    mesh.AddRect(transform, local, sampled, color);
}

void SpriteGeometry::AppendSliced(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                                  SpriteBorder border, SpriteBorder uvBorder, Color32 color,
                                  bool fillCenter) {
    float horizontal = border.left + border.right;
    // Borders that do not fit shrink in proportion: 30 and 10 in a width of 20 become 15 and 5.
    // The uv borders stay whole, so the edges are squeezed, not cropped.
    if (horizontal > local.width && horizontal > 0) {
        float k = local.width / horizontal;
        border.left *= k;
        border.right *= k;
    }
    float vertical = border.bottom + border.top;
    if (vertical > local.height && vertical > 0) {
        float k = local.height / vertical;
        border.bottom *= k;
        border.top *= k;
    }
    const std::array<float, 4> xs{local.XMin(), local.XMin() + border.left, local.XMax() - border.right,
                                  local.XMax()};
    const std::array<float, 4> ys{local.YMin(), local.YMin() + border.bottom, local.YMax() - border.top,
                                  local.YMax()};
    const std::array<float, 4> us{uv.XMin(), uv.XMin() + uvBorder.left, uv.XMax() - uvBorder.right,
                                  uv.XMax()};
    // v runs down, so the bottom of the picture is uv.YMax().
    const std::array<float, 4> vs{uv.YMax(), uv.YMax() - uvBorder.bottom, uv.YMin() + uvBorder.top,
                                  uv.YMin()};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1)
                continue;
            float width = xs[column + 1] - xs[column];
            float height = ys[row + 1] - ys[row];
            // A missing border, or a middle squeezed to nothing, leaves a part without area.
            if (width <= 1e-6f || height <= 1e-6f)
                continue;
            Rect part{xs[column], ys[row], width, height};
            // Rows count upwards while v falls, so the smaller v, the top of the part, is at row +
            // 1.
            Rect partUv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            mesh.AddRect(transform, part, partUv, color);
        }
    }
}

void SpriteGeometry::AppendSliced(Mesh& mesh, const Matrix4x4& transform, const Rect& local,
                                  const Sprite& sprite, float unitsPerPixel, Color32 color, bool fillCenter) {
    SpriteBorder pixels = sprite.Border();
    SpriteBorder border{pixels.left * unitsPerPixel, pixels.bottom * unitsPerPixel,
                        pixels.right * unitsPerPixel, pixels.top * unitsPerPixel};
    Rect uv = sprite.UvRect();
    Vector2 size = sprite.PixelSize();
    // Texture coordinates per sprite pixel: 64 pixels over a uv width of 0.25 turn a 16 pixel
    // border into 0.0625. A sprite without size gets zero uv borders instead of a division by
    // zero.
    float uPerPixel = size.x > 0 ? uv.width / size.x : 0.0f;
    float vPerPixel = size.y > 0 ? uv.height / size.y : 0.0f;
    SpriteBorder uvBorder{pixels.left * uPerPixel, pixels.bottom * vPerPixel, pixels.right * uPerPixel,
                          pixels.top * vPerPixel};
    AppendSliced(mesh, transform, local, uv, border, uvBorder, color, fillCenter);
}

void SpriteGeometry::AppendTiled(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                                 Vector2 tileSize, Color32 color, int maxTiles) {
    if (local.width <= 0 || local.height <= 0)
        return;
    // A tile with next to no size cannot be counted, so the picture is stretched once over the
    // rect.
    if (tileSize.x <= 1e-6f || tileSize.y <= 1e-6f) {
        mesh.AddRect(transform, local, uv, color);
        return;
    }
    float columns = std::ceil(local.width / tileSize.x);
    float rows = std::ceil(local.height / tileSize.y);
    // Too many tiles are made larger by the same factor both ways: 100 x 100 tiles with a limit of
    // 100 grow tenfold, to 10 x 10. The limit is approximate, as the counts are rounded up again;
    // zero or less means no limit.
    if (maxTiles > 0 && columns * rows > static_cast<float>(maxTiles)) {
        float grow = std::sqrt(columns * rows / static_cast<float>(maxTiles));
        tileSize = tileSize * grow;
        columns = std::ceil(local.width / tileSize.x);
        rows = std::ceil(local.height / tileSize.y);
    }
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        float y = local.y + row * tileSize.y;
        // The last row and column are cut at the rect: a width of 25 with tiles of 10 gives three
        // columns, the last 5 wide with half of the picture.
        float height = std::min(tileSize.y, local.YMax() - y);
        float vFraction = height / tileSize.y;
        for (int column = 0; column < static_cast<int>(columns); ++column) {
            float x = local.x + column * tileSize.x;
            float width = std::min(tileSize.x, local.XMax() - x);
            float uFraction = width / tileSize.x;
            // A cropped tile keeps the picture's left and bottom part.
            Rect tileUv{uv.x, uv.YMax() - uv.height * vFraction, uv.width * uFraction, uv.height * vFraction};
            mesh.AddRect(transform, Rect{x, y, width, height}, tileUv, color);
        }
    }
}

void SpriteGeometry::AppendFilled(Mesh& mesh, const Matrix4x4& transform, const Rect& local, const Rect& uv,
                                  Color32 color, const FillSettings& fill) {
    float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0.0f)
        return;
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        bool horizontal = fill.method == FillMethod::Horizontal;
        // For straight fills origin 1 means from the right or the top; any other value means from
        // the left or the bottom.
        bool fromFar = fill.origin == 1;
        Rect part = local;
        Rect partUv = uv;
        if (horizontal) {
            // The rect and the uv rect are cut by the same fraction, so the picture is uncovered,
            // not squeezed. With x 0, width 200 and amount 0.25 from the right, the part is 50
            // wide at x 150.
            part.width = local.width * amount;
            partUv.width = uv.width * amount;
            if (fromFar) {
                part.x = local.XMax() - part.width;
                partUv.x = uv.XMax() - partUv.width;
            }
        } else {
            part.height = local.height * amount;
            partUv.height = uv.height * amount;
            // Bottom of the picture is the end of v.
            partUv.y = fromFar ? uv.y : uv.YMax() - partUv.height;
            if (fromFar)
                part.y = local.YMax() - part.height;
        }
        mesh.AddRect(transform, part, partUv, color);
        return;
    }
    AppendRadial(mesh, transform, local, uv, color, fill);
}

}  // namespace engine
