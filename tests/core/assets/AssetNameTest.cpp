/*
 * Runs a table of names through the plain-name check, then sends each refused one through the
 * sprite, atlas and clone loads. The fake store's load count and the log are checked once, after
 * the loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/assets/ResourceStation.h"
#include "core/assets/TemplateCloneOption.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/core/assets/AssetsFixture.h"

namespace assets_test {
namespace {

class AssetNameTest : public AssetsFixture {};

TEST_F(AssetNameTest, NamesWithPathPartsAreRefusedBeforeTheStoreIsAsked) {
    struct Case {
        std::string name;
        bool plain;
    };
    // One dot passes, as in "BG.v2", but two in a row fail even without a separator, as in "x..y".
    // The last entry gives its length, 3, because a bare literal would end at the null and become
    // "a".
    const Case cases[] = {
        {"Festival_400000", true},
        {"StoryOption2", true},
        {"BG.v2", true},
        {"", false},
        {"../Preferences", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"/etc/passwd", false},
        {"x..y", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceStation::IsPlainName(c.name), c.plain) << c.name;
        // Accepted names stop here, so the zero load count below speaks for refused names alone.
        if (c.plain)
            continue;
        auto sprite = ResourceStation::LoadAsset<engine::Sprite>(eBundle::BgAtlas, c.name, ".png");
        EXPECT_EQ(Finished(sprite), nullptr) << c.name;
        auto atlas =
            ResourceStation::LoadAsset<engine::SpriteAtlas>(eBundle::SpriteAtlas, c.name, ".spriteatlas");
        EXPECT_EQ(Finished(atlas), nullptr) << c.name;
        // Refusal differs by call: the asset loads finish with null, while this task completes and
        // throws once its result is read.
        auto clone = ResourceStation::LoadObject(eBundle::ElementUI, c.name, TemplateCloneOption{});
        EXPECT_TRUE(clone.IsCompleted());
        EXPECT_THROW(clone.Result(), std::runtime_error) << c.name;
    }
    EXPECT_EQ(Assets().TotalLoads(), 0) << "nothing was asked of the store";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "path separators"));
}

}  // namespace
}  // namespace assets_test
