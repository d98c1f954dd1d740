#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/settings/BaseSetting.h"
#include "core/startup/GameInitSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "engine/base/Time.h"
#include "engine/core/ObjectFinder.h"
#include "tests/core/startup/GatedAssetSource.h"
#include "tests/ui/flow/FlowFixture.h"
#include "ui/flow/GameInit.h"

namespace {

class GameInitTest : public FlowFixture {
protected:
    static GameInit* Loader() { return engine::ObjectFinder::FindFirst<GameInit>(); }
};

TEST_F(GameInitTest, TheVersionAndAnEmptyBarAreThereBeforeTheFirstFrame) {
    StartGame();
    StepFrame();  // the scene loads at the end of this frame
    ASSERT_TRUE(InScene("GameInit"));
    GameInit* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->References().TextVer->GetText(), BaseSetting::Instance().VerString());
    EXPECT_FLOAT_EQ(loader->References().SlideLoading->MaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(loader->References().SlideLoading->Value(), 0.0f);
    EXPECT_FALSE(loader->Started());
    EXPECT_TRUE(GameInit::UsesClassicNumberFormat());
}

TEST_F(GameInitTest, NumbersAreWrittenWithAPointWhateverTheLanguage) {
    std::ostringstream text;
    text << 1.5;
    EXPECT_EQ(text.str(), "1.5");
    EXPECT_EQ(std::locale().name(), std::locale::classic().name());
}

TEST_F(GameInitTest, TheBarReachesEighteenNineteenthsAndTheTitleFollowsHalfASecondAfterTheEnd) {
    StartGame();
    StepFrame();
    GameInit* loader = Loader();
    ASSERT_NE(loader, nullptr);
    engine::ui::Slider& bar = *loader->References().SlideLoading;
    engine::ui::Text& status = *loader->References().TextLoadState;
    engine::ui::CanvasGroup& root = *loader->References().Root;

    float highest = 0.0f;
    long long endFrame = -1;
    float valueAtFade = -1.0f;
    bool sawGroupText = false;
    while (!InScene("Title") && engine::Time::FrameCount() < MaxFrames) {
        StepFrame();
        if (InScene("Title"))
            break;
        highest = std::max(highest, bar.Value());
        if (status.GetText().find("...") != std::string::npos)
            sawGroupText = true;
        if (endFrame < 0 && GameInitSystem::Preloadvalue >= 18.0f && status.GetText().empty())
            endFrame = engine::Time::FrameCount();
        if (valueAtFade < 0.0f && root.Alpha() < 1.0f)
            valueAtFade = bar.Value();
    }
    ASSERT_TRUE(InScene("Title"));
    EXPECT_TRUE(sawGroupText);
    EXPECT_NEAR(highest, 18.0f / 19.0f, 1e-4f) << "18 steps of 19: never the whole bar";
    EXPECT_GE(valueAtFade, 0.0f) << "the screen faded out";
    ASSERT_GE(endFrame, 0);
    // The title is requested 500 ms after the end and loads at the end of that frame.
    EXPECT_NEAR(static_cast<double>(engine::Time::FrameCount() - endFrame), 31.0, 2.0);
}

TEST_F(GameInitTest, TheSpinnerTurnsByFortyFiveDegreesEveryFifthFrame) {
    StartGame();
    StepFrame();
    engine::RectTransform& spinner = *Loader()->References().RectTransformLoading;
    std::vector<float> angles;
    for (int i = 0; i < 10; ++i) {
        StepFrame();
        angles.push_back(spinner.LocalEulerAngles().z);
    }
    int steps = 0;
    for (size_t i = 1; i < angles.size(); ++i) {
        if (std::abs(angles[i] - angles[i - 1]) > 1e-3f) {
            ++steps;
            const float turned = std::fmod(angles[i - 1] - angles[i] + 360.0f, 360.0f);
            EXPECT_NEAR(turned, 45.0f, 1e-2f);
        }
    }
    EXPECT_EQ(steps, 2);
}

// The label lookup of one group fails once, then works.
class FlakySource : public GatedAssetSource {
public:
    FlakySource() : GatedAssetSource(std::make_unique<CatalogueAssetSource>()) { Open(); }
    int failuresLeft = 1;
    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        if (label == "Character" && failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("disk read error");
        }
        return GatedAssetSource::LocationsWithLabel(label);
    }
};

class RecordingMessages : public IMessageManager {
public:
    void NoticeMessage(const std::string& key, std::function<void()> onClose) override {
        keys.push_back(key);
        close = std::move(onClose);
    }
    std::vector<std::string> keys;
    std::function<void()> close;
};

TEST_F(GameInitTest, AGroupThatFailsShowsAMessageAndIsLoadedAgainOnceItCloses) {
    auto source = std::make_unique<FlakySource>();
    FlakySource* flaky = source.get();
    ResourceStation::SetSource(std::move(source));
    auto messages = std::make_shared<RecordingMessages>();
    ProfileServices::SetMessageManager(messages);

    StartGame();
    ASSERT_TRUE(StepUntil([&messages] { return !messages->keys.empty(); }, MaxFrames));
    EXPECT_EQ(messages->keys, (std::vector<std::string>{GameInit::PreloadFailedKey}));
    EXPECT_EQ(flaky->failuresLeft, 0);
    StepFrames(120);
    EXPECT_TRUE(InScene("GameInit")) << "the loading screen waits for the player";

    messages->close();
    ASSERT_TRUE(StepUntilScene("Title"));
    EXPECT_TRUE(Log().Contains("preload of Character again"));
    EXPECT_EQ(messages->keys.size(), 1u);
}

}  // namespace
