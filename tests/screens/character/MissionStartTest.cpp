// The start popups of hunts and song-challenge missions, the reward list and the hunting area's points.
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "data/map/MapDataSystem.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/text/DateTime.h"
#include "island/base/work/IslandRecords.h"
#include "missions/points/MissionPointSystem.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/ElementMissionAreaInfo.h"
#include "screens/character/MissionStart.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionAreaInfo.h"
#include "screens/character/PopupUI_MissionArea_Challenge.h"
#include "screens/character/PopupUI_MissionAward.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "screens/character/SavedMissionMarker.h"
#include "tests/screens/character/MissionScreensFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/cells/ElementMissionAward2.h"

namespace character_test {
namespace {

// The layout faults the shown-layout check finds on a popup that name the object.
std::vector<std::string> StartFaultsNaming(PopupUIBase& popup, const std::string& name,
                                           const std::string& object) {
    std::vector<std::string> found;
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    for (const std::string& fault : ShownLayoutCheck::FaultsUnder(popup.GetGameObject(), name, screen)) {
        // Faults that don't mention the object are dropped, so comparing the result with an empty
        // list judges one label and not the whole popup.
        if (fault.find(object) != std::string::npos)
            found.push_back(fault);
    }
    return found;
}

// Adds shortcuts that bring a start popup to the state a test begins from. The popups are opened
// through their own show methods, with markers built on saved mission data.
class MissionStartTest : public MissionScreensFixture {
protected:
    PopupUI_MissionArea* OpenHunt() {
        auto* popup = Popup<PopupUI_MissionArea>();
        // The marker is built for island 0 and the hunt area StartHunt; the close action feeds the
        // counter that the tests read.
        popup->Show_HuntingArea(std::make_shared<SavedMissionMarker>(0, StartHunt), [this] { ++closes; });
        EXPECT_TRUE(Until([popup] { return popup->IsShow(); }));
        return popup;
    }
    // Taps the start and waits for the assignment popup, as a player hands over to it.
    void Assign(PopupUIBase& popup, std::function<void()> start) {
        start();
        EXPECT_TRUE(Until([this] { return PopupOpen<PopupUI_AssignCharacter>(); }));
        // The start popup must be only temporarily hidden, since cancelling the assignment has to
        // bring it back.
        EXPECT_TRUE(popup.IsTempHide());
    }
    std::string FirstMissionPoint() {
        // Points are refreshed only when none are saved, so a second call in the same test returns
        // the same point instead of drawing new ones.
        if (MissionPointSystem::SavedMissionPoints(0).empty())
            MissionPointSystem::RefreshMissionPoint(0);
        const auto saved = MissionPointSystem::SavedMissionPoints(0);
        // An empty string reports that even the refresh gave no point; callers assert on it before
        // they build a marker.
        return saved.empty() ? std::string() : saved.front()->ID;
    }
    int closes = 0;
};

TEST_F(MissionStartTest, AnEventsDatesAreWrittenInThePlayersLanguage) {
    // With no offset, noon UTC falls on the same local date. An offset of 13 hours would turn 5
    // January 12:00 into 6 January 01:00.
    engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::FromHours(0));
    // Month and day differ and both are single digits, so a swapped order or a padded zero would
    // show: 1/5/2027 is neither 5/1/2027 nor 01/05/2027.
    const engine::DateTime start =
        *engine::DateTime::FromParts(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime end =
        *engine::DateTime::FromParts(2027, 2, 7, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    struct Case {
        int language;
        const char* dates;
    };
    // English puts the month first; the other three languages tested put the year first.
    for (const Case c :
         {Case{LocalizationManager::EnglishIndex, "1/5/2027 ~ 2/7/2027"}, Case{0, "2027/1/5 ~ 2027/2/7"},
          Case{1, "2027/1/5 ~ 2027/2/7"}, Case{3, "2027/1/5 ~ 2027/2/7"}}) {
        LocalizationManager::ChangeLanguage(c.language);
        EXPECT_EQ(PopupUI_MissionArea_Challenge::EventDateText("Dates", start, end),
                  std::string("Dates\n") + c.dates)
            << c.language;
    }
    // The language is changed through a static call and would carry over, so the test ends on
    // English again.
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

TEST_F(MissionStartTest, TheHuntShowsItsAreaAndARepeatAfterATimeOutSendsTheSameSong) {
    PopupUI_MissionArea* popup = OpenHunt();
    // The expected values are read from the marker's own area, so the test holds when the table
    // data changes.
    const HuntAreaSetting& area = popup->Marker()->HuntAreaSetting();
    EXPECT_EQ(popup->TextPointCount->GetText(), std::to_string(area.DefaultMissionCount));
    EXPECT_EQ(popup->AdvantageAttribute, area.AdvantageAttribute);
    Assign(*popup, [popup] { popup->ClickStart(); });

    // One failure is queued: the first start gets the 408 and the repeat finds the queue empty and
    // reaches the local manager.
    hunts->answers = {ServerAPIResult::Fail(408, "Server Timeout")};
    popups->repeat = true;
    // Calls the start directly for character 0, where a player would confirm the choice in the
    // assignment popup. The last argument says this is not a repeat.
    popup->DoMission_HuntArea(0, -1, false);
    ASSERT_TRUE(Until([this] { return PopupOpen<PopupUI_MissionProgress>(); }, 600));
    // Asserted before the entries are indexed below; both the failed start and its repeat are
    // expected.
    ASSERT_EQ(hunts->starts.size(), 2u);
    EXPECT_EQ(popups->errors, std::vector<int>{408});
    EXPECT_FALSE(hunts->starts[0].repeat);
    EXPECT_TRUE(hunts->starts[1].repeat);
    EXPECT_EQ(hunts->starts[1].charID, 0);
    EXPECT_EQ(hunts->starts[1].songs, hunts->starts[0].songs) << "the repeat is the same request";
    // The repeat ran on the real local manager, so it left a genuine work record for character 0.
    EXPECT_EQ(IslandRecords::FindWork(0)->WorkType, eWorkType::HuntArea);
    EXPECT_EQ(popup->Marker()->MissionValueStateData().State, eMissionPointState::Working)
        << "the marker read its record again";
    EXPECT_TRUE(Until([popup] { return popup->IsHide(); }));
    EXPECT_EQ(closes, 1);

    // A new start draws anew.
    const int first = hunts->starts[0].songs.front();
    bool differs = false;
    // One draw out of six songs may hit the first song again by chance, so up to 20 are tried and
    // the loop stops at the first that differs.
    for (int i = 0; i < 20 && !differs; ++i) {
        popup->DoMission_HuntArea(1, -1, false);
        // StartSong is read without stepping a frame, so the draw has to happen before the start
        // first waits for an answer.
        differs = popup->StartSong() != first;
    }
    EXPECT_TRUE(differs) << "a start that is not a repeat draws its song";
}

// Covers two ways a start comes to nothing: the assignment is cancelled, or nobody is free to
// assign. Neither may send a request to the mission manager in the first case, nor close the start
// popup in the second.
TEST_F(MissionStartTest, TheHuntRefusesWhenEveryCharacterWorksAndCancellingTheAssignmentBringsItBack) {
    PopupUI_MissionArea* popup = OpenHunt();
    Assign(*popup, [popup] { popup->ClickStart(); });
    auto* assign = Popup<PopupUI_AssignCharacter>();
    ASSERT_TRUE(Until([assign] { return assign->IsShow(); }));
    // Escape stands for the player's cancel; the start popup has to return from its temporary hide
    // by itself.
    assign->EscapeDo();
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    EXPECT_TRUE(hunts->starts.empty());

    // With characters 0 and 1 both busy, the same tap that opened the assignment before now leads
    // to a message.
    Work(0, eWorkType::AreaExplore);
    Work(1, eWorkType::AreaExplore);
    popup->ClickStart();
    ASSERT_TRUE(Until([this] { return PopupOpen<PopupUI_Message>(); }));
    EXPECT_TRUE(popup->IsShow()) << "the refusal leaves the popup as it was";
}

// Follows a mission point from its start popup through a timed-out request to the progress popup,
// and compares what both popups show with the saved record.
TEST_F(MissionStartTest, AMissionPointShowsItsTargetAndARepeatAfterATimeOutSendsTheSameSong) {
    const std::string id = FirstMissionPoint();
    ASSERT_FALSE(id.empty());
    auto marker = std::make_shared<SavedMissionMarker>(IMissionMarker::Kind::MissionPoint, 0, id);
    // A copy taken before the start, so the later comparisons use the mission as it was offered.
    const MissionValueStateData record = marker->MissionValueStateData();
    ASSERT_FALSE(record.PointDatas.empty());
    auto* popup = Popup<PopupUI_MissionArea_Challenge>();
    popup->Show_MissionPoint(marker, [this] { ++closes; });
    ASSERT_TRUE(Until([popup] { return popup->IsShow(); }));
    // The picture may arrive after the popup is shown, so it is polled for.
    EXPECT_TRUE(Until([popup] { return popup->ImageMainTarget->GetSprite() != nullptr; }))
        << "the main target shows its search point's picture";
    EXPECT_TRUE(popup->MainTarget->ActiveSelf());
    EXPECT_EQ(popup->TextPointCount->GetText(), std::to_string(record.PointDatas.size()));
    EXPECT_EQ(popup->AdvantageAttribute, MissionStart::AdvantageOf(record, marker->HuntAreaSetting()));
    size_t shownRewards = 0;
    // Reward cells may be null or inactive; neither counts as shown.
    for (const auto& cell : popup->RewardItems)
        shownRewards += cell && cell->GetGameObject().ActiveSelf() ? 1 : 0;
    // The number of cells caps the rewards: four rewards on three cells would show three, one
    // reward would show one.
    EXPECT_EQ(shownRewards, std::min(record.ExtraReward.size(), popup->RewardItems.size()));
    Assign(*popup, [popup] { popup->ClickStart(); });

    // Same arrangement as for the hunt: the first request times out, the second passes to the
    // local manager.
    points->answers = {ServerAPIResult::Fail(408, "Server Timeout")};
    popups->repeat = true;
    popup->DoMission(0, -1, false);
    ASSERT_TRUE(Until([this] { return PopupOpen<PopupUI_MissionProgress>(); }, 600));
    ASSERT_EQ(points->starts.size(), 2u);
    EXPECT_TRUE(points->starts[1].repeat);
    EXPECT_EQ(points->starts[1].songs, points->starts[0].songs) << "the repeat is the same request";
    // The successful start has already opened this popup; it is fetched here to be inspected.
    auto* progress = Popup<PopupUI_MissionProgress>();
    EXPECT_EQ(progress->Data().MissionMode, 1) << "the progress opens on the mission's song challenges";
    EXPECT_EQ(popup->TextTitle->GetText(), LocalizationManager::GetTranslation("MainGame", "ChallengeEvent"));
    EXPECT_EQ(progress->TextTitle->GetText(), popup->TextTitle->GetText()) << "titled as its start";
    EXPECT_TRUE(Until([progress] { return progress->IsShow(); }, 600));
    // A song-challenge mission offers no play button here, unlike an area exploration.
    EXPECT_FALSE(progress->Controls().PlayShown);
    // The challenge group starts at the first of the mission's points.
    EXPECT_EQ(progress->GroupChallengeEvent->PointID, record.PointDatas.front().ID);
}

TEST_F(MissionStartTest, AnAdvantageOutsideTheFourKeepsTheLabelAndTheLastPointChoosesIt) {
    auto* popup = Popup<PopupUI_MissionArea>();
    // Agile is set first so that the label holds a known text to compare with.
    popup->MissionAdvantageAttribute(eCharacterAttributeType::Agile);
    const std::string agile = popup->TextAdvantageAttribute->GetText();
    for (eCharacterAttributeType other : {eCharacterAttributeType::Stamina, eCharacterAttributeType::All}) {
        popup->MissionAdvantageAttribute(other);
        // The field follows the attribute even when the label has no text for it, so the two may
        // differ.
        EXPECT_EQ(popup->AdvantageAttribute, other);
        EXPECT_EQ(popup->TextAdvantageAttribute->GetText(), agile);
    }
    HuntAreaSetting area;
    // Strength is the area's own advantage, the fallback when the points decide nothing.
    area.AdvantageAttribute = eCharacterAttributeType::Strength;
    MissionValueStateData record;
    struct Case {
        int lastPoint;
        eCharacterAttributeType shown;
    };
    // 100002 favours Agile, 100000 names none, 110001 Collect.
    for (const Case& c :
         {Case{100002, eCharacterAttributeType::Agile}, Case{100000, eCharacterAttributeType::Strength},
          Case{110001, eCharacterAttributeType::Collect}}) {
        // The first point stays the same while the last one varies, which shows that the last
        // decides: 100001 then 110001 gives Collect, 100001 then 100000 falls back to Strength.
        record.PointDatas = {SearchPointWorkingData(100001), SearchPointWorkingData(c.lastPoint)};
        EXPECT_EQ(MissionStart::AdvantageOf(record, area), c.shown) << c.lastPoint;
    }
    record.PointDatas.clear();
    EXPECT_EQ(MissionStart::AdvantageOf(record, area), eCharacterAttributeType::Strength) << "no points";
}

TEST_F(MissionStartTest, TheAwardListFillsWholeLinesAndAShorterListReplacesTheCells) {
    struct Case {
        int items, cells;
    };
    // Counts round up to whole lines of five: 3 items take 5 cells, 5 stay at 5, 6 need 10, and
    // none need no line.
    for (const Case& c : {Case{0, 0}, Case{3, 5}, Case{5, 5}, Case{6, 10}})
        EXPECT_EQ(PopupUI_MissionAward::CellCount(c.items), c.cells) << c.items;
    auto* award = Popup<PopupUI_MissionAward>();
    // Six different items fill indexes 0 to 5; the remaining four of the ten cells stay empty and
    // report the id -1.
    award->Show({{100005, 3}, {200001, 1}, {200002, 2}, {200003, 1}, {200004, 1}, {200005, 1}});
    ASSERT_TRUE(Until([award] { return award->Ready(); }));
    ASSERT_EQ(award->ElementMissionAwards.size(), 10u);
    EXPECT_EQ(award->ElementMissionAwards[0]->ItemID(), 100005);
    EXPECT_EQ(award->ElementMissionAwards[5]->ItemID(), 200005);
    EXPECT_EQ(award->ElementMissionAwards[6]->ItemID(), -1) << "the line is filled with empty cells";
    // Three items need one line, so the ten cells from before must shrink to five, with index 3 as
    // the first empty one.
    award->Show({{100005, 3}, {200001, 1}, {200002, 2}});
    ASSERT_TRUE(Until([award] { return award->Ready(); }));
    EXPECT_EQ(award->ElementMissionAwards.size(), 5u);
    EXPECT_EQ(award->ElementMissionAwards[3]->ItemID(), -1);
}

// Each found item's frame and count lie within the cell the list gives it, so the first line is whole
// under the list's top edge and no count runs into the line below.
TEST_F(MissionStartTest, TheAwardListsCellsHoldTheirFramesAndCountsWhole) {
    auto* award = Popup<PopupUI_MissionAward>();
    award->Show({{100005, 3}, {200001, 1}, {200002, 2}, {200003, 1}, {200004, 1}, {200005, 12}});
    ASSERT_TRUE(Until([award] { return award->Ready(); }));
    // Ready says that the list is filled; a few more frames pass before positions are measured.
    StepFrames(3);
    struct Box {
        float left, bottom, right, top;
    };
    auto boxOf = [](const engine::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, bottom left and top right, which is enough to
        // describe the box.
        const auto corners = object.GetRectTransform()->WorldCorners();
        return Box{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    auto inside = [](const Box& inner, const Box& outer) {
        // Half a unit of tolerance keeps rounding in the layout from failing the comparison.
        constexpr float Slack = 0.5f;
        return inner.left >= outer.left - Slack && inner.right <= outer.right + Slack &&
               inner.bottom >= outer.bottom - Slack && inner.top <= outer.top + Slack;
    };
    const Box list = boxOf(award->ScrollRectAward->GetGameObject());
    ASSERT_EQ(award->ElementMissionAwards.size(), 10u);
    for (size_t i = 0; i < award->ElementMissionAwards.size(); ++i) {
        const ElementMissionAward2& cell = *award->ElementMissionAwards[i];
        const Box box = boxOf(cell.GetGameObject());
        const Box frame = boxOf(cell.ElementItemFrame->GetGameObject());
        EXPECT_TRUE(inside(frame, box)) << "the frame of cell " << i;
        const Box count = boxOf(cell.TextCount->GetGameObject());
        // Only the lower edge is checked for the count, since that is where it would run into the
        // next line.
        EXPECT_GE(count.bottom, box.bottom - 0.5f) << "the count of cell " << i;
        // Only the first line is compared with the list's box; cells from index 5 on belong to
        // later lines, which may reach past the visible part.
        if (i < static_cast<size_t>(PopupUI_MissionAward::LineCount))
            EXPECT_TRUE(inside(frame, list)) << "the first line's frame " << i << " under the list's edge";
    }
}

// The same item found at several points shows as one cell with the sum, where it was first found.
TEST_F(MissionStartTest, TheAwardListShowsOneCellPerItemWithTheSum) {
    auto* award = Popup<PopupUI_MissionAward>();
    // Item 200002 adds up to 1 + 1 + 1 = 3 and stays first, item 100005 to 3 + 2 = 5 and stays
    // second, although their entries alternate.
    award->Show({{200002, 1}, {100005, 3}, {200002, 1}, {200002, 1}, {100005, 2}});
    ASSERT_TRUE(Until([award] { return award->Ready(); }));
    // Cells are counted after merging: five entries become two items, which fill one line of five.
    ASSERT_EQ(award->ElementMissionAwards.size(), 5u);
    EXPECT_EQ(award->ElementMissionAwards[0]->ItemID(), 200002);
    EXPECT_EQ(award->ElementMissionAwards[0]->ItemCount(), 3);
    EXPECT_EQ(award->ElementMissionAwards[1]->ItemID(), 100005);
    EXPECT_EQ(award->ElementMissionAwards[1]->ItemCount(), 5);
    EXPECT_EQ(award->ElementMissionAwards[2]->ItemID(), -1) << "two items, the rest of the line empty";
    EXPECT_FALSE(award->TextEmpty->GetGameObject().ActiveSelf());
    // Before anything is found the popup says so instead of showing an empty box.
    award->Show({});
    ASSERT_TRUE(Until([award] { return award->Ready(); }));
    // An empty list gives zero cells rather than a line of blanks, and the text takes their place.
    EXPECT_TRUE(award->ElementMissionAwards.empty());
    EXPECT_TRUE(award->TextEmpty->GetGameObject().ActiveSelf());
    EXPECT_EQ(award->TextEmpty->GetText(), "Nothing found yet.");
}

TEST_F(MissionStartTest, TheAreaInformationListsItsPointsInAscendingOrderOnceEach) {
    HuntAreaSetting area;
    // Indexing the map inserts a default entry for each id, which is all the popup needs to list
    // it. The ids go in unsorted on purpose.
    for (int id : {30, 10, 20})
        area.AreaSearchPointDatas[id];
    EXPECT_EQ(PopupUI_MissionAreaInfo::SortedIDs(area), (std::vector<int>{10, 20, 30}));
    auto* info = Popup<PopupUI_MissionAreaInfo>();
    info->Show(area);
    info->Show(area);
    EXPECT_EQ(info->ShownIDs(), (std::vector<int>{10, 20, 30}));
    std::vector<int> rows;
    // Rows that are null or inactive are skipped, so only what the player would see is compared.
    for (const auto& row : info->ElementMissionAreaInfos)
        if (row && row->GetGameObject().ActiveSelf())
            rows.push_back(row->SearchPointID());
    EXPECT_EQ(rows, (std::vector<int>{10, 20, 30})) << "one point row each, reused on the second show";
    // Counts hidden rows too, so the second show must not have left spare rows behind.
    EXPECT_EQ(info->ElementMissionAreaInfos.size(), 3u);
}

// The point rows' names start clear of their kind badges; an activity task's dates stand between its
// title and its first fact.
TEST_F(MissionStartTest, NamesAndDatesStandClearOfTheirNeighbours) {
    HuntAreaSetting area;
    for (int id : {10, 20})
        area.AreaSearchPointDatas[id];
    auto* info = Popup<PopupUI_MissionAreaInfo>();
    info->Show(area);
    ASSERT_TRUE(Until([info] { return info->IsShow(); }));
    // Time passes before the measurement, so the names are checked where they come to rest after
    // opening.
    StepSeconds(0.3);
    EXPECT_EQ(StartFaultsNaming(*info, "PopupUI_MissionAreaInfo", "TextName"), std::vector<std::string>{});
    info->Hide();
    // Lets the first popup finish hiding before the second one is opened and measured.
    StepSeconds(0.5);

    const std::string id = FirstMissionPoint();
    ASSERT_FALSE(id.empty());
    auto* challenge = Popup<PopupUI_MissionArea_Challenge>();
    challenge->Show_MissionPoint(
        std::make_shared<SavedMissionMarker>(IMissionMarker::Kind::MissionPoint, 0, id), {});
    ASSERT_TRUE(Until([challenge] { return challenge->IsShow(); }));
    // The label is filled by hand with a heading and a date line, so it is measured with two lines
    // of text whatever the mission itself wrote there.
    challenge->TextEventDate->SetText(PopupUI_MissionArea_Challenge::EventDateText(
        "Event dates", engine::DateTime::UtcNow(), engine::DateTime::UtcNow()));
    StepSeconds(0.3);
    EXPECT_EQ(StartFaultsNaming(*challenge, "PopupUI_MissionArea_Challenge", "TextEventDate"),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace character_test
