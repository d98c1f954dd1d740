// The mission progress popup's challenge panel, control states, song picker and fast passes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/services/CoreServices.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/tween/Tweens.h"
#include "island/base/work/IslandRecords.h"
#include "missions/challenges/ChallengeOdds.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "missions/hunts/HuntAreaManagerBase.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "player/work/CharacterWorkManager.h"
#include "screens/character/PopupUI_CharacterWorkingInfo.h"
#include "screens/character/PopupUI_MissionProgress.h"
#include "screens/character/PopupUI_MusicChallenge.h"
#include "tests/core/support/RecordedCoreServices.h"
#include "tests/screens/character/MissionScreensFixture.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

namespace character_test {
namespace {

// Drives the mission progress popup through headless frames, using real mission and hunt records
// on island 0, and checks what the popup, its map, its challenge panel and the song picker show. A
// test starts a work through the mission rules, opens the popup from the map or as after a song,
// waits for it to settle, then presses controls and reads the state back. Some helpers edit the
// live record first, to reach states such as half-elapsed time or several search points. Counters
// and flags in the fixture note callbacks and head movement. The play mode, the chosen song and
// the current character are global, so helpers and tests set them explicitly.
class MissionProgressFlowsTest : public MissionScreensFixture {
protected:
    // The character on the first mission point of island 0, started through the mission rules.
    MissionValueStateData StartMissionPoint(int charID = 0) {
        // Points are generated just when island 0 has none, so a second start within one test
        // keeps the points already there.
        if (MissionPointSystem::SavedMissionPoints(0).empty())
            MissionPointSystem::RefreshMissionPoint(0);
        const auto saved = MissionPointSystem::SavedMissionPoints(0);
        EXPECT_FALSE(saved.empty());
        // EXPECT does not end the function, so this return keeps front() from being called on an
        // empty list; the caller then gets a default record.
        if (saved.empty())
            return {};
        const std::string id = saved.front()->ID;
        auto started = points->DoMissionPoint(0, id, charID, -1, 1, false);
        EXPECT_TRUE(Until([&] { return started.IsCompleted(); }));
        EXPECT_TRUE(started.Result().IsSuccess);
        // The record is returned by value, so it is a snapshot taken right after the start. A test
        // that wants to change the running mission has to look it up again by its ID, as
        // AfterAChallengeSong does.
        return *IslandRecords::FindMission(0, id);
    }
    // Unlike StartMissionPoint, this hands back a reference to the live record, which lets
    // HalfWayHunt rewrite its times and special point in place.
    MissionValueStateData& StartHunt(int charID) {
        auto started = hunts->DoHuntArea(0, MissionScreensFixture::StartHunt, charID, -1, 1, false);
        EXPECT_TRUE(Until([&] { return started.IsCompleted(); }));
        EXPECT_TRUE(started.Result().IsSuccess);
        return *IslandRecords::FindMission(
            0, HuntAreaManagerBase::HuntMissionID(MissionScreensFixture::StartHunt));
    }
    // Opens the popup as the map does and waits until it has settled. The first callback counts
    // closes and the second counts hand-overs to the song, so a test can tell which way the popup
    // was left.
    PopupUI_MissionProgress* FromMap(int charID) {
        auto* popup = Popup<PopupUI_MissionProgress>();
        popup->ShowMainMapMode(
            charID, [this] { ++closes; }, nullptr, [this] { ++toGames; }, nullptr);
        EXPECT_TRUE(Until([popup] { return popup->Settled(); }));
        return popup;
    }
    // A view model of one search point of a mission of song challenges, with its challenge.
    static MissionProgressLocalData OnePoint(int pointID, MusicChallengeData challenge) {
        // The data is built by hand, with no record behind it, so a panel or picker test can
        // choose the point freely. The maximum of 1 matches the single point in the list, which is
        // therefore also the last one.
        MissionProgressLocalData data;
        data.CharID = 0;
        data.MissionMode = 1;
        data.WorkType = eWorkType::MissionPoint;
        SearchPointWorkingData point(pointID);
        point.MusicChallengeData = challenge;
        point.RewardItems = {{200001, 2}};
        data.HuntPoint = {point};
        data.WorkMaxValue = 1;
        return data;
    }
    // The character's hunt half way, with the special point given (undecided), the random map events
    // open.
    void HalfWayHunt(int charID, std::optional<SearchPointWorkingData> point,
                     std::optional<SPEventPointData> event) {
        LocalSaveDataSystem::PlayerInfoData().MainProgress = LocalSaveDataSystem::ProgressMapEventPointRandom;
        MissionValueStateData& hunt = StartHunt(charID);
        // The length is read before either time moves. Start and end are then placed half of it
        // before and after now, so the hunt keeps its duration: one of 3600 seconds would have
        // started 1800 seconds ago and end in 1800.
        const double total = (hunt.EndTime - hunt.StartTime).TotalSeconds();
        hunt.StartTime = engine::DateTime::UtcNow().AddSeconds(-total / 2);
        hunt.EndTime = engine::DateTime::UtcNow().AddSeconds(total / 2);
        hunt.SPPointData = std::move(point);
        hunt.SPEventData = std::move(event);
        // Zero leaves the special point undecided; the tests expect 1 here once a fast pass or an
        // event option has settled it.
        hunt.SPClear = 0;
    }
    // The popup as the result screen shows it after a time-push song of the character.
    PopupUI_MissionProgress* AfterASong(int charID) {
        // The mode is set before the popup receives its data and stays set after the helper
        // returns.
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::TimePush;
        auto* popup = Popup<PopupUI_MissionProgress>();
        popup->SetTotalData(0, charID);
        popup->ShowProgressAction(0, {});
        EXPECT_TRUE(Until([popup] { return popup->IsShow(); }, 600));
        return popup;
    }
    // The progress popup after a challenge song of character 0's mission point, which has `points`
    // search points (the sample's one repeated): the play is judged, pushed to the work as the result
    // screen does, and the popup animates it.
    PopupUI_MissionProgress* AfterAChallengeSong(bool cleared, size_t points) {
        const MissionValueStateData record = StartMissionPoint();
        MissionValueStateData* mission = IslandRecords::FindMission(0, record.ID);
        EXPECT_NE(mission, nullptr);
        if (mission == nullptr)
            return nullptr;
        // Copies of the first point are appended until the mission has the wanted number: asking
        // for 2 on a one-point mission adds one copy, asking for 1 adds none. A longer mission is
        // not cut down. The live record has to be padded before the play is pushed, so that the
        // push finds points left over.
        while (mission->PointDatas.size() < points)
            mission->PointDatas.push_back(mission->PointDatas.front());
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
        // The song just played, every note of it judged by the player.
        MGSysteam::Retry();
        MGSysteam::BaseScoreReset(10);
        // Ten notes and ten perfect hits make the same score for a cleared and a failed play. The
        // outcome comes from the cleared argument, which goes both to the popup and to the push.
        MGSysteam::musicScore->Perfect = 10;
        auto* popup = Popup<PopupUI_MissionProgress>();
        popup->SetTotalData_GameTasks(cleared, 0);
        bool pushed = false;
        CharacterWorkManager::ProgressPush(0, cleared, [&pushed](bool) { pushed = true; });
        EXPECT_TRUE(Until([&pushed] { return pushed; }));
        // The wait also keeps this first fade out of the watch below, where an alpha under 1 would
        // set headFaded and look like the head being put down elsewhere.
        StepSeconds(0.5);  // the head fades in as the work is loaded
        popup->ShowProgressAction(0, {});
        // Watched frame by frame: whether the head walked, and whether it ever faded out to be put down
        // again somewhere else.
        GroupWorkMap& map = *popup->WorkMap;
        // Both flags are cleared before the watch, so they describe this one animation.
        walked = false;
        headFaded = false;
        // The loop runs the full four seconds instead of stopping when the head arrives, so a late
        // fade is noticed too.
        for (double shown = 0.0; shown < 4.0; shown += engine::HeadlessFixture::DefaultFrameDelta) {
            StepFrame();
            // The flags latch: one frame with the map animating, or with the head even slightly
            // transparent, is enough to keep them true to the end.
            walked |= map.Animating();
            headFaded |= map.MapCharacterGroup->Alpha() < 1.0f;
        }
        EXPECT_TRUE(popup->IsShow());
        return popup;
    }
    static bool MarkedCleared(const ElementMinMapPoint& marker) { return marker.TagShows(true); }
    static bool MarkedFailed(const ElementMinMapPoint& marker) { return marker.TagShows(false); }
    static std::string Ui(const char* key) {
        return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
    }
    // GoogleTest builds a new fixture object for each test, so these counters start at zero
    // without a reset.
    int closes = 0;
    int toGames = 0;
    // Written by AfterAChallengeSong, so this flag and headFaded carry meaning after that helper
    // has run.
    bool walked = false;
    bool headFaded = false;
};

// A hunt opened from the map shows the time it still needs before any song pushed it, and counts it
// down while the popup stays open.
TEST_F(MissionProgressFlowsTest, AHuntOpenedFromTheMapShowsTheTimeItStillNeedsCountingDown) {
    engine::DateTime now = engine::DateTime::UtcNow();
    // The clock reads the local variable by reference, so time stands still until the test assigns
    // a new value. That makes the 90-second jump exact, however many frames are stepped.
    engine::DateTime::SetClock([&now] { return now.Ticks(); });
    // The destructor puts the real clock back even when an ASSERT leaves the test early. Being
    // declared after now, it is destroyed first, so the replaced clock never reads a variable that
    // is gone.
    struct ClockBack {
        ~ClockBack() { engine::DateTime::ResetClock(); }
    } back;
    // The hunt starts after the clock is replaced, so its times and the countdown share the same
    // frozen clock.
    StartHunt(0);
    PopupUI_MissionProgress* popup = FromMap(0);
    GroupWorkMap& map = *popup->WorkMap;
    const int need = popup->Data().WorkNeedTime;
    // More than 120 seconds leaves at least 31 after the 90-second jump, so the countdown cannot
    // reach its end during the check.
    ASSERT_GT(need, 120);
    EXPECT_TRUE(map.elementTimeGroup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(map.elementTime->TextTime->GetText(), LocalizationGameManager::GetTimeFormat(need));
    now = now.AddSeconds(90);
    // The label is polled because the popup has to run before it picks up the new time. With the
    // clock frozen, the text cannot count past the expected value in the meantime.
    EXPECT_TRUE(Until([&] {
        return map.elementTime->TextTime->GetText() == LocalizationGameManager::GetTimeFormat(need - 90);
    }));
}

TEST_F(MissionProgressFlowsTest, TheStartOfAGameTaskWorkWalksTheHeadFromTheStartOntoItsFirstPoint) {
    StartMissionPoint();
    auto* popup = Popup<PopupUI_MissionProgress>();
    popup->ShowMainMapMode_GameTasksIn(0, nullptr, nullptr, nullptr, nullptr);
    GroupWorkMap& map = *popup->WorkMap;
    // Start and first point must differ in x, or the two position checks below could not tell
    // waiting at the start from having arrived.
    ASSERT_NE(map.PositionOf(0).x, map.PositionOf(1).x);
    // Index 0 is the start and index 1 the first search point. Finding the head at 0 before the
    // popup settles shows that it walks from there instead of being placed on the point directly.
    EXPECT_TRUE(
        Until([&map] { return map.MapCharacterObj->AnchoredPosition().x == map.PositionOf(0).x; }, 60))
        << "the head waits at the start point first";
    ASSERT_TRUE(Until([popup] { return popup->Settled(); }, 300));
    EXPECT_FLOAT_EQ(map.MapCharacterObj->AnchoredPosition().x, map.PositionOf(1).x);
    EXPECT_TRUE(map.MapPointList[1]->EventTag->ActiveSelf())
        << "the first point's tip once the head is there";
    EXPECT_FALSE(map.Animating());
}

TEST_F(MissionProgressFlowsTest, AfterAChallengeSongThatLeavesPointsTheHeadWalksOnAndThePointIsMarked) {
    // With two points the cleared song settles the first and leaves the second, so the head goes
    // from position 1 to position 2 and the mission stays open.
    PopupUI_MissionProgress* popup = AfterAChallengeSong(true, 2);
    ASSERT_NE(popup, nullptr);
    GroupWorkMap& map = *popup->WorkMap;
    EXPECT_TRUE(walked) << "the head walks on";
    EXPECT_FALSE(headFaded) << "rather than fading out and in on the next point";
    EXPECT_FLOAT_EQ(map.MapCharacterObj->AnchoredPosition().x, map.PositionOf(2).x) << "on the next point";
    EXPECT_TRUE(MarkedCleared(*map.MapPointList[1]));
    EXPECT_TRUE(map.ElementChallenging->GetGameObject().ActiveSelf()) << "the next point is challenged";
    EXPECT_FALSE(popup->GroupCompletedInfo->ActiveSelf());
    // The mode set by the helper is global, so it is put back for whatever runs next in the same
    // process.
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
}

TEST_F(MissionProgressFlowsTest, AfterTheClearingChallengeSongTheBadgeGoesAndTheEndPointIsMarkedCleared) {
    // One point means this song settles the whole mission: no point is left to walk to, and the
    // completed panel comes up instead of the challenging badge.
    PopupUI_MissionProgress* popup = AfterAChallengeSong(true, 1);
    ASSERT_NE(popup, nullptr);
    GroupWorkMap& map = *popup->WorkMap;
    EXPECT_FALSE(map.ElementChallenging->GetGameObject().ActiveSelf()) << "the challenging badge fades out";
    EXPECT_TRUE(MarkedCleared(*map.MapPointList[1]));
    EXPECT_TRUE(popup->GroupCompletedInfo->ActiveSelf());
    EXPECT_EQ(popup->TextCompleted->GetText(), Ui("MissionProgress_Completed"));
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
}

TEST_F(MissionProgressFlowsTest, AfterAFailedChallengeSongTheBadgeGoesAndTheEndPointIsMarkedFailed) {
    // Failing the sole point ends the mission as well. The same label that announces completion
    // then carries the failure text.
    PopupUI_MissionProgress* popup = AfterAChallengeSong(false, 1);
    ASSERT_NE(popup, nullptr);
    GroupWorkMap& map = *popup->WorkMap;
    EXPECT_FALSE(map.ElementChallenging->GetGameObject().ActiveSelf());
    EXPECT_TRUE(MarkedFailed(*map.MapPointList[1]));
    EXPECT_EQ(popup->TextCompleted->GetText(), Ui("MissionProgress_Failed"));
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
}

TEST_F(MissionProgressFlowsTest, ThePanelShowsTheConditionsTheCharacterAndTheChanceOfEachPoint) {
    auto* popup = Popup<PopupUI_MissionProgress>();
    GroupChallengeEvent& panel = *popup->GroupChallengeEvent;
    // Gives the attribute value the panel should compare with a condition. A type below 1 means
    // the point has no such condition, and the answer is 0 without asking the character manager.
    auto value = [](int type) {
        return type < 1 ? 0
                        : CharacterManager::GetAttribute_AllEffect(
                              0, 0, -1, static_cast<eCharacterAttributeType>(type), eWorkType::None);
    };
    // No conditions; one easy, one hard; two conditions.
    for (int id : {100000, 110001, 100004, 100003}) {
        SCOPED_TRACE(id);
        const SearchPointData& row = *TableManager::SearchPointTable.GetData(id);
        panel.NowPointDataSet(OnePoint(id, {}));
        const ChallengeOdds::Conditions& shown = panel.Shown();
        EXPECT_EQ(shown.CondA, row.Attribute1_Value) << "a character without work has no reductions";
        EXPECT_EQ(shown.CondB, row.Attribute2_Value);
        EXPECT_EQ(shown.ValueA, value(row.Attribute1));
        // The expected chance is worked out from the raw table row. It may be compared with the
        // panel's rate because no reduction changes the requirements here.
        const float chance = MusicChallengeDataLocalManager::CheckAbilityRate(
            row.Attribute1_Value, row.Attribute2_Value, value(row.Attribute1), value(row.Attribute2),
            row.Rare);
        EXPECT_FLOAT_EQ(panel.Rate(), chance);
        // A condition block needs both an attribute type and a requirement of at least 1, so a row
        // with a type but a requirement of 0 keeps its block hidden.
        EXPECT_EQ(panel.BlockA->ActiveSelf(), row.Attribute1 >= 1 && row.Attribute1_Value >= 1);
        EXPECT_EQ(panel.BlockB->ActiveSelf(), row.Attribute2 >= 1 && row.Attribute2_Value >= 1);
        if (panel.BlockA->ActiveSelf()) {
            EXPECT_EQ(panel.TextCondA[1]->GetText(),
                      std::to_string(ChallengeOdds::Tick(1, row.Attribute1_Value, row.Rare)));
            EXPECT_EQ(panel.TextCharacterAttributeA->GetText(), std::to_string(value(row.Attribute1)));
        }
        // The fast pass needs a certain success, and the hard tip a chance below one quarter. A
        // chance of 0.25 or 0.9 therefore shows neither, while the challenge itself stays open at
        // any odds.
        EXPECT_EQ(panel.ObjectFastPass->ActiveSelf(), chance >= 1.0f);
        EXPECT_EQ(panel.buttonFastPass->IsInteractable(), chance >= 1.0f);
        EXPECT_EQ(panel.ObjectHardTip->ActiveSelf(), chance < 0.25f);
        EXPECT_TRUE(panel.buttonChallenge->IsInteractable());
        EXPECT_FLOAT_EQ(panel.CharacterObj->AnchoredPosition().x, ChallengeOdds::HeadX(chance));
    }
    // The last point of a mission with an attribute above 10 raises the requirements.
    MissionProgressLocalData last = OnePoint(100003, {});
    // The sole point counts as the last one, so the raise applies. A is expected to show the full
    // 40 and B 40 × 0.7 = 28.
    last.missionValueStateData.Attribute = 40;
    panel.NowPointDataSet(last);
    EXPECT_EQ(panel.AttributeValueAdjust, 40);
    EXPECT_EQ(panel.Shown().CondA, 40);
    EXPECT_EQ(panel.Shown().CondB, 28) << "70 % of the raise when B is above 10";
    // A decided work offers neither the challenge nor the fast pass.
    MissionProgressLocalData decided = OnePoint(100000, {});
    decided.GameTasksFinish = 1;
    panel.NowPointDataSet(decided);
    EXPECT_FALSE(panel.buttonChallenge->IsInteractable());
    EXPECT_FALSE(panel.buttonFastPass->IsInteractable());
    EXPECT_FALSE(panel.buttonClose->GetGameObject().ActiveSelf());
}

TEST_F(MissionProgressFlowsTest, ThePanelGrowsInTheStampZoomsInAndTheHeadPopsIn) {
    auto* popup = Popup<PopupUI_MissionProgress>();
    GroupChallengeEvent& panel = *popup->GroupChallengeEvent;
    // Reading x alone is enough where an object grows evenly.
    const auto scaleOf = [](const engine::GameObject& object) {
        return object.GetTransform().LocalScale().x;
    };
    engine::GameObject& root = panel.Root->GetGameObject();
    engine::GameObject& head = panel.CharacterObj->GetGameObject();

    // The head is hidden until its picture is in, then pops in to its full size.
    panel.NowPointDataSet(OnePoint(100004, {}));
    // Checked before any frame is stepped, so this is the state NowPointDataSet itself leaves.
    EXPECT_FLOAT_EQ(scaleOf(head), 0.0f);
    ASSERT_TRUE(Until([&] { return scaleOf(head) > 0.0f; }));
    // The final size is read once no tween runs on the head, because a size seen during the pop is
    // not yet the resting one.
    ASSERT_TRUE(Until([&] { return !engine::Tweens::IsTweening(&head); }));
    EXPECT_FLOAT_EQ(scaleOf(head), 1.0f);

    // The entrance: from 0.7 and transparent, shown once grown to 1.
    panel.Hide();
    panel.ShowAction();
    EXPECT_EQ(panel.Status(), eUIStatus::Wait);
    EXPECT_FLOAT_EQ(scaleOf(root), GroupChallengeEvent::EntranceScale);
    EXPECT_FLOAT_EQ(panel.Root->Alpha(), 0.0f);
    // This stops at the first growth seen, so the status check after it falls in the middle of the
    // entrance, where the panel must still be waiting.
    ASSERT_TRUE(Until([&] { return scaleOf(root) > GroupChallengeEvent::EntranceScale; }));
    EXPECT_EQ(panel.Status(), eUIStatus::Wait) << "still growing";
    ASSERT_TRUE(Until([&] { return panel.Status() == eUIStatus::Show; }));
    EXPECT_FLOAT_EQ(scaleOf(root), 1.0f);
    EXPECT_FLOAT_EQ(panel.Root->Alpha(), 1.0f);

    // Each stamp lands from three times its size, transparent, to its own size.
    struct Case {
        bool clear;
    };
    // Both outcomes run on the same panel. The second pass therefore also proves that the clear
    // stamp, switched on by the first, is switched off when the failed one lands.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.clear);
        // The panel hides itself after a stamp, so it has to be shown again before the next one.
        panel.Show();
        panel.ShowFinishAction(c.clear, false, true);
        engine::ui::Image& stamp = c.clear ? *panel.ImageClear : *panel.ImageFailed;
        engine::ui::Image& other = c.clear ? *panel.ImageFailed : *panel.ImageClear;
        EXPECT_TRUE(stamp.GetGameObject().ActiveSelf());
        EXPECT_FALSE(other.GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(scaleOf(stamp.GetGameObject()), GroupChallengeEvent::StampSizeRate);
        EXPECT_FLOAT_EQ(stamp.GetColor().a, 0.0f);
        ASSERT_TRUE(Until([&] { return !engine::Tweens::IsTweening(&stamp.GetGameObject()); }));
        EXPECT_FLOAT_EQ(scaleOf(stamp.GetGameObject()), 1.0f);
        EXPECT_FLOAT_EQ(stamp.GetColor().a, 1.0f);
        ASSERT_TRUE(Until([&] { return panel.Status() == eUIStatus::Hide; }));
    }
}

TEST_F(MissionProgressFlowsTest, ThePlayAndFinishControlsFollowTheModeAndTheWorkState) {
    // One expected button state for a value passed to ButtonEnabled. playEnabled and alpha are
    // compared just when the play button is shown; in the other rows they are fillers.
    struct Row {
        int argument;
        bool playShown, playEnabled;
        float alpha;
        bool finishShown;
    };
    auto check = [](PopupUI_MissionProgress& popup, const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.argument);
            popup.ButtonEnabled(r.argument);
            EXPECT_EQ(popup.ButtonPlay->GetGameObject().ActiveSelf(), r.playShown);
            if (r.playShown) {
                EXPECT_EQ(popup.ButtonPlay->IsInteractable(), r.playEnabled);
                EXPECT_FLOAT_EQ(popup.PlayGroup->Alpha(), r.alpha);
            }
            EXPECT_EQ(popup.ButtonFinish->GetGameObject().ActiveSelf(), r.finishShown);
        }
    };
    StartHunt(0);
    PopupUI_MissionProgress* popup = FromMap(0);
    ASSERT_EQ(popup->Data().MissionMode, 0) << "a hunt counts its time down";
    // For a timed hunt, -1 offers play, 0 leaves the button visible but disabled at half opacity,
    // and 1 replaces it with the finish button.
    check(*popup,
          {{-1, true, true, 1.0f, false}, {0, true, false, 0.5f, false}, {1, false, false, 1.0f, true}});
    // Closing without callbacks leaves the close counter alone, and the wait lets the popup go
    // before it is opened for another character.
    popup->Hide_NoCallBack();
    ASSERT_TRUE(Until([popup] { return popup->IsHide(); }));

    // Character 0 is still on the hunt, so character 1 takes the mission point.
    StartMissionPoint(1);
    popup = FromMap(1);
    ASSERT_EQ(popup->Data().MissionMode, 1) << "a mission point is played point by point";
    // In this mode the play button stays hidden for all three values, as points are played through
    // the challenge panel; just the finish button still reacts to 1.
    check(*popup,
          {{-1, false, false, 1.0f, false}, {0, false, false, 1.0f, false}, {1, false, false, 1.0f, true}});
    // Any other argument changes nothing.
    popup->ButtonEnabled(7);
    EXPECT_TRUE(popup->ButtonFinish->GetGameObject().ActiveSelf());
}

TEST_F(MissionProgressFlowsTest, TheChallengeOpensThePickerOnceThePopupHasGoneAndBackRunsTheCloseInForce) {
    const MissionValueStateData record = StartMissionPoint();
    PopupUI_MissionProgress* popup = FromMap(0);
    // The popup hides first and the picker opens afterwards, so the close callback is held back
    // while the player may still return or start a song.
    popup->onChallenge();
    ASSERT_TRUE(Until([this] { return PopupOpen<PopupUI_MusicChallenge>(); }, 300));
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(closes, 0) << "the close waits for the picker";
    auto* picker = Popup<PopupUI_MusicChallenge>();
    ASSERT_TRUE(Until([picker] { return picker->IsShow(); }));
    EXPECT_EQ(picker->gameTasksMode, MGSysteam::GameTasksMode::GameTasks);
    ASSERT_TRUE(MusicChallengeDataLocalManager::ChallengePointData().has_value());
    EXPECT_EQ(MusicChallengeDataLocalManager::ChallengePointData()->ID, record.PointDatas.front().ID);
    EXPECT_EQ(static_cast<int>(MGSysteam::Difficulty), picker->SelectDiff());
    // Going back ends the visit: the waiting close callback runs exactly once and no song is
    // started.
    picker->ClickBack();
    ASSERT_TRUE(Until([picker] { return picker->IsHide(); }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(toGames, 0);
}

TEST_F(MissionProgressFlowsTest, ThePickerStartHandsOverWithTheSongDifficultyAndPurposeAndRunsNoClose) {
    StartMissionPoint();
    PopupUI_MissionProgress* popup = FromMap(0);
    popup->onChallenge();
    auto* picker = Popup<PopupUI_MusicChallenge>();
    ASSERT_TRUE(Until([picker] { return picker->IsShow(); }, 300));
    // The song is read once the picker is up and compared again after the start, so the hand-over
    // must keep the song that was selected.
    const int song = MGSysteam::SongID;
    // A wrong current character is set on purpose. The 0 expected at the end can then come only
    // from the start itself, not from a value left over from opening the popup.
    CharacterWorkManager::SetCharacterID(1);
    picker->onStart();
    ASSERT_TRUE(Until([this] { return toGames == 1; }, 300));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(static_cast<int>(MGSysteam::SongID), song);
    EXPECT_EQ(static_cast<int>(MGSysteam::Difficulty), picker->SelectDiff());
    EXPECT_EQ(static_cast<MGSysteam::GameTasksMode>(MGSysteam::TasksMode),
              MGSysteam::GameTasksMode::GameTasks);
    EXPECT_EQ(CharacterWorkManager::CharacterID(), 0) << "the picker plays for the character shown";
}

TEST_F(MissionProgressFlowsTest, ThePickersDifficultyFollowsTheModeAndCyclesOverPlayableCharts) {
    // Song 1: chart 4 locked, chart 5 open.
    std::vector<SongSheet> rows = {songs_test::Row(1, {1, 2, 3, 4, 5}, {"0", "0", "1", "0"}),
                                   songs_test::Row(2)};
    SongLib::Build(rows, {});
    SongLib::ResetSorting();
    auto* picker = Popup<PopupUI_MusicChallenge>();
    // Reopens the picker with another difficulty mode. One that is shown or still opening is
    // closed first, without callbacks, so the modes follow one another on the same popup.
    auto open = [&](int diffMode) {
        MusicChallengeData challenge;
        challenge.SongId = 1;
        challenge.DiffMode = diffMode;
        if (picker->IsShowOrWait()) {
            picker->Hide_NoCallBack();
            EXPECT_TRUE(Until([picker] { return picker->IsHide(); }));
        }
        picker->Show(OnePoint(100001, challenge), MGSysteam::GameTasksMode::GameTasks, false, nullptr,
                     nullptr);
        EXPECT_TRUE(Until([picker] { return picker->IsShow(); }));
    };
    // The cases fit a tens digit that picks the mode and a units digit that gives the difficulty:
    // 3 is mode 1 at difficulty 3, 15 and 13 are mode 2 at 5 and 3, and 25 is mode 3 at 5.
    open(3);
    EXPECT_EQ(picker->DiffChooseMode(), 1);
    EXPECT_FALSE(picker->SetDiffShown()) << "a fixed difficulty";
    open(15);
    EXPECT_EQ(picker->DiffChooseMode(), 2);
    EXPECT_FALSE(picker->SetDiffShown()) << "no harder chart than 5";
    // Starting at 3, the button steps over locked chart 4 to 5 and then back to 3. Mode 2 does not
    // go below the condition's own difficulty.
    open(13);
    EXPECT_TRUE(picker->SetDiffShown());
    picker->onSetDiff();
    EXPECT_EQ(picker->SelectDiff(), 5) << "the locked chart 4 is skipped";
    EXPECT_EQ(static_cast<int>(MGSysteam::Difficulty), 5);
    picker->onSetDiff();
    EXPECT_EQ(picker->SelectDiff(), 3) << "past 5 it wraps to the condition's difficulty";
    // Mode 3 also starts at 5 here but may go lower, so the button is offered where 15 had nothing
    // to switch to, and the next press gives 1.
    open(25);
    EXPECT_EQ(picker->DiffChooseMode(), 3);
    EXPECT_TRUE(picker->SetDiffShown());
    picker->onSetDiff();
    EXPECT_EQ(picker->SelectDiff(), 1) << "mode 3 wraps to 1";
    EXPECT_EQ(picker->TextDifficulty->GetText(), LocalizationManager::GetTranslation("MainGame", "Diff1"));
}

TEST_F(MissionProgressFlowsTest, TheSpecialFastPassRecordsTheMissionOfTheCharacterShown) {
    SearchPointWorkingData sp(100000);
    // Even an empty challenge makes the special point a song challenge. The event test passes no
    // point at all and gets the other kind.
    sp.MusicChallengeData = MusicChallengeData{};
    HalfWayHunt(0, sp, std::nullopt);
    // The last song was played for character 1; the result shows character 0's hunt.
    CharacterWorkManager::SetCharacterID(1);
    PopupUI_MissionProgress* popup = AfterASong(0);
    // Both preconditions of the special fast pass are checked first: the hunt is far enough along
    // to show the point, and that point is a challenge.
    ASSERT_TRUE(popup->Data().isShowSPPoint);
    ASSERT_TRUE(popup->Data().HaveSPChallenge());
    popup->onFastPass();
    ASSERT_TRUE(Until([this] { return !works->spResults.empty(); }, 300));
    // The recorded list holds character numbers. Exactly one 0 shows that the result was sent
    // once, and for the character shown instead of the last one who played.
    EXPECT_EQ(works->spResults, std::vector<int>{0});
    EXPECT_TRUE(Until([popup] { return popup->IsShow(); }, 600))
        << "the popup stays open on the cleared point";
    EXPECT_EQ(popup->Data().SPClear, 1);
    EXPECT_TRUE(MarkedCleared(*popup->WorkMap->MapPointSP)) << "the special point shows its cleared mark";
}

TEST_F(MissionProgressFlowsTest,
       TheSpecialPointsEventPlaysThroughTheStoryAndTheEffectsButtonOpensTheWorkInfo) {
    // Stands in for the story service: it notes which event was asked for and reports success at
    // once, so the point is decided within the button press and no frames need stepping.
    struct RecordingStory : core_test::RecordedStoryPoints {
        RecordingStory() : RecordedStoryPoints(std::make_shared<core_test::ServiceJournal>()) {}
        void PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                         std::function<void(bool)> done) override {
            // An entry reads event@map/character, so the call below is recorded as
            // SPEvent_Test@0/0.
            calls.push_back(optionEventID + "@" + std::to_string(mapID) + "/" + std::to_string(charID));
            done(true);
        }
        std::vector<std::string> calls;
    };
    auto story = std::make_shared<RecordingStory>();
    // The story service is shared through CoreServices, so the previous one is kept and put back
    // at the end of the test.
    const std::shared_ptr<IStoryPoints> before = CoreServices::StoryPoints();
    CoreServices::SetStoryPoints(story);
    // A hunt half way, whose special point is an option event (no challenge point).
    HalfWayHunt(0, std::nullopt, SPEventPointData{"SPEvent_Test", 0});
    PopupUI_MissionProgress* popup = AfterASong(0);
    ASSERT_TRUE(popup->Data().isShowSPPoint) << "an undecided event half way shows";
    ASSERT_FALSE(popup->Data().HaveSPChallenge());
    popup->WorkMap->MapPointSP->onButtonEvent();
    EXPECT_EQ(story->calls, std::vector<std::string>{"SPEvent_Test@0/0"});
    EXPECT_EQ(popup->Data().SPClear, 1) << "the chosen option decides the point";

    popup->buttonEquipmentEffect->Press();
    EXPECT_TRUE(Until([this] { return PopupOpen<PopupUI_CharacterWorkingInfo>(); }));
    CoreServices::SetStoryPoints(before);
}

TEST_F(MissionProgressFlowsTest, AFastPassThroughTheLastPointFinishesTheMissionThenRunsCloseAndClearInOrder) {
    const MissionValueStateData record = StartMissionPoint();
    ASSERT_EQ(record.PointDatas.size(), 1u) << "the sample's first mission point has one point";
    // A point without conditions, whose success is certain: the fast pass needs no song.
    MissionValueStateData* mission = IslandRecords::FindMission(0, record.ID);
    ASSERT_NE(mission, nullptr);
    mission->PointDatas.front().ID = 100000;
    // A sole point is also the last, where a mission attribute above 10 would raise the
    // requirements. With -1 there is no raise, and the success stays certain.
    mission->Attribute = -1;
    ASSERT_TRUE(ChallengeOdds::ProgressFastPass(0));
    std::vector<std::string> order;
    auto* popup = Popup<PopupUI_MissionProgress>();
    // Both callbacks write into one list, so the test sees their order as well as the fact that
    // they ran.
    popup->ShowMainMapMode(
        0, [&order] { order.push_back("close"); }, nullptr, nullptr, [&order] { order.push_back("clear"); });
    ASSERT_TRUE(Until([popup] { return popup->Settled(); }));
    popup->onFastPass();
    EXPECT_FALSE(popup->IsShow()) << "input waits while the fast pass runs";
    ASSERT_TRUE(Until([this] { return PopupOpen<PopupUI_RewardMissionFinish>(); }, 900));
    EXPECT_TRUE(popup->IsHide()) << "the mission is paid once the popup has gone";
    ASSERT_TRUE(Until([&order] { return order.size() == 2; }, 300));
    EXPECT_EQ(order, (std::vector<std::string>{"close", "clear"}));
    // A missing work record and one of type None both mean that the character is free again, so
    // either passes.
    EXPECT_EQ(IslandRecords::FindWork(0) == nullptr ? eWorkType::None : IslandRecords::FindWork(0)->WorkType,
              eWorkType::None);
}

}  // namespace
}  // namespace character_test
