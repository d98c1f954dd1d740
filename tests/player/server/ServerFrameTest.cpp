// The server path of the player families: request tokens, what a failure leaves, and the
// network-wait popup, which is hidden however an operation ends.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/wire/WireCodec.h"
#include "player/api/PlayerFailCodes.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "tests/player/server/ServerModeFixture.h"

namespace player_test {
namespace {

// A user who is signed in but whose token cannot be had, so the failure arises when the token is
// fetched and not in the check for a user.
class ThrowingUser final : public IAuthUser {
public:
    std::string UserId() const override { return "dev-player"; }
    engine::Task<std::string> GetIdToken(bool) override {
        throw std::runtime_error("the identity service is unreachable");
        // This is never reached, but a co_return makes the function a coroutine, so the exception
        // is held by the task and comes out where that is awaited instead of at the call.
        co_return "";
    }
};

class ServerFrameTest : public ServerModeFixture {
protected:
    static constexpr int Wood = 910001;

    // The same island, with five Wood and the piece "p", is put on both sides: in the server's
    // state, where its rules check a sale, and in the device's save, where the tests read the
    // result.
    void SetUp() override {
        ServerModeFixture::SetUp();
        PutItem(ItemRow(Wood, 1, 10));
        wire::MapValueStateData island;
        island.ID = Map;
        island.ItemStateDatas->Set(std::to_string(Wood), wire::ItemValueStateData{Wood, 5});
        wire::EquipageValueStateData piece;
        piece.ID = "p";
        piece.ItemID = Wood;
        island.EquipageStateDatas->Set("p", piece);
        ServerSave().MapValueStateDatas->Set(std::to_string(Map), island);
        Hold(Map, Wood, 5);
        EquipageValueStateData stored("p");
        stored.ItemID = Wood;
        Save().Set_EquipageValueStateData(Map, "p", stored);
    }
    std::shared_ptr<IPlayerInfoManager> Profile() { return APIManager::GameAPI().PlayerInfoManager; }
    std::shared_ptr<IBuildingStorageManager> Storage() {
        return APIManager::GameAPI().BuildingStorageManager;
    }
};

TEST_F(ServerFrameTest, ARepeatSendsTheTokenOfItsFirstAttemptANewRequestANewOne) {
    // Every request fails here, which gives the repeat below something to repeat. The channel
    // records a call before answering it, so the tokens of failed requests can be compared.
    answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        wire::ResponseResult reply;
        reply.FailCode = 408;
        reply.FailMessage = "Server Timeout";
        co_return wire::Encode(reply);
    };
    Finish(Profile()->SetNickName("Wren", false));
    Finish(Profile()->SetPlayerHead(2, false));
    // The last argument marks a repeat. Another request lies between, so simply sending the latest
    // token again would not pass.
    Finish(Profile()->SetNickName("Wren", true));
    // The same name, but not marked as a repeat: equal arguments alone do not bring the first
    // token back.
    Finish(Profile()->SetNickName("Wren", false));
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(RequestToken(calls[2]), RequestToken(calls[0])) << "the repeat, after another request";
    EXPECT_NE(RequestToken(calls[1]), RequestToken(calls[0]));
    EXPECT_NE(RequestToken(calls[3]), RequestToken(calls[0]));
    EXPECT_EQ(RequestToken(calls[0]).size(), 21u);
}

TEST_F(ServerFrameTest, ARefusalOfTheServerLeavesTheSaveAndRaisesNothing) {
    int events = 0;
    engine::ScopedConnection item =
        ItemManager::OnItemCountChange().Connect([&](int, int, int) { ++events; });
    engine::ScopedConnection money = ItemManager::OnMoneyCountChange().Connect([&](int) { ++events; });
    const std::string before = Snapshot();
    // Nine are asked for and five are held. With no answer set, the refusal comes from the
    // development server's own rules.
    const ServerAPIResult result = Finish(Storage()->SellItem(Map, Wood, 9, false));
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailCode, PlayerFailCodes::NotEnough);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(Waiting());
}

TEST_F(ServerFrameTest, ASaleMergesTheItemsBeforeThePopupIsHidden) {
    std::vector<bool> waitingAtEvents;
    // The popup's state is noted at the moment of each event, because it is already hidden once
    // Finish returns.
    engine::ScopedConnection item = ItemManager::OnItemCountChange().Connect(
        [&](int, int, int) { waitingAtEvents.push_back(NetWaitPopup::IsWaiting()); });
    const ServerAPIResult result = Finish(Storage()->SellItem(Map, Wood, 2, false));
    EXPECT_TRUE(result.IsSuccess) << result.FailMessage;
    EXPECT_EQ(ItemManager::GetItemCount(Map, Wood), 3);
    // Without this check the loop below would pass even if no event had come.
    ASSERT_FALSE(waitingAtEvents.empty());
    for (bool waiting : waitingAtEvents)
        EXPECT_TRUE(waiting) << "the merge's events come while the popup is still up";
    EXPECT_FALSE(Waiting());
    int sold = 0;
    engine::ScopedConnection event = EquipageManager::OnSellEquipage().Connect([&] { ++sold; });
    EXPECT_TRUE(Finish(Storage()->SellEquipage(Map, "p", false)).IsSuccess);
    EXPECT_FALSE(Save().Get_MapValueStateData(Map).EquipageStateDatas.Contains("p"));
    EXPECT_EQ(sold, 1);
}

TEST_F(ServerFrameTest, EveryFailureKeepsItsCodeAndTextAndHidesThePopup) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        int code;
        // Empty where the wording is left open; the failure must then still bring some text.
        std::string message;
    };
    // Code 0 appears here for failures that carry no code of the server, so the loop checks
    // IsSuccess separately and does not infer it from the code.
    const std::vector<Case> cases = {
        {"nobody signed in", [this] { accounts->user = nullptr; }, 0, "nobody is signed in"},
        {"no identity token", [this] { accounts->user = std::make_shared<ThrowingUser>(); }, 0,
         "the identity service is unreachable"},
        {"a transport error",
         [this] {
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 throw net::RpcError(net::RpcError::Unavailable, "connection refused");
                 co_return std::vector<std::byte>{};
             };
         },
         0, "connection refused"},
        {"a reply that does not read",
         [this] {
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 co_return std::vector<std::byte>{std::byte{0xC1}};
             };
         },
         ServerAPIResult::UnreadableReplyCode, ""},
        {"a reply without the records",
         [this] {
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 // The reply reads well and claims success but lacks the records a sale has to
                 // bring back, so it must still count as a failure.
                 wire::ResponseResult reply;
                 reply.IsSuccess = true;
                 co_return wire::Encode(reply);
             };
         },
         ServerAPIResult::UnreadableReplyCode, ""},
        {"a time-out",
         [this] {
             // The loop does not set this limit back, so a case added after this one would also
             // run with 0.05 seconds.
             BaseSetting::Instance().serverTimerOutSec = 0.05f;
             answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
                 // Nothing completes this source, so only the time-out can end the operation.
                 engine::TaskCompletionSource<std::vector<std::byte>> never;
                 co_return co_await never.Task();
             };
         },
         408, "Server Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before arranged; it has to come before arrange, which sets this
        // case's own user or answer.
        accounts->user = std::make_shared<net_test::FakeUser>(User, Token());
        answer = nullptr;
        c.arrange();
        const std::string before = Snapshot();
        engine::Task<ServerAPIResult> sale = Storage()->SellItem(Map, Wood, 1, false);
        // Finish steps frames without pausing in this mode. The time-out case needs real time to
        // pass, so each check sleeps a millisecond: 2000 checks allow about two seconds for a
        // limit of 0.05. The assertion also keeps Result from being taken from an unfinished task.
        ASSERT_TRUE(StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return sale.IsCompleted();
            },
            2000));
        const ServerAPIResult result = std::move(sale).Result();
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.FailCode, c.code) << result.FailMessage;
        if (!c.message.empty())
            EXPECT_EQ(result.FailMessage, c.message);
        else
            EXPECT_FALSE(result.FailMessage.empty());
        EXPECT_EQ(Snapshot(), before);
        // Waiting also counts a popup that is still shown, so it gets some frames to close first.
        StepFrames(30);
        EXPECT_FALSE(Waiting()) << "the popup is hidden";
    }
}

TEST_F(ServerFrameTest, EquippingThePieceAlreadyWornSucceedsWithoutACallButDrawsAToken) {
    PutCharacter(3, 40, 0.0f);
    // Only the device's save is told that the piece is worn. The success without a call therefore
    // rests on that save alone.
    Own(3).SetCharacterEquValueData(Map, "p", Now());
    // A first token is drawn so that there is a known one to compare with; it must be replaced
    // although nothing is sent.
    APIManager::Generate_ServiceRequestToken();
    const std::string before = APIManager::ServiceRequestToken();
    const ServerAPIResult result =
        Finish(APIManager::GameAPI().CharacterManager->SetupEquipage(Map, 3, "p", false));
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(APIManager::ServiceRequestToken(), before);
    EXPECT_FALSE(Waiting());
}

TEST_F(ServerFrameTest, TheProfileEventCarriesTheMergedRecord) {
    std::vector<std::string> names;
    engine::ScopedConnection info = PlayerInfoManager::OnPlayerInfoChange().Connect(
        [&](PlayerInfoData& profile) { names.push_back(profile.NickName); });
    EXPECT_TRUE(Finish(Profile()->SetNickName("Wren", false)).IsSuccess);
    // Comparing the whole list checks the number of events as well as the name: exactly one,
    // already carrying the new name.
    EXPECT_EQ(names, std::vector<std::string>{"Wren"});
    EXPECT_EQ(Save().Get_PlayerInfoData().NickName, "Wren");
    // From here on the server refuses, so the second name must neither raise an event nor add to
    // the list.
    answer = [](const net::RpcCall&) -> engine::Task<std::vector<std::byte>> {
        wire::ResponseResult reply;
        reply.FailCode = 500;
        reply.FailMessage = "refused";
        co_return wire::Encode(reply);
    };
    EXPECT_EQ(Finish(Profile()->SetNickName("Zed", false)).FailCode, 500);
    EXPECT_EQ(names.size(), 1u) << "no event for a failure";
}

}  // namespace
}  // namespace player_test
