// The chart test scene: loading from a chart folder, the guards of a run's steps, the setting cycles,
// the borrowed hit volume and a chart file that is no chart.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/storage/Preferences.h"
#include "rhythm/MGSESystem.h"
#include "tests/tools/dev/ChartFixtures.h"
#include "tests/tools/dev/PatternTestFixture.h"

namespace {

using devtools_test::PatternTestFixture;
using YuxMusicGameEditor::Main_PatternTest;
using Status = MGSysteam::GameStatus;

class PatternTestTest : public PatternTestFixture {};

TEST_F(PatternTestTest, ASongLoadsItsMusicAndChartFromTheFolder) {
    Open();
    Load();
    // Trackdata is filled only when the chart was read, while MaxTime shows that the music has a
    // length. The two parts are reported separately in one message.
    EXPECT_TRUE(Test().Trackdata.has_value());
    EXPECT_GT(Test().MaxTime(), 1.0f);
    const std::string message = Shown(Test().DebugText);
    EXPECT_NE(message.find("音檔載入完成"), std::string::npos) << message;
    EXPECT_NE(message.find("譜面載入成功"), std::string::npos) << message;
    EXPECT_NE(Shown(Test().NoteInfo).find("總數:"), std::string::npos);
}

TEST_F(PatternTestTest, AChartFileThatIsNoChartShowsTheFormatErrorAndTheSceneGoesOn) {
    // The file has to be replaced before the song is loaded. The music stays good, so what fails
    // is the chart alone.
    devtools_test::WriteFile(chartFolder / "BRIMTrack/BRIMTrack01_Ch1_D1.txt", "{\"BPM\": [1, 2");
    Open();
    Load();
    EXPECT_FALSE(Test().Trackdata.has_value());
    EXPECT_NE(Shown(Test().DebugText).find("檔案格式錯誤"), std::string::npos);
    // Without a chart the run does not start, and the format error gives way to the message that
    // there is no chart.
    Test().PlayGame();
    EXPECT_NE(MGSysteam::NowGameStatus, Status::Run);
    EXPECT_EQ(Shown(Test().DebugText), "無譜面");
}

TEST_F(PatternTestTest, PauseResumeRetryAndQuitOnlyActWhileARunIsOn) {
    Open();
    Load();
    // No run: nothing happens.
    const Status before = MGSysteam::NowGameStatus;
    // If a run were on already, the unchanged status checked below would prove nothing.
    ASSERT_NE(before, Status::Run);
    Test().OnPause();
    Test().OnResume();
    Test().OnRetry();
    Test().OnQuit();
    StepFrame();
    EXPECT_EQ(MGSysteam::NowGameStatus, before);
    EXPECT_FALSE(Test().ResultObj->ActiveSelf());
    // These log lines are the trace of a retry or a stop that was really carried out, which the
    // status alone would not show.
    EXPECT_FALSE(Log().Contains("OnRetry"));
    EXPECT_FALSE(Log().Contains("StopGame"));

    // The run plays its own notes, so it goes on without any key presses from the test.
    MGSetting::AutoPlay = true;
    Test().PlayGame();
    StepSeconds(2.0);
    EXPECT_EQ(MGSysteam::NowGameStatus, Status::Run);
    EXPECT_FALSE(Test().MainUI->ActiveSelf());
    // Retry and resume need a pause first.
    Test().OnRetry();
    Test().OnResume();
    StepFrame();
    EXPECT_FALSE(Log().Contains("OnRetry"));
    Test().OnPause();
    StepFrame();
    EXPECT_TRUE(MGSysteam::Pause);
    EXPECT_TRUE(Test().ResultObj->ActiveSelf());
    // The status leaves Run for as long as the pause takes to set in. That is what turns away the
    // retry that follows.
    EXPECT_EQ(MGSysteam::NowGameStatus, Status::Wait);
    // During the pause's 0.6 s nothing else is taken.
    Test().OnRetry();
    EXPECT_FALSE(Log().Contains("OnRetry"));
    // Once PauseSeconds are over the status is Run again while the game is still paused, and a
    // retry needs both. The extra 0.1 s steps clear of the boundary.
    StepSeconds(Main_PatternTest::PauseSeconds + 0.1);
    EXPECT_EQ(MGSysteam::NowGameStatus, Status::Run);
    Test().OnRetry();
    EXPECT_TRUE(Log().Contains("OnRetry"));
    // The retried run starts after its lead-in.
    ASSERT_TRUE(StepUntil([] { return MGSysteam::NowGameStatus == Status::Run && !MGSysteam::Pause; }, 900));
    Test().OnQuit();
    EXPECT_TRUE(Log().Contains("StopGame"));
    EXPECT_EQ(MGSysteam::NowGameStatus, Status::Wait);
    EXPECT_TRUE(Test().MainUI->ActiveSelf());
    EXPECT_FALSE(Test().ResultObj->ActiveSelf());
    // Quitting takes the music back to where play starts, and the time label goes back to zero
    // with it.
    EXPECT_NEAR(Test().BGMPlayer().Time(), Test().PlayStartTime, 1e-3);
    // The first eight characters are the current time; the song's length follows after the slash.
    EXPECT_EQ(Shown(Test().TimeText).substr(0, 8), "00:00.00");
}

TEST_F(PatternTestTest, TheSettingsCycleThroughTheirValues) {
    Open();
    // The expected values are those after each step, so a starting value is not listed. The chart
    // goes 2, 3, 4, 5 and then back to 1, and each list runs on past its wrap to show that the
    // cycle starts over.
    struct Cycle {
        const char* what;
        std::function<void()> step;
        std::function<int()> value;
        std::vector<int> expected;
    };
    Main_PatternTest& test = Test();
    const std::vector<Cycle> cycles = {
        {"chart", [&] { test.patternIdSet(); }, [&] { return test.patternId; }, {2, 3, 4, 5, 1, 2}},
        {"background",
         [&] { test.BgStyleSet(); },
         [&] { return test.BgId; },
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}},
        {"hit sound",
         [&] { test.SETypeSet(); },
         [] { return MGSESystem::Instance().SEClip1_ID; },
         {1, 2, 3, 4, 0, 1}},
        {"audio buffer",
         [&] { test.DspBufferSizeSet(); },
         [&] { return test.DspBufferSize(); },
         {512, 1024, 128, 256, 512}},
        {"hit volume (tenths)",
         [&] { test.volumeSet(); },
         [&] { return static_cast<int>(test.HitVolume() * 10.0f + 0.5f); },
         {5, 6, 7, 8, 9, 10, 0, 1}},
    };
    for (const Cycle& cycle : cycles) {
        std::vector<int> seen;
        // All values are gathered before comparing, so a failure prints the whole sequence and not
        // just the first wrong step.
        for (size_t i = 0; i < cycle.expected.size(); ++i) {
            cycle.step();
            seen.push_back(cycle.value());
        }
        EXPECT_EQ(seen, cycle.expected) << cycle.what;
    }
    // The offset steps by hundredths, within -1..1.
    for (int i = 0; i < 120; ++i)
        test.CorrectionSet(true);
    // 120 steps of 0.01 make 1.2, yet the offset stops at 1. One step back gives 0.99 at once, so
    // the steps beyond the limit are not saved up.
    EXPECT_FLOAT_EQ(MGSetting::BgDelay(), 1.0f);
    test.CorrectionSet(false);
    EXPECT_NEAR(MGSetting::BgDelay(), 0.99f, 1e-5);
}

TEST_F(PatternTestTest, TheHitVolumeIsBorrowedAndNeverStored) {
    // Stored before the scene opens, because the scene takes its starting volume from here. Two
    // steps of 0.1 then make 0.9 in the scene while the store keeps 0.7.
    PreferenceSystem::Store().SetFloat("HitSEVolume", 0.7f);
    Open();
    EXPECT_NEAR(Test().HitVolume(), 0.7f, 1e-5);
    Test().volumeSet();
    Test().volumeSet();
    EXPECT_NEAR(Test().HitVolume(), 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(PreferenceSystem::Store().GetFloat("HitSEVolume", 0.0f), 0.7f);
    // Taking the scene down is the last moment at which the changed volume could slip into the
    // store, so the value is looked at again afterwards.
    engine::ObjectDestroyer::Destroy(Test().GetGameObject());
    StepFrame();
    EXPECT_FLOAT_EQ(PreferenceSystem::Store().GetFloat("HitSEVolume", 0.0f), 0.7f);
}

TEST_F(PatternTestTest, TheStatisticsAndTimeLabels) {
    std::array<float, 11> stats{};
    stats[0] = 120;
    stats[2] = 2.345f;
    stats[3] = 5.25f;
    stats[4] = 10;
    stats[5] = 80;
    stats[8] = 4;
    stats[9] = 12;
    // The cut counts bytes. The expected beginning takes 17 of them in UTF-8, so it lies well
    // within the 30, and position 0 means that the text starts with it.
    EXPECT_EQ(Main_PatternTest::NoteInfoText(stats).substr(0, 30).find("總數:120_密度"), 0u);
    // 75.5 s is one minute and 15.50 s. The current time has hundredths, while the length of 130 s
    // is shown in whole seconds as 02:10.
    EXPECT_EQ(Main_PatternTest::TimeLabel(75.5f, 130.0f), "01:15.50 / 02:10");
    EXPECT_EQ(Main_PatternTest::TimeLabel(0.0f, 0.0f), "00:00.00 / 00:00");
}

}  // namespace
