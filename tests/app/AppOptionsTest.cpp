/*
 * Runs command lines through AppOptions::Parse and checks both outcomes: options filled in on
 * success, or no options and an error text on refusal. Each test covers one option with its
 * accepted form, its malformed values and, for most, the other option it depends on. The error
 * texts are compared as the user would read them, so rewording a message means changing it here
 * too.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brim::AppOptions;

// Puts a program name in front, since argument 0 is not an option. The vector is a copy, so the
// insert does not touch the caller's list, and the string literals it points to outlive the call.
brim::AppOptionsParseResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brim");
    return AppOptions::Parse(static_cast<int>(arguments.size()), arguments.data(), "content");
}

TEST(AppOptionsTest, PlayTakesASongAndADifficultyWithOrWithoutAutomaticPlay) {
    auto parsed = Parse({"--headless", "--play", "6:2", "--autoplay"});
    // Stops the test when parsing failed, because the lines below read through options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->play);
    EXPECT_EQ(parsed.options->play->song, 6);
    EXPECT_EQ(parsed.options->play->difficulty, 2);
    EXPECT_TRUE(parsed.options->autoplay);
    parsed = Parse({"--play", "12:5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_FALSE(parsed.options->autoplay);
    // An empty command line is valid and simply leaves play unset.
    EXPECT_FALSE(Parse({}).options->play);
}

TEST(AppOptionsTest, BadPlayArgumentsAreRefused) {
    // Songs count from 1 and difficulties run from 1 to 5, so 0:2, 6:0 and 6:6 are out of range;
    // the others lack a part, have one too many or are not plain numbers.
    for (const char* bad : {"6", "6:", ":2", "6:0", "6:6", "0:2", "a:b", "6:2:1", "6:-1"}) {
        const auto parsed = Parse({"--play", bad});
        EXPECT_FALSE(parsed.options) << bad;
        EXPECT_NE(parsed.error.find("--play needs"), std::string::npos) << parsed.error;
    }
    EXPECT_FALSE(Parse({"--play"}).options);
    EXPECT_EQ(Parse({"--autoplay"}).error, "--autoplay goes with --play");
}

TEST(AppOptionsTest, HeadlessFramesTakeTheirLengthAndJitterInMilliseconds) {
    auto parsed = Parse({"--headless", "--frame-ms", "40", "--frame-jitter-ms", "8.5"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_DOUBLE_EQ(parsed.options->frameMilliseconds, 40.0);
    EXPECT_DOUBLE_EQ(parsed.options->frameJitterMilliseconds, 8.5);
    // The word nan can parse as a number, yet it compares false with both limits, so a check
    // written only as below 0 or above 1000 would let it through.
    for (const char* bad : {"-1", "1001", "nan", "x", ""}) {
        const auto refused = Parse({"--headless", "--frame-ms", bad});
        EXPECT_FALSE(refused.options) << bad;
        EXPECT_EQ(refused.error, "--frame-ms needs milliseconds from 0 to 1000");
    }
    EXPECT_FALSE(Parse({"--headless", "--frame-jitter-ms"}).options);
    EXPECT_EQ(Parse({"--frame-ms", "20"}).error, "--frame-ms and --frame-jitter-ms go with --headless");
}

TEST(AppOptionsTest, AHeadlessScreenTakesItsSizeInPixels) {
    auto parsed = Parse({"--headless", "--screen", "1280x720"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->screenWidth, 1280);
    EXPECT_EQ(parsed.options->screenHeight, 720);
    // 100x100 and 99999x720 are well formed but outside the limits; the rest fail on their shape.
    for (const char* bad : {"1280", "1280x", "x720", "100x100", "1280x720x1", "axb", "99999x720"}) {
        const auto refused = Parse({"--headless", "--screen", bad});
        EXPECT_FALSE(refused.options) << bad;
        EXPECT_EQ(refused.error, "--screen needs a size from 320x240 to 7680x4320, as 1280x720");
    }
    EXPECT_FALSE(Parse({"--headless", "--screen"}).options);
    EXPECT_EQ(Parse({"--screen", "1280x720"}).error, "--screen goes with --headless");
}

TEST(AppOptionsTest, AClockStartsAtTheUtcTimeGiven) {
    auto parsed = Parse({"--clock", "2026-03-02T06:00:00Z"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->clockStart);
    EXPECT_EQ(parsed.options->clockStart->ToIsoString(), "2026-03-02T06:00:00Z");
    EXPECT_FALSE(Parse({}).options->clockStart) << "the real clock without it";
    // A time must end in Z: one without a zone or with an offset is refused, not converted. Month
    // 13 shows that the fields are checked for range as well as form.
    for (const char* bad :
         {"2026-03-02T06:00:00", "2026-03-02T06:00:00+01:00", "06:00", "2026-13-02T06:00:00Z"}) {
        const auto refused = Parse({"--clock", bad});
        EXPECT_FALSE(refused.options) << bad;
        EXPECT_EQ(refused.error, "--clock needs a UTC time, as 2026-03-02T06:00:00Z");
    }
    EXPECT_FALSE(Parse({"--clock"}).options);
}

}  // namespace
