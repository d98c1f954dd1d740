// Triangles cut to the render target: the software renderer's device draws far-reaching textured
// triangles (a tilted play field, a stretched band) only where they meet the target.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SdlRenderDevice.h"
#include "engine/render/TriangleClip.h"

namespace engine {
namespace {

Vertex At(float x, float y, float u, float v) {
    Vertex vertex;
    vertex.position = {x, y};
    vertex.uv = {u, v};
    vertex.color = Color32{255, 255, 255, 255};
    return vertex;
}

TEST(TriangleClipTest, KeepsWhatLiesInsideAndInterpolatesTheCutEdges) {
    struct Case {
        const char* name;
        std::vector<Vertex> triangle;
        size_t triangles;  // after the cut
    };
    const std::vector<Case> cases = {
        {"inside", {At(10, 10, 0, 0), At(90, 10, 1, 0), At(10, 90, 0, 1)}, 1},
        {"outside", {At(200, 10, 0, 0), At(300, 10, 1, 0), At(200, 90, 0, 1)}, 0},
        {"across the right edge", {At(50, 10, 0, 0), At(150, 10, 1, 0), At(50, 90, 0, 1)}, 2},
        {"far across every edge",
         {At(-50000, -20000, 0, 0), At(90000, -20000, 1, 0), At(0, 60000, 0.5f, 1)},
         2},
        {"not finite", {At(NAN, 10, 0, 0), At(90, 10, 1, 0), At(10, 90, 0, 1)}, 0},
    };
    const std::vector<int> indices = {0, 1, 2};
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        const ClippedTriangles inside = ClipTriangles(example.triangle, indices, 0, 0, 100, 100);
        EXPECT_EQ(inside.indices.size(), example.triangles * 3);
        for (const Vertex& v : inside.vertices) {
            EXPECT_GE(v.position.x, -1e-3f);
            EXPECT_LE(v.position.x, 100.001f);
            EXPECT_GE(v.position.y, -1e-3f);
            EXPECT_LE(v.position.y, 100.001f);
            EXPECT_GE(v.uv.x, -1e-3f);
            EXPECT_LE(v.uv.x, 1.001f);
        }
    }
    // The cut of the right edge lands half way along the top edge's texture.
    const ClippedTriangles cut = ClipTriangles(
        std::vector<Vertex>{At(50, 10, 0, 0), At(150, 10, 1, 0), At(50, 90, 0, 1)}, indices, 0, 0, 100, 100);
    bool found = false;
    for (const Vertex& v : cut.vertices)
        found |= std::fabs(v.position.x - 100) < 1e-3f && std::fabs(v.position.y - 10) < 1e-3f &&
                 std::fabs(v.uv.x - 0.5f) < 1e-3f;
    EXPECT_TRUE(found);
}

TEST(TriangleClipTest, TheSoftwareDeviceDrawsTexturedShapesReachingFarOffTheTarget) {
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::CreateOffscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    auto texture = device->CreateTexture(Image(256, 256, Color32{0, 200, 0, 255}), TextureFilter::Linear);
    ASSERT_NE(texture, nullptr);
    // A tilted play field as the stage's camera sees it, and a band stretched far past both sides.
    const std::vector<Vertex> shapes = {At(-1026, -2361, 0, 0), At(2011, -2361, 1, 0), At(1246, 679, 1, 1),
                                        At(135, 679, 0, 1),     At(-5077, 343, 0, 0),  At(18556, 343, 1, 0),
                                        At(18556, 365, 1, 1),   At(-5078, 366, 0, 1)};
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    for (int frame = 0; frame < 20; ++frame) {
        device->Clear(Color::Black());
        device->DrawTriangles(texture.get(), shapes, indices);
        device->Present();
    }
    const Image pixels = device->ReadPixels();
    EXPECT_GT(pixels.At(640, 600).g, 150) << "the field";
    EXPECT_GT(pixels.At(20, 354).g, 150) << "the band";
    EXPECT_LT(pixels.At(20, 700).g, 10) << "beside the field";
}

}  // namespace
}  // namespace engine
