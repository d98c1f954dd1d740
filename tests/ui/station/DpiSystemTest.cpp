/*
 * Checks how a screen size becomes a proportion, a bucket and an adapted resolution, and how
 * observers are told of it. The state of DpiSystem is shared by all tests in the process, so the
 * fixture resets it before a test, and a test that tries several sizes resets it between them. A
 * size is set first and the results are read afterwards; one test reads with no size set, to reach
 * the fallback.
 */
#include <gtest/gtest.h>

#include "engine/base/Platform.h"
#include "engine/testing/HeadlessFixture.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/dpi/DpiValue.h"

namespace {

class DpiSystemTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        DpiSystem::Reset();
    }
};

// Counts the calls as well as keeping the last value, because a repeated notification with the
// same value would not show in the value alone.
class Observer : public IDpiObserver {
public:
    void UpdateDPI(const DpiValue& value, bool sameAsSafeArea) override {
        ++calls;
        last = value.Resolutions;
        sameSafe = sameAsSafeArea;
    }
    int calls = 0;
    engine::Vector2 last;
    bool sameSafe = false;
};

TEST_F(DpiSystemTest, ScreenSizesFallIntoTheirBuckets) {
    struct Case {
        int width;
        int height;
        float proportion;
        eDPI bucket;
        bool natural;
    };
    // The proportion is the long side times 100 over the short side, rounded, so 1920x1080 and
    // 1080x1920 both give 178. Pairs with a short side of 1000 sit on the two sides of a bucket
    // edge: 141 is still DPI_4_3, 142 is DPI_3_2. A bucket can hold sizes that are not natural:
    // 217 and 222 both fall into DPI_195_90, but only 217 is natural.
    const Case cases[] = {
        {1920, 1080, 178, eDPI::DPI_16_9, true},    {1080, 1920, 178, eDPI::DPI_16_9, true},
        {2048, 1536, 133, eDPI::DPI_4_3, true},     {1280, 800, 160, eDPI::DPI_16_10, true},
        {2400, 1080, 222, eDPI::DPI_195_90, false}, {2280, 1080, 211, eDPI::DPI_195_90, false},
        {2960, 1440, 206, eDPI::DPI_18_9, false},   {2520, 1080, 233, eDPI::DPI_21_9, true},
        {2560, 1080, 237, eDPI::DPI_21_9, false},   {2340, 1080, 217, eDPI::DPI_195_90, true},
        {1410, 1000, 141, eDPI::DPI_4_3, false},    {1420, 1000, 142, eDPI::DPI_3_2, false},
        {1550, 1000, 155, eDPI::DPI_3_2, false},    {1560, 1000, 156, eDPI::DPI_16_10, false},
        {1690, 1000, 169, eDPI::DPI_16_10, false},  {1700, 1000, 170, eDPI::DPI_16_9, false},
        {1890, 1000, 189, eDPI::DPI_16_9, false},   {1900, 1000, 190, eDPI::DPI_18_9, false},
        {2080, 1000, 208, eDPI::DPI_18_9, false},   {2090, 1000, 209, eDPI::DPI_195_90, false},
        {2320, 1000, 232, eDPI::DPI_195_90, false}, {2330, 1000, 233, eDPI::DPI_21_9, true},
        {1125, 1000, 112, eDPI::DPI_4_3, false},  // 1.125: the half rounds to even
    };
    for (const Case& c : cases) {
        DpiSystem::Reset();
        DpiSystem::SetDPI(c.width, c.height);
        EXPECT_EQ(DpiSystem::Proportion(), c.proportion) << c.width << "x" << c.height;
        EXPECT_EQ(DpiSystem::NowDPI(), c.bucket) << c.width << "x" << c.height;
        EXPECT_EQ(DpiSystem::IsNaturalDpi(), c.natural) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(DpiSystem::NDpiValue().CameraSize, DpiSystem::GetDpiValue().CameraSize);
    }
}

TEST_F(DpiSystemTest, AdaptedResolutionRecomputesOneCoordinate) {
    DpiSystem::SetDPI(2340, 1080);
    EXPECT_EQ(DpiSystem::NDpiValue().Resolutions, (engine::Vector2{1080.0f, 2340.0f}));
    EXPECT_FLOAT_EQ(DpiSystem::NDpiValue().CameraSize, 11.7f);

    DpiSystem::Reset();
    DpiSystem::SetDPI(1920, 1080);
    EXPECT_EQ(DpiSystem::NDpiValue().Resolutions, (engine::Vector2{1080.0f, 1920.0f}));

    DpiSystem::Reset();
    // Here the height of 1920 is kept and the width is recomputed: 1920 * 1536 / 2048 = 1440. In
    // the 2340x1080 case above the width of 1080 is kept and the height becomes 2340.
    DpiSystem::SetDPI(2048, 1536);
    EXPECT_FLOAT_EQ(DpiSystem::NDpiValue().Resolutions.x, 1440.0f);
    EXPECT_FLOAT_EQ(DpiSystem::NDpiValue().Resolutions.y, 1920.0f);
    EXPECT_FLOAT_EQ(DpiSystem::GetDpiValue().Resolutions.x, 1440.0f);
}

TEST_F(DpiSystemTest, ReadsThePlatformScreen) {
    engine::Platform::SetScreen(2400, 1080);
    DpiSystem::SetDPI();
    EXPECT_EQ(DpiSystem::NowDPI(), eDPI::DPI_195_90);
    EXPECT_TRUE(DpiSystem::IsSameSafe());
    // The narrower safe area must be noticed without another SetDPI.
    engine::Platform::SetSafeArea({0, 0, 2300, 1080});
    EXPECT_FALSE(DpiSystem::IsSameSafe());
}

TEST_F(DpiSystemTest, BadScreenSizesAreLoggedAndReadAsFullHd) {
    DpiSystem::SetDPI(0, 1080);
    EXPECT_EQ(DpiSystem::NowDPI(), eDPI::DPI_16_9);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "DpiSystem"));
}

TEST_F(DpiSystemTest, GetDpiValueBeforeSetDpiFallsBackWithAWarning) {
    EXPECT_EQ(DpiSystem::NowDPI(), eDPI::None);
    EXPECT_FLOAT_EQ(DpiSystem::GetDpiValue().Resolutions.y, 1920.0f);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "GetDpiValue"));
}

TEST_F(DpiSystemTest, RegisterTellsAtOnceAndOnlyOnce) {
    DpiSystem::SetDPI(2340, 1080);
    Observer first;
    Observer second;
    DpiSystem::Instance().Register(first);
    // The second registration of the same observer must neither call it again nor enter it twice;
    // a double entry would make the count 3 after the Notify below.
    DpiSystem::Instance().Register(first);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.last, (engine::Vector2{1080.0f, 2340.0f}));
    EXPECT_TRUE(first.sameSafe);
    DpiSystem::Instance().Register(second);
    DpiSystem::Instance().Notify(DpiValue(9.6f, 1.0f, 2.0f));
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.last, (engine::Vector2{1.0f, 2.0f}));
    // Both observers are locals that the shared instance can reach, so they are taken out before
    // they go out of scope.
    DpiSystem::Instance().UnRegister(first);
    DpiSystem::Instance().Notify(DpiValue(9.6f, 3.0f, 4.0f));
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 3);
    DpiSystem::Instance().UnRegister(second);
}

}  // namespace
