/*
 * Tests how the local work manager stores the outcome of a special challenge or choice event in
 * the mission of a character's current work. Working writes a work and its matching mission to the
 * save, the test calls the manager through Run, and the stored mission is read back. The rule
 * behind the tests is that the first outcome is final, while later or pointless calls still answer
 * with success.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/api/PlayerGameAPI.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class WorkManagerFamilyTest : public PlayerFixture {
protected:
    static constexpr int Hero = 4;

    // The work and the mission must share map and mission ID, since that pair leads from the
    // character to the mission. The optional parts are filled in just on request, so passing false
    // twice gives a mission with neither point. The result refers to the saved mission, not to the
    // local copy.
    static MissionValueStateData& Working(bool challenge, bool event) {
        WorkValueStateData work(Hero);
        work.WorkType = eWorkType::HuntArea;
        work.MapID = Map;
        work.MissionID = "Mission_h";
        Save().Set_WorkValueStateData(Hero, work);
        MissionValueStateData mission("Mission_h");
        mission.MapID = Map;
        if (challenge)
            mission.SPPointData = SearchPointWorkingData(77);
        if (event)
            mission.SPEventData = SPEventPointData{"E1", 0};
        Save().Set_MissionValueStateData(Map, "Mission_h", mission);
        return Save().Get_MissionValueStateData(Map, "Mission_h");
    }
    // Expects the task to be complete on return, so no frames are stepped; the result is moved out
    // of it.
    static ServerAPIResult Run(engine::Task<ServerAPIResult> task) {
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }

    std::shared_ptr<IWorkManager> work = PlayerGameAPI::MakeLocalWorkManager();
};

TEST_F(WorkManagerFamilyTest, TheFirstChallengeOutcomeStays) {
    struct Case {
        bool first;
        bool second;
        int result;
    };
    // A win is stored as 1 and a loss as -1. Each row then sends the opposite outcome, which must
    // not overwrite the first.
    const Case cases[] = {{true, false, 1}, {false, true, -1}};
    for (const Case& c : cases) {
        Working(true, false);
        EXPECT_TRUE(Run(work->DoSPChallengeResult(Hero, c.first, false)).IsSuccess);
        EXPECT_TRUE(Run(work->DoSPChallengeResult(Hero, c.second, false)).IsSuccess);
        EXPECT_EQ(Save().Get_MissionValueStateData(Map, "Mission_h").SPClear, c.result);
    }
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "SPChallenge結果儲存:True"));
}

TEST_F(WorkManagerFamilyTest, AMissionWithoutThePointOrAWorklessCharacterChangesNothing) {
    Working(false, false);
    // Taken after the set-up, so the comparison covers just what the four calls do. Character 99
    // was given no work, and Hero's mission has neither point.
    const std::string before = Snapshot();
    EXPECT_TRUE(Run(work->DoSPChallengeResult(Hero, true, false)).IsSuccess);
    EXPECT_TRUE(Run(work->DoSPEventResult(Hero, 2, false)).IsSuccess);
    EXPECT_TRUE(Run(work->DoSPChallengeResult(99, true, false)).IsSuccess);
    EXPECT_TRUE(Run(work->DoSPEventResult(99, 2, false)).IsSuccess);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(WorkManagerFamilyTest, TheFirstChoiceStays) {
    Working(false, true);
    EXPECT_TRUE(Run(work->DoSPEventResult(Hero, 2, false)).IsSuccess);
    EXPECT_TRUE(Run(work->DoSPEventResult(Hero, 5, false)).IsSuccess);
    const MissionValueStateData& mission = Save().Get_MissionValueStateData(Map, "Mission_h");
    // Making a choice marks the event as cleared with 1, whichever option it was. The second call,
    // with option 5, leaves the 2 in place.
    EXPECT_EQ(mission.SPClear, 1);
    EXPECT_EQ(mission.SPEventData->ChooseResult, 2);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "設定事件選項結果:2___功能未完成"));
}

}  // namespace
}  // namespace player_test
