// The game-API choice: the 22 slots in both modes from the subsystems' factories, a slot without one, the
// endpoint, the log line, the channels opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/managers/AccountManager_Client.h"
#include "account/managers/AccountManager_Server.h"
#include "core/settings/BaseSetting.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "data/sync/TableSyncManager_Client.h"
#include "data/sync/TableSyncManager_Server.h"
#include "data/sync/TableSyncManagers.h"
#include "island/base/area/AreaManager_Client.h"
#include "island/base/area/AreaManager_Server.h"
#include "missions/codes/RewardCodeManager_Client.h"
#include "net/api/APIManager.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/managers/TableSyncServiceChannel.h"
#include "net/rpc/ChannelProvider.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/net/support/NetFixture.h"
#include "ui/services/UiServices.h"

namespace {

// The slots the choice left without a manager.
std::vector<std::string> EmptySlots(const GameAPI& api) {
    std::vector<std::string> empty;
// A macro, so that #slot turns the member's name into text and a failed test prints which slots
// are empty. A slot not listed below would go unchecked, so a new member of GameAPI needs its line
// here too.
#define CHECK_SLOT(slot) \
    if (!api.slot)       \
        empty.push_back(#slot);
    CHECK_SLOT(AccountManager)
    CHECK_SLOT(BaseManager)
    CHECK_SLOT(AreaManager)
    CHECK_SLOT(BuildingManager)
    CHECK_SLOT(BuildingMakeManager)
    CHECK_SLOT(BuildingStorageManager)
    CHECK_SLOT(BuildingWorkPlaceManager)
    CHECK_SLOT(CampfireQuestCreator)
    CHECK_SLOT(CharacterManager)
    CHECK_SLOT(FestivalManager)
    CHECK_SLOT(HuntAreaManager)
    CHECK_SLOT(MissionPointManager)
    CHECK_SLOT(PlayerInfoManager)
    CHECK_SLOT(GameTaskManager)
    CHECK_SLOT(ActivityTaskManager)
    CHECK_SLOT(IAPManager)
    CHECK_SLOT(DialogueManager)
    CHECK_SLOT(WorkManager)
    CHECK_SLOT(RewardCodeManager)
    CHECK_SLOT(AchievementManager)
    CHECK_SLOT(SongLibRecordManager)
    CHECK_SLOT(TableSyncManager)
#undef CHECK_SLOT
    return empty;
}

// Runs the choice against invented endpoints and a channel opener that only records, so server
// mode can be chosen without a network.
class GameApiChoiceTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        // The choice is kept in static state, so it is reset here and again in TearDown to keep
        // the tests independent of their order.
        APIManager::Reset();
        auto settings = std::make_unique<BaseSetting>();
        BaseSetting::SetInstance(std::move(settings));
        auto endpoints = std::make_unique<ServerEndpointSetting>();
        // The two endpoints differ in host and port, so a mix-up of either shows in the address.
        endpoints->release1 = {"alpha.example", 443, true};
        endpoints->release2 = {"beta.example", 8443, true};
        ServerEndpointSetting::SetInstance(std::move(endpoints));
        // The opener notes each address and returns a channel that answers with no bytes. It
        // captures this fixture, so TearDown has to uninstall it before the fixture is destroyed.
        net::ChannelProvider::Install([this](const std::string& address) {
            opened.push_back(address);
            return std::make_shared<net_test::RecordingChannel>(
                [](const net::RpcCall&) { return wire::Bytes{}; });
        });
        ITableSyncServiceClient::SetFactory([](const std::string& url, int port) {
            return std::make_unique<TableSyncServiceChannel>(url, port);
        });
        // Runs for every test, after the reset, because some tests replace or null a factory and
        // the next one needs the full set again.
        net_test::RegisterEveryGameApiFactory();
    }
    void TearDown() override {
        net::ChannelProvider::Install(nullptr);
        ITableSyncServiceClient::SetFactory(nullptr);
        ServerEndpointSetting::SetInstance(nullptr);
        BaseSetting::SetInstance(nullptr);
        APIManager::Reset();
        net_test::NetFixture::TearDown();
    }

    // Addresses in the order they were opened, so front() is the first channel of the choice.
    std::vector<std::string> opened;
};

TEST_F(GameApiChoiceTest, LocalModeFillsEverySlotOpensNoChannelAndDrawsNoToken) {
    APIManager::ChooseAPI(false);
    const GameAPI api = APIManager::GameAPI();
    // Compared with an empty list rather than asked whether it is empty, so a failure prints the
    // names of the slots.
    EXPECT_EQ(EmptySlots(api), std::vector<std::string>{});
    // EmptySlots shows only that a slot is filled. These casts check for three of them that the
    // manager is the local kind.
    EXPECT_NE(dynamic_cast<AccountManager_Client*>(api.AccountManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<AreaManager_Client*>(api.AreaManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<TableSyncManager_Client*>(api.TableSyncManager.get()), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(APIManager::ServiceRequestToken(), "");
    EXPECT_FALSE(Log().Contains("Server: "));
    // Compares addresses: the accessor used by the table sync code must lead to the very object in
    // the slot, not to a second manager of the same type.
    EXPECT_EQ(&TableSyncManagers::TableSyncManager(), api.TableSyncManager.get());
    EXPECT_EQ(UiServices::PlayerInfoManager(), api.PlayerInfoManager) << "the nickname entry reaches the slot";
}

TEST_F(GameApiChoiceTest, ServerModeMakesTheServerManagersForTheChosenEndpoint) {
    BaseSetting::Instance().serverPath = BaseSetting::eServerPath::test;
    APIManager::ChooseAPI(true);
    const GameAPI api = APIManager::GameAPI();
    EXPECT_TRUE(Log().Contains("Server: release1")) << "test is answered as release1";
    EXPECT_EQ(EmptySlots(api), std::vector<std::string>{});
    EXPECT_NE(dynamic_cast<AccountManager_Server*>(api.AccountManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<AreaManager_Server*>(api.AreaManager.get()), nullptr);
    EXPECT_NE(dynamic_cast<TableSyncManager_Server*>(api.TableSyncManager.get()), nullptr);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(opened.empty());
    // Every server manager must use the chosen endpoint. The address is built from its parts: tls
    // true gives https, then the host alpha.example and port 443.
    for (const std::string& address : opened)
        EXPECT_EQ(address, "https://alpha.example:443");
    EXPECT_EQ(UiServices::PlayerInfoManager(), api.PlayerInfoManager) << "the nickname entry reaches the slot";
}

// A slot whose subsystem registered no manager for the mode stops the choice with the slot's name.
TEST_F(GameApiChoiceTest, ASlotWithoutAManagerStopsTheChoiceWithItsName) {
    // In this style the death test starts the test binary afresh instead of going on in a plain
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement in EXPECT_DEATH runs in a child process, so the choice that dies leaves this
    // process as it was, while the nulled factory stays null here.
    APIManager::Factories().RewardCodeManager.local = nullptr;
    EXPECT_DEATH(APIManager::ChooseAPI(false),
                 "service slot GameAPI.RewardCodeManager \\(local mode\\) was read before it was filled");
    // The local RewardCodeManager factory is still null at this point. Server mode does not use
    // it, so the message names AreaManager.
    APIManager::Factories().AreaManager.server = nullptr;
    EXPECT_DEATH(APIManager::ChooseAPI(true),
                 "service slot GameAPI.AreaManager \\(server mode\\) was read before it was filled");
}

TEST_F(GameApiChoiceTest, TheSecondEndpointAndAnOverrideAreUsedWhenChosen) {
    BaseSetting::Instance().serverPath = BaseSetting::eServerPath::release2;
    // The url leaves out the port, which is asked for separately; the two are joined only when a
    // channel is opened.
    EXPECT_EQ(APIManager::ServerUrl(), "https://beta.example");
    EXPECT_EQ(APIManager::ServerPort(), 8443);
    // The override wins although serverPath still says release2. With tls false the scheme becomes
    // http.
    ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 50051, false});
    EXPECT_EQ(APIManager::ServerUrl(), "http://127.0.0.1");
    EXPECT_EQ(APIManager::ServerPort(), 50051);
    APIManager::ChooseAPI(true);
    // The log names the chosen path and not the override, so it still says release2 while the
    // channel goes to 127.0.0.1.
    EXPECT_TRUE(Log().Contains("Server: release2"));
    EXPECT_EQ(opened.front(), "http://127.0.0.1:50051");
    // Taken back by hand, so that later tests reach their own endpoints again.
    ServerEndpointSetting::SetOverride(std::nullopt);
}

TEST_F(GameApiChoiceTest, ARegisteredSubsystemFillsItsOwnSlot) {
    // A minimal manager that keeps the url and port its factory was called with.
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
    // Returns the one object made above instead of a new one, so the test can compare identity and
    // read what was passed in.
    APIManager::Factories().RewardCodeManager.server = [made](const std::string& url, int port) {
        made->url = url;
        made->port = port;
        return made;
    };
    APIManager::ChooseAPI(true);
    EXPECT_EQ(APIManager::GameAPI().RewardCodeManager, made);
    // The test leaves serverPath at its default, which leads to release1.
    EXPECT_EQ(made->url, "https://alpha.example");
    EXPECT_EQ(made->port, 443);
    // A second choice refills the slots. Only the server factory was replaced, so local mode still
    // gets the registered local manager.
    APIManager::ChooseAPI(false);
    EXPECT_TRUE(dynamic_cast<RewardCodeManager_Client*>(APIManager::GameAPI().RewardCodeManager.get()))
        << "the local form stays the subsystem's own";
}

// The profile's main-progress slot and the game-API set's dialogue slot are one interface: the story
// rules registered for the slot are what the profile reaches.
TEST_F(GameApiChoiceTest, TheDialogueSlotIsTheManagerTheProfileReaches) {
    class Dialogues final : public IDialogueManager {
    public:
        IDialogueManager_Getter& DialogueManager_Getter() override { return getter; }
        // Has no wait in it, so once started it records the target and ends in one go.
        engine::Task<void> SetMainProgress(int targetProgress, bool) override {
            targets.push_back(targetProgress);
            co_return;
        }
        std::vector<int> targets;
        DialogueManager_Getter_Client getter;
    };
    auto story = std::make_shared<Dialogues>();
    APIManager::Factories().DialogueManager.local = [story] { return story; };
    APIManager::ChooseAPI(false);
    EXPECT_EQ(APIManager::GameAPI().DialogueManager, story);
    // No frame is stepped before the check below, so the target must already be recorded when
    // Forget returns.
    ProfileServices::DialogueManager().SetMainProgress(3, false).Forget();
    EXPECT_EQ(story->targets, (std::vector<int>{3}));
    // The profile has a slot of its own that this fixture's TearDown does not clear itself, so the
    // test's manager is taken out here.
    ProfileServices::SetDialogueManager(nullptr);
}

TEST_F(GameApiChoiceTest, TheShippedEndpointsAreTlsOnPort443) {
    // Drops the endpoints made in SetUp, so that Instance gives the shipped ones.
    ServerEndpointSetting::SetInstance(nullptr);
    // Stops the test if the asset is missing, since the checks below would then not be about the
    // shipped endpoints.
    ASSERT_TRUE(ServerEndpointSetting::AssetFound());
    for (const auto* endpoint :
         {&ServerEndpointSetting::Instance().release1, &ServerEndpointSetting::Instance().release2}) {
        EXPECT_TRUE(endpoint->tls);
        EXPECT_EQ(endpoint->port, 443);
        EXPECT_FALSE(endpoint->host.empty());
    }
}

}  // namespace
