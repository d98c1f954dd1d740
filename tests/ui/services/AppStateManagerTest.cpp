#include <limits>
#include <optional>
#include <vector>

#include "core/pool/DontDestroyManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/store/ISaveStrategy.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/text/DateTime.h"
#include "ui/app/AppStateManager.h"
#include "tests/widgets/support/QuietServices.h"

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
        DateTime::ResetClock();
        HeadlessFixture::TearDown();
    }
    void SetNow(DateTime now) {
        nowTicks = now.Ticks();
        DateTime::SetClock([this] { return nowTicks; });
    }
    static SaveDataSystem& Save() { return SaveDataSystem::Instance(); }
    // The save as the store holds it.
    static SaveData Stored() {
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
    EXPECT_EQ(Stored().PauseTime, start);
    Backend().SendPause(true);
    StepFrame();
    EXPECT_EQ(Save().Get_PauseTime(), later);
    EXPECT_EQ(Save().Get_LeaveTime(), later);
    EXPECT_EQ(Stored().PauseTime, later);
    EXPECT_EQ(Stored().LeaveTime, later);
}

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
    SetNow(start.AddSeconds(90.7));
    Backend().SendFocus(false);  // losing focus does nothing
    StepFrame();
    EXPECT_TRUE(backEvents.empty());
    Backend().SendFocus(true);
    StepFrame();
    EXPECT_EQ(backEvents, std::vector<int>{90});
}

TEST_F(AppStateManagerTest, FocusWithoutARecordedPauseRaisesZero) {
    ASSERT_EQ(Save().Get_PauseTime(), DateTime::MinValue());
    Backend().SendFocus(true);
    StepFrame();
    EXPECT_EQ(backEvents, std::vector<int>{0});
}

TEST_F(AppStateManagerTest, ElapsedSecondsStayInRange) {
    struct Case {
        DateTime from;
        DateTime to;
        int expected;
    };
    const DateTime now = start;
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
    EXPECT_EQ(AppStateManager::ExistingInstance(), nullptr);
}

TEST_F(AppStateManagerTest, InitKeepsTheObjectOnceAndSecondInitChangesNothing) {
    EXPECT_FALSE(manager->IsInit);
    EXPECT_EQ(manager->NowPlayMode, AppStateManager::PlayMode::Song);
    manager->Init();
    EXPECT_TRUE(manager->IsInit);
    EXPECT_TRUE(DontDestroyManager::Contains(manager->GetGameObject()));
    const size_t kept = DontDestroyManager::DontDestroyList().size();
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
