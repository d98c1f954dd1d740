/*
 * Drives AppStateManager through simulated pause, focus and quit events, then checks which times
 * reach the save and how many seconds the back event reports. The fixture freezes the clock at a
 * UTC start time, installs a new save and collects the reported seconds. A test moves the clock
 * with SetNow, sends an event through Backend and steps a frame before it looks at the result.
 * Times are read from the live SaveDataSystem and also loaded back from the store, so a change
 * that stayed in memory is noticed.
 */
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/DontDestroyManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/store/ISaveStrategy.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/text/DateTime.h"
#include "tests/widgets/support/QuietServices.h"
#include "ui/app/AppStateManager.h"
#include "ui/services/UiServices.h"

namespace {

using engine::DateTime;

class AppStateManagerTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        widgets_test::FillQuietServices();
        start = *DateTime::FromParts(2026, 6, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
        SetNow(start);
        SaveDataSystem::Instance().Replace(ISaveStrategy::NewData("player"));
        manager = &AppStateManager::Instance();
        manager->OnBackEvent.Connect([this](int seconds) { backEvents.push_back(seconds); });
    }
    void TearDown() override {
        // The clock lambda captures the fixture, so it is removed before the fixture ends; a later
        // time read would otherwise go through a dangling pointer.
        DateTime::ResetClock();
        HeadlessFixture::TearDown();
    }
    // Time stands still between calls: the clock returns the stored ticks until the next SetNow
    // replaces them.
    void SetNow(DateTime now) {
        nowTicks = now.Ticks();
        DateTime::SetClock([this] { return nowTicks; });
    }
    static SaveDataSystem& Save() { return SaveDataSystem::Instance(); }
    // The save as the store holds it.
    static SaveData Stored() {
        // No frame is stepped here, so the load has to be complete on return; only then can its
        // result be moved out.
        engine::Task<LoadSaveDataResult> task = ISaveStrategy::GetSaveStrategy()->Load("player");
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result().SaveData;
    }

    DateTime start;
    int64_t nowTicks = 0;
    AppStateManager* manager = nullptr;
    std::vector<int> backEvents;
};

TEST_F(AppStateManagerTest, EachPauseWritesTheSaveWithBothTimes) {
    Backend().SendPause(true);
    StepFrame();
    EXPECT_EQ(Save().Get_PauseTime(), start);
    EXPECT_EQ(Save().Get_LeaveTime(), start);
    EXPECT_EQ(Stored().PauseTime, start);

    const DateTime later = start.AddMinutes(30);
    SetNow(later);
    Backend().SendPause(false);  // resuming does nothing here
    StepFrame();
    // The clock already says 10:30, yet the stored pause time is still 10:00, which shows that the
    // resume wrote nothing. The second pause then moves both times to 10:30.
    EXPECT_EQ(Stored().PauseTime, start);
    Backend().SendPause(true);
    StepFrame();
    EXPECT_EQ(Save().Get_PauseTime(), later);
    EXPECT_EQ(Save().Get_LeaveTime(), later);
    EXPECT_EQ(Stored().PauseTime, later);
    EXPECT_EQ(Stored().LeaveTime, later);
}

// The leave time becomes 12:00 on 1 June while the pause time stays at 10:00 on 31 May. No frame
// is stepped after Shutdown, so the quit path has to finish its write before Shutdown returns.
TEST_F(AppStateManagerTest, QuitWithoutPauseWritesLeaveTimeAndKeepsPauseTime) {
    const DateTime earlier = start.AddDays(-1);
    Save().Set_PauseTime(earlier);
    const DateTime later = start.AddHours(2);
    SetNow(later);
    GetEngine().Shutdown();
    EXPECT_EQ(Stored().PauseTime, earlier);
    EXPECT_EQ(Stored().LeaveTime, later);
}

TEST_F(AppStateManagerTest, FocusRegainedRaisesTheWholeSecondsAway) {
    Backend().SendPause(true);
    StepFrame();
    // The fraction is cut off, not rounded: 90.7 seconds away must be reported as 90, not 91.
    SetNow(start.AddSeconds(90.7));
    Backend().SendFocus(false);  // losing focus does nothing
    StepFrame();
    EXPECT_TRUE(backEvents.empty());
    Backend().SendFocus(true);
    StepFrame();
    EXPECT_EQ(backEvents, std::vector<int>{90});
}

TEST_F(AppStateManagerTest, FocusWithoutARecordedPauseRaisesZero) {
    // A new save holds MinValue as its pause time, which counts as no pause. Measured as a real
    // time it would give a huge number of seconds instead of 0.
    ASSERT_EQ(Save().Get_PauseTime(), DateTime::MinValue());
    Backend().SendFocus(true);
    StepFrame();
    EXPECT_EQ(backEvents, std::vector<int>{0});
}

// The times go through the profile slot the data layer fills: what fills it is what keeps them.
class RecordingProfile final : public IFlowProfile {
public:
    DateTime PauseTime() const override { return pause; }
    // Saving only records the call and leaves the pause field alone, so PauseTime keeps returning
    // what the test put there.
    void SavePause(DateTime at) override {
        calls.push_back("pause");
        times.push_back(at);
    }
    void SaveLeave(DateTime at) override {
        calls.push_back("leave");
        times.push_back(at);
    }
    std::string NickName() const override { return {}; }
    void SaveNickName(const std::string&) override {}
    bool IsReachable() const override { return true; }
    bool CanUpload() const override { return false; }
    engine::Task<bool> MainProgressNextLobby(std::function<void(bool)>) override { co_return false; }
    void SyncActivityTaskTable() override {}
    DateTime pause;
    std::vector<std::string> calls;
    std::vector<DateTime> times;
};

TEST_F(AppStateManagerTest, TheTimesGoThroughTheProfileSlot) {
    auto profile = std::make_shared<RecordingProfile>();
    profile->pause = start.AddSeconds(-42);
    UiServices::SetProfile(profile);
    Backend().SendFocus(true);
    StepFrame();
    EXPECT_EQ(backEvents, std::vector<int>{42});
    Backend().SendPause(true);
    StepFrame();
    SetNow(start.AddHours(1));
    GetEngine().Shutdown();
    // A pause makes a single SavePause call and quitting a single SaveLeave call. Setting the
    // leave time on a pause is therefore the work of whatever fills the slot, not of a second call
    // from the handler.
    EXPECT_EQ(profile->calls, (std::vector<std::string>{"pause", "leave"}));
    EXPECT_EQ(profile->times, (std::vector<DateTime>{start, start.AddHours(1)}));
    EXPECT_EQ(Save().Get_PauseTime(), DateTime::MinValue()) << "nothing else writes the save";
}

TEST_F(AppStateManagerTest, ElapsedSecondsStayInRange) {
    struct Case {
        DateTime from;
        DateTime to;
        int expected;
    };
    const DateTime now = start;
    // Results are clamped to the range from 0 to the int maximum. For example, 30000 days are
    // 2,592,000,000 seconds, above 2,147,483,647, so the maximum is expected instead of a wrapped
    // value. MinValue gives 0 because it means no time was recorded, while DateTime(1) counts as a
    // real time and reaches the maximum.
    for (const Case& c :
         {Case{now, now.AddSeconds(90.7), 90}, Case{now, now, 0},
          Case{now.AddSeconds(10), now, 0},  // the clock went back
          Case{DateTime::MinValue(), now, 0}, Case{DateTime(1), now, std::numeric_limits<int>::max()},
          Case{now, now.AddDays(30000), std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(AppStateManager::ElapsedSeconds(c.from, c.to), c.expected) << c.from.ToIsoString();
    }
}

TEST_F(AppStateManagerTest, WithoutInitTheHandlerEndsWithItsScene) {
    engine::SceneManager::RegisterScene("Next", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    StepFrame();
    // The scene change destroyed the object, so the fixture's manager pointer must not be used
    // from here on.
    EXPECT_EQ(AppStateManager::ExistingInstance(), nullptr);
}

TEST_F(AppStateManagerTest, InitKeepsTheObjectOnceAndSecondInitChangesNothing) {
    EXPECT_FALSE(manager->IsInit);
    EXPECT_EQ(manager->NowPlayMode, AppStateManager::PlayMode::Song);
    manager->Init();
    EXPECT_TRUE(manager->IsInit);
    EXPECT_TRUE(DontDestroyManager::Contains(manager->GetGameObject()));
    // Counted after the first Init, so a second registration of the same object would show up as
    // one more entry.
    const size_t kept = DontDestroyManager::DontDestroyList().size();
    // Song is the starting value; switching to Map makes a reset by the second Init visible.
    manager->NowPlayMode = AppStateManager::PlayMode::Map;
    manager->Init();
    EXPECT_TRUE(manager->IsInit);
    EXPECT_EQ(DontDestroyManager::DontDestroyList().size(), kept);
    EXPECT_EQ(manager->NowPlayMode, AppStateManager::PlayMode::Map);
    EXPECT_EQ(&AppStateManager::Instance(), manager);
    engine::SceneManager::RegisterScene("Next", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    StepFrame();
    EXPECT_EQ(&AppStateManager::Instance(), manager);
    EXPECT_TRUE(manager->IsInit);
}

}  // namespace
