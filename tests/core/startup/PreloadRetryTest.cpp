/*
 * Checks what the preload does when one content group cannot be looked up: try again, skip it on
 * request, or log and skip it when no handler is set. SetUp puts a flaky source into
 * ResourceStation and finishes data initialisation; each preload test then sets the number of
 * failures, runs the preload and compares the handler's questions, the lookups and the reported
 * rates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/ResourceStation.h"
#include "core/startup/GameInitSystem.h"
#include "engine/tasks/TaskCombinators.h"
#include "tests/core/startup/GatedAssetSource.h"
#include "tests/core/startup/StartupContentFixture.h"

namespace {

// The label lookup of one group fails a given number of times, then works.
class FlakyAssetSource : public GatedAssetSource {
public:
    using GatedAssetSource::GatedAssetSource;
    std::string flakyLabel;
    int failuresLeft = 0;
    int lookups = 0;

    std::vector<AssetLocation> LocationsWithLabel(std::string_view label) override {
        if (label == flakyLabel) {
            // Raised before the throw, so failed lookups count as well: two failures and one
            // success give 3.
            ++lookups;
            if (failuresLeft > 0) {
                --failuresLeft;
                throw std::runtime_error("catalogue unreadable");
            }
        }
        // Goes through the gated lookup, so failingLabel still applies to this source too.
        return GatedAssetSource::LocationsWithLabel(label);
    }
};

class PreloadRetryTest : public StartupContentFixture {
protected:
    void SetUp() override {
        StartupContentFixture::SetUp();
        auto flaky = std::make_unique<FlakyAssetSource>(std::make_unique<CatalogueAssetSource>());
        // The gate has to be open before DataInitialize() is stepped, because Initialize() waits
        // on it.
        flaky->Open();
        flaky->flakyLabel = "MapBg";
        // The raw pointer is taken before the move, as `flaky` is null afterwards; it stays usable
        // only while the installed source lives.
        source = flaky.get();
        ResourceStation::SetSource(std::move(flaky));
        engine::Task<void> init = GameInitSystem::DataInitialize();
        ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }));
    }

    void RunPreload() {
        GameInitSystem::RunPreload([this] { ++callbacks; }, [](const std::string&) {},
                                   [this](float rate) { rates.push_back(rate); });
        // The counter is not reset here, so a second RunPreload() in one test would stop waiting
        // at once. A failed assertion leaves only this helper, and the test body carries on.
        ASSERT_TRUE(StepUntil([this] { return callbacks > 0; }));
    }

    FlakyAssetSource* source = nullptr;
    int callbacks = 0;
    std::vector<float> rates;
    std::vector<std::string> asked;
};

TEST_F(PreloadRetryTest, AFailedGroupIsTriedAgainWhenTheHandlerAsks) {
    source->failuresLeft = 2;
    GameInitSystem::PreloadFailedAction = [this](eBundle bundle, const std::string& error) {
        asked.push_back(std::string(BundleName(bundle)) + ": " + error);
        return engine::FromResult(true);
    };
    RunPreload();

    EXPECT_EQ(asked,
              (std::vector<std::string>{"MapBg: catalogue unreadable", "MapBg: catalogue unreadable"}));
    EXPECT_EQ(source->lookups, 3);
    ASSERT_EQ(rates.size(), 18u) << "the group counts once however often it is tried";
    // Each report is a step of 1/19: the first is 1/19 and the eighteenth 18/19, so 1.0 is not
    // among them.
    for (size_t i = 0; i < rates.size(); ++i)
        EXPECT_FLOAT_EQ(rates[i], static_cast<float>(i + 1) / 19.0f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PreloadRetryTest, AHandlerThatDeclinesSkipsTheGroupAsBefore) {
    // More failures than one try uses up, so a wrong second try would fail as well and show up as
    // a second entry in `asked`.
    source->failuresLeft = 5;
    GameInitSystem::PreloadFailedAction = [this](eBundle bundle, const std::string&) {
        asked.push_back(std::string(BundleName(bundle)));
        return engine::FromResult(false);
    };
    RunPreload();
    EXPECT_EQ(asked, (std::vector<std::string>{"MapBg"}));
    // One report fewer than in the retry test, yet the last is still 18/19: the skipped group
    // sends no rate of its own but does move the count on.
    EXPECT_EQ(rates.size(), 17u);
    EXPECT_FLOAT_EQ(rates.back(), 18.0f / 19.0f);
}

TEST_F(PreloadRetryTest, WithoutAHandlerAFailedGroupIsLoggedAndSkipped) {
    source->failuresLeft = 1;
    RunPreload();
    EXPECT_EQ(source->lookups, 1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "MapBg"));
    EXPECT_EQ(rates.size(), 17u);
}

TEST_F(PreloadRetryTest, TheHandlerIsForgottenByAnEngineReset) {
    GameInitSystem::PreloadFailedAction = [](eBundle, const std::string&) {
        return engine::FromResult(true);
    };
    // The action is static and would otherwise carry over, together with whatever it captured,
    // into a later run.
    GameInitSystem::Reset();
    EXPECT_FALSE(GameInitSystem::PreloadFailedAction);
}

}  // namespace
