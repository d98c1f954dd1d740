// The story operations on the device: the story grant (the next step only, a step's rewards once),
// the reads, the rewards shown one after another, and the options of random dramas and special events
// with their requirements checked again on the island of the call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/save/model/SPEventPointData.h"
#include "data/save/model/eWorkType.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/DialogueManager.h"
#include "story/operations/DialogueManager_Client.h"
#include "tests/story/StoryFixture.h"
#include "widgets/popups/PopupUI_Reward.h"

namespace story_test {
namespace {

// Plays story calls through one manager and compares the save before and after them. The fixture
// fills the reward and option tables and gives the save one character. A test then prepares steps,
// items, works or missions and hands the manager's task to Run, which steps the app until the task
// ends. Accepted calls are judged by the values they leave in the save, refused ones by their fail
// code or by an unchanged Snapshot. Everything a call needs must be in the save before it starts,
// and a snapshot belongs after the last preparation.
constexpr int OperationsIsle = 6;
constexpr int OperationsWood = 200001;
constexpr int Shell = 200006;
constexpr int OperationsHero = 1;

class StoryOperationsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Island 6's steps: 2 pays money and an avatar, 3 pays gems; 4 nothing.
        PutRow(TableManager::StoryRewardTable, 901,
               StoryRewardData{901, OperationsIsle, 2, ItemManager::MoneyID, 500});
        // Shares step 2 with the row above, so one grant of that step pays both: 500 money and
        // avatar 2. The avatar is checked later through Have_PlayerHead(2).
        PutRow(TableManager::StoryRewardTable, 902, StoryRewardData{902, OperationsIsle, 2, 3, 2});
        PutRow(TableManager::StoryRewardTable, 903,
               StoryRewardData{903, OperationsIsle, 3, ItemManager::FreeGem, 20});
        OptionEventData event;
        event.Id = "OE_test";
        event.Textid = "OE_test_";
        event.Optioncount = 2;
        // Choices count from 0 while these fields count from 1, so index 0 uses Require1 and
        // Award1. Requirement 0 asks for nothing, and award 1 is island experience, here 30.
        event.Require1 = 0;
        event.Award1 = 1;
        event.Awardvalue1 = 30;
        // Index 1 trades an item: of 5 wood it takes 3, leaves 2 and pays 300 money.
        event.Require2 = OperationsWood;
        event.Requirevalue2 = 3;
        event.Award2 = ItemManager::MoneyID;
        event.Awardvalue2 = 300;
        // In these fields 2 stands for stamina, not for an item. Index 2 takes 12 of the
        // character's 20, leaves 8 and gives 2 shells.
        event.Require3 = 2;
        event.Requirevalue3 = 12;
        event.Award3 = Shell;
        event.Awardvalue3 = 2;
        // A requirement of island experience is neither checked nor taken: index 3 succeeds on an
        // island with 0 experience although 50 is written here. Its award lifts stamina from 20 to
        // 60.
        event.Require4 = 1;
        event.Requirevalue4 = 50;
        event.Award4 = 2;
        event.Awardvalue4 = 40;
        PutRow(TableManager::OptionEventTable, event.Id, event);
        CharacterValueStateData& hero = Own(OperationsHero);
        hero.Stamina = 20;
        // A window far ahead: no recovery comes in while the test runs.
        hero.RecoverTimeS = Now();
        hero.RecoverTimeE = Now().AddMinutes(60);
    }
    int Money() { return ItemManager::MoneyCount(); }
    // Looks the character up again on each call, so it still reads the right record after a test
    // has replaced the whole save.
    int Stamina() { return Save().Get_CharacterValueStateData(OperationsHero).Stamina; }
    // Steps the app until the task is complete and then moves its result out. The task is taken by
    // value because its result is consumed here.
    template <typename T>
    T Run(engine::Task<T> task) {
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot stand in
        // a function that returns one. A wait that runs out is therefore reported, and the
        // function still goes on to the result.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return std::move(task).Result();
    }
    void Run(engine::Task<void> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    }

    // GoogleTest builds the fixture anew for each test, so a test never works with the manager
    // object of an earlier one.
    DialogueManager_Client manager{std::make_shared<DialogueManager_Getter_Client>()};
};

TEST_F(StoryOperationsTest, AGrantMovesTheStepToTheNextOnlyAndPaysAStepOnce) {
    // Steps advance one at a time: a step beyond the next one is refused and pays nothing.
    struct Case {
        std::string what;
        int step;
        int progress;
        int stepAfter;
        int moneyPaid;
    };
    // Advancing and paying are decided separately. With step 1 a grant of 2 moves the step to 2
    // and pays 500; with step 5 the same grant leaves the step at 5 but still pays, because step 2
    // has no payment on record. From step 0 it is two ahead, so neither happens.
    const std::vector<Case> cases = {
        {"the next step", 1, 2, 2, 500},
        {"the current step, first time", 2, 2, 2, 500},
        {"two steps ahead, never played", 0, 2, 0, 0},
        {"a step without rewards", 3, 4, 4, 0},
        {"a step behind", 5, 2, 5, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record of a paid step lives in the save. Without a fresh save the second case would
        // find step 2 already paid by the first and receive nothing.
        Save().Replace(SaveData{});
        Island(OperationsIsle).MainStoryProgress = c.step;
        Run(manager.FinishMainStory(OperationsIsle, c.progress, false));
        EXPECT_EQ(Island(OperationsIsle).MainStoryProgress, c.stepAfter);
        EXPECT_EQ(Money(), c.moneyPaid);
        // Again, and from another dialogue of the same step: nothing more.
        Run(manager.FinishMainStory(OperationsIsle, c.progress, false));
        Run(manager.SetMainStoryProgress(OperationsIsle, c.progress, "M6_1_9", false));
        EXPECT_EQ(Money(), c.moneyPaid);
        EXPECT_EQ(Island(OperationsIsle).MainStoryProgress, c.stepAfter);
        // After three calls a paid step has exactly one mark. A refused step has none, and neither
        // has step 4, which was reached but has no rewards.
        EXPECT_EQ(Count(DialogueManager::RewardMark(OperationsIsle, c.progress)), c.moneyPaid > 0 ? 1 : 0);
    }
}

TEST_F(StoryOperationsTest, TheCloseOfAMainStoryDialogueMarksItReadOnceAndMainProgressOnlyRises) {
    Island(OperationsIsle).MainStoryProgress = 1;
    Run(manager.SetMainStoryProgress(OperationsIsle, 2, "M6_0_2", false));
    Run(manager.SetMainStoryProgress(OperationsIsle, 2, "M6_0_2", false));
    EXPECT_EQ(Count("M6_0_2"), 1);
    EXPECT_EQ(Island(OperationsIsle).MainStoryProgress, 2);
    // Avatar 2 comes from the second reward row of step 2, so this shows that a step pays all its
    // rows and not just the first.
    EXPECT_TRUE(PlayerInfoManager::Have_PlayerHead(2));
    Run(manager.SetMainProgress(1, false));
    Run(manager.SetMainProgress(2, false));
    // A lower value is ignored rather than refused loudly: progress stays at 2. The 4 further down
    // is ignored too, since only 3 would be next.
    Run(manager.SetMainProgress(1, false));
    EXPECT_EQ(Save().Get_PlayerInfoData().MainProgress, 2);
    Run(manager.SetMainProgress(4, false));
    EXPECT_EQ(Save().Get_PlayerInfoData().MainProgress, 2) << "two steps at once are refused";
}

// Only a building's dialogue of a level the building has reached is marked read on its own: any other
// id (a chart's unlock mark among them) is refused and marks nothing.
TEST_F(StoryOperationsTest, AReadIsMarkedOnlyForABuildingsDialogueOfALevelItReached) {
    // T6_1_9, S4_D4 and T6_1 get no row here, while M6_0_2 does. Its refusal below therefore comes
    // from its kind and not from a missing row.
    for (const char* id : {"T6_1_0", "T6_2_1", "T6_2_2", "M6_0_2"})
        Dialogue(id, 0);
    // Building 2 at level 1 has reached T6_2_1 but not T6_2_2. Building 1 is left as it is, which
    // is enough for T6_1_0, a dialogue of level 0.
    Save().Get_BuildingValueStateData(OperationsIsle, 2).Level = 1;
    struct Case {
        const char* id;
        bool read;
    };
    const std::vector<Case> cases = {
        {"T6_1_0", true},  {"T6_2_1", true}, {"T6_2_2", false}, {"T6_1_9", false},
        {"M6_0_2", false}, {"S4_D4", false}, {"T6_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Run(manager.AddDialogueUnlock(c.id, false));
        EXPECT_EQ(Read(c.id), c.read);
    }
}

TEST_F(StoryOperationsTest, TheRewardsShowOneAfterAnotherPassingOverEntriesWithoutAPopup) {
    ExtraRewardInfo& rewards = manager.Rewards();
    // Four entries give only two popups: 1 is island experience and 3 an avatar, and both are
    // passed over. One of them stands first and one between the popups, so the chain has to go on
    // from either place.
    rewards.Replace({{1, 40}, {ItemManager::MoneyID, 500}, {3, 2}, {ItemManager::FreeGem, 20}});
    rewards.ShowExtraRewardInfo();
    auto* popup = station->FindPopup<PopupUI_Reward>();
    // Looks the popup up again on each try, as it may not exist yet, and leaves it in the outer
    // variable for the ClickX that follows. Comparing the first reward's ID tells the second popup
    // from the first one still closing.
    auto shownWith = [&](int item) {
        return StepUntil([&] {
            popup = station->FindPopup<PopupUI_Reward>();
            return popup != nullptr && popup->IsShow() && !popup->RewardList.empty() &&
                   popup->RewardList[0].ID == item;
        });
    };
    ASSERT_TRUE(shownWith(ItemManager::MoneyID)) << "island experience has no popup: the chain goes on";
    // A grant while a popup is open waits for its close.
    rewards.ShowExtraRewardInfo();
    popup->ClickX();
    ASSERT_TRUE(shownWith(ItemManager::FreeGem)) << "an avatar has no popup either";
    popup->ClickX();
    // The chain ends only when the last popup has closed, so the empty list is checked after this
    // wait.
    ASSERT_TRUE(StepUntil([&] { return !rewards.IsShowing(); }));
    EXPECT_TRUE(rewards.TempExtraRewardList.empty());
}

TEST_F(StoryOperationsTest, AnOptionTakesItsRequirementAndGivesItsAwardByItsIndex) {
    struct Case {
        std::string what;
        int chooseIndex;
        int woodAfter;
        int moneyAfter;
        int staminaAfter;
        int shellAfter;
        int mapExpAfter;
    };
    const std::vector<Case> cases = {
        {"nothing for island experience", 0, 5, 0, 20, 0, 30},
        {"wood for money", 1, 2, 300, 20, 0, 0},
        {"stamina for shells", 2, 5, 0, 8, 2, 0},
        {"island experience takes nothing; stamina beyond the maximum", 3, 5, 0, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replacing the save also drops the character that SetUp made, so the lines below create
        // it again with the same stamina and recovery window.
        Save().Replace(SaveData{});
        CharacterValueStateData& hero = Own(OperationsHero);
        hero.Stamina = 20;
        hero.RecoverTimeS = Now();
        hero.RecoverTimeE = Now().AddMinutes(60);
        Hold(Map, OperationsWood, 5);
        // The drama has to stand on the island before it can be finished; without this record the
        // call would be refused whatever the option asks.
        Save().Set_DramaRandomValueStateData(Map, "OE_test", DramaRandomValueStateData("OE_test"));
        const ServerAPIResult result =
            Run(manager.FinishRandomDrama(Map, OperationsHero, "OE_test", c.chooseIndex, false));
        EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
        EXPECT_EQ(ItemManager::GetItemCount(Map, OperationsWood), c.woodAfter);
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(Stamina(), c.staminaAfter);
        EXPECT_EQ(ItemManager::GetItemCount(Map, Shell), c.shellAfter);
        EXPECT_EQ(Island().Exp, c.mapExpAfter);
        // A finished drama leaves two traces: its event is marked read, and its record is gone
        // from the island, which is what refuses a second finish.
        EXPECT_TRUE(Read("OE_test"));
        EXPECT_EQ(Island().DramaRandomStateDatas.Find("OE_test"), nullptr);
    }
}

TEST_F(StoryOperationsTest, ARequirementNotHeldOnTheIslandOfTheCallIsRefusedAndChangesNothing) {
    struct Case {
        std::string what;
        int chooseIndex;
        std::string event;
        // NotEnough means the option exists but its requirement is not met; NotAllowed means there
        // is no such option or event to choose.
        int code;
    };
    const std::vector<Case> cases = {
        {"wood held on another island only", 1, "OE_test", PlayerFailCodes::NotEnough},
        {"less stamina than asked", 2, "OE_test", PlayerFailCodes::NotEnough},
        {"no such option", 4, "OE_test", PlayerFailCodes::NotAllowed},
        {"no such event", 0, "OE_none", PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().Get_CharacterValueStateData(OperationsHero).Stamina = 10;
        // The 9 wood here would cover the 3 asked for, but the call names the other island, which
        // holds only 2. Stamina of 10 likewise falls short of the 12 that index 2 asks for.
        Hold(OperationsIsle, OperationsWood, 9);
        Hold(Map, OperationsWood, 2);
        Save().Set_DramaRandomValueStateData(Map, "OE_test", DramaRandomValueStateData("OE_test"));
        const std::string before = Snapshot();
        const ServerAPIResult drama =
            Run(manager.FinishRandomDrama(Map, OperationsHero, c.event, c.chooseIndex, false));
        EXPECT_FALSE(drama.IsSuccess);
        EXPECT_EQ(drama.FailCode, c.code);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(StoryOperationsTest, ADramaThatDoesNotStandOnTheIslandIsRefusedAndChangesNothing) {
    Hold(Map, OperationsWood, 5);
    // Another drama stands on the island and the wood suffices, so the missing record of OE_test
    // is the only reason left for a refusal.
    Save().Set_DramaRandomValueStateData(Map, "OE_other", DramaRandomValueStateData("OE_other"));
    const std::string before = Snapshot();
    const ServerAPIResult drama = Run(manager.FinishRandomDrama(Map, OperationsHero, "OE_test", 1, false));
    EXPECT_EQ(drama.FailCode, PlayerFailCodes::NotAllowed);
    EXPECT_EQ(Snapshot(), before);
    Save().Set_DramaRandomValueStateData(Map, "OE_test", DramaRandomValueStateData("OE_test"));
    EXPECT_TRUE(Run(manager.FinishRandomDrama(Map, OperationsHero, "OE_test", 1, false)).IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, OperationsWood), 2);
    // Only 2 wood are left of the 3 needed, yet the expected code is NotAllowed: whether the drama
    // stands is decided before its requirement.
    const ServerAPIResult again = Run(manager.FinishRandomDrama(Map, OperationsHero, "OE_test", 1, false));
    EXPECT_EQ(again.FailCode, PlayerFailCodes::NotAllowed) << "its finish removed it";
    EXPECT_EQ(ItemManager::GetItemCount(Map, OperationsWood), 2);
}

TEST_F(StoryOperationsTest, ASpecialEventAppliesItsOptionAndRecordsTheChoiceOnTheMission) {
    // The character's work names the island and the mission by MissionID, and the mission is
    // stored under that ID on the same island. The call needs both to find the event.
    WorkValueStateData work;
    work.CharID = OperationsHero;
    work.WorkType = eWorkType::HuntArea;
    work.MapID = Map;
    work.MissionID = "Mission_1_HuntArea";
    Save().Set_WorkValueStateData(OperationsHero, work);
    // A hunt of 1000 seconds, 600 of them done: past the special event's point.
    MissionValueStateData mission("Mission_1_HuntArea");
    mission.MapID = Map;
    mission.WorkType = eWorkType::HuntArea;
    mission.TotalSec = 1000;
    mission.StartTime = Now().AddSeconds(-600);
    mission.EndTime = Now().AddSeconds(400);
    Save().Set_MissionValueStateData(Map, mission.ID, mission);
    // Without a special event: nothing to apply.
    std::string before = Snapshot();
    EXPECT_TRUE(Run(manager.FinishSPEvent(Map, OperationsHero, "OE_test", 1, false)).IsSuccess);
    EXPECT_EQ(Snapshot(), before);
    // A character without a mission: nothing either, and no record is made.
    EXPECT_TRUE(Run(manager.FinishSPEvent(Map, 3, "OE_test", 1, false)).IsSuccess);
    EXPECT_EQ(Snapshot(), before);

    // Having SPEventData is what gives the mission a special event. Until now the same call
    // succeeded and changed nothing.
    mission.SPEventData = SPEventPointData{};
    mission.SPEventData->ChoosetEventID = "OE_test";
    Save().Set_MissionValueStateData(Map, mission.ID, mission);
    before = Snapshot();
    const ServerAPIResult refused = Run(manager.FinishSPEvent(Map, OperationsHero, "OE_test", 1, false));
    EXPECT_EQ(refused.FailCode, PlayerFailCodes::NotEnough) << "no wood on the island";
    EXPECT_EQ(Snapshot(), before);
    // The refusal left the event open, so the same choice works once the wood is there: 4 minus 3
    // leaves 1.
    Hold(Map, OperationsWood, 4);
    EXPECT_TRUE(Run(manager.FinishSPEvent(Map, OperationsHero, "OE_test", 1, false)).IsSuccess);
    const MissionValueStateData& after = Save().Get_MissionValueStateData(Map, mission.ID);
    EXPECT_EQ(after.SPClear, 1);
    EXPECT_EQ(after.SPEventData->ChooseResult, 1);
    EXPECT_EQ(ItemManager::GetItemCount(Map, OperationsWood), 1);
    EXPECT_EQ(Money(), 300);
    EXPECT_TRUE(Read("OE_test"));
}

// A special event pays once, for the mission's own open event on the work's island, once the work has
// passed the event's point; any other call is refused and changes nothing.
TEST_F(StoryOperationsTest, ASpecialEventPaysOnceForItsOwnMissionOnceItsPointIsReached) {
    // Both islands hold more wood than the option takes, even after the accepted case, so no
    // refusal below can come from the requirement.
    Hold(Map, OperationsWood, 9);
    Hold(OperationsIsle, OperationsWood, 9);
    struct Case {
        const char* what;
        int doneSeconds;  // of 1000
        int SPClear;
        const char* event;
        int mapID;
        bool taken;
    };
    // Each refused case differs from the first in one value, so that value alone is the reason for
    // the refusal.
    const std::vector<Case> cases = {
        {"past its point", 600, 0, "OE_test", Map, true},
        {"before its point", 300, 0, "OE_test", Map, false},
        {"chosen already", 600, 1, "OE_test", Map, false},
        {"another event than the mission's", 600, 0, "OE_other", Map, false},
        {"named on another island", 600, 0, "OE_test", OperationsIsle, false},
    };
    // The second event is a full copy under its own Id. It exists in the table, so its refusal
    // comes from not being the mission's event.
    OptionEventData other = *TableManager::OptionEventTable.GetData("OE_test");
    other.Id = "OE_other";
    PutRow(TableManager::OptionEventTable, other.Id, other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkValueStateData work;
        work.CharID = OperationsHero;
        work.WorkType = eWorkType::HuntArea;
        work.MapID = Map;
        work.MissionID = "Mission_1_HuntArea";
        Save().Set_WorkValueStateData(OperationsHero, work);
        // The same mission is put on both islands and the work names only one. The call for the
        // other island thus finds a mission and is still refused. Writing them anew in each pass
        // also undoes the choice that the accepted case recorded.
        for (const int island : {Map, OperationsIsle}) {
            MissionValueStateData mission("Mission_1_HuntArea");
            mission.MapID = island;
            mission.WorkType = eWorkType::HuntArea;
            mission.TotalSec = 1000;
            // Start and end follow from the seconds done: 300 of 1000 gives a start 300 seconds
            // ago and an end 700 seconds ahead.
            mission.StartTime = Now().AddSeconds(-c.doneSeconds);
            mission.EndTime = Now().AddSeconds(1000 - c.doneSeconds);
            mission.SPClear = c.SPClear;
            mission.SPEventData = SPEventPointData{};
            mission.SPEventData->ChoosetEventID = "OE_test";
            Save().Set_MissionValueStateData(island, mission.ID, mission);
        }
        const std::string before = Snapshot();
        const ServerAPIResult result = Run(manager.FinishSPEvent(c.mapID, OperationsHero, c.event, 1, false));
        EXPECT_EQ(result.IsSuccess, c.taken) << result.FailMessage;
        if (!c.taken) {
            EXPECT_EQ(result.FailCode, PlayerFailCodes::NotAllowed);
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

}  // namespace
}  // namespace story_test
