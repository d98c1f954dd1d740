/*
 * Appends quads, sliced, tiled and filled shapes to an empty Mesh through SpriteGeometry and
 * checks the vertices, the triangle counts and the covered area. Outside the rotation test the
 * transform is the identity, so positions can be read directly in the rectangle's coordinates.
 * Position y grows upward while texture v grows downward, so a bottom edge carries the larger v.
 * SignedArea ties the tests together by exposing gaps that a triangle count would miss.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

// With the whole picture as the source, u and v are plain fractions of its width and height.
const Rect kFullUv{0, 0, 1, 1};
const Color32 kWhite{};

// Adds half the cross product of two edges per triangle: positive when counter-clockwise, negative
// when clockwise. Triangles of opposite winding cancel out, so a mixed mesh falls short of the
// expected area. Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping on
// an empty mesh, which gives 0.
float SignedArea(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

TEST(SpriteGeometryTest, SimpleQuadCornersFollowRotation) {
    Mesh mesh;
    // The rotation is in degrees and comes before the move: the corner turned to (5, -10) ends at
    // (105, 90).
    Matrix4x4 transform = Matrix4x4::Affine2D({100, 100}, 90, {1, 1});
    SpriteGeometry::AppendSimple(mesh, transform, Rect{-10, -5, 20, 10}, kFullUv, kWhite);
    ASSERT_EQ(mesh.VertexCount(), 4);
    ASSERT_EQ(mesh.TriangleCount(), 2);
    // Bottom-left (-10, -5) turned 90 degrees is (5, -10); it samples the picture's bottom-left.
    EXPECT_NEAR(mesh.vertices[0].position.x, 105, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].position.y, 90, 1e-4f);
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0, 1));
    // Top-right (10, 5) becomes (-5, 10) and samples the picture's top-right.
    EXPECT_NEAR(mesh.vertices[2].position.x, 95, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].position.y, 110, 1e-4f);
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(1, 0));
    EXPECT_NEAR(std::fabs(SignedArea(mesh)), 200, 1e-3f);
}

TEST(SpriteGeometryTest, FlipSwapsTextureCoordinates) {
    Mesh mesh;
    SpriteGeometry::AppendSimple(mesh, Matrix4x4::Identity(), Rect{0, 0, 4, 4}, Rect{0.25f, 0, 0.5f, 1},
                                 kWhite, true, false);
    // The source spans u from 0.25 to 0.75. Flipped, the left vertex takes 0.75 and the right one
    // 0.25, while v at the bottom stays 1.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.75f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 1.0f);
}

TEST(SpriteGeometryTest, SlicedKeepsBordersAndStretchesTheMiddle) {
    Mesh mesh;
    SpriteGeometry::AppendSliced(mesh, Matrix4x4::Identity(), Rect{0, 0, 100, 50}, kFullUv,
                                 SpriteBorder{10, 5, 20, 15}, SpriteBorder{0.1f, 0.1f, 0.2f, 0.3f}, kWhite);
    // Three columns by three rows make 9 quads, or 18 triangles.
    ASSERT_EQ(mesh.TriangleCount(), 18);
    std::vector<float> xs, ys;
    for (const Vertex& v : mesh.vertices) {
        xs.push_back(v.position.x);
        ys.push_back(v.position.y);
    }
    // The borders run left, bottom, right, top, so the cuts fall at 10 and 100 - 20 = 80 across,
    // and at 5 and 50 - 15 = 35 upward.
    for (float x : {0.f, 10.f, 80.f, 100.f})
        EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    for (float y : {0.f, 5.f, 35.f, 50.f})
        EXPECT_NE(std::find(ys.begin(), ys.end(), y), ys.end()) << y;
    // The bottom-left slice maps to the picture's bottom-left corner region.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(0, 0));
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0, 1));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(10, 5));
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.1f, 1e-6f);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 0.9f, 1e-6f);
    // The area is 100 x 50, negative because the slices wind clockwise. The sign is checked here,
    // so a slice wound the other way would show.
    EXPECT_NEAR(SignedArea(mesh), -5000, 1e-2f);
}

TEST(SpriteGeometryTest, SlicedBordersShrinkWhenRectIsSmallerAndCentreCanBeSkipped) {
    Mesh mesh;
    // The side borders ask for 20 + 20 in a width of 20, so both are scaled by a half. The final
    // false leaves out the centre.
    SpriteGeometry::AppendSliced(mesh, Matrix4x4::Identity(), Rect{0, 0, 20, 100}, kFullUv,
                                 SpriteBorder{20, 10, 20, 10}, SpriteBorder{0.2f, 0.2f, 0.2f, 0.2f}, kWhite,
                                 false);
    // Horizontal borders halve to 10 each, so the middle column vanishes: 2 columns x 3 rows, no centre.
    EXPECT_EQ(mesh.TriangleCount(), 12);
    for (const Vertex& v : mesh.vertices)
        EXPECT_TRUE(v.position.x == 0 || v.position.x == 10 || v.position.x == 20);
}

TEST(SpriteGeometryTest, SlicedFromSpriteUsesItsPixelBorders) {
    NullRenderDevice device;
    std::vector<uint8_t> pixels(200 * 100 * 4);
    auto texture = device.CreateTexture(200, 100, pixels);
    // The sprite is the right half of the texture, so its u starts at 100 / 200 = 0.5 and not at
    // 0.
    Sprite sprite(texture, Rect{100, 0, 100, 100}, {0.5f, 0.5f}, 100, SpriteBorder{10, 10, 10, 10});
    Mesh mesh;
    // 0.01 is the size of one border pixel in mesh units: 10 pixels become 0.1.
    SpriteGeometry::AppendSliced(mesh, Matrix4x4::Identity(), Rect{0, 0, 4, 4}, sprite, 0.01f, kWhite);
    EXPECT_EQ(mesh.TriangleCount(), 18);
    EXPECT_NEAR(mesh.vertices[2].position.x, 0.1f, 1e-6f);
    // 10 pixels of a 200-pixel-wide texture, starting at its middle.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.55f, 1e-6f);
}

TEST(SpriteGeometryTest, TiledRepeatsAndCropsTheLastTiles) {
    Mesh mesh;
    SpriteGeometry::AppendTiled(mesh, Matrix4x4::Identity(), Rect{0, 0, 25, 10}, kFullUv, {10, 10}, kWhite);
    // 25 / 10 needs three tiles in one row, two triangles each. At four vertices a tile, the third
    // one owns vertices 8 to 11, and its top-right corner is vertex 10.
    ASSERT_EQ(mesh.TriangleCount(), 6);
    // The third tile is half wide and shows the left half of the picture.
    const Vertex& lastTopRight = mesh.vertices[10];
    EXPECT_EQ(lastTopRight.position, Vector2(25, 10));
    EXPECT_FLOAT_EQ(lastTopRight.uv.x, 0.5f);
    // Two full tiles and a half one cover 100 + 100 + 50.
    EXPECT_NEAR(std::fabs(SignedArea(mesh)), 250, 1e-3f);
}

TEST(SpriteGeometryTest, TiledCapsTheTileCount) {
    Mesh mesh;
    // Tiles of 1 x 1 would number a million here; the last argument asks for about 100.
    SpriteGeometry::AppendTiled(mesh, Matrix4x4::Identity(), Rect{0, 0, 1000, 1000}, kFullUv, {1, 1}, kWhite,
                                100);
    // 121 is 11 x 11, which leaves room for rounding up on both axes. The area check below makes
    // sure the limit does not leave part of the rectangle uncovered.
    EXPECT_LE(mesh.TriangleCount(), 2 * 121);
    EXPECT_NEAR(std::fabs(SignedArea(mesh)), 1e6f, 1.0f);
}

struct RadialCase {
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    int triangles;
    // Share of the whole rectangle that the fill should cover, whichever way its triangles wind.
    float areaFraction;
};

// The counts follow from the corners the sweep passes. A half turn from the middle of the bottom
// edge passes two corners, giving 3 triangles around the centre; a full turn passes four, giving
// 5. The amount measures angle and not area: a quarter of Radial90 is 22.5 degrees, a triangle
// covering 0.5 * tan(22.5°), about 0.207 of the square. An amount of 0 must add no triangles.
TEST(SpriteGeometryTest, RadialFillTriangleCountsAndAreas) {
    const RadialCase cases[] = {
        {FillMethod::Radial360, 0, 0.0f, true, 0, 0.0f},
        {FillMethod::Radial360, 0, 0.25f, true, 2, 0.25f},
        {FillMethod::Radial360, 0, 0.5f, true, 3, 0.5f},
        {FillMethod::Radial360, 0, 1.0f, true, 5, 1.0f},
        {FillMethod::Radial360, 2, 0.5f, false, 3, 0.5f},
        {FillMethod::Radial180, 0, 0.5f, true, 2, 0.5f},
        {FillMethod::Radial180, 1, 1.0f, true, 3, 1.0f},
        {FillMethod::Radial90, 0, 0.5f, true, 1, 0.5f},
        {FillMethod::Radial90, 2, 1.0f, false, 2, 1.0f},
        {FillMethod::Radial90, 3, 0.25f, true, 1, 0.5f * std::tan(22.5f * Mathf::Deg2Rad)},
    };
    for (const RadialCase& c : cases) {
        Mesh mesh;
        SpriteGeometry::AppendFilled(mesh, Matrix4x4::Identity(), Rect{0, 0, 100, 100}, kFullUv, kWhite,
                                     FillSettings{c.method, c.origin, c.amount, c.clockwise});
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        // The square has an area of 10,000, so the tolerance of 1 is a hundredth of a percent.
        EXPECT_NEAR(std::fabs(SignedArea(mesh)), c.areaFraction * 10000, 1.0f);
    }
}

TEST(SpriteGeometryTest, RadialFillSweepsInTheAskedDirection) {
    // A quarter from the bottom clockwise covers the bottom-left quadrant; counter-clockwise the
    // bottom-right.
    for (bool clockwise : {true, false}) {
        Mesh mesh;
        SpriteGeometry::AppendFilled(mesh, Matrix4x4::Identity(), Rect{0, 0, 100, 100}, kFullUv, kWhite,
                                     FillSettings{FillMethod::Radial360, 0, 0.25f, clockwise});
        // Both quadrants share the line x = 50, so the bounds include it, with a little slack for
        // rounding.
        for (const Vertex& v : mesh.vertices) {
            if (clockwise) {
                EXPECT_LE(v.position.x, 50.0f + 1e-3f);
            } else {
                EXPECT_GE(v.position.x, 50.0f - 1e-3f);
            }
            EXPECT_LE(v.position.y, 50.0f + 1e-3f);
            // uv follows position: left edge u 0, bottom edge v 1.
            EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5f);
            EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-5f);
        }
    }
}

TEST(SpriteGeometryTest, LinearFillsCropFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Rect expected;
        Rect expectedUv;
    };
    // An amount of 0.3 keeps 30 of the width or 15 of the height. Origin 1 measures from the far
    // edge, so those strips start at 100 - 30 = 70 and 50 - 15 = 35. The bottom strip shows v from
    // 0.7 to 1 and the top strip v from 0 to 0.3.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {0, 0, 30, 50}, {0, 0, 0.3f, 1}},
        {FillMethod::Horizontal, 1, {70, 0, 30, 50}, {0.7f, 0, 0.3f, 1}},
        {FillMethod::Vertical, 0, {0, 0, 100, 15}, {0, 0.7f, 1, 0.3f}},
        {FillMethod::Vertical, 1, {0, 35, 100, 15}, {0, 0, 1, 0.3f}},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        SpriteGeometry::AppendFilled(mesh, Matrix4x4::Identity(), Rect{0, 0, 100, 50}, kFullUv, kWhite,
                                     FillSettings{c.method, c.origin, 0.3f, true});
        // Stops the test before the fixed vertex indices below could run past the end.
        ASSERT_EQ(mesh.VertexCount(), 4);
        // vertex 0 is bottom-left, vertex 2 top-right
        EXPECT_NEAR(mesh.vertices[0].position.x, c.expected.XMin(), 1e-4f);
        EXPECT_NEAR(mesh.vertices[0].position.y, c.expected.YMin(), 1e-4f);
        EXPECT_NEAR(mesh.vertices[2].position.x, c.expected.XMax(), 1e-4f);
        EXPECT_NEAR(mesh.vertices[2].position.y, c.expected.YMax(), 1e-4f);
        EXPECT_NEAR(mesh.vertices[0].uv.x, c.expectedUv.XMin(), 1e-5f);
        // The bottom vertex is held against YMax, since v grows downward; the top vertex takes
        // YMin for the same reason.
        EXPECT_NEAR(mesh.vertices[0].uv.y, c.expectedUv.YMax(), 1e-5f);
        EXPECT_NEAR(mesh.vertices[2].uv.y, c.expectedUv.YMin(), 1e-5f);
    }
}

}  // namespace
}  // namespace engine
