/*
 * Feeds SpriteAtlas::FromJson sprite lists that are valid JSON but hostile or mistyped. Excessive
 * nesting must give a null atlas and an error line, while wrong member kinds must cost only those
 * members or entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// The device is static, so it is shared by the tests and outlives the textures it makes.
std::shared_ptr<Texture> Picture() {
    static NullRenderDevice device;
    return device.CreateTexture(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
}

TEST(SpriteAtlasListTest, ADeeplyNestedListIsRejectedWithALogLine) {
    constexpr size_t levels = 90'000;
    const std::string deep =
        R"({"sprites": [{"name": "A", "x": )" + std::string(levels, '[') + std::string(levels, ']') + "}]}";
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::FromJson(Picture(), deep, "Deep"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deep"));
}

TEST(SpriteAtlasListTest, MembersOfTheWrongKindKeepTheirDefaultsInsteadOfThrowing) {
    const char* list = R"({"sprites": [
        {"name": "Odd", "x": "8", "y": null, "w": 16, "h": [1], "pivotX": {}, "pixelsPerUnit": 1e300,
         "border": [1, "2", 3, 4]},
        {"name": "Framed", "x": 1, "y": 2, "w": 3, "h": 4, "border": [1, 2, 3, 4]},
        {"name": 5}, "loose", {"x": 1}]})";
    LogCapture log;
    std::unique_ptr<SpriteAtlas> atlas;
    ASSERT_NO_THROW(atlas = SpriteAtlas::FromJson(Picture(), list, "Odd"));
    ASSERT_NE(atlas, nullptr);
    // Names are expected in alphabetical order, although the list puts Odd first.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"Framed", "Odd"}));
    const auto odd = atlas->Find("Odd");
    // Only `w` is usable here: the string "8", the null and the array leave 0.
    EXPECT_EQ(odd->TextureRect(), (Rect{0, 0, 16, 0}));
    EXPECT_EQ(odd->Pivot(), Vector2(0.5f, 0.5f));
    // 1e300 is a number but does not fit a float, so the default stays.
    EXPECT_EQ(odd->PixelsPerUnit(), 100.0f);
    // One wrong element discards the whole border, not just that side.
    EXPECT_EQ(odd->Border(), SpriteBorder{});
    EXPECT_EQ(atlas->Find("Framed")->Border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "3 entries without a name"));
}

}  // namespace
}  // namespace engine
