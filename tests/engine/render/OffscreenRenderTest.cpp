/*
 * Draws into an offscreen SdlRenderDevice of 320 x 240 and checks the result by reading single
 * pixels back. The drawing tests clear the device, fill a DrawList or a Mesh, hand it over and
 * then call ReadPixels. Further tests cover PNG files, sprite atlases and the blur, some of them
 * without a device. Each fixture test gets a device of its own, so no drawing state carries over
 * between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/Blur.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

// Layout space is y up with the origin at the bottom-left; device pixels are y down.
Matrix4x4 ScreenFlip(float height) {
    // The right-hand factor acts first: y is negated and then raised by the height, so 200 becomes
    // 40 at a height of 240.
    return Matrix4x4::Translate({0, height, 0}) * Matrix4x4::Scale({1, -1, 1});
}

std::string OutputPath(const std::string& name) {
    return std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_render/" + name;
}

// A 4x4 picture: left half red, right half blue, top-left pixel green.
Image TestPicture() {
    Image image(4, 4, Color32{255, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            image.Set(x, y, Color32{0, 0, 255, 255});
    // The single green pixel removes all symmetry, so a mirrored or turned picture can be told
    // from an upright one.
    image.Set(0, 0, Color32{0, 255, 0, 255});
    return image;
}

class OffscreenRenderTest : public testing::Test {
protected:
    void SetUp() override {
        device = SdlRenderDevice::CreateOffscreen(320, 240);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `device`
        // without checking it.
        ASSERT_NE(device, nullptr);
    }
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(OffscreenRenderTest, ColouredQuadsAndSpriteLandWhereDrawn) {
    device->Clear(Color::Black());
    DrawList list;
    Matrix4x4 flip = ScreenFlip(240);
    list.SetTexture(nullptr);
    // Red at the bottom-left, translucent green over white at the top-right.
    list.MeshToAppend().AddRect(flip, Rect{0, 0, 100, 50}, Rect{0, 0, 1, 1}, Color32{255, 0, 0, 255});
    // Layout y 190 to 240 becomes device y 0 to 50, which is why the blend is read at (300, 10).
    list.MeshToAppend().AddRect(flip, Rect{220, 190, 100, 50}, Rect{0, 0, 1, 1}, Color32{255, 255, 255, 255});
    list.MeshToAppend().AddRect(flip, Rect{220, 190, 100, 50}, Rect{0, 0, 1, 1}, Color32{0, 255, 0, 128});

    // Nearest filtering keeps each texel a hard-edged block, so exact colours can be expected
    // inside it.
    auto texture = device->CreateTexture(TestPicture(), TextureFilter::Nearest);
    ASSERT_NE(texture, nullptr);
    auto sprite = Sprite::FromTexture(texture);
    list.SetTexture(sprite->GetTexture());
    // The sprite drawn 40x40 at (140, 100)-(180, 140), turned half a turn about its centre.
    Matrix4x4 placed = flip * Matrix4x4::Affine2D({160, 120}, 180, {10, 10});
    SpriteGeometry::AppendSimple(list.MeshToAppend(), placed, Rect{-2, -2, 4, 4}, sprite->UvRect(),
                                 Color32{});
    list.Submit(*device);

    Image pixels = device->ReadPixels();
    EXPECT_TRUE(pixels.SavePng(OutputPath("quads.png")));
    EXPECT_TRUE(std::filesystem::exists(OutputPath("quads.png")));

    EXPECT_EQ(pixels.At(10, 230), (Color32{255, 0, 0, 255}));  // device y down: bottom-left is y near 240
    EXPECT_EQ(pixels.At(10, 10), (Color32{0, 0, 0, 255}));
    Color32 blended = pixels.At(300, 10);
    // Green at alpha 128 over white leaves 255 * (1 - 128 / 255) = 127 of the red, while green
    // stays full.
    EXPECT_NEAR(blended.r, 127, 3);
    EXPECT_GE(blended.g, 250);
    // Turned half a turn: the picture's blue right half is now on the left, its green corner bottom-right.
    EXPECT_EQ(pixels.At(145, 120), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(175, 120), (Color32{255, 0, 0, 255}));
    // The green texel would cover device x 140 to 150 and y 100 to 110. Half a turn about (160,
    // 120) takes it to x 170 to 180 and y 130 to 140.
    EXPECT_EQ(pixels.At(175, 135), (Color32{0, 255, 0, 255}));
    // The three plain rectangles share one call and the change of texture starts a second, whose
    // quad is the two textured triangles.
    EXPECT_EQ(device->Stats().drawCalls, 2);
    EXPECT_EQ(device->Stats().texturedTriangles, 2);
}

TEST_F(OffscreenRenderTest, AxisAlignedAndFlippedPicturesKeepTheirOrientation) {
    auto texture = device->CreateTexture(TestPicture(), TextureFilter::Nearest);
    Matrix4x4 flip = ScreenFlip(240);
    device->Clear(Color::Black());
    DrawList list;
    list.SetTexture(texture.get());
    // Upright at device (0..40, 0..40); mirrored left-right at (100..140, 0..40); half-transparent at 200.
    SpriteGeometry::AppendSimple(list.MeshToAppend(), flip, Rect{0, 200, 40, 40}, Rect{0, 0, 1, 1},
                                 Color32{});
    SpriteGeometry::AppendSimple(list.MeshToAppend(), flip, Rect{100, 200, 40, 40}, Rect{0, 0, 1, 1},
                                 Color32{}, true);
    SpriteGeometry::AppendSimple(list.MeshToAppend(), flip, Rect{200, 200, 40, 40}, Rect{0, 0, 1, 1},
                                 Color32{255, 255, 255, 128});
    list.Submit(*device);
    Image pixels = device->ReadPixels();
    // Each texel covers 10 x 10 pixels, so (5, 5) is the middle of the top-left one and (35, 35)
    // of the bottom-right one.
    EXPECT_EQ(pixels.At(5, 5), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(pixels.At(35, 35), (Color32{0, 0, 255, 255}));
    // Mirroring moves the green corner from the left end, x 100 to 110, to the right end, x 130 to
    // 140.
    EXPECT_EQ(pixels.At(135, 5), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(pixels.At(105, 35), (Color32{0, 0, 255, 255}));
    // Blue at alpha 128 over black gives 128. Red stays 0, as neither the texel nor the background
    // has any.
    EXPECT_NEAR(pixels.At(235, 35).b, 128, 3);
    EXPECT_EQ(pixels.At(235, 35).r, 0);
}

TEST_F(OffscreenRenderTest, ClipRectLimitsDrawing) {
    device->Clear(Color::Black());
    DrawList list;
    list.SetClipRect(Rect{0, 0, 160, 240});
    // Covers the whole output, so only the clip can keep (200, 100) black. With the identity
    // matrix the coordinates are device pixels, y down.
    list.MeshToAppend().AddRect(Matrix4x4::Identity(), Rect{0, 0, 320, 240}, Rect{0, 0, 1, 1}, Color32{});
    list.SetClipRect(std::nullopt);
    // Lies outside the earlier clip, so it shows only if lifting the clip takes effect within the
    // same list.
    list.MeshToAppend().AddRect(Matrix4x4::Identity(), Rect{300, 0, 20, 20}, Rect{0, 0, 1, 1},
                                Color32{0, 0, 255, 255});
    list.Submit(*device);
    Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.At(100, 100), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(pixels.At(200, 100), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(pixels.At(310, 10), (Color32{0, 0, 255, 255}));
    // Submit must not leave a clip behind on the device, or later drawing would be cut.
    EXPECT_EQ(device->ClipRect(), std::nullopt);
}

TEST_F(OffscreenRenderTest, RenderTargetIsDrawnAndReadBack) {
    auto target = device->CreateRenderTarget(64, 32);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    // Size and ReadPixels follow the current target, not the device's own 320 x 240 output.
    EXPECT_EQ(device->OutputSize(), (PixelSize{64, 32}));
    device->Clear(Color(0, 1, 0, 1));
    Image inside = device->ReadPixels();
    EXPECT_EQ(inside.Width(), 64);
    // The last pixel of the 64 x 32 target, which shows that the clear reached its far corner.
    EXPECT_EQ(inside.At(63, 31), (Color32{0, 255, 0, 255}));
    // Drawing goes back to the main output before the target is used as a texture, since it cannot
    // be source and destination at once.
    ASSERT_TRUE(device->SetRenderTarget(nullptr));

    device->Clear(Color::Black());
    Mesh mesh;
    mesh.AddRect(Matrix4x4::Identity(), Rect{0, 0, 64, 32}, Rect{0, 0, 1, 1}, Color32{});
    device->DrawTriangles(target.get(), mesh.vertices, mesh.indices);
    Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.At(10, 10), (Color32{0, 255, 0, 255}));
    // Outside the 64 x 32 rectangle the output keeps its own black, so the green clear stayed
    // within the target.
    EXPECT_EQ(pixels.At(100, 100), (Color32{0, 0, 0, 255}));
}

TEST_F(OffscreenRenderTest, PngRoundTripAndBadBytes) {
    Image picture = TestPicture();
    std::string path = OutputPath("picture.png");
    ASSERT_TRUE(picture.SavePng(path));
    auto loaded = Image::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->At(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(loaded->At(3, 3), (Color32{0, 0, 255, 255}));

    // Has to exist before the bad bytes are tried, as the check below looks for the line which
    // that attempt logs.
    LogCapture log;
    const uint8_t garbage[] = {1, 2, 3, 4, 5};
    // Bad bytes, like the missing file below, give a null texture and no exception.
    EXPECT_EQ(device->LoadTexture(garbage), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Image decode failed"));
    EXPECT_EQ(device->LoadTextureFile(OutputPath("missing.png")), nullptr);
}

TEST_F(OffscreenRenderTest, AtlasLoadsNamedRects) {
    Image sheet(64, 32, Color32{255, 0, 0, 255});
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            sheet.Set(x, y, Color32{0, 0, 255, 255});
    std::string png = OutputPath("atlas/ItemAtlas.png");
    std::string json = OutputPath("atlas/ItemAtlas.json");
    ASSERT_TRUE(sheet.SavePng(png));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadFiles reads it. SavePng has already written to the same directory, which matters
    // because ofstream creates none.
    std::ofstream(json) << R"({"sprites":[{"name":"Item_Def","x":0,"y":0,"w":32,"h":32},
        {"name":"Item_100001","x":32,"y":0,"w":32,"h":16,"pivotX":0,"pivotY":1,"border":[2,3,4,5]}]})";
    auto atlas = SpriteAtlas::LoadFiles(*device, png, json);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Name(), "ItemAtlas");
    EXPECT_EQ(atlas->Count(), 2u);
    auto item = atlas->Find("Item_100001");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TextureRect(), (Rect{32, 0, 32, 16}));
    // The pixel rectangle divided by the 64 x 32 sheet: 32 / 64 = 0.5 across and 16 / 32 = 0.5
    // down.
    EXPECT_EQ(item->UvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(item->Pivot(), Vector2(0, 1));
    EXPECT_EQ(item->Border(), (SpriteBorder{2, 3, 4, 5}));
    // Pivot (0, 1) is the top-left corner with y up, so the sprite reaches right and down from the
    // origin. 32 x 16 pixels at 100 pixels per unit make 0.32 x 0.16.
    EXPECT_EQ(item->LocalBounds(), (Rect{0, -0.16f, 0.32f, 0.16f}));
    EXPECT_EQ(atlas->Find("Item_999999"), nullptr);
    // Sprites of one atlas share a single texture, so drawing several of them needs no change of
    // texture.
    EXPECT_EQ(item->GetTexture(), atlas->Find("Item_Def")->GetTexture());

    device->Clear(Color::Black());
    Mesh mesh;
    mesh.AddRect(Matrix4x4::Identity(), Rect{0, 0, 50, 50}, item->UvRect(), Color32{});
    device->DrawTriangles(item->GetTexture(), mesh.vertices, mesh.indices);
    // The item lies in the blue half of the sheet; a wrong UV rectangle that hit the red half
    // would give 0 here.
    EXPECT_EQ(device->ReadPixels().At(25, 25).b, 255);
}

TEST(SpriteAtlasTest, BadListIsRejectedWithALogLine) {
    LogCapture log;
    // The first text is no JSON at all; the one below parses but has no "sprites" list. Both must
    // give null.
    EXPECT_EQ(SpriteAtlas::FromJson(nullptr, "{not json", "Broken"), nullptr);
    EXPECT_EQ(SpriteAtlas::FromJson(nullptr, R"({"frames":[]})", "NoList"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
}

TEST(BlurTest, HardEdgeBecomesSmoothRamp) {
    Image picture(64, 16, Color32{0, 0, 0, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 32; x < 64; ++x)
            picture.Set(x, y, Color32{255, 255, 255, 255});
    // The first setting is the factor by which the picture shrinks: 64 x 16 becomes 16 x 4, and
    // the edge at x = 32 falls between columns 7 and 8.
    Image blurred = Blur::Apply(picture, BlurSettings{4, 2, 2});
    ASSERT_EQ(blurred.Width(), 16);
    ASSERT_EQ(blurred.Height(), 4);
    // Far from the edge the colours stay; across it they rise step by step, never jumping far.
    EXPECT_EQ(blurred.At(0, 2).r, 0);
    EXPECT_EQ(blurred.At(15, 2).r, 255);
    int largestStep = 0;
    for (int x = 1; x < 16; ++x) {
        int step = blurred.At(x, 2).r - blurred.At(x - 1, 2).r;
        EXPECT_GE(step, 0);
        largestStep = std::max(largestStep, step);
    }
    // An unblurred edge would be one step of 255. With steps below 80 the rise must spread over at
    // least four of them.
    EXPECT_LT(largestStep, 80);
    // The columns on either side of the edge are held to mirrored limits, 60 and 255 - 60 = 195,
    // so the ramp stays centred on the edge.
    EXPECT_GT(blurred.At(8, 2).r, 60);
    EXPECT_LT(blurred.At(7, 2).r, 195);
}

TEST(BlurTest, StrengthZeroKeepsThePicture) {
    Image picture = TestPicture();
    Image same = Blur::Apply(picture, Blur::ForStrength(0));
    // Strength 0 must not shrink the picture either, so the width is still 4 and the green corner
    // is unchanged.
    ASSERT_EQ(same.Width(), 4);
    EXPECT_EQ(same.At(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_GT(Blur::ForStrength(20).radius, Blur::ForStrength(5).radius);
}

}  // namespace
}  // namespace engine
