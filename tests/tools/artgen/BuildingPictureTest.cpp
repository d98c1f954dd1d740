/*
 * Checks the generated building pictures against buildings drawn afresh by BuildingPainter on an
 * ArtCanvas. The sprite test compares raw bytes for each type and style, while the scene test
 * compares colours pixel by pixel, because there the building stands in front of a background.
 * Both rest on the reference being drawn with the same position, scale, type, style and level as
 * the picture under test, so a change to those values in the painters has to be made here too. The
 * last test compares nothing: it tiles the scenes into one PNG for a person to look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/testing/TestFolder.h"
#include "tools/artgen/BuildingScenePainter.h"
#include "tools/artgen/island/ArtCanvas.h"
#include "tools/artgen/island/BuildingPainter.h"

namespace {

// Allows each colour channel to differ by up to 2, so red 100 matches 102 but not 103. Alpha is
// not compared.
bool Near(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// A level-0 sprite has no stars: it is the drawn building alone, where the sprite stands it.
TEST(BuildingPictureTest, ASpriteIsTheBuildingAsDrawnForEveryKindAndStyle) {
    for (int type = 0; type < BuildingPainter::TypeCount; ++type)
        for (int style = 0; style < BuildingPainter::StyleCount; ++style) {
            ArtCanvas canvas(BuildingPainter::Size, BuildingPainter::Size);
            BuildingPainter::Draw(canvas, {80.0f, 142.0f}, 0.9f, type, style, 0);
            const engine::Image drawn = canvas.ToImage();
            const engine::Image sprite = BuildingPainter::Paint(type, style, 0);
            // A fatal check, so that a wrong width ends the test before the bytes are compared;
            // std::equal below takes its length from the sprite.
            ASSERT_EQ(sprite.Width(), drawn.Width());
            EXPECT_TRUE(std::equal(sprite.Bytes().begin(), sprite.Bytes().end(), drawn.Bytes().begin()))
                << "type " << type << " style " << style;
        }
}

// Each popup scene shows its kind's building as the island draws it (wooden, level 1): where the
// building is opaque, the scene holds the building's own colour.
TEST(BuildingPictureTest, EachPopupSceneShowsItsKindsIslandBuilding) {
    const std::vector<artgen::PortraitPicture> scenes = artgen::BuildingScenePainter::Paint();
    // Fatal because the loop indexes scenes by type, which needs one scene for each type, in type
    // order.
    ASSERT_EQ(scenes.size(), static_cast<size_t>(BuildingPainter::TypeCount));
    for (int type = 0; type < BuildingPainter::TypeCount; ++type) {
        const engine::Image& scene = scenes[type].image;
        EXPECT_EQ(scenes[type].path, "Art/BuildingUIAtlas/Building_" + std::to_string(type) + ".jpg");
        ASSERT_EQ(scene.Width(), artgen::BuildingScenePainter::Width);
        ASSERT_EQ(scene.Height(), artgen::BuildingScenePainter::Height);
        // The reference canvas has the scene's size, so the same x and y name the same point in
        // both pictures.
        ArtCanvas canvas(scene.Width(), scene.Height());
        BuildingPainter::Draw(canvas, artgen::BuildingScenePainter::Ground,
                              artgen::BuildingScenePainter::Scale, type, 0, 1);
        const engine::Image building = canvas.ToImage();
        int opaque = 0;
        int same = 0;
        // A band of 12 pixels along each side is left out of the comparison.
        for (int y = 12; y < scene.Height() - 12; ++y)
            for (int x = 12; x < scene.Width() - 12; ++x) {
                // Pixels that are not fully opaque are skipped: in the scene the background shows
                // through them, so their colours may rightly differ.
                if (building.At(x, y).a < 255)
                    continue;
                ++opaque;
                same += Near(scene.At(x, y), building.At(x, y)) ? 1 : 0;
            }
        // Without this minimum, a building that drew nothing would pass the next check with 0
        // equal to 0.
        EXPECT_GT(opaque, 1500) << "type " << type;
        EXPECT_EQ(same, opaque) << "type " << type;
    }
}

// The twelve scenes side by side in one picture, to look at.
TEST(BuildingPictureTest, TheScenesAreWrittenAsOneSheet) {
    const std::vector<artgen::PortraitPicture> scenes = artgen::BuildingScenePainter::Paint();
    constexpr int columns = 4;
    const int width = artgen::BuildingScenePainter::Width;
    const int height = artgen::BuildingScenePainter::Height;
    engine::Image sheet(width * columns, height * 3, {255, 255, 255, 255});
    // Scenes fill the sheet row by row. Scene 5 goes to column 5 % 4 = 1 and row 5 / 4 = 1, so its
    // top left corner lies at (width, height). Three rows of four hold twelve scenes.
    for (size_t i = 0; i < scenes.size(); ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.Set(static_cast<int>(i % columns) * width + x,
                          static_cast<int>(i / columns) * height + y, scenes[i].image.At(x, y));
    const std::filesystem::path folder =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "artgen-scenes");
    EXPECT_TRUE(sheet.SavePng((folder / "building_scenes.png").string()));
}

}  // namespace
