// The one loader of search-point pictures: a point's own picture, else its kind's.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "tests/widgets/WidgetsFixture.h"
#include "widgets/frames/SearchPointPicture.h"

namespace widgets_test {
namespace {

using SearchPointPictureTest = WidgetsFixture;

TEST_F(SearchPointPictureTest, APointShowsItsOwnPictureElseItsKindsAndNothingWithoutARow) {
    auto own = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    auto kind = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f});
    Assets().sprites["Art/SearchPointUI/SearchPoint_100001.png"] = own;
    // 100002 has no picture of its own; it is a hunt (kind 1).
    ASSERT_EQ(TableManager::SearchPointTable.GetData(100002)->Type, 1);
    Assets().sprites["Art/SearchPointUI/SearchPoint_1.png"] = kind;
    struct Case {
        int id;
        std::shared_ptr<engine::Sprite> shown;
    };
    for (const Case& c : {Case{100001, own}, Case{100002, kind}, Case{987654, nullptr}}) {
        engine::Task<SpritePtr> loaded = SearchPointPicture::Load(c.id);
        ASSERT_TRUE(StepUntil([&] { return loaded.IsCompleted(); })) << c.id;
        EXPECT_EQ(loaded.Result(), c.shown) << c.id;
    }
}

}  // namespace
}  // namespace widgets_test
