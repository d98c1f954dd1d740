/*
 * Draws frames and cells into an off-screen image and checks single pixels, sprite names and
 * labels against the data that was set. The fixture swaps in the catalogue's assets and the atlas
 * icons before it opens the screen. Both tests then follow one path: build a backdrop and the
 * widgets, step frames, set the data, step again, capture once and sample that capture. Sample
 * points are written as a widget's position plus an offset, so moving a widget means moving its
 * samples too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/testing/OffscreenScreen.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/cells/ElementItemEffectType.h"
#include "widgets/cells/ElementItemType.h"
#include "widgets/cells/ElementMissionAward2.h"
#include "widgets/cells/ElementNeedMaterials.h"
#include "widgets/cells/ElementTime.h"
#include "widgets/frames/ElementItemFrame.h"
#include "widgets/frames/ElementItemFrame1.h"
#include "widgets/frames/ElementItemFrame6.h"
#include "widgets/services/AtlasIcons.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellLayout.h"

namespace widgets_test {
namespace {

// The frames drawn off-screen at half the reference size with the generated art.
class ItemFramesScreenshotTest : public WidgetsFixture {
protected:
    static constexpr int Width = engine::testing::OffscreenScreen::Width;
    static constexpr int Height = engine::testing::OffscreenScreen::Height;

    // The base set-up runs first, so the asset source and icons set here stand over whatever it
    // installed. If the screen does not open, the assertion ends the set-up and the test body is
    // skipped, but TearDown still runs.
    void SetUp() override {
        WidgetsFixture::SetUp();
        engine::FontLibrary::Reset();
        engine::AssetCatalogue::ResetMain();
        ResourceStation::SetSource(std::make_unique<CatalogueAssetSource>());
        WidgetServices::SetIcons(std::make_shared<AtlasIcons>());  // the item atlas itself
        Backend().SetScreen({Width, Height});
        ASSERT_TRUE(screen.Open());
        StepFrame();
    }
    // The screen is closed while the rest of the fixture still exists; the base tear-down comes
    // last.
    void TearDown() override {
        screen.Close();
        engine::AssetCatalogue::ResetMain();
        WidgetsFixture::TearDown();
    }

    // Takes the coordinates the widgets are placed with, measured from the canvas centre, not
    // pixel indices of the smaller image.
    static engine::Color32 At(const engine::Image& pixels, float x, float y) {
        return engine::testing::OffscreenScreen::At(pixels, x, y);
    }
    engine::Image Capture(const std::string& name) {
        return screen.Capture(BRIM_TEST_OUTPUT_DIR, "widgets", name);
    }
    static std::string Rgb(engine::Color32 c) { return engine::testing::OffscreenScreen::Rgb(c); }

    engine::testing::OffscreenScreen screen;
};

// Which colour a quality stands for, read from one pixel.
bool LooksLike(int quality, engine::Color32 c) {
    // The margins leave room for shading and blending. (200, 60, 190) passes as magenta, since 200
    // and 190 both exceed 60 + 90, but not as red, since 200 does not exceed 190 + 90. Grey also
    // needs r above 70, so a nearly black pixel does not count.
    const int r = c.r, g = c.g, b = c.b;
    switch (quality) {
        case 0:  // grey
            return std::abs(r - g) < 20 && std::abs(g - b) < 24 && r > 70;
        case 1:  // green
            return g > r + 60 && g > b + 60;
        case 2:  // magenta
            return r > g + 90 && b > g + 90;
        default:  // red
            return r > g + 90 && r > b + 90;
    }
}

TEST_F(ItemFramesScreenshotTest, AGridOfFramesShowsTheFourQualities) {
    CellLayout::Box(Canvas(), "Backdrop", {0.0f, 0.0f}, {1920.0f, 1080.0f}, CellLayout::Plate);
    // One column per quality, with a different item in each, so a mixed-up column shows in the
    // colour as well as in the icon's name.
    const float columns[] = {-450.0f, -150.0f, 150.0f, 450.0f};
    const int items[] = {100000, 100001, 100004, 100009};
    ElementItemFrame* tinted[4];
    ElementItemFrame1* badged[4];
    ElementItemFrame6* outlined[4];
    for (int q = 0; q < 4; ++q) {
        const std::string id = "Q" + std::to_string(q);
        // Quality is q and level is q + 1, so the labels run from "+1" to "+4" and no column has
        // level 0.
        equipment->Own(id, items[q], q, q + 1);
        tinted[q] = &CellTemplates::ItemFrame(Canvas(), "Tinted" + id, {columns[q], 330.0f});
        badged[q] = &CellTemplates::ItemFrame1(Canvas(), "Badged" + id, {columns[q], 80.0f});
        outlined[q] = &CellTemplates::ItemFrame6(Canvas(), "Outlined" + id, {columns[q], -260.0f}, 200.0f);
    }
    StepFrames(3);  // the widget atlas's sprites
    for (int q = 0; q < 4; ++q) {
        const std::string id = "Q" + std::to_string(q);
        tinted[q]->SetData_Equipage(id);
        badged[q]->SetEquipage(id);
        outlined[q]->SetEquipage(id, 1);
    }
    // Gives the new data time to reach the picture before the capture.
    StepFrames(3);
    engine::Image pixels = Capture("item_frames");
    for (int q = 0; q < 4; ++q) {
        // The tinted back beside the icon, the badge's gem, the outline's ring.
        const engine::Color32 back = At(pixels, columns[q] - 58.0f, 330.0f);
        EXPECT_TRUE(LooksLike(q, back)) << "back " << q << " " << Rgb(back);
        // For q = 0 this is (-497.6, 131.6), up and to the left of the frame centred at (-450,
        // 80). The outline below is sampled at (-542, -235), near the left side of its frame.
        const engine::Color32 badge = At(pixels, columns[q] - 47.6f, 80.0f + 47.6f + 4.0f);
        EXPECT_TRUE(LooksLike(q, badge)) << "badge " << q << " " << Rgb(badge);
        const engine::Color32 ring = At(pixels, columns[q] - 92.0f, -260.0f + 25.0f);
        EXPECT_TRUE(LooksLike(q, ring)) << "outline " << q << " " << Rgb(ring);
        EXPECT_EQ(outlined[q]->TextLevel->GetText(), "+" + std::to_string(q + 1));
        // The icon is the item atlas's picture, not the default.
        ASSERT_TRUE(tinted[q]->ImageIcon->GetSprite());
        // The assertion before this stops the test on a missing sprite, which would otherwise be
        // dereferenced here.
        EXPECT_EQ(tinted[q]->ImageIcon->GetSprite()->Name(), "Item_" + std::to_string(items[q]));
    }
}

TEST_F(ItemFramesScreenshotTest, RewardMaterialTagAndAttributeCellsDrawTheirParts) {
    CellLayout::Box(Canvas(), "Backdrop", {0.0f, 0.0f}, {1920.0f, 1080.0f}, CellLayout::Plate);
    // Make takes no position, so the cells are moved apart afterwards; the samples further down
    // repeat these coordinates.
    auto place = [&](engine::Component* cell, engine::Vector2 at) {
        cell->GetGameObject().GetRectTransform()->SetAnchoredPosition(at);
    };
    auto* reward = Make<ElementMissionAward2>("ElementMissionAward2");
    auto* material = Make<ElementNeedMaterials>("ElementNeedMaterials");
    auto* tag = Make<ElementItemType>("ElementItemType");
    auto* attribute = Make<ElementItemEffectType>("ElementItemEffectType");
    auto* time = Make<ElementTime>("ElementTime");
    place(reward, {-600.0f, 200.0f});
    place(material, {-300.0f, 200.0f});
    place(tag, {100.0f, 250.0f});
    place(attribute, {100.0f, 120.0f});
    place(time, {500.0f, 200.0f});
    StepFrames(3);
    reward->SetData_Item(100000, 250);
    // The count is stored before SetData, so the cell finds 3 of the 5 needed and writes the 3 in
    // red.
    inventory->counts[{0, 200001}] = 3;
    material->SetData(200001, 5);
    tag->SetData(3);
    attribute->SetData(300001);  // a prop of work type 0: all
    // No check reads this cell; it appears in the captured picture alone.
    time->SetData(3725);
    StepFrames(3);
    engine::Image pixels = Capture("cells");
    EXPECT_EQ(Text(reward->TextCount), "X250");
    EXPECT_EQ(Text(material->ElementItemFrame2->TextNeedCount), "<color=#FF0000>3</color>/5");
    // The equipment tag in its colour; the bright star on its violet badge.
    const engine::Color32 tagPixel = At(pixels, 100.0f - 80.0f, 250.0f);
    // Violet is tested as red and blue each more than 40 above green, which a grey or white pixel
    // cannot meet.
    EXPECT_GT(tagPixel.b, tagPixel.g + 40) << Rgb(tagPixel);
    EXPECT_GT(tagPixel.r, tagPixel.g + 40) << Rgb(tagPixel);
    const engine::Color32 star = At(pixels, 100.0f - 90.0f, 120.0f);
    EXPECT_GT(star.r, 200) << Rgb(star);
    EXPECT_GT(star.g, 190) << Rgb(star);
    // 13 units right and 13 up from the star's sample, at (23, 133), the point is off the star but
    // still on the badge.
    const engine::Color32 badge = At(pixels, 100.0f - 90.0f + 13.0f, 120.0f + 13.0f);
    EXPECT_GT(badge.b, badge.g + 30) << Rgb(badge);
    EXPECT_EQ(Text(attribute->TextEffectType), Text("Item", "Attribute_All"));
}

}  // namespace
}  // namespace widgets_test
