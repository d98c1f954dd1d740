// The story operations once on the device and once against the development server, from the same
// save: the saves they leave agree field by field, and so do the outcomes; and the server form's own
// behaviour: a deadline on every call, a repeat with its first token, a grant that only merges.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/save/model/eWorkType.h"
#include "data/save/store/SaveDocument.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Random.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/api/PlayerFailCodes.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/StorySetup.h"
#include "story/operations/DialogueManager.h"
#include "story/operations/DialogueManager_Client.h"
#include "story/operations/DialogueManager_Server.h"
#include "tests/net/wire/merge/ReplyWithout.h"
#include "tests/player/TestRows.h"
#include "tests/player/server/ServerModeFixture.h"
#include "tests/tools/support/DevServerChannel.h"
#include "tests/ui/support/QuietUiServices.h"
#include "ui/services/UiServices.h"
#include "widgets/WidgetsSetup.h"
#include "widgets/popups/PopupUI_Reward.h"

namespace story_test {
namespace {

using player_test::ServerModeFixture;

constexpr int BothModesWood = 200001;
// The character sent on the hunt in the start save, with 20 stamina and a mission that has a
// special event.
constexpr int BothModesHero = 1;
// Character 0 is in the start save too, with 4 stamina and no work. Drama cases that pass a plain
// 0 pass this same number, but their options ask for no stamina.
constexpr int Other = 0;
constexpr int EquipmentItem = 400001;

wire::ItemValueStateData Stack(int32_t id, int32_t count) {
    return wire::ItemValueStateData{id, count};
}

// Runs a story operation through the client form and the server form of the dialogue manager from
// one start save. Start builds that save, RunIn puts it on both sides and plays the operation, and
// the tests compare what is left. Tests about the server form alone set the two saves themselves
// and replace the server's answer.
class StoryBothModesTest : public ServerModeFixture {
protected:
    void SetUp() override {
        ServerModeFixture::SetUp();
        // The story's report to the platform is the missions', which these tests do not compose.
        UiServices::SetLobbyServices(std::make_shared<ui_test::QuietLobbyServices>());
        WidgetsSetup::Register();
        StorySetup::Register();
        // Chooses the server form, so that Server() hands out the manager that talks to the
        // development server. The client form is built by the tests themselves, which lets both
        // exist side by side.
        APIManager::ChooseAPI(true);
        // A window far ahead on the fixed clock: no stamina recovers while a case runs.
        recoverEnd = wire::UtcTime::FromTicks(Now().AddMinutes(60).Ticks()).value();
        // An event whose free first option awards an equipment piece.
        OptionEventData piece;
        // No price is set for the options, so the first one is free. The row exists only in this
        // process's tables, which is why its case is flagged with addedRow.
        piece.Id = "OE_test_piece";
        piece.Textid = "OE_test_piece_";
        piece.Optioncount = 2;
        piece.Award1 = EquipmentItem;
        piece.Awardvalue1 = 1;
        player_test::PutRow(TableManager::OptionEventTable, piece.Id, piece);
    }

    // The save both runs start from, in the server's form.
    wire::ApiSaveData Start() const {
        // Built anew on each call, and called several times per case. The results must be equal,
        // so nothing in here may depend on chance or on a clock that moves between the calls.
        wire::ApiSaveData state;
        state.SID = User;
        wire::PlayerInfoData profile;
        profile.NickName = "Ada";
        profile.MainProgress = 1;
        // Step 1 carries its reward mark already. This makes it the paid step, and step 2 the next
        // one that can pay.
        profile.DialogueUnlcokList =
            std::vector<wire::NullableString>{std::string("M0_2_0"), DialogueManager::RewardMark(Map, 1)};
        state.PlayerInfoData = profile;
        // The later money check builds on these 100: the drama's wood option brings 300, which
        // makes 400.
        state.ItemValueStateDatas->Set(std::to_string(ItemManager::MoneyID),
                                       Stack(ItemManager::MoneyID, 100));
        wire::MapValueStateData island;
        island.ID = Map;
        // Level 2: the next step's dialogue ("M0_0_2") is due.
        island.Level = 2;
        island.MainStoryProgress = 1;
        island.ItemStateDatas->Set(std::to_string(BothModesWood), Stack(BothModesWood, 5));
        // Two dramas stand on the island, "OE_0_1" and the test's own piece event. "OE_0_2" is
        // left out on purpose of the case that expects a refusal for a drama not standing here.
        wire::DramaRandomValueStateData drama;
        drama.ID = "OE_0_1";
        drama.AreaPointID = 2;
        island.DramaRandomStateDatas->Set("OE_0_1", drama);
        drama.ID = "OE_test_piece";
        drama.AreaPointID = 3;
        island.DramaRandomStateDatas->Set("OE_test_piece", drama);
        // The mission has settled on event "OE_0_3", so finishing "OE_0_1" for its character is
        // refused as another event.
        wire::MissionValueStateData mission;
        mission.ID = "Mission_1_HuntArea";
        mission.MapID = Map;
        mission.SPEventData = wire::SPEventPointData{};
        mission.SPEventData->ChoosetEventID = "OE_0_3";
        island.MissionStateDatas->Set("Mission_1_HuntArea", mission);
        state.MapValueStateDatas->Set(std::to_string(Map), island);
        for (int id : {BothModesHero, Other}) {
            wire::CharacterValueStateData character;
            character.ID = id;
            character.IsHave = true;
            character.Level = 1;
            // The drama's stamina option asks for ten: the hero's 20 cover it, the other
            // character's 4 do not.
            character.Stamina = id == BothModesHero ? 20 : 4;
            character.RecoverTimeS = wire::UtcTime::FromTicks(Now().Ticks()).value();
            character.RecoverTimeE = recoverEnd;
            state.CharacterValueStateDatas->Set(std::to_string(id), character);
        }
        // Links the hero to the mission. The other character has no such record, and a special
        // event finished for it succeeds without changing the save.
        wire::WorkValueStateData work;
        work.CharID = BothModesHero;
        work.SerialWorkType = static_cast<int32_t>(eWorkType::HuntArea);
        work.MapID = Map;
        work.MissionID = "Mission_1_HuntArea";
        state.WorkValueStateDatas->Set(std::to_string(BothModesHero), work);
        // Applied last, so a case's change wins over the values set above.
        if (Adjust)
            Adjust(state);
        return state;
    }
    // A change of the start save for the case at hand.
    std::function<void(wire::ApiSaveData&)> Adjust;

    using Operation = std::function<engine::Task<ServerAPIResult>(IDialogueManager&)>;

    // Plays one operation from a fresh start and returns a copy of the save it leaves on the
    // device, with the operation's outcome in result. Nothing of an earlier run may remain, or the
    // two modes would start from different places.
    SaveData RunIn(IDialogueManager& manager, const Operation& operation, ServerAPIResult& result) {
        // The device's save goes through the same merge as a server reply, so both runs begin with
        // records of the same shape.
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
        StartOnServer(Start());
        // The same seed before each run, so that a random draw on the device comes out alike in
        // both modes.
        engine::Random::InitState(7);
        result = Finish(operation(manager));
        // Gives work that goes on after the operation's own end a few frames to finish before the
        // save is copied.
        StepFrames(5);
        SaveData left = Save().SaveData;
        // The app version is no result of a story operation, so it is kept out of the comparison.
        left.AppVer.clear();
        return left;
    }
    // Wraps a call without a result as an Operation. The outcome is success by construction, so
    // for these cases the comparison of the saves carries the whole check. The coroutine uses the
    // captured call, so the Operation must live until the task ends; RunIn finishes the task
    // before it returns.
    static Operation Fired(std::function<engine::Task<void>(IDialogueManager&)> call) {
        return [call](IDialogueManager& m) -> engine::Task<ServerAPIResult> {
            engine::Task<void> fired = call(m);
            co_await std::move(fired);
            co_return ServerAPIResult::Success();
        };
    }
    IDialogueManager& Server() { return *APIManager::GameAPI().DialogueManager; }

    struct Case {
        std::string what;
        Operation operation;
        // The fail code expected from both forms, with 0 for success.
        int code;
        // The case reads a row this test adds to the tables, which brim_devserver's own tables lack.
        bool addedRow = false;
    };
    std::vector<Case> Cases();
    void ExpectBothModesAgree();

    wire::UtcTime recoverEnd;
};

// The 22 cases split into 16 successes and 6 refusals. The start save decides which is which: main
// progress 1, story step 1 on an island at level 2, 5 wood, and stamina 20 and 4. A new case, or
// another value in Start, also shifts the counts at the end of ExpectBothModesAgree.
std::vector<StoryBothModesTest::Case> StoryBothModesTest::Cases() {
    return {
        {"a read", Fired([](IDialogueManager& m) { return m.AddDialogueUnlock("T0_1_0", false); }), 0},
        {"a chart's mark as a read: nothing",
         Fired([](IDialogueManager& m) { return m.AddDialogueUnlock("S4_D4", false); }), 0},
        {"main progress up", Fired([](IDialogueManager& m) { return m.SetMainProgress(2, false); }), 0},
        {"main progress two steps up: nothing",
         Fired([](IDialogueManager& m) { return m.SetMainProgress(3, false); }), 0},
        {"main progress never down", Fired([](IDialogueManager& m) { return m.SetMainProgress(0, false); }),
         0},
        {"the next step with its rewards",
         Fired([](IDialogueManager& m) { return m.FinishMainStory(Map, 2, false); }), 0},
        {"a step ahead of the next one: nothing",
         Fired([](IDialogueManager& m) { return m.FinishMainStory(Map, 3, false); }), 0},
        {"a dialogue of the next step",
         Fired([](IDialogueManager& m) { return m.SetMainStoryProgress(Map, 2, "M0_0_2", false); }), 0},
        {"a dialogue of a step already paid",
         Fired([](IDialogueManager& m) { return m.SetMainStoryProgress(Map, 1, "M0_0_1", false); }), 0},
        {"a drama's free option",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_0_1", 0, false); }, 0},
        {"a drama's wood option",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_0_1", 1, false); }, 0},
        {"a drama's stamina option",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, BothModesHero, "OE_0_1", 2, false); }, 0},
        {"a drama's stamina option the character cannot pay",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, Other, "OE_0_1", 2, false); },
         PlayerFailCodes::NotEnough},
        {"a drama's item not held on the island",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_0_1", 3, false); },
         PlayerFailCodes::NotEnough},
        {"a drama's equipment award",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_test_piece", 0, false); }, 0, true},
        {"a drama of no event",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_none", 0, false); },
         PlayerFailCodes::NotAllowed},
        {"a drama that does not stand on the island",
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_0_2", 0, false); },
         PlayerFailCodes::NotAllowed},
        {"a special event's stamina option",
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_3", 0, false); }, 0},
        {"a special event's wood option",
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_3", 1, false); }, 0},
        {"a special event's option without fiber",
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_3", 3, false); },
         PlayerFailCodes::NotEnough},
        {"a character without a special event",
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, Other, "OE_0_3", 1, false); }, 0},
        {"another event than the mission's",
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_1", 0, false); },
         PlayerFailCodes::NotAllowed},
    };
}

void StoryBothModesTest::ExpectBothModesAgree() {
    DialogueManager_Client local(std::make_shared<DialogueManager_Getter_Client>());
    int changed[2] = {0, 0};  // successes that left the save as it was, and those that changed it
    for (const Case& c : Cases()) {
        // The server program reads its own tables, so a case on a row added here could not give
        // the same answer there.
        if (OnServerProcess() && c.addedRow)
            continue;
        SCOPED_TRACE(c.what);
        ServerAPIResult onDeviceResult;
        ServerAPIResult withServerResult;
        const SaveData onDevice = RunIn(local, c.operation, onDeviceResult);
        const SaveData withServer = RunIn(Server(), c.operation, withServerResult);
        // The device's outcome is held against the expected code, and the server's against the
        // device's. A wrong code shared by both forms would therefore still be noticed.
        EXPECT_EQ(onDeviceResult.IsSuccess, c.code == 0) << onDeviceResult.FailMessage;
        EXPECT_EQ(onDeviceResult.FailCode, c.code);
        EXPECT_EQ(withServerResult.IsSuccess, onDeviceResult.IsSuccess) << withServerResult.FailMessage;
        EXPECT_EQ(withServerResult.FailCode, onDeviceResult.FailCode);
        // Against the server program the saves are compared through SaveDifferences, which must
        // report nothing. The exact comparison and the counting below are for the handler inside
        // this process.
        if (OnServerProcess()) {
            EXPECT_EQ(SaveDifferences(onDevice, withServer), "");
            continue;
        }
        EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                            << SaveDocument::Write(onDevice) << "\nserver:\n"
                                            << SaveDocument::Write(withServer);
        // Made by the same merge as in RunIn and with the version cleared too; otherwise a
        // difference in form would count as a change by the operation.
        SaveData untouched =
            ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start()));
        untouched.AppVer.clear();
        const bool unchanged = onDevice == untouched;
        if (c.code != 0)
            EXPECT_TRUE(unchanged) << "a refusal changes nothing";
        else
            ++changed[unchanged ? 0 : 1];
    }
    if (OnServerProcess())
        return;
    // A chart's mark, main progress never down or two steps up, a step ahead and a character without a
    // special event change nothing.
    EXPECT_EQ(changed[0], 5);
    // These eleven are the read, main progress up, the next step, its dialogue, the dialogue of
    // the paid step, the drama's free, wood, stamina and equipment options, and the special
    // event's stamina and wood options. The paid step's dialogue counts because the save still
    // differs afterwards, though its reward mark was there before.
    EXPECT_EQ(changed[1], 11);
}

TEST_F(StoryBothModesTest, EveryStoryOperationLeavesTheSameSaveAndCodeInBothModes) {
    ExpectBothModesAgree();
}

TEST_F(StoryBothModesTest, EveryStoryOperationLeavesTheSameSaveAndCodeAgainstTheServerProgram) {
    UseServerProcess();
    // The stamina window starts at the server program's clock.
    SetNow(ServerNow());
    // SetUp worked this out from the fixed clock. Start takes the beginning of the window from
    // Now(), so the end has to follow the new clock as well.
    recoverEnd = wire::UtcTime::FromTicks(Now().AddMinutes(60).Ticks()).value();
    ExpectBothModesAgree();
}

// Checks the edge of the price comparison: holding exactly the price is enough. A "more than" on
// one side only would make the two modes disagree here, while the larger stocks of the plain start
// save would hide it.
TEST_F(StoryBothModesTest, AnOptionAskingExactlyWhatIsHeldIsTakenInBothModes) {
    // Returns a change for Adjust that sets the island's wood. The count is captured by value,
    // because the returned function outlives this call.
    const auto wood = [](int32_t count) {
        return [count](wire::ApiSaveData& state) {
            (*state.MapValueStateDatas)[std::to_string(Map)]->ItemStateDatas->Set(
                std::to_string(BothModesWood), Stack(BothModesWood, count));
        };
    };
    const auto stamina = [](int id, int32_t points) {
        return [id, points](wire::ApiSaveData& state) {
            (*state.CharacterValueStateDatas)[std::to_string(id)]->Stamina = points;
        };
    };
    struct Case {
        std::string what;
        std::function<void(wire::ApiSaveData&)> adjust;
        Operation operation;
    };
    // Prices and stocks are equal in each row: 3 wood, 10 stamina, 8 stamina and 2 wood. The
    // second row raises the other character from 4 to 10, and the third lowers the hero from 20 to
    // 8.
    const std::vector<Case> cases = {
        {"a drama's three wood with three held", wood(3),
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, 0, "OE_0_1", 1, false); }},
        {"a drama's ten stamina with ten left", stamina(Other, 10),
         [](IDialogueManager& m) { return m.FinishRandomDrama(Map, Other, "OE_0_1", 2, false); }},
        {"a special event's eight stamina with eight left", stamina(BothModesHero, 8),
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_3", 0, false); }},
        {"a special event's two wood with two held", wood(2),
         [](IDialogueManager& m) { return m.FinishSPEvent(Map, BothModesHero, "OE_0_3", 1, false); }},
    };
    DialogueManager_Client local(std::make_shared<DialogueManager_Getter_Client>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must be set before RunIn, which calls Start for both the device and the server.
        Adjust = c.adjust;
        ServerAPIResult onDeviceResult;
        ServerAPIResult withServerResult;
        const SaveData onDevice = RunIn(local, c.operation, onDeviceResult);
        const SaveData withServer = RunIn(Server(), c.operation, withServerResult);
        EXPECT_TRUE(onDeviceResult.IsSuccess) << onDeviceResult.FailMessage;
        EXPECT_TRUE(withServerResult.IsSuccess) << withServerResult.FailMessage;
        EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                            << SaveDocument::Write(onDevice) << "\nserver:\n"
                                            << SaveDocument::Write(withServer);
    }
    Adjust = nullptr;
}

TEST_F(StoryBothModesTest, ARepeatAfterATimeOutSendsTheFirstTokenAndIsAppliedOnce) {
    // A short deadline, so that the lost reply costs the test a twentieth of a second.
    BaseSetting::Instance().serverTimerOutSec = 0.05f;
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    // Set once and not through RunIn, since the repeat has to meet the server's save as the first
    // attempt left it.
    ServerSave() = Start();
    // The first attempt reaches the server, whose reply comes too late.
    bool late = true;
    answer = [this, &late](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        // Handled before the reply is held back, so the server has already applied the option when
        // the device gives up waiting. That is the case a repeated token exists for.
        const DevAnswer reply = handler->Handle(devserver_test::DevCallOf(call));
        if (late) {
            late = false;
            // Nobody completes this source, so the first answer stays suspended and only the
            // deadline can end the call.
            engine::TaskCompletionSource<std::vector<std::byte>> never;
            co_return co_await never.Task();
        }
        co_return reply.body;
    };
    // Kept as a task instead of being passed to Finish, so the loop below can let real time pass
    // while it steps the frames.
    engine::Task<ServerAPIResult> first = Server().FinishRandomDrama(Map, 0, "OE_0_1", 1, false);
    ASSERT_TRUE(StepUntil(
        [&] {
            // Stepped frames alone may take almost no real time; the pause of a millisecond per
            // step lets the deadline of 50 milliseconds come due well within the 2000 steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return first.IsCompleted();
        },
        2000));
    EXPECT_EQ(std::move(first).Result().FailCode, 408);
    EXPECT_EQ(ItemManager::GetItemCount(Map, BothModesWood), 5) << "nothing merged";
    StepFrames(30);
    EXPECT_FALSE(Waiting()) << "the network-wait popup closes";
    // The drama still stands on the device, although the server has already finished it: the
    // device learns of that only from a reply.
    EXPECT_NE(Save().Get_MapValueStateData(Map).DramaRandomStateDatas.Find("OE_0_1"), nullptr);
    // The last argument marks a repeat, which must go out with the first attempt's token. Under a
    // new token the server would see a second request for a drama that no longer stands there.
    const ServerAPIResult repeat = Finish(Server().FinishRandomDrama(Map, 0, "OE_0_1", 1, true));
    EXPECT_TRUE(repeat.IsSuccess) << repeat.FailMessage;
    // An assertion, because the next line reads both entries.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(RequestToken(calls[1]), RequestToken(calls[0]));
    // Of 5 wood the option takes 3, which leaves 2. The money goes from 100 to 400 in the same
    // merge.
    EXPECT_EQ(ItemManager::GetItemCount(Map, BothModesWood), 2) << "applied once";
    EXPECT_EQ(ItemManager::MoneyCount(), 400);
    EXPECT_EQ(Save().Get_MapValueStateData(Map).DramaRandomStateDatas.Find("OE_0_1"), nullptr);
}

// Covers two kinds of calls when no reply comes. Reads and main progress are set on the device
// first and stay, while story grants wait for the server and leave the step, the gems and the
// reward list as they were.
TEST_F(StoryBothModesTest, EveryFireAndForgetCallEndsAtTheTimeOutAndAFailedGrantChangesNothing) {
    BaseSetting::Instance().serverTimerOutSec = 0.05f;
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    // The request is not even handed to the handler, so the server's side plays no part in what is
    // checked.
    answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        engine::TaskCompletionSource<std::vector<std::byte>> never;
        co_return co_await never.Task();
    };
    auto* server = dynamic_cast<DialogueManager_Server*>(&Server());
    ASSERT_NE(server, nullptr);
    const std::string before = Snapshot();
    // The three calls are started before any is waited for, so their deadlines run side by side,
    // and the loop ends only when the last has ended.
    std::vector<engine::Task<void>> fired;
    fired.push_back(Server().AddDialogueUnlock("T0_1_0", false));
    fired.push_back(Server().FinishMainStory(Map, 2, false));
    fired.push_back(Server().SetMainStoryProgress(Map, 2, "M0_0_2", false));
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::all_of(fired.begin(), fired.end(),
                               [](const engine::Task<void>& t) { return t.IsCompleted(); });
        },
        2000));
    // The read is marked on the device at once; the grants wait for the server and were not given.
    EXPECT_TRUE(PlayerInfoManager::HaveDialogueUnlock("T0_1_0"));
    EXPECT_EQ(Save().Get_MapValueStateData(Map).MainStoryProgress, 1) << "no step set before the reply";
    EXPECT_EQ(ItemManager::FreeGemCount(), 0) << "no reward given";
    EXPECT_TRUE(server->Rewards().TempExtraRewardList.empty()) << "no reward shown";
    // Called apart from the others, after their results are checked. It raises main progress from
    // 1 to 2, and the value stays although the call ends without a reply.
    engine::Task<void> progress = Server().SetMainProgress(2, false);
    ASSERT_TRUE(StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return progress.IsCompleted();
        },
        2000));
    EXPECT_EQ(Save().Get_PlayerInfoData().MainProgress, 2) << "raised on the device first";
    (void)before;
}

TEST_F(StoryBothModesTest, AServerGrantNeverLowersTheStepAndShowsTheRewardsOnceGranted) {
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    // The device is put ahead: it stands at step 4, while the server's save is at 1 and will
    // answer with 2. Taking the reply as it comes would lower the step.
    Save().Get_MapValueStateData(Map).MainStoryProgress = 4;
    ServerSave() = Start();
    auto* server = dynamic_cast<DialogueManager_Server*>(&Server());
    // Finish wants a task with a result, so the call without one is wrapped on the spot. The
    // lambda is a temporary that uses captures, and it lives until Finish has returned.
    Finish([&]() -> engine::Task<ServerAPIResult> {
        engine::Task<void> fired = Server().SetMainStoryProgress(Map, 2, "M0_0_2", false);
        co_await std::move(fired);
        co_return ServerAPIResult::Success();
    }());
    EXPECT_EQ(Save().Get_MapValueStateData(Map).MainStoryProgress, 4)
        << "the server's lower step is not taken";
    EXPECT_EQ(ItemManager::FreeGemCount(), 50) << "the merged gems only";
    // The popup opens some frames after the grant has ended, so it is looked for while stepping.
    // The pointer is checked for null first, since the popup may not exist yet.
    EXPECT_TRUE(StepUntil([&] {
        auto* popup = station->FindPopup<PopupUI_Reward>();
        return popup != nullptr && popup->IsShow() && !popup->RewardList.empty() &&
               popup->RewardList[0].ID == ItemManager::FreeGem;
    })) << "the granted rewards are shown";
    EXPECT_TRUE(server->Rewards().IsShowing());
}

// A grant whose reply lacks the island merges nothing, not the profile, characters and items that came
// before it in the reply, and shows no reward.
TEST_F(StoryBothModesTest, AGrantWhoseReplyLacksTheIslandMergesNothing) {
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    ServerSave() = Start();
    // Taken after the start save is in place, so that an equal snapshot at the end means the reply
    // left no trace at all.
    const std::string before = Snapshot();
    bool cut = false;
    answer = [this, &cut](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        // The server does its work and grants the step; only the reply is changed on its way back.
        // The device thus gets a proper answer with a single part missing.
        const DevAnswer served = handler->Handle(devserver_test::DevCallOf(call));
        std::vector<std::byte> body =
            reply_without::BytesWithout(served.body, {"ResultData", "MapValueStateDatas"});
        cut = true;
        co_return body;
    };
    Finish([&]() -> engine::Task<ServerAPIResult> {
        engine::Task<void> fired = Server().FinishMainStory(Map, 2, false);
        co_await std::move(fired);
        co_return ServerAPIResult::Success();
    }());
    // Without this, a call that was never sent would pass as well, since it would also leave the
    // save unchanged.
    ASSERT_TRUE(cut);
    StepFrames(5);
    EXPECT_EQ(Snapshot(), before);
    auto* popup = station->FindPopup<PopupUI_Reward>();
    // Both a popup that was never made and one that exists but is hidden count as no reward shown.
    EXPECT_FALSE(popup != nullptr && popup->IsShow()) << "no reward is shown";
}

// The rewards shown are what the merged records add, whatever the server marks: a reply without the
// step's reward mark still shows the gems it brought; a reply that brings nothing shows nothing.
TEST_F(StoryBothModesTest, AGrantShowsWhatTheMergedRecordsAddWhateverTheServerMarks) {
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    ServerSave() = Start();
    // The mark of step 2, the step granted below. The one for step 1 is in the start save and is
    // left alone in the reply.
    const std::string mark = DialogueManager::RewardMark(Map, 2);
    answer = [this, mark](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
        wire::ResponseResult reply =
            wire::Decode<wire::ResponseResult>(handler->Handle(devserver_test::DevCallOf(call)).body)
                .value.value_or(wire::ResponseResult{});
        auto& read = reply.ResultData->PlayerInfoData->DialogueUnlcokList;
        // Taken out of the decoded reply only. The server's own save is not touched here, and so
        // the second grant finds the step already paid.
        read->erase(std::remove(read->begin(), read->end(), wire::NullableString(mark)), read->end());
        co_return wire::Encode(reply);
    };
    auto* server = dynamic_cast<DialogueManager_Server*>(&Server());
    ASSERT_NE(server, nullptr);
    // Sends the same step each time and waits for its end, so the first and the second grant
    // differ only in what the server still has to give.
    const auto grant = [&] {
        Finish([&]() -> engine::Task<ServerAPIResult> {
            engine::Task<void> fired = Server().SetMainStoryProgress(Map, 2, "M0_0_2", false);
            co_await std::move(fired);
            co_return ServerAPIResult::Success();
        }());
    };
    grant();
    EXPECT_EQ(ItemManager::FreeGemCount(), 50);
    EXPECT_FALSE(PlayerInfoManager::HaveDialogueUnlock(mark)) << "this server wrote no mark";
    EXPECT_TRUE(StepUntil([&] {
        auto* popup = station->FindPopup<PopupUI_Reward>();
        return popup != nullptr && popup->IsShow() && !popup->RewardList.empty() &&
               popup->RewardList[0].ID == ItemManager::FreeGem;
    })) << "the gems the merge added are shown";
    // Clears the first reward popup without running its callbacks, so that a popup found after the
    // second grant could only come from that grant.
    station->HideAllPopup_NoCallBack();
    StepSeconds(0.5);
    // The step again: the server gives nothing more, so nothing is shown.
    grant();
    // Half a second for a popup to turn up, had one been asked for; checking right after the grant
    // could miss it.
    StepSeconds(0.5);
    EXPECT_EQ(ItemManager::FreeGemCount(), 50);
    auto* popup = station->FindPopup<PopupUI_Reward>();
    // IsShowOrWait also covers a popup that is queued and not yet on screen.
    EXPECT_FALSE(popup != nullptr && popup->IsShowOrWait());
    EXPECT_TRUE(server->Rewards().TempExtraRewardList.empty());
}

TEST_F(StoryBothModesTest,
       AnOptionsSuccessRecordsTheIslandsExperienceChangeAndASpecialEventlessCallSendsNothing) {
    Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
    ServerSave() = Start();
    // The count before the call is the base, so results already waiting for this island do not
    // disturb the check.
    const size_t before = MapManager::PendingResults(Map).size();
    EXPECT_TRUE(Finish(Server().FinishRandomDrama(Map, 0, "OE_0_1", 0, false)).IsSuccess);
    const std::vector<MapAddExpResult> pending = MapManager::PendingResults(Map);
    // An assertion, because back() on an empty list is undefined. Exactly one entry is added for
    // the one option taken.
    ASSERT_EQ(pending.size(), before + 1);
    // The start save sets no experience, so the change begins at 0 and ends at the value the merge
    // left on the island.
    EXPECT_EQ(pending.back().OldExp, 0);
    EXPECT_EQ(pending.back().NewExp, Save().Get_MapValueStateData(Map).Exp);
    // Emptied so that the list shows only what the next call sends.
    calls.clear();
    // Character 0 is on no mission, so the server form answers with success by itself: no request
    // goes out and the network-wait popup is not up afterwards.
    EXPECT_TRUE(Finish(Server().FinishSPEvent(Map, Other, "OE_0_3", 1, false)).IsSuccess);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Waiting());
}

}  // namespace
}  // namespace story_test
