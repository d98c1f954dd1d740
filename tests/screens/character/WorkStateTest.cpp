/*
 * Puts work and mission records into the save, opens the character work overview over them and
 * checks what its rows say and where a tap leads. The records come from a real exploration start
 * or from GiveWork, and must be in place before Open, because the tests read the rows as soon as
 * it returns. A tap leaves its trace in WorkStateTapLog: the character whose progress was opened,
 * or the kind of map object meant to take the tap. The last test leaves the popup aside and checks
 * the rules object that carries a played character through a mission.
 */
#include <gtest/gtest.h>

#include <string>

#include "island/base/api/IslandGameAPI.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/CharacterLook.h"
#include "screens/character/IWorkStateStrategy.h"
#include "screens/character/PlayedWorkRules.h"
#include "screens/character/PopupUI_CharacterWorkState.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

using MapTarget = IWorkStateStrategy::MapTarget;

class WorkStateTest : public CharacterScreensFixture {
protected:
    // Waits for the list as well as the popup, since the rows are read straight afterwards. The
    // wait is an EXPECT because gtest's ASSERT macros need a function returning void, and this one
    // returns the popup.
    PopupUI_CharacterWorkState* Open() {
        auto* overview = Popup<PopupUI_CharacterWorkState>();
        overview->Show([this] { ++closes; });
        EXPECT_TRUE(Until([overview] { return overview->IsShow() && overview->ListReady(); }));
        return overview;
    }
    // Finds a row by character id rather than by position, so tests do not depend on the list's
    // order. Empty entries are skipped, and nullptr means that no row carries the id.
    ElementCharacterWorkState* Row(PopupUI_CharacterWorkState* overview, int charID) {
        for (auto& row : overview->ElementCharacterWorkStates)
            if (row && row->CharID() == charID)
                return row.Get();
        return nullptr;
    }
    // A mission record of the character's work on island `mapID` that ended a minute ago (or runs for an
    // hour).
    MissionValueStateData& GiveWork(int charID, eWorkType type, const std::string& missionID, int mapID = 0,
                                    bool running = false) {
        WorkValueStateData& work = Save().Get_WorkValueStateData(charID);
        work.WorkType = type;
        work.MapID = mapID;
        work.PlaceID = 2;
        work.MissionID = missionID;
        MissionValueStateData* mission = nullptr;
        // Exploration, building and festival missions each have their own getter; hunts and
        // mission points share the default one.
        switch (type) {
            case eWorkType::AreaExplore:
                mission = &Save().Get_MissionValueStateData_AreaExplore(work);
                break;
            case eWorkType::BuildingUpgrade:
                mission = &Save().Get_MissionValueStateData_BuildingUpgrade(work);
                break;
            case eWorkType::Festival:
                mission = &Save().Get_MissionValueStateData_Festival(work);
                break;
            default:
                mission = &Save().Get_MissionValueStateData(work);
                break;
        }
        mission->WorkType = type;
        mission->CharID = charID;
        mission->MapID = mapID;
        mission->TotalSec = 3600;
        // A running work ends 3600 s from now, equal to TotalSec, so it counts as just begun; an
        // ended one lies 60 s in the past. Returning the record by reference lets a test add more,
        // such as TasksFinish.
        mission->EndTime = engine::DateTime::UtcNow().AddSeconds(running ? 3600 : -60);
        return *mission;
    }
    // Raised by the callback that Open passes to Show; a test reads it to see that closing reports
    // once.
    int closes = 0;
};

TEST_F(WorkStateTest, EveryRowNamesTheIslandOfItsWorkAndTheCountLineTheFreeOnes) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 1, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    ASSERT_TRUE(started.Result().IsSuccess);
    PopupUI_CharacterWorkState* overview = Open();
    ASSERT_EQ(overview->ElementCharacterWorkStates.size(), 2u);
    // Two characters, of whom character 1 explores and character 0 is free: 1 / 2.
    EXPECT_EQ(overview->TextWorkState->GetText(), "Free characters: 1 / 2");
    ElementCharacterWorkState* working = Row(overview, 1);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->WorkTypeNow(), eWorkType::AreaExplore);
    EXPECT_EQ(working->ClanName(), "Seashell Isle");
    EXPECT_EQ(working->TextWorkState->GetText(), "Seashell Isle: Exploring");
    for (const int row : {0, 1}) {
        const ElementCharacterWorkState* shown = Row(overview, row);
        EXPECT_FALSE(shown->TextName->GetText().empty()) << "every row names its character";
        EXPECT_EQ(shown->TextName->GetText(), CharacterLook::Name(shown->CharID()));
    }
    EXPECT_TRUE(working->Time4->GetGameObject().ActiveSelf());
    ElementCharacterWorkState* free = Row(overview, 0);
    EXPECT_EQ(free->TextWorkState->GetText(), "Free") << "no clan in front of a character without work";
    EXPECT_FALSE(free->Time4->GetGameObject().ActiveSelf());
    overview->ClickX();
    ASSERT_TRUE(Until([overview] { return overview->IsHide(); }));
    EXPECT_EQ(closes, 1);
}

TEST_F(WorkStateTest, AnEndedMissionPointShowsItsOutcomeOrItsWaitingChallenge) {
    struct Case {
        int tasksFinish;
        const char* state;
        const char* timer;
    };
    // All three missions have run out of time, so TasksFinish alone decides: -1 reads as failed, 1
    // as success, and 0 means the challenge is still to be played, which keeps the row on a
    // mission.
    for (const Case& c :
         {Case{-1, "Seashell Isle: Finished", "Failed"}, Case{1, "Seashell Isle: Finished", "Success"},
          Case{0, "Seashell Isle: On a mission", "Awaiting challenge"}}) {
        GiveWork(1, eWorkType::MissionPoint, "MP_test").TasksFinish = c.tasksFinish;
        PopupUI_CharacterWorkState* overview = Open();
        ElementCharacterWorkState* row = Row(overview, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TextWorkState->GetText(), c.state) << c.tasksFinish;
        EXPECT_EQ(row->Time4->TextTime->GetText(), c.timer) << c.tasksFinish;
        EXPECT_TRUE(row->Time4->GetGameObject().ActiveSelf());
        overview->Hide();
        ASSERT_TRUE(Until([overview] { return overview->IsHide(); }));
    }
}

// A running work's row names its kind: a hunt is a hunt, a mission point a mission, and so on; the
// same kind's ended work waiting for its challenge keeps that name.
TEST_F(WorkStateTest, ARowNamesTheKindOfItsWork) {
    struct Case {
        eWorkType type;
        bool running;
        const char* state;
    };
    const Case cases[] = {{eWorkType::HuntArea, true, "Seashell Isle: Hunting"},
                          {eWorkType::MissionPoint, true, "Seashell Isle: On a mission"},
                          {eWorkType::Festival, true, "Seashell Isle: Festival"},
                          {eWorkType::AreaExplore, true, "Seashell Isle: Exploring"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The mission id is the same in all four cases, so the differing names can only come from
        // the work type.
        GiveWork(1, c.type, "Mission_test", 0, c.running);
        PopupUI_CharacterWorkState* overview = Open();
        ElementCharacterWorkState* row = Row(overview, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TextWorkState->GetText(), c.state);
        overview->Hide();
        ASSERT_TRUE(Until([overview] { return overview->IsHide(); }));
    }
}

TEST_F(WorkStateTest, ARunningWorkOpensTheProgressOfItsCharacterAndClosesTheOverview) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 1, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    PopupUI_CharacterWorkState* overview = Open();
    Row(overview, 1)->ClickThis();
    auto* progress = Popup<PopupUI_MissionProgress>();
    // Both conditions are awaited together, as the progress popup appearing and the overview
    // leaving may fall on different frames.
    ASSERT_TRUE(Until([&] { return progress->IsShow() && overview->IsHide(); }));
    EXPECT_EQ(progress->CharID, 1);
    EXPECT_EQ(WorkStateTapLog::Last().progressCharID, 1);
}

TEST_F(WorkStateTest, ATapOnAWorkOfAnotherIslandOrOnAFreeCharacterDoesNothing) {
    // Running work as in the test before, except that it is on island 1: the island is what must
    // stop the tap.
    GiveWork(1, eWorkType::AreaExplore, "", 1, true);
    PopupUI_CharacterWorkState* overview = Open();
    Row(overview, 1)->ClickThis();
    Row(overview, 0)->ClickThis();
    // Nothing happening cannot be awaited, so a fixed 20 frames give a wrong popup or a hide time
    // to show up.
    StepFrames(20);
    EXPECT_TRUE(overview->IsShow());
    EXPECT_EQ(WorkStateTapLog::Last().progressCharID, -1);
    EXPECT_EQ(WorkStateTapLog::Last().target, MapTarget::None);
}

TEST_F(WorkStateTest, AFinishedWorkIsCollectedThroughTheMapObjectOfItsKind) {
    struct Case {
        eWorkType type;
        std::string missionID;
        MapTarget target;
    };
    const Case cases[] = {
        {eWorkType::AreaExplore, "", MapTarget::Area},
        {eWorkType::BuildingUpgrade, "", MapTarget::Building},
        {eWorkType::Festival, "", MapTarget::MeetingPlace},
        {eWorkType::HuntArea, "HA_test", MapTarget::HuntArea},
        {eWorkType::MissionPoint, "MP_test", MapTarget::MissionPoint},
        // A mission id of the game-task table is a game task, not a mission point.
        {eWorkType::MissionPoint, "GT_0_1", MapTarget::GameTask},
    };
    // The work here has ended, as GiveWork's last argument defaults to false, so a tap collects it
    // instead of opening the progress popup.
    for (const Case& c : cases) {
        // Cleared so that a case is compared with its own tap, not with the entry left by the one
        // before.
        WorkStateTapLog::Last() = WorkStateTapLog{};
        GiveWork(1, c.type, c.missionID);
        PopupUI_CharacterWorkState* overview = Open();
        Row(overview, 1)->ClickThis();
        EXPECT_EQ(WorkStateTapLog::Last().target, c.target) << static_cast<int>(c.type) << " " << c.missionID;
        EXPECT_FALSE(WorkStateTapLog::Last().tapped) << "no island scene: no object takes the tap";
        EXPECT_TRUE(Until([overview] { return overview->IsHide(); })) << "the overview hides first";
    }
}

TEST_F(WorkStateTest, TheWorkRulesKeepThePlayedCharacterAndMakeItWorkBeforeTheSpecialPointResult) {
    auto started = IslandGameAPI::AreaManager()->DoAreaExplore(0, 2, 1, -1, false);
    ASSERT_TRUE(Until([&] { return started.IsCompleted(); }));
    CharacterWorkManager::SetCharacterID(1);
    // Created while character 1 is selected: the rules take that id now and keep it, whatever is
    // selected later.
    PlayedWorkRules rules;
    EXPECT_EQ(rules.MissionMode(), 0);
    EXPECT_EQ(rules.Pinned(), 1);
    // Another character chosen afterwards does not take the outcome.
    CharacterWorkManager::SetCharacterID(0);
    // Character 1 has only just begun exploring, so its work is not finished.
    EXPECT_FALSE(rules.IsWorkFinish());
    EXPECT_EQ(rules.GetWorkPush(), CharacterWorkManager::GetWorkPush(1));
    bool answered = false;
    auto recorded = rules.DoSPChallengeResult(true, [&answered](bool) { answered = true; });
    // Checked before the task is awaited, which pins the order: the selection goes back to 1
    // first, then the result is recorded.
    EXPECT_EQ(CharacterWorkManager::CharacterID(), 1) << "the played character works again before the record";
    // The callback writes to a local variable, so the task is given time to end before the test
    // leaves.
    Until([&] { return recorded.IsCompleted(); });
}

}  // namespace
}  // namespace character_test
