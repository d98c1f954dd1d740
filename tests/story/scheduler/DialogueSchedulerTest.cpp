// The story scheduler: which dialogues of an island are due and in which order they play, the
// story-step gate, the close of a dialogue by its kind, drama points and buildings before their repair,
// the random drama roll, the developer preview and the review.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <set>
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "player/map/MapManager.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "tests/story/StoryFixture.h"
#include "ui/popups/PopupUI_Message.h"

namespace story_test {
namespace {

// Island 7, which the sample content has no dialogues for.
constexpr int Isle = 7;

// Puts a recording popup and a recording manager in the places the scheduler calls, so tests can
// compare which dialogues were shown and which operations were asked for without real ones
// running. An id reads as kind, island, group and number. M is main story, where group 0 belongs
// to island levels and other groups to areas; T is a building's dialogue, with the building as
// group and its level as number.
class DialogueSchedulerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ProfileServices::SetDialoguePopup(popup);
        ProfileServices::SetDialogueManager(manager);
        // Each id is paired with the story step it needs. M7_1_3 needs step 4 although its number
        // is 3, which shows that the step comes from the table and not from the id.
        for (const auto& [id, step] : std::map<std::string, int>{{"M7_0_0", 0},
                                                                 {"M7_0_1", 1},
                                                                 {"M7_0_2", 2},
                                                                 {"M7_0_3", 3},
                                                                 {"M7_1_1", 1},
                                                                 {"M7_1_2", 2},
                                                                 {"M7_1_3", 4},
                                                                 {"T7_1_0", 0},
                                                                 {"T7_1_1", 0},
                                                                 {"T7_1_2", 0},
                                                                 {"T7_2_1", 0}})
            Dialogue(id, step);
        // Three areas and two buildings, matching the ids above. T7_2_0 has no row, so building 2
        // has nothing to play at level 0.
        Layout(3, 2, {}, Isle);
    }
    void Building(int id, int level) { Save().Get_BuildingValueStateData(Isle, id).Level = level; }
    // Returns a copy, so a comparison is not affected by later changes to the scheduler's own
    // list.
    static std::vector<std::string> Queue() { return DialogueManagerBase::WaitDailogueList(); }
    // Fills and sorts the queue without playing anything, so the whole queue can be compared. The
    // order counts: each main story dialogue that is queued may raise the step, and the passes
    // after it already see the raised step.
    void CheckAll() {
        DialogueManagerBase::CheckAllMapLevel(Isle);
        DialogueManagerBase::CheckAllArea(Isle);
        DialogueManagerBase::CheckAllBuilding(Isle);
        DialogueManagerBase::SortWaitDailogue();
    }

    // The services get this same object in SetUp, so what the scheduler shows can be read here and
    // closed by hand.
    std::shared_ptr<RecordingDialoguePopup> popup = std::make_shared<RecordingDialoguePopup>();
    std::shared_ptr<RecordingDialogueManager> manager = std::make_shared<RecordingDialogueManager>();
};

TEST_F(DialogueSchedulerTest, AnIslandsDueDialoguesQueueMainStoryFirstThenBuildings) {
    struct Case {
        std::string what;
        int level;
        int step;
        std::vector<std::pair<int, eAreaState>> areas;
        // Level 5 has no dialogue in the table, so cases use it to keep a building out of the
        // queue.
        int building1;
        int building2;
        std::vector<std::string> read;
        std::vector<std::string> queue;
        int stepAfter;
    };
    // From step 0 with areas 1 to 3 open, M7_1_1 raises the step to 1 and M7_1_2 to 2. M7_1_3 then
    // needs 4 while only 3 is next, so it is left out. A building counts only with its present
    // level: at level 2 building 1 queues T7_1_2 and not T7_1_1.
    const std::vector<Case> cases = {
        {"island levels 0 to 3", 3, 3, {}, 5, 5, {}, {"M7_0_0", "M7_0_1", "M7_0_2", "M7_0_3"}, 3},
        {"a building only at its level", 0, 0, {}, 2, 0, {}, {"M7_0_0", "T7_1_2"}, 0},
        {"read ones are not due", 1, 1, {}, 5, 1, {"M7_0_0", "T7_2_1"}, {"M7_0_1"}, 1},
        {"the step moves on through the pass",
         3,
         0,
         {},
         5,
         5,
         {},
         {"M7_0_0", "M7_0_1", "M7_0_2", "M7_0_3"},
         3},
        {"a step past the next is skipped",
         0,
         0,
         {{1, eAreaState::Unlock}, {2, eAreaState::Unlocking}, {3, eAreaState::Unlock}},
         5,
         5,
         {},
         {"M7_0_0", "M7_1_1", "M7_1_2"},
         2},
        {"areas not yet unlocked wait",
         0,
         1,
         {{1, eAreaState::Unlock}, {2, eAreaState::ReadyExplore}, {3, eAreaState::Exploring}},
         5,
         5,
         {},
         {"M7_0_0", "M7_1_1"},
         1},
        {"levels before areas before buildings, each by number",
         1,
         4,
         {{3, eAreaState::Unlock}, {1, eAreaState::Unlock}},
         1,
         1,
         {},
         {"M7_0_0", "M7_0_1", "M7_1_1", "M7_1_3", "T7_1_1", "T7_2_1"},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().Replace(SaveData{});
        // The queue belongs to the scheduler and not to the save, so replacing the save alone
        // would leave the previous case's dialogues waiting.
        DialogueManagerBase::Reset();
        Island(Isle).Level = c.level;
        Island(Isle).MainStoryProgress = c.step;
        for (const auto& [area, state] : c.areas)
            Unlock(area, state, Isle);
        Building(1, c.building1);
        Building(2, c.building2);
        for (const std::string& id : c.read)
            Save().Get_PlayerInfoData().DialogueUnlcokList.push_back(id);
        CheckAll();
        EXPECT_EQ(Queue(), c.queue);
        EXPECT_EQ(Island(Isle).MainStoryProgress, c.stepAfter);
    }
}

TEST_F(DialogueSchedulerTest, TheGateQueuesPassedAndNextStepsAndSkipsLaterOnes) {
    for (const auto& [id, step] :
         std::map<std::string, int>{{"M7_9_4", 4}, {"M7_9_5", 5}, {"M7_9_6", 6}, {"M7_9_7", 7}})
        Dialogue(id, step);
    Island(Isle).MainStoryProgress = 4;
    int changes = 0;
    // Declared after the counter it captures by reference, so it is destroyed first and cannot
    // call into a counter that is gone.
    engine::ScopedConnection counted = MapManager::OnMainStoryProgressChange().Connect([&] { ++changes; });
    // The 7 is asked for while the step is 5 and is skipped, since only 6 is next. The 6 after it
    // raises the step, but the skipped 7 is not tried again.
    for (const char* id : {"M7_9_4", "M7_9_5", "M7_9_7", "M7_9_6"})
        DialogueManagerBase::MainStoryCheck(Isle, id);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"M7_9_4", "M7_9_5", "M7_9_6"}));
    EXPECT_EQ(Island(Isle).MainStoryProgress, 6);
    // The step rises from 4 to 5 and from 5 to 6. M7_9_4 belongs to the step already reached, so
    // it is queued without a signal.
    EXPECT_EQ(changes, 2);
}

TEST_F(DialogueSchedulerTest, TheQueueSortsMainStoryFirstLevelsBeforeAreasEachByNumber) {
    // Among building dialogues the last number decides: T1_2_1 goes before T1_4_2 because 1 is
    // less than 2. M1_1_7 comes after both M1_0 ids because level dialogues precede area ones.
    DialogueManagerBase::WaitDailogueList() = {"T1_4_2", "M1_1_7", "M1_0_3", "T1_2_1", "M1_0_1"};
    DialogueManagerBase::SortWaitDailogue();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"M1_0_1", "M1_0_3", "M1_1_7", "T1_2_1", "T1_4_2"}));
    // Equal numbers keep their queue order.
    DialogueManagerBase::WaitDailogueList() = {"T7_5_1", "T7_3_1", "M7_0_2", "M3_0_2"};
    DialogueManagerBase::SortWaitDailogue();
    // Neither the island nor the building number takes part in the sort. M7_0_2 stays before
    // M3_0_2 and T7_5_1 before T7_3_1, as they were queued.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"M7_0_2", "M3_0_2", "T7_5_1", "T7_3_1"}));
}

TEST_F(DialogueSchedulerTest, ADueDialogueIsQueuedOncePlaysOnceAndClosingPlaysTheNext) {
    // Level 1 and step 1 make exactly M7_0_0 and M7_0_1 due, and the buildings at level 5 add
    // nothing. One dialogue plays while one waits.
    Island(Isle).Level = 1;
    Island(Isle).MainStoryProgress = 1;
    Building(1, 5);
    Building(2, 5);
    DialogueManagerBase::CheckAllDailogue(Isle);
    // A second check while the first plays (island entry, then a level-up popup closing) adds nothing
    // and shows nothing more.
    DialogueManagerBase::CheckAllDailogue(Isle);
    EXPECT_EQ(popup->shown, std::vector<std::string>{"M7_0_0"});
    // The playing dialogue has left the queue, so a check against the queue alone would add it
    // again on the second call.
    EXPECT_EQ(Queue(), std::vector<std::string>{"M7_0_1"});
    // Read meanwhile (its drama point played it): passed over when its turn comes.
    Save().Get_PlayerInfoData().DialogueUnlcokList.push_back("M7_0_1");
    // The close takes the next dialogue from the queue and tests again whether it has been read.
    // M7_0_1 has, so it is dropped and nothing plays.
    popup->Close();
    EXPECT_EQ(popup->shown, std::vector<std::string>{"M7_0_0"});
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(DialogueManagerBase::PlayingDialogue().empty());
}

TEST_F(DialogueSchedulerTest, TheCloseOfADialogueRecordsItByItsKind) {
    // The step 3 differs from the number 5, so the expected call shows that the table's step is
    // passed on. The two ids below it have rows as well, but are of neither recorded kind, so
    // their close calls nothing.
    Dialogue("M7_2_5", 3);
    Dialogue("D0_1", 2);
    Dialogue("X_1_2", 2);
    struct Case {
        std::string id;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"M7_2_5", {"SetMainStoryProgress 7 3 M7_2_5"}},
        {"M7_1_2", {"SetMainStoryProgress 7 2 M7_1_2"}},
        {"T7_1_1", {"AddDialogueUnlock T7_1_1"}},
        {"D0_1", {}},
        {"X_1_2", {}},
        {"not-in-the-table", {}},
    };
    for (const Case& c : cases) {
        // The recording manager is shared by all cases and keeps adding calls, so the list is
        // emptied before each one.
        manager->calls.clear();
        DialogueManagerBase::CheckDramaPoint(c.id);
        StepFrame();
        EXPECT_EQ(manager->calls, c.calls) << c.id;
    }
}

TEST_F(DialogueSchedulerTest, ABuildingsDialogueIsReadAtItsCloseAndNotQueuedAgain) {
    // The story's own manager records the read.
    StorySetup::Register();
    // Set after Register, so that the recording popup is the one in use while the manager is the
    // story's own.
    ProfileServices::SetDialoguePopup(popup);
    popup->reports = true;
    Island(Isle).Level = 0;
    Building(1, 1);
    // No dialogue exists for this level, so only M7_0_0 and building 1's T7_1_1 are due, main
    // story first.
    Building(2, 5);
    DialogueManagerBase::CheckAllDailogue(Isle);
    ASSERT_EQ(popup->shown, std::vector<std::string>{"M7_0_0"});
    popup->Close();
    ASSERT_EQ(popup->shown, (std::vector<std::string>{"M7_0_0", "T7_1_1"}));
    popup->Close();
    StepFrame();
    EXPECT_TRUE(Read("T7_1_1"));
    DialogueManagerBase::CheckAllDailogue(Isle);
    EXPECT_EQ(popup->shown.size(), 2u) << "read building dialogues are not due again";
}

TEST_F(DialogueSchedulerTest, ADramaPointPlaysWhenItsStepIsReachedAndAReviewRecordsNothing) {
    Dialogue("M7_2_1", 4);
    struct Case {
        std::string what;
        std::string id;
        int step;
        bool read;
        bool review;
        std::string shown;  // empty: nothing plays
        int stepAfter;
    };
    // The dialogue needs step 4. From 3 it is next and raises the step, from 6 it plays without a
    // change, and from 2 it does not play. A review asks neither for the step nor whether it was
    // read, and it leaves the step alone even at 2.
    const std::vector<Case> cases = {
        {"not in the table", "M7_2_8", 3, false, false, "", 3},
        {"read", "M7_2_1", 4, true, false, "", 4},
        {"the next step", "M7_2_1", 3, false, false, "M7_2_1", 4},
        {"a passed step", "M7_2_1", 6, false, false, "M7_2_1", 6},
        {"a step beyond the next", "M7_2_1", 2, false, false, "", 2},
        {"a review of a read one", "M7_2_1", 6, true, true, "M7_2_1+review", 6},
        {"a review before its step", "M7_2_1", 2, false, true, "M7_2_1+review", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().Replace(SaveData{});
        // The popup outlives a case, so its record and the dialogues it still holds open are
        // cleared along with the save.
        popup->shown.clear();
        popup->pending.clear();
        Island(Isle).MainStoryProgress = c.step;
        if (c.read)
            Save().Get_PlayerInfoData().DialogueUnlcokList.push_back(c.id);
        int hidden = 0;
        // The callback comes exactly once on either path: at once when nothing plays, otherwise at
        // the close. A caller that waits for it is never left hanging.
        DialogueManagerBase::Dialogue_MapEventPoint(c.id, c.review, [&] { ++hidden; });
        if (c.shown.empty()) {
            EXPECT_TRUE(popup->shown.empty());
            EXPECT_EQ(hidden, 1) << "the caller goes on at once";
        } else {
            EXPECT_EQ(popup->shown, std::vector<std::string>{c.shown});
            EXPECT_EQ(hidden, 0);
            popup->Close();
            EXPECT_EQ(hidden, 1);
        }
        EXPECT_EQ(Island(Isle).MainStoryProgress, c.stepAfter);
    }
}

TEST_F(DialogueSchedulerTest, ABuildingsDialogueBeforeItsRepairPlaysUntilRead) {
    struct Case {
        std::string what;
        int building;
        bool read;
        bool review;
        std::string shown;
    };
    // The dialogue before the repair is the one with number 0, so building 1 plays T7_1_0.
    // Building 2 has no such row and goes straight to the callback.
    const std::vector<Case> cases = {
        {"unread", 1, false, false, "T7_1_0"},
        {"read", 1, true, false, ""},
        {"read, as a review", 1, true, true, "T7_1_0+review"},
        {"no dialogue", 2, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().Replace(SaveData{});
        popup->shown.clear();
        popup->pending.clear();
        if (c.read)
            Save().Get_PlayerInfoData().DialogueUnlcokList.push_back("T7_1_0");
        int hidden = 0;
        DialogueManagerBase::Dialogue_BuildingBeforeFix(Isle, c.building, c.review, [&] { ++hidden; });
        EXPECT_EQ(popup->shown,
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
        if (!c.shown.empty())
            popup->Close();
        // Counted after the close, if there was one, so the same check covers both paths: one call
        // and never a second.
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(DialogueSchedulerTest, TheRandomDramaRollDrawsByTheUnlockedAreasAndPastTheTableTakesItsLastRow) {
    struct Case {
        int unlocked;
        bool ownEvents;  // each area its own event (else one event for all)
        // The number of dramas is itself drawn, so a case gives a range. With 6 areas it may be 1
        // or 2, with 7 it is 2.
        size_t minRecords;
        size_t maxRecords;
    };
    // Seven areas draw two dramas, but when all share one event only one record remains, since
    // records are kept by event id. Forty areas give the same four as thirty-six, which is the
    // table's end.
    const std::vector<Case> cases = {
        {0, true, 0, 0},  {1, true, 1, 1},  {6, true, 1, 2},  {7, true, 2, 2},
        {7, false, 1, 1}, {19, true, 3, 3}, {36, true, 4, 4}, {40, true, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + (c.ownEvents ? " areas" : " areas, one event"));
        // Fixed seeds make each draw repeatable, and three of them check the range against more
        // than a single outcome.
        for (unsigned seed : {1u, 7u, 42u}) {
            engine::Random::InitState(seed);
            Save().Replace(SaveData{});
            // The layout keeps at least one area even when none is unlocked, so the first case
            // shows that a locked area yields no drama rather than that there was no area.
            Layout(std::max(c.unlocked, 1), 0);
            MapData& layout = *MapDataSystem::Instance().MapDatas.Find(Map);
            for (int id = 1; id <= std::max(c.unlocked, 1); ++id)
                layout.AreaSettings.Find(id)->RandomChooseEventIDList = {
                    c.ownEvents ? "OE_" + std::to_string(id) : "OE_all"};
            for (int id = 1; id <= c.unlocked; ++id)
                Unlock(id);
            Save().Set_DramaRandomValueStateData(Map, "OE_old", DramaRandomValueStateData("OE_old"));
            DialogueManagerBase::MathRandomChooseEvent(Map);
            const auto& records = Island().DramaRandomStateDatas;
            EXPECT_GE(records.size(), c.minRecords);
            EXPECT_LE(records.size(), c.maxRecords);
            EXPECT_EQ(records.Find("OE_old"), nullptr) << "the roll replaces every earlier record";
            // A set drops duplicates, so it has as many points as there are records only if no two
            // dramas share one. A point of -1 would mean that none was found.
            std::set<int> points;
            for (const auto& [id, record] : records) {
                EXPECT_NE(record.AreaPointID, -1);
                points.insert(record.AreaPointID);
            }
            EXPECT_EQ(points.size(), records.size()) << "one drama per point";
        }
    }
}

TEST_F(DialogueSchedulerTest, AnAreaWithoutFreePointsGetsNoDrama) {
    // Starts before the call below, so that the line logged when no point is free is caught.
    engine::LogCapture log;
    Layout(1, 0, {"OE_a"});
    Unlock(1);
    Save().Set_DramaRandomValueStateData(Map, "OE_other", DramaRandomValueStateData("OE_other"));
    // The record takes point 101, which leaves area 1 without a free one. The getter is used after
    // the setter so that the stored record is the one changed.
    Save().Get_DramaRandomValueStateData(Map, "OE_other").AreaPointID = 101;
    EXPECT_EQ(DialogueManagerBase::GetEmptyRandomDramaPointID(Map, 1), -1);
    EXPECT_TRUE(log.Contains("0 1 1有鬼"));
}

TEST_F(DialogueSchedulerTest, RandomDramaMarkersStayOffAndTheReviewAndThePreviewPlayAsTests) {
    Layout(2, 0, {"OE_0_1"});
    Unlock(1);
    DialogueManagerBase::MathRandomChooseEvent(Map);
    // Stops the test if the roll made no drama, because an empty marker list would then prove
    // nothing.
    ASSERT_FALSE(Island().DramaRandomStateDatas.empty());
    EXPECT_TRUE(DialogueManagerBase::CloneDramaPoint_Random(Map).empty())
        << "the random markers are switched off";

    // Taken before the review and the preview and compared after both have closed, so a step or a
    // read mark set by either would show up.
    const std::string before = Snapshot();
    DialogueManagerBase::ShowReview("M7_0_1");
    DialogueManagerBase::ShowReview("not-in-the-table");
    DialogueManagerBase::ShowTest("M7_0_2");
    EXPECT_EQ(popup->shown, (std::vector<std::string>{"M7_0_1+test+review", "M7_0_2+test"}));
    // Two closes, because the preview was started while the review was still open and both wait in
    // the popup.
    popup->Close();
    popup->Close();
    EXPECT_EQ(Snapshot(), before);

    // An option event opens the popup of its kind; any other id says so.
    DialogueManagerBase::ShowTest("OE_0_1");
    auto* character = station->FindPopup<PopupUI_ChooseEvent_Character>();
    // The popup is looked up again on each try because it may not exist in the first frames. The
    // ASSERT guards the pointer that is used right after.
    ASSERT_TRUE(StepUntil([&] {
        character = station->FindPopup<PopupUI_ChooseEvent_Character>();
        return character != nullptr && character->IsShow();
    }));
    EXPECT_EQ(character->DialogueID, "OE_0_1");
    DialogueManagerBase::ShowTest("nothing-like-it");
    // The choice popup has not been closed here, so a message that still waits for its turn counts
    // as well as one on screen.
    ASSERT_TRUE(StepUntil([&] {
        auto* message = station->FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait();
    }));
}

}  // namespace
}  // namespace story_test
