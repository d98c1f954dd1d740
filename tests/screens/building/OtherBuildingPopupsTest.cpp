// The lookout, the institute (research only in local mode) and the meeting place (start checks, one
// drawn song for the request and its repeat, the previous-festival step).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "net/api/APIManager.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"
#include "screens/building/PopupUI_BuildingInstitute.h"
#include "screens/building/PopupUI_BuildingLookout.h"
#include "screens/building/PopupUI_BuildingMeetingPlace.h"
#include "tests/player/TestRows.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace building_test {
namespace {

// Exercises the lookout, institute and meeting place popups by setting up records and table rows,
// opening a popup and calling its click handlers directly. Rows, levels and countdowns are mostly
// put in place before Open, because the popup builds its lists from them as it is shown. The two
// doubles below work as a pair for the meeting place: one fails the first festival request and the
// other answers that failure by running the repeat at once. Results are read from the popup's
// public widgets, from the save and from what the doubles recorded.
class OtherBuildingPopupsTest : public BuildingScreensFixture {};

// Times out once, then prepares; every song asked for is kept.
class TimingOutFestivals final : public IFestivalManager {
public:
    // Gains an entry with each DoFestival call; its size also tells DoFestival which call it is
    // in.
    std::vector<int> songs;
    // Parallel to songs: entry i is the repeat flag sent along with song i.
    std::vector<bool> repeats;
    // There is no getter to return a reference to, so a test that reaches this stops at once.
    IFestivalManager_Getter& FestivalManager_Getter() override { std::abort(); }
    // Answers with a failure, so a start that wrongly came this way would not pass for a success.
    engine::Task<ServerAPIResult> StartFestival(int, bool, RewardCallBack, bool) override {
        co_return ServerAPIResult::Fail(0, "not used");
    }
    engine::Task<ServerAPIResult> DoFestival(int, int, int, int, int, int songID, bool isRepeatApi) override {
        songs.push_back(songID);
        repeats.push_back(isRepeatApi);
        // The size is read after the push, so 1 means the first call: it gets 408, and the second
        // and later ones succeed.
        co_return songs.size() == 1 ? ServerAPIResult::Fail(408, "Server Timeout")
                                    : ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> CheckFestivalEnd(int, int, bool) override {
        co_return ServerAPIResult::Success();
    }
};

// The player asks to try again at once.
class RepeatingFailures final : public IApiFailures {
public:
    // The repeat runs inside this call, before it returns, and the other action is ignored.
    // Nothing limits the retries, so the double used with it must succeed in the end, as
    // TimingOutFestivals does on its second call.
    void DoError(int, const std::string&, Action repeat, Action) override {
        if (repeat)
            repeat();
    }
    void DoError_IAP(int, const std::string&, Action, Action) override {}
};

TEST_F(OtherBuildingPopupsTest, TheLookoutShowsItsNameAndLevel) {
    // The level is set before opening; 3 is the lookout's last level, which the upgrade button
    // check below relies on.
    Record(Lookout).Level = 3;
    auto* popup = Open<PopupUI_BuildingLookout>(Lookout);
    EXPECT_EQ(popup->TextLevel->GetText(), "Lv.3");
    EXPECT_EQ(popup->TextTitle->GetText(), Building(Lookout).Name());
    // The last level has no upgrade button.
    EXPECT_FALSE(popup->ElementButtonUpgrade->GetGameObject().ActiveSelf());
    popup->EscapeDo();
    Settle();
    EXPECT_TRUE(popup->IsHide());
    // The callback given by Open ran once, so closing by escape reports to the opener like any
    // other close.
    EXPECT_EQ(closes, 1);
}

// The upgrade button's word stays on one line inside the button in every language.
TEST_F(OtherBuildingPopupsTest, TheUpgradeWordFitsItsButton) {
    // Level 1 leaves an upgrade to offer, so the button is there to measure.
    Record(Lookout).Level = 1;
    for (const int language : {3, 0, 1, LocalizationManager::EnglishIndex}) {
        LocalizationManager::ChangeLanguage(language);
        auto* popup = Open<PopupUI_BuildingLookout>(Lookout);
        ASSERT_TRUE(popup->ElementButtonUpgrade->GetGameObject().ActiveSelf());
        engine::ui::Text& word = *popup->ElementButtonUpgrade->TextUpgrade;
        // The preferred width is what the word would take unwrapped, so staying within TextWidth
        // means that it needs no second line.
        EXPECT_LE(word.PreferredWidth(), ElementButtonUpgrade::TextWidth) << word.GetText();
        popup->EscapeDo();
        Settle();
    }
}

TEST_F(OtherBuildingPopupsTest, ResearchSpendsAndRaisesTheLevelOnlyInLocalMode) {
    ResearchData row;
    row.Id = 700001;
    row.Mapid = Map;
    row.Level = 1;
    row.Localname = "ResearchName_1";
    row.Localdesc = "ResearchDesc_1";
    row.Powerupaddvalue = 5;
    // Two levels, so that after the first research there is still one left when the server mode
    // part begins.
    row.Maxlevel = 2;
    row.Item1_Id = 100000;
    row.Item1_Count = 10;
    row.Item2_Id = 200004;
    row.Item2_Count = 2;
    // -1 marks an unused cost entry, which is why NeedItems below has two entries and not four.
    row.Item3_Id = row.Item4_Id = -1;
    // The row must be in the table before the institute opens and before SetupResearchGroup looks
    // it up by its ID.
    player_test::PutRow(TableManager::ResearchTable, row.Id, row);
    ItemManager::AddItem(Map, 100000, 10);
    ItemManager::AddItem(Map, 200004, 4);
    auto* popup = Open<PopupUI_BuildingInstitute>(Institute);
    popup->SetupResearchGroup(row.Id);
    // The whole cost is known before its cells arrive.
    EXPECT_EQ(popup->NeedItems.size(), 2u);
    popup->ClickResearch();
    EXPECT_EQ(SaveDataSystem::Instance().Get_ResearchValueStateData(Map, row.Id).Level, 1);
    // Four were given and the research takes two.
    EXPECT_EQ(ItemManager::GetItemCount(Map, 200004), 2);
    // In server mode nothing is spent on the device.
    auto settings = std::make_unique<BaseSetting>();
    // The setting is swapped while the popup is open, so the group is set up again below to bring
    // the button up to date.
    settings->useServerAPI = true;
    BaseSetting::SetInstance(std::move(settings));
    popup->SetupResearchGroup(row.Id);
    EXPECT_FALSE(popup->ButtonResearch->IsInteractable());
    // Calling the handler directly bypasses the disabled button, so the handler itself has to
    // refuse: the level stays 1 and the two materials stay.
    popup->ClickResearch();
    EXPECT_EQ(SaveDataSystem::Instance().Get_ResearchValueStateData(Map, row.Id).Level, 1);
    EXPECT_EQ(ItemManager::GetItemCount(Map, 200004), 2);
}

TEST_F(OtherBuildingPopupsTest,
       TheInstituteListsEveryResearchOfTheIslandAndShowsAFirstMaterialCostAsAMaterial) {
    // Three more researches of island 0 (one with a money cost) and one of island 1.
    for (int i = 0; i < 4; ++i) {
        ResearchData row;
        row.Id = 700001 + i;
        // IDs 700001 to 700003 go to island 0 and 700004 to island 1, which must stay out of the
        // list.
        row.Mapid = i < 3 ? Map : 1;
        row.Level = 1;
        row.Localname = "ResearchName_1";
        row.Localdesc = "ResearchDesc_1";
        row.Powerupaddvalue = 5;
        row.Maxlevel = 3;
        // Just 700001 starts with money; the others start with a material, so the first cost entry
        // cannot simply be taken for money.
        row.Item1_Id = i == 0 ? ItemManager::MoneyID : 200004;
        row.Item1_Count = i == 0 ? 500 : 2;
        row.Item2_Id = 200007;
        row.Item2_Count = 1;
        row.Item3_Id = row.Item4_Id = -1;
        player_test::PutRow(TableManager::ResearchTable, row.Id, row);
    }
    auto* popup = Open<PopupUI_BuildingInstitute>(Institute);
    const std::vector<int> ids = TableManager::ResearchTable.GetListID_MapID(Map);
    // The three rows added above and at least three of the sample data's own.
    ASSERT_GE(ids.size(), 6u);
    size_t shown = 0;
    // Counts active rows, because the list may hold more row objects than it shows.
    for (const auto& row : popup->ResearchRows)
        shown += row->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, ids.size());
    // A row opens its research.
    popup->ResearchRows[ids.size() - 1]->Press();
    Settle();
    // Pressing the last shown row must open the last ID, which ties the order of the rows to that
    // of the table's list.
    EXPECT_EQ(popup->ResearchID, ids.back());
    EXPECT_TRUE(popup->ObjectResearchGroup->ActiveSelf());

    struct Case {
        int research;
        bool money;
        // The number of material cells expected; money has its own widget and takes no cell.
        size_t cells;
    };
    // 50001: three 200010 and one 200011; 700001: 500 money and one 200007; 700002: two 200004 and
    // one 200007.
    for (const Case c : {Case{50001, false, 2}, Case{700001, true, 1}, Case{700002, false, 2}}) {
        // One popup goes through all the cases, so the cells must go from two to one and back to
        // two; a cell left over from the previous research would show up in the count.
        popup->SetupResearchGroup(c.research);
        Settle();
        // Money counts here as well: 700001 has two needs but one material cell.
        EXPECT_EQ(popup->NeedItems.size(), 2u) << c.research;
        EXPECT_EQ(popup->ElementMoney->GetGameObject().ActiveSelf(), c.money) << c.research;
        if (c.money)
            EXPECT_EQ(popup->ElementMoney->TextMoney->GetText(), "500");
        EXPECT_EQ(popup->ElementNeedMaterialses.size(), c.cells) << c.research;
    }
}

TEST_F(OtherBuildingPopupsTest, TheMeetingPlaceRefusesAWaitingChallengeAndStepsBackOverLockedFestivals) {
    // Level 1 opens the first festival and leaves the other two locked.
    Record(MeetingPlace).Level = 1;
    auto* popup = Open<PopupUI_BuildingMeetingPlace>(MeetingPlace);
    ASSERT_EQ(popup->FestivalIDs, (std::vector<int>{400000, 400001, 400002}));
    popup->ShowFestivalGroup(true);
    popup->SetupFestivalGroup(400000);
    // Only the first is open: the previous step comes back to it and stops.
    popup->ClickPrevFestival();
    EXPECT_EQ(popup->FestivalID, 400000);
    EXPECT_FALSE(popup->ButtonNextFestival->GetGameObject().ActiveSelf());
    // Changed after the popup was opened, so the press must go by the record's present state.
    Record(MeetingPlace).SubState = eBuilding_SubState::WaitChallenge;
    ItemManager::AddItem(Map, 200012, 2);
    popup->ClickMusic();
    Settle();
    EXPECT_TRUE(popup->IsShowOrWait()) << "refused with a message, no hand-over";
    // No song may be drawn for a refused start; a value here would mean that the request had
    // already been prepared.
    EXPECT_FALSE(popup->PendingSongID.has_value());
}

TEST_F(OtherBuildingPopupsTest, EveryFestivalGetsARowWithItsPictureAndTheRunningOneItsTimeLeft) {
    // A fourth festival on the island, past what a fixed set of rows would hold.
    FestivalData extra = *TableManager::FestivalTable.GetData(400000);
    extra.Id = 400003;
    extra.Level = 3;
    player_test::PutRow(TableManager::FestivalTable, 400003, extra);
    // A running festival lives in three places that must agree: the festival record in the save,
    // the building's sub-state, and the island's countdown, which is handed the record last, once
    // it is complete.
    FestivalValueStateData& festival = SaveDataSystem::Instance().Get_FestivalValueStateData(Map);
    festival.ID = 400000;
    festival.MapID = Map;
    festival.StartTime = Now();
    festival.TotalSec = 600;
    festival.EndTime = Now().AddSeconds(600);
    Record(MeetingPlace).SubState = eBuilding_SubState::Festivaling;
    PlayerServices::Missions()->FestivalCountdown(Map).Set_FestivalValueStateData(festival);

    auto* popup = Open<PopupUI_BuildingMeetingPlace>(MeetingPlace);
    ASSERT_TRUE(popup->RowsReady());
    std::vector<int> shown;
    for (const auto& row : popup->ElementBuildingMeetingPlaces)
        shown.push_back(row->FestivalID);
    EXPECT_EQ(shown, (std::vector<int>{400000, 400001, 400002, 400003}));
    for (const auto& row : popup->ElementBuildingMeetingPlaces) {
        SCOPED_TRACE(row->FestivalID);
        EXPECT_TRUE(row->GetGameObject().ActiveInHierarchy());
        // Pictures may arrive some frames after the rows are ready, so this waits for the sprite
        // instead of checking it once.
        EXPECT_TRUE(StepUntil([&row] { return row->ImageFestival->GetSprite() != nullptr; }, 60))
            << "the festival's picture (or the default one)";
        EXPECT_EQ(row->RectBuffGroup->ActiveSelf(), row->FestivalID == 400000) << "only the running one";
        EXPECT_EQ(row->ObjectBlock->ActiveSelf(), row->FestivalID != 400000);
    }
    // The front row is 400000, the running festival, by the order checked above.
    ElementBuildingMeetingPlace& running = *popup->ElementBuildingMeetingPlaces.front();
    EXPECT_EQ(running.TextNowFestTimer->GetText(), ElementBuildingMeetingPlace::TimerText(600));
    // The test's clock moves by 60 s and the frames stepped by Settle let the row redraw; those
    // frames do not move the clock, so 600 - 60 leaves exactly 540.
    Advance(60);
    Settle(0.2);
    EXPECT_EQ(running.TextNowFestTimer->GetText(), ElementBuildingMeetingPlace::TimerText(540))
        << "the time left follows the island's countdown";
    // Now 660 s after the start, past the 600 s the festival lasts.
    Advance(600);
    Settle(0.2);
    EXPECT_FALSE(running.RectBuffGroup->ActiveSelf()) << "the marker goes when the festival ends";
    // A tap on a locked row opens nothing; on the running festival's row the detail opens.
    popup->ElementBuildingMeetingPlaces.back()->ClickFestival();
    EXPECT_EQ(popup->FestivalID, -1);
    // The row still opens its festival although its marker has gone.
    running.ClickFestival();
    EXPECT_EQ(popup->FestivalID, 400000);
    EXPECT_TRUE(popup->ObjectFestivalGroup->ActiveSelf());
}

TEST_F(OtherBuildingPopupsTest, AFestivalsRepeatAfterATimeOutSendsTheSongItDrewFirst) {
    // Shared with the factory below, so the test can read the recorded calls from the same object
    // that the popup used.
    auto festivals = std::make_shared<TimingOutFestivals>();
    APIManager::Factories().FestivalManager.local = [festivals] { return festivals; };
    // Chosen again after the local factory is replaced, so that the double is the manager in use.
    APIManager::ChooseAPI(false);
    ScreenWidgetServices::SetFailures(std::make_shared<RepeatingFailures>());
    AssignCharacterScreens::Set(std::make_shared<FirstCharacterAssigned>());
    auto* popup = Open<PopupUI_BuildingMeetingPlace>(MeetingPlace);
    // The start sends the first request, which times out; the failure handler repeats it at once
    // and the second succeeds, so two calls are recorded by the time this returns.
    StartTheShellFestival(*popup);
    ASSERT_EQ(festivals->songs.size(), 2u);
    EXPECT_EQ(festivals->songs[0], festivals->songs[1]);
    // The flag tells the receiver that the second request repeats the first and is not a new
    // start.
    EXPECT_EQ(festivals->repeats, (std::vector<bool>{false, true}));
    // The popup hides after the successful repeat, so the first failure did not leave it waiting.
    EXPECT_TRUE(popup->IsHide());
}

}  // namespace
}  // namespace building_test
