// The island's entry to the story: drama points, random dramas applied through the dialogue manager
// with the failure strategy's repeat and give-up, and a main-story dialogue played through the
// scheduler whose step and reward come once and whose review pays nothing; a mission's special event
// and a dialogue played by its id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"
#include "story/dialogue/PopupUI_Dialogue.h"
#include "story/events/PopupUI_ChooseEvent_Character.h"
#include "story/operations/DialogueManager.h"
#include "story/scheduler/StoryPoints.h"
#include "tests/story/StoryFixture.h"

namespace story_test {
namespace {

// The player rules' popups, recording the failures and choosing to repeat or give up.
struct RecordingPlayerPopups : IPlayerPopups {
    // Fail codes are kept in the order they arrive, so a test can check both the code and how
    // often the player was asked.
    std::vector<int> errors;
    // Read at the moment of the failure, so a test may switch it between two operations. With true
    // and no repeat callback given, DoError falls through to giving up.
    bool repeat = true;
    int lobby = 0;
    // There is no popup to wait for here, so the hide callback runs at once and the task ends
    // without suspending.
    engine::Task<void> ShowMapLevelUp(int, Action hideCallBack) override {
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    // The player's answer is given inside this call: the repeat or give-up callback has already
    // run when DoError returns. At most one of the two runs.
    void DoError(int failCode, const std::string&, Action again, Action giveUp) override {
        errors.push_back(failCode);
        if (repeat && again)
            again();
        else if (giveUp)
            giveUp();
    }
    void ForceBackToLobby() override { ++lobby; }
};

// A dialogue manager whose random dramas and special events fail once, then succeed.
struct FlakyDialogueManager : RecordingDialogueManager {
    // Counts down on each call of either method below, which share it. From 1, the first call sees
    // 1 and fails, the second sees 0 and succeeds, and the counter ends at -1. A test that wants
    // another failure must set it again.
    int failures = 1;
    engine::Task<ServerAPIResult> FinishSPEvent(int mapID, int CharID, std::string id, int chooseIndex,
                                                bool isRepeatApi) override {
        // The call is recorded before its outcome is decided, so failed attempts are listed too.
        // The " repeat" ending is what tells a second attempt from a first one with the same
        // arguments.
        calls.push_back("FinishSPEvent " + std::to_string(mapID) + " " + std::to_string(CharID) + " " + id +
                        " " + std::to_string(chooseIndex) + (isRepeatApi ? " repeat" : ""));
        if (failures-- > 0)
            co_return ServerAPIResult::Fail(408, "Server Timeout");
        co_return ServerAPIResult::Success();
    }
    engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int CharID, std::string id, int chooseIndex,
                                                    bool isRepeatApi) override {
        calls.push_back("FinishRandomDrama " + std::to_string(mapID) + " " + std::to_string(CharID) + " " +
                        id + " " + std::to_string(chooseIndex) + (isRepeatApi ? " repeat" : ""));
        if (failures-- > 0)
            co_return ServerAPIResult::Fail(408, "Server Timeout");
        co_return ServerAPIResult::Success();
    }
};

// Adds the recording popups to the story fixture. The tests keep their own pointer to them, to
// steer the answer to a failure and to read what was reported.
class StoryPointsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Set after the base SetUp, so that this registration is the one in force when the test
        // body runs.
        PlayerServices::SetPopups(popups);
    }
    std::shared_ptr<RecordingPlayerPopups> popups = std::make_shared<RecordingPlayerPopups>();
};

TEST_F(StoryPointsTest, TheStoryIsRegisteredWhereTheIslandReachesIt) {
    std::shared_ptr<IStoryPoints> story = CoreServices::StoryPoints();
    ASSERT_NE(dynamic_cast<StoryPoints*>(story.get()), nullptr);
    // A dialogue id found in the tables gives its step, here 4, and an unknown id gives -1 instead
    // of failing.
    EXPECT_EQ(story->DialogueStoryStep("M0_2_1"), 4);
    EXPECT_EQ(story->DialogueStoryStep("nothing"), -1);
    EXPECT_FALSE(story->IsReadedMapEventPoint("M0_2_1"));
    // The id is written straight into the save's list, which shows that the read check looks at
    // the save at the time of the call and keeps no earlier answer.
    Save().Get_PlayerInfoData().DialogueUnlcokList.push_back("M0_2_1");
    EXPECT_TRUE(story->IsReadedMapEventPoint("M0_2_1"));
    EXPECT_TRUE(story->RandomDramaPlaces(Map).empty());
}

// One test walks through four endings of a random drama: a failure repeated to success, a failure
// given up, a close without a choice, and an unknown id. The order matters, since the later parts
// reuse the popup and the counters of the first.
TEST_F(StoryPointsTest, ARandomDramaAppliesItsChoiceAndARepeatedFailureRepeatsWithTheSameOption) {
    auto flaky = std::make_shared<FlakyDialogueManager>();
    ProfileServices::SetDialogueManager(flaky);
    // A list instead of a flag, so that a callback run twice would show up as two entries.
    std::vector<bool> done;
    CoreServices::StoryPoints()->PlayRandomDrama(Map, "OE_0_1",
                                                 [&](bool applied) { done.push_back(applied); });
    PopupUI_ChooseEvent_Character* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        popup = station->FindPopup<PopupUI_ChooseEvent_Character>();
        return popup != nullptr && popup->State() == eChooseEvent_Character_State::ShowContent;
    }));
    EXPECT_TRUE(popup->isBigMap);
    EXPECT_EQ(popup->CharID, 0) << "no character takes part on the map";
    // Choosing and then hiding at once closes the popup before its award panel, the path on which
    // the chosen option could get lost.
    popup->ElementChooseEventRequires[0]->ClickChooseRequire();
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(popups->errors, std::vector<int>{408});
    // The option's index is not assumed but read from the first recorded call. From
    // "FinishRandomDrama 0 0 OE_0_1 2" the last space onwards is " 2", and stoi skips the space
    // and gives 2. With no call recorded, -1 makes the next check fail instead of reading an empty
    // list.
    const int option =
        flaky->calls.empty() ? -1 : std::stoi(flaky->calls[0].substr(flaky->calls[0].rfind(' ')));
    EXPECT_GE(option, 0) << "a close before the award panel passes the chosen option";
    EXPECT_EQ(flaky->calls, (std::vector<std::string>{
                                "FinishRandomDrama 0 0 OE_0_1 " + std::to_string(option),
                                "FinishRandomDrama 0 0 OE_0_1 " + std::to_string(option) + " repeat"}));

    // Giving up leaves the island; closing without a choice applies nothing.
    flaky->failures = 1;
    // The first part left two calls here and the failure counter at -1, so both are reset before
    // the next attempt.
    flaky->calls.clear();
    popups->repeat = false;
    done.clear();
    // Called directly, without the popup, because only the answer to the failure is under test:
    // DoError gives up, the callback gets false and the lobby count rises to 1.
    StoryPoints::FinishRandomDrama(Map, 0, "OE_0_1", 0, false,
                                   [&](bool applied) { done.push_back(applied); });
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_EQ(popups->lobby, 1);
    done.clear();
    flaky->calls.clear();
    CoreServices::StoryPoints()->PlayRandomDrama(Map, "OE_0_1",
                                                 [&](bool applied) { done.push_back(applied); });
    // The pointer found in the first play is used again. That popup has been shown and hidden
    // before, so IsShow is asked along with the state.
    ASSERT_TRUE(StepUntil(
        [&] { return popup->State() == eChooseEvent_Character_State::ShowContent && popup->IsShow(); }));
    popup->ClickX();
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_TRUE(flaky->calls.empty());
    done.clear();
    // No frames are stepped after this call: for an unknown event the callback has already run
    // with false when PlayRandomDrama returns.
    CoreServices::StoryPoints()->PlayRandomDrama(Map, "OE_unknown",
                                                 [&](bool applied) { done.push_back(applied); });
    EXPECT_EQ(done, std::vector<bool>{false});
}

TEST_F(StoryPointsTest, ASpecialEventOpensForItsCharacterAndADialogueByIdRunsItsCloseOnce) {
    // An event whose four options ask nothing, so the offered pair can be taken on any day.
    OptionEventData row;
    row.Id = "OE_free";
    row.Textid = "OE_free_";
    row.Type = 0;
    row.Optioncount = 2;
    row.Picture = "1";
    row.Name = "1";
    row.Award1 = 100000, row.Awardvalue1 = 10, row.Award2 = 100000, row.Awardvalue2 = 20;
    row.Award3 = 100000, row.Awardvalue3 = 30, row.Award4 = 100000, row.Awardvalue4 = 40;
    // The row has to be in the table before PlaySPEvent looks the event up by its id.
    PutRow(TableManager::OptionEventTable, row.Id, row);
    Own(1).Stamina = 12;
    auto flaky = std::make_shared<FlakyDialogueManager>();
    ProfileServices::SetDialogueManager(flaky);
    std::vector<bool> done;
    CoreServices::StoryPoints()->PlaySPEvent(Map, 1, "OE_free",
                                             [&](bool applied) { done.push_back(applied); });
    PopupUI_ChooseEvent_Character* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        popup = station->FindPopup<PopupUI_ChooseEvent_Character>();
        return popup != nullptr && popup->State() == eChooseEvent_Character_State::ShowContent;
    }));
    EXPECT_FALSE(popup->isBigMap) << "a mission's event offers stamina options too";
    EXPECT_EQ(popup->CharID, 1);
    popup->ElementChooseEventRequires[1]->ClickChooseRequire();
    // The position in the popup and the option's index in the event are different things: element
    // 1 is the second one offered, while ChooseIndex is what the manager receives. It is read
    // before Hide.
    const int option = popup->ChooseEventRequireData.ChooseIndex;
    EXPECT_GE(option, 0);
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(popups->errors, std::vector<int>{408});
    // Map 0 and character 1 reach the manager in both attempts, and the repeat carries the same
    // option as the first.
    EXPECT_EQ(flaky->calls,
              (std::vector<std::string>{"FinishSPEvent 0 1 OE_free " + std::to_string(option),
                                        "FinishSPEvent 0 1 OE_free " + std::to_string(option) + " repeat"}));

    // Any dialogue of the table by its id: its close runs once; an unknown id runs it at once.
    auto dialogues = std::make_shared<RecordingDialoguePopup>();
    ProfileServices::SetDialoguePopup(dialogues);
    int closed = 0;
    CoreServices::StoryPoints()->PlayDialogue("M0_0_1", false, [&] { ++closed; });
    // The review flag travels with the id, and the recording popup notes it as "+review".
    CoreServices::StoryPoints()->PlayDialogue("M0_0_2", true, [&] { ++closed; });
    EXPECT_EQ(dialogues->shown, (std::vector<std::string>{"M0_0_1", "M0_0_2+review"}));
    EXPECT_EQ(closed, 0);
    // Two dialogues were shown, so two closes are needed before both callbacks have run.
    dialogues->Close();
    dialogues->Close();
    EXPECT_EQ(closed, 2);
    // The count goes from 2 to 3 within the call, while the list of shown dialogues stays at two:
    // an unknown id never reaches the popup, yet its caller is not left waiting.
    CoreServices::StoryPoints()->PlayDialogue("M9_9_9", false, [&] { ++closed; });
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(dialogues->shown.size(), 2u);
}

TEST_F(StoryPointsTest, AMainStoryDialogueAdvancesItsStepOncePaysOnceAndItsReviewPaysNothing) {
    // Island 0 at level 1, step 0: the scheduler queues the sample's level-0 and level-1 dialogues.
    ASSERT_TRUE(TableManager::DialogueTable.Contain("M0_0_1"));
    Island().Level = 1;
    Island().MainStoryProgress = 0;
    CoreServices::StoryPoints()->CheckAllDailogue(Map);
    EXPECT_EQ(Island().MainStoryProgress, 1) << "the step is taken when queued";
    PopupUI_Dialogue* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        popup = station->FindPopup<PopupUI_Dialogue>();
        return popup != nullptr && popup->DialogueID == "M0_0_1" && popup->IsShow();
    }));
    // Through every line of the script: taps until it closes.
    ASSERT_TRUE(StepUntil(
        [&] {
            // A tap is sent only while a line is running and fully revealed, so no tap is spent on
            // a text still being written out.
            if (popup->State() == eDialogueState::RunDialogue && popup->ElementDialogueM->Revealed())
                ClickMouse({960.0f, 540.0f});
            return popup->IsHide();
        },
        3000));
    StepFrames(3);
    EXPECT_TRUE(Read("M0_0_1"));
    EXPECT_EQ(Island().MainStoryProgress, 1);
    EXPECT_EQ(ItemManager::MoneyCount(), 1000);
    EXPECT_EQ(ItemManager::SkipTicketCount(), 3);
    // The reward mark must stand in the save exactly once; it is the record that step 1 has been
    // paid.
    EXPECT_EQ(Count(DialogueManager::RewardMark(Map, 1)), 1);
    // The next check finds nothing due; the review replays without paying or recording.
    CoreServices::StoryPoints()->CheckAllDailogue(Map);
    StepFrames(5);
    EXPECT_TRUE(popup->IsHide());
    // Taken after the payment, so the comparison below covers the review alone, over the whole
    // save and not just the money.
    const std::string before = Snapshot();
    DialogueManagerBase::ShowReview("M0_0_1");
    // The same popup served the first play, so being shown is not enough: IsReview tells that this
    // is the replay.
    ASSERT_TRUE(StepUntil([&] { return popup->IsShow() && popup->IsReview; }));
    popup->ClickSkip();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (popup->State() == eDialogueState::RunDialogue && popup->ElementDialogueM->Revealed())
                popup->ClickSkip();
            return popup->IsHide();
        },
        3000));
    StepFrames(3);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ItemManager::MoneyCount(), 1000);
}

}  // namespace
}  // namespace story_test
