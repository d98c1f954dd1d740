// The game-API choice: the 22 slots in both modes, the endpoint, the log line, the channels opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/defaults/DefaultAccountManager.h"
#include "core/services/defaults/DefaultBaseManager.h"
#include "core/settings/BaseSetting.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"
#include "data/sync/TableSyncManagers.h"
#include "net/api/APIManager.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/api/UnavailableManagers.h"
#include "net/api/UnavailableMissionManagers.h"
#include "net/managers/SaveFetchManager_Server.h"
#include "net/managers/TableSyncServiceChannel.h"
#include "net/rpc/ChannelProvider.h"
#include "tests/net/support/NetFixture.h"
#include "ui/services/UiServices.h"

namespace {

// The player families' slots without their managers: one operation of each, and the message it fails with.
std::vector<std::pair<engine::Task<ServerAPIResult>, std::string>> PlayerSlotOperations(const GameAPI& api) {
    std::vector<std::pair<engine::Task<ServerAPIResult>, std::string>> operations;
    operations.emplace_back(api.BuildingStorageManager->SellItem(0, 200001, 1, false),
                            "BuildingStorageManager");
    operations.emplace_back(api.CharacterManager->SetupEquipage(0, 1, "", false), "CharacterManager");
    operations.emplace_back(api.WorkManager->DoSPChallengeResult(1, true, false), "WorkManager");
    operations.emplace_back(api.IAPManager->BuySongPack("SongPack1", 0), "IAPManager");
    return operations;
}

// The mission families' slots without their managers: one operation of each, the slot's name, and the
// default's log line.
struct MissionSlotOperation {
    engine::Task<ServerAPIResult> operation;
    std::string slot;
    std::string logLine;
};

std::vector<MissionSlotOperation> MissionSlotOperations(const GameAPI& api) {
    std::vector<MissionSlotOperation> operations;
    operations.push_back({api.FestivalManager->CheckFestivalEnd(0, 1, false), "FestivalManager",
                          "[default] FestivalManager.CheckFestivalEnd"});
    operations.push_back({api.HuntAreaManager->DoHuntArea(0, 1, 0, -1, -1, false), "HuntAreaManager",
                          "[default] HuntAreaManager.DoHuntArea"});
    operations.push_back({api.MissionPointManager->WorkProgressPush(0, true, false), "MissionPointManager",
                          "[default] MissionPointManager.WorkProgressPush"});
    operations.push_back({api.GameTaskManager->DoGameTask(0, "1", 0, -1, {}, false), "GameTaskManager",
                          "[default] GameTaskManager.DoGameTask"});
    operations.push_back({api.ActivityTaskManager->DoActivityTask(0, "1", 0, -1, {}, false),
                          "ActivityTaskManager", "[default] ActivityTaskManager.DoActivityTask"});
    operations.push_back({api.RewardCodeManager->UseRewardCode("CODE", false), "RewardCodeManager",
                          "[default] RewardCodeManager.UseRewardCode"});
    operations.push_back({api.AchievementManager->GetReward("1", false), "AchievementManager",
                          "[default] AchievementManager.GetReward"});
    return operations;
}

class GameApiChoiceTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        APIManager::Reset();
        auto settings = std::make_unique<BaseSetting>();
        BaseSetting::SetInstance(std::move(settings));
        auto endpoints = std::make_unique<ServerEndpointSetting>();
        endpoints->release1 = {"alpha.example", 443, true};
        endpoints->release2 = {"beta.example", 8443, true};
        ServerEndpointSetting::SetInstance(std::move(endpoints));
        net::ChannelProvider::Install([this](const std::string& address) {
            opened.push_back(address);
            return std::make_shared<net_test::RecordingChannel>(
                [](const net::RpcCall&) { return wire::Bytes{}; });
        });
        ITableSyncServiceClient::SetFactory([](const std::string& url, int port) {
            return std::make_unique<TableSyncServiceChannel>(url, port);
        });
    }
    void TearDown() override {
        net::ChannelProvider::Install(nullptr);
        ITableSyncServiceClient::SetFactory(nullptr);
        ServerEndpointSetting::SetInstance(nullptr);
        BaseSetting::SetInstance(nullptr);
        APIManager::Reset();
        net_test::NetFixture::TearDown();
    }

    std::vector<std::string> opened;
};

TEST_F(GameApiChoiceTest, LocalModeFillsEverySlotOpensNoChannelAndDrawsNoToken) {
    APIManager::ChooseAPI(false);
    const GameAPI api = APIManager::GameAPI();
    EXPECT_NE(dynamic_cast<DefaultAccountManager*>(api.AccountManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultBaseManager*>(api.BaseManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<TableSyncManager_Client*>(api.TableSyncManager.get()), nullptr);
    ASSERT_NE(api.PlayerInfoManager, nullptr);
    EXPECT_EQ(api.SongLibRecordManager, nullptr) << "the songs module registers the song-record slot";
    EXPECT_EQ(api.AreaManager, nullptr) << "the island base registers its slots";
    EXPECT_EQ(api.CampfireQuestCreator, nullptr);
    for (auto& [operation, name] : PlayerSlotOperations(api))
        EXPECT_EQ(Await(operation).FailMessage, name + " is not available");
    for (MissionSlotOperation& each : MissionSlotOperations(api)) {
        EXPECT_EQ(Await(each.operation).FailMessage, each.slot + " is not available");
        EXPECT_TRUE(Log().Contains(each.logLine)) << each.slot;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(APIManager::ServiceRequestToken(), "");
    EXPECT_FALSE(Log().Contains("Server: "));
    EXPECT_EQ(&TableSyncManagers::TableSyncManager(), api.TableSyncManager.get());
}

TEST_F(GameApiChoiceTest, ServerModeMakesTheServerManagersForTheChosenEndpoint) {
    BaseSetting::Instance().serverPath = BaseSetting::eServerPath::test;
    APIManager::ChooseAPI(true);
    const GameAPI api = APIManager::GameAPI();
    EXPECT_TRUE(Log().Contains("Server: release1")) << "test is answered as release1";
    EXPECT_NE(dynamic_cast<SaveFetchManager_Server*>(api.BaseManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<TableSyncManager_Server*>(api.TableSyncManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultAccountManager*>(api.AccountManager.get()), nullptr)
        << "without an identity service nobody signs in";
    EXPECT_EQ(opened, (std::vector<std::string>{"https://alpha.example:443", "https://alpha.example:443"}));
    EXPECT_EQ(api.SongLibRecordManager, nullptr) << "the songs module registers the song-record slot";
    EXPECT_EQ(api.AreaManager, nullptr) << "the island base registers its slots";
    EXPECT_EQ(api.CampfireQuestCreator, nullptr);
    for (auto& [operation, name] : PlayerSlotOperations(api)) {
        const ServerAPIResult refused = Await(operation);
        EXPECT_EQ(refused.FailCode, 0) << name;
        EXPECT_EQ(refused.FailMessage, name + " is not available");
    }
    for (MissionSlotOperation& each : MissionSlotOperations(api)) {
        const ServerAPIResult refused = Await(each.operation);
        EXPECT_EQ(refused.FailCode, 0) << each.slot;
        EXPECT_EQ(refused.FailMessage, each.slot + " is not available");
    }
    engine::Task<ServerAPIResult> nickName = api.PlayerInfoManager->SetNickName("Wren", false);
    const ServerAPIResult refused = Await(nickName);
    EXPECT_EQ(refused.FailMessage, "PlayerInfoManager is not available");
    EXPECT_EQ(UiServices::PlayerInfoManager(), api.PlayerInfoManager)
        << "the nickname entry reaches the slot";
}

TEST_F(GameApiChoiceTest, TheSecondEndpointAndAnOverrideAreUsedWhenChosen) {
    BaseSetting::Instance().serverPath = BaseSetting::eServerPath::release2;
    EXPECT_EQ(APIManager::ServerUrl(), "https://beta.example");
    EXPECT_EQ(APIManager::ServerPort(), 8443);
    ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 50051, false});
    EXPECT_EQ(APIManager::ServerUrl(), "http://127.0.0.1");
    EXPECT_EQ(APIManager::ServerPort(), 50051);
    APIManager::ChooseAPI(true);
    EXPECT_TRUE(Log().Contains("Server: release2"));
    EXPECT_EQ(opened.front(), "http://127.0.0.1:50051");
    ServerEndpointSetting::SetOverride(std::nullopt);
}

TEST_F(GameApiChoiceTest, ARegisteredSubsystemFillsItsOwnSlot) {
    class Codes final : public IRewardCodeManager {
    public:
        IRewardCodeManager_Getter& RewardCodeManager_Getter() override { return getter; }
        engine::Task<ServerAPIResult> UseRewardCode(std::string, bool) override {
            co_return ServerAPIResult::Success();
        }
        RewardCodeManager_Getter_Client getter;
        std::string url;
        int port = 0;
    };
    auto made = std::make_shared<Codes>();
    APIManager::Factories().RewardCodeManager.server = [made](const std::string& url, int port) {
        made->url = url;
        made->port = port;
        return made;
    };
    APIManager::ChooseAPI(true);
    EXPECT_EQ(APIManager::GameAPI().RewardCodeManager, made);
    EXPECT_EQ(made->url, "https://alpha.example");
    EXPECT_EQ(made->port, 443);
    APIManager::ChooseAPI(false);
    EXPECT_TRUE(dynamic_cast<UnavailableRewardCodeManager*>(APIManager::GameAPI().RewardCodeManager.get()))
        << "no local rules were registered";
}

// The profile's main-progress slot and the game-API set's dialogue slot are one interface: the story
// rules registered for the slot are what the profile reaches; without them the profile keeps its own.
TEST_F(GameApiChoiceTest, TheDialogueSlotIsTheManagerTheProfileReaches) {
    class Dialogues final : public IDialogueManager {
    public:
        IDialogueManager_Getter& DialogueManager_Getter() override { return getter; }
        engine::Task<void> SetMainProgress(int targetProgress, bool) override {
            targets.push_back(targetProgress);
            co_return;
        }
        std::vector<int> targets;
        DialogueManager_Getter_Client getter;
    };
    APIManager::ChooseAPI(false);
    EXPECT_TRUE(dynamic_cast<UnavailableDialogueManager*>(APIManager::GameAPI().DialogueManager.get()));
    IDialogueManager* ownRule = &ProfileServices::DialogueManager();
    EXPECT_NE(ownRule, APIManager::GameAPI().DialogueManager.get())
        << "no story rules: the profile keeps its own";

    auto story = std::make_shared<Dialogues>();
    APIManager::Factories().DialogueManager.local = [story] { return story; };
    APIManager::ChooseAPI(false);
    EXPECT_EQ(APIManager::GameAPI().DialogueManager, story);
    ProfileServices::DialogueManager().SetMainProgress(3, false).Forget();
    EXPECT_EQ(story->targets, (std::vector<int>{3}));
    ProfileServices::SetDialogueManager(nullptr);
}

TEST_F(GameApiChoiceTest, TheShippedEndpointsAreTlsOnPort443) {
    ServerEndpointSetting::SetInstance(nullptr);
    ASSERT_TRUE(ServerEndpointSetting::AssetFound());
    for (const auto* endpoint :
         {&ServerEndpointSetting::Instance().release1, &ServerEndpointSetting::Instance().release2}) {
        EXPECT_TRUE(endpoint->tls);
        EXPECT_EQ(endpoint->port, 443);
        EXPECT_FALSE(endpoint->host.empty());
    }
}

}  // namespace
