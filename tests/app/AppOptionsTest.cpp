#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brim::AppOptions;

brim::AppOptionsParseResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brim");
    return AppOptions::Parse(static_cast<int>(arguments.size()), arguments.data(), "content");
}

TEST(AppOptionsTest, PlayTakesASongAndADifficultyWithOrWithoutAutomaticPlay) {
    auto parsed = Parse({"--headless", "--play", "6:2", "--autoplay"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->play);
    EXPECT_EQ(parsed.options->play->song, 6);
    EXPECT_EQ(parsed.options->play->difficulty, 2);
    EXPECT_TRUE(parsed.options->autoplay);
    parsed = Parse({"--play", "12:5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_FALSE(parsed.options->autoplay);
    EXPECT_FALSE(Parse({}).options->play);
}

TEST(AppOptionsTest, BadPlayArgumentsAreRefused) {
    for (const char* bad : {"6", "6:", ":2", "6:0", "6:6", "0:2", "a:b", "6:2:1", "6:-1"}) {
        const auto parsed = Parse({"--play", bad});
        EXPECT_FALSE(parsed.options) << bad;
        EXPECT_NE(parsed.error.find("--play needs"), std::string::npos) << parsed.error;
    }
    EXPECT_FALSE(Parse({"--play"}).options);
    EXPECT_EQ(Parse({"--autoplay"}).error, "--autoplay goes with --play");
}

}  // namespace
