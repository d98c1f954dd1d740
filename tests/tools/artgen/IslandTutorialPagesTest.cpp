/*
 * Tells what a painted tutorial page shows by measuring how many of its pixels agree with a
 * reference picture. Pages paints the whole set once and keeps it by path, Page looks one up by
 * its short name, and SharedWith turns a comparison into a share from 0 to 1. The test builds two
 * references, the page T0_1 and a campfire scene placed where a sheet has its picture, and expects
 * each mission point page to be close to one and far from the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tools/artgen/BuildingScenePainter.h"
#include "tools/artgen/IslandTutorialPainter.h"
#include "tools/artgen/PictureComposer.h"

namespace {

using artgen::IslandTutorialPainter;

// Alpha plays no part here, so a transparent black pixel matches an opaque black one.
bool Alike(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// The share of the pixels of `page` inside the rectangle that match `other` there.
double SharedWith(const engine::Image& page, const engine::Image& other, int left, int top, int right,
                  int bottom) {
    int same = 0;
    int all = 0;
    // Right and bottom are exclusive, so the full page is given as 0, 0, width, height.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            ++all;
            same += Alike(page.At(x, y), other.At(x, y)) ? 1 : 0;
        }
    // An empty rectangle counts as sharing nothing, which also avoids a division by zero.
    return all > 0 ? static_cast<double>(same) / all : 0.0;
}

// The pages are painted on the first call and then kept until the program ends, so references into
// the map stay valid between calls. If two pictures had the same path, emplace would keep the
// first.
const std::map<std::string, engine::Image>& Pages() {
    static const std::map<std::string, engine::Image> pages = [] {
        std::map<std::string, engine::Image> byName;
        for (const artgen::PortraitPicture& picture : IslandTutorialPainter::Paint())
            byName.emplace(picture.path, picture.image);
        return byName;
    }();
    return pages;
}

const engine::Image& Page(const std::string& name) {
    // Static, so that the reference returned for an unknown name does not dangle. The failed
    // lookup is recorded without ending the test, and the caller goes on with an empty image.
    static const engine::Image none;
    const auto found = Pages().find("Art/Tutorial/" + name + ".png");
    EXPECT_NE(found, Pages().end()) << name;
    return found != Pages().end() ? found->second : none;
}

// The "Mission points" tutorial's pages follow their titles ("Mission points", "Search a point", "The
// campfire"): the first two show the island from above, as the hunting grounds' first page does; the
// third is the campfire's sheet, its picture where a sheet shows its building's.
TEST(IslandTutorialPagesTest, TheMissionPointPagesShowTheIslandAndTheLastOneTheCampfire) {
    const engine::Image& island = Page("T0_1");
    ASSERT_FALSE(island.Empty());
    const int width = island.Width();
    const int height = island.Height();
    // As large as a page, so the campfire can be compared at the page's own coordinates with no
    // offset.
    engine::Image campfire(width, height, engine::Color32{0, 0, 0, 0});
    for (const artgen::PortraitPicture& scene : artgen::BuildingScenePainter::Paint()) {
        if (scene.path == "Art/BuildingUIAtlas/Building_1.jpg") {
            artgen::PictureComposer::Place(
                campfire, scene.image, IslandTutorialPainter::SheetPictureX,
                IslandTutorialPainter::SheetPictureY, IslandTutorialPainter::SheetPictureWidth,
                IslandTutorialPainter::SheetPictureWidth * artgen::BuildingScenePainter::Height /
                    artgen::BuildingScenePainter::Width);
        }
    }
    // The compared rectangle is drawn in by 4 pixels on each side, which keeps the picture's rim
    // out of the share.
    const int left = static_cast<int>(IslandTutorialPainter::SheetPictureX) + 4;
    const int top = static_cast<int>(IslandTutorialPainter::SheetPictureY) + 4;
    const int right =
        static_cast<int>(IslandTutorialPainter::SheetPictureX + IslandTutorialPainter::SheetPictureWidth) - 4;
    const int bottom =
        static_cast<int>(IslandTutorialPainter::SheetPictureY + IslandTutorialPainter::SheetPictureWidth *
                                                                    artgen::BuildingScenePainter::Height /
                                                                    artgen::BuildingScenePainter::Width) -
        4;
    struct Case {
        const char* page;
        bool islandFromAbove;
    };
    // The flag chooses which reference the page must resemble; the other reference is then checked
    // as the counterexample.
    const Case cases[] = {{"T3_1", true}, {"T3_2", true}, {"T3_3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const engine::Image& page = Page(c.page);
        ASSERT_EQ(page.Width(), width);
        ASSERT_EQ(page.Height(), height);
        // The island is compared over the whole page, the campfire only inside its picture area,
        // since the rest of that reference is blank.
        const double shared = SharedWith(page, island, 0, 0, width, height);
        const double sheet = SharedWith(page, campfire, left, top, right, bottom);
        if (c.islandFromAbove) {
            // The limits leave a wide gap between the kinds: an island page needs over 0.4 here
            // where a sheet must stay under 0.1. An island page need not match T0_1 entirely.
            EXPECT_GT(shared, 0.4) << "the island seen from above";
            EXPECT_LT(sheet, 0.3) << "no campfire sheet";
        } else {
            EXPECT_LT(shared, 0.1) << "a sheet, not the island";
            EXPECT_GT(sheet, 0.9) << "the campfire's picture in the sheet";
        }
    }
}

}  // namespace
