// The building popups' flows played once in local mode and once in server mode against the
// development server's handler (in this process), from the same save: the saves they leave agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/identity/IdentityToken.h"
#include "core/localization/LocalizationManager.h"
#include "data/save/store/SaveDocument.h"
#include "engine/testing/TestFolder.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "net/api/ServerEndpointSetting.h"
#include "net/rpc/ChannelProvider.h"
#include "net/rpc/IRpcChannel.h"
#include "net/rpc/RpcError.h"
#include "player/services/PlayerServices.h"
#include "screens/building/PopupUI_BuildingCampfire.h"
#include "screens/building/PopupUI_BuildingCampfireSkip.h"
#include "screens/building/PopupUI_BuildingMake.h"
#include "screens/building/PopupUI_BuildingUpgrade.h"
#include "screens/building/PopupUI_BuildingWorkPlaceBase.h"
#include "screens/building/PopupUI_SkipChoice.h"
#include "screens/building/PopupUI_SkipChoice_Fake.h"
#include "tests/net/support/FakeAccounts.h"
#include "tests/screens/building/BuildingScreensFixture.h"
#include "tests/tools/support/DevServerChannel.h"
#include "tools/devserver/DevGameTables.h"
#include "tools/devserver/DevRequestHandler.h"
#include "tools/devserver/DevServerSetup.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/UserStore.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace building_test {
namespace {

// One id for the token's claims, the start save's SID and the store lookup, so the device's save
// and the server's state belong to the same player.
constexpr const char* User = "dev-player";
constexpr const char* Key = "development-signing-key-0123456789abcdef";
// Passed to MakeProduct as the thing to make; it is not used as a length of time.
constexpr int TenMinutes = 30400;

// The island's exits counted; nothing else is asked of it here.
class CountingExits final : public IPlayerPopups {
public:
    // Runs the callback at once, as if the popup had already been closed, so a flow waiting on it
    // goes on.
    engine::Task<void> ShowMapLevelUp(int, Action hide) override {
        if (hide)
            hide();
        co_return;
    }
    void DoError(int, const std::string&, Action, Action) override {}
    void ForceBackToLobby() override { ++exits; }
    int exits = 0;
};

// RunIn calls arrange after the save has been reset and before the server's copy is taken, so
// goods added there are held on both sides. Then play drives the popups.
struct Flow {
    std::string what;
    std::function<void()> arrange;
    std::function<void()> play;
};

// Holds an in-process server, a fake signed-in account and one start save, from which every flow
// is played in each mode. The handler is built on the store and the installed channel refers to
// the handler, which sets the order of building and tearing down.
class BuildingBothModesTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so it has to be
        // asked about here before its results are used.
        if (HasFatalFailure())
            return;
        AssignCharacterScreens::Set(std::make_shared<FirstCharacterAssigned>());
        serverFolder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "building-devserver");
        DevServerSettings settings;
        settings.dataFolder = serverFolder_;
        settings.identityKey = Key;
        store_ = std::make_unique<UserStore>(serverFolder_);
        handler_ = std::make_unique<DevRequestHandler>(settings, *store_);
        std::string tables;
        ASSERT_TRUE(DevGameTables::Load(&tables)) << tables;
        ASSERT_EQ(DevServerSetup::Register(), std::vector<std::string>{});
        accounts_ = std::make_shared<net_test::FakeAccountManager>();
        IdentityToken::Claims claims;
        claims.userId = User;
        claims.provider = "password";
        claims.issuedAt = IdentityToken::Now();
        claims.expiresAt = claims.issuedAt + 3600;
        accounts_->user = std::make_shared<net_test::FakeUser>(User, IdentityToken::Issue(claims, Key));
        // This endpoint is not dialled: the provider installed below ignores the address it is
        // given and returns a channel that leads straight to the handler.
        ServerEndpointSetting::SetOverride(ServerEndpointSetting::Endpoint{"127.0.0.1", 50051, false});
        net::ChannelProvider::Install([this](const std::string&) {
            return std::make_shared<devserver_test::DevServerChannel>(
                *handler_, [this](const net::RpcCall&) { ++calls_; });
        });
        APIManager::Factories().AccountManager.server = [this](const std::string&, int) {
            return std::static_pointer_cast<IAccountManager>(accounts_);
        };
        // Copied once the base set-up has finished, so it holds the fixture's save. The SID is set
        // on the copy, which gives both modes the same player id to start from.
        start_ = SaveDataSystem::Instance().SaveData;
        start_.SID = User;
    }
    // The provider's lambda uses the handler and the call counter, so it is uninstalled first. The
    // handler goes before the store it was built on, and the folder is removed once the store is
    // gone.
    void TearDown() override {
        net::ChannelProvider::Install(nullptr);
        ServerEndpointSetting::SetOverride(std::nullopt);
        BuildingScreensFixture::TearDown();
        handler_.reset();
        store_.reset();
        std::filesystem::remove_all(serverFolder_);
    }

    // Adds to the current save, so it must follow Replace(start_); goods added earlier would be
    // lost with the replaced save.
    static void Hold(int item, int count) { ItemManager::AddItem(Map, item, count); }

    // The flow from the fixture's save in one mode; the save it leaves.
    SaveData RunIn(bool server, const Flow& flow) {
        // Closed without callbacks, so that popups left from the run before do not start further
        // actions in this one.
        Station().HideAllPopup_NoCallBack();
        Settle();
        // The event lists are static and outlive a run. An event left in them would go out with
        // this run's batch and change its save.
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        SaveDataSystem::Instance().Replace(start_);
        flow.arrange();
        if (server) {
            DevUserState& state = store_->State(User);
            // Taken after arrange, so the server begins with the same goods as the device.
            state.Save = ServerStateForm::ToWire(SaveDataSystem::Instance().SaveData, wire::ApiSaveData{});
            // The store lasts for the whole test, so the island times are started afresh for each
            // flow.
            state.IslandTimes.emplace();
        }
        APIManager::ChooseAPI(server);
        // The same seed directly before play in both modes: random draws made in the flow then
        // start from the same point, whatever was drawn while the run was being prepared.
        engine::Random::InitState(7);
        flow.play();
        // Leaves time for the last requests and their replies before the popups are closed and the
        // save is read.
        Settle(1.0);
        Station().HideAllPopup_NoCallBack();
        Settle();
        // An event still queued here would be a change that had not been sent, and the comparison
        // would be of unfinished saves.
        EXPECT_TRUE(BuildingMakeManagerBase::BuildingMakeEvents().empty()) << "the batch went out";
        EXPECT_TRUE(CampfireQuestCreatorBase::CampfireEvents().empty()) << "the batch went out";
        SaveData left = SaveDataSystem::Instance().SaveData;
        // Blanked in the returned copy only, so the app version does not count as a difference
        // between the modes.
        left.AppVer.clear();
        return left;
    }

    // Plays each flow on the device first and then with the server. RunIn resets the save each
    // time, so the flows do not build on one another and a failure is traced by the flow's name.
    void ExpectBothModesAgree(const std::vector<Flow>& flows) {
        for (const Flow& flow : flows) {
            SCOPED_TRACE(flow.what);
            const SaveData onDevice = RunIn(false, flow);
            // Zeroed after the local run, so that the count below comes from the server run alone.
            // Without that check, a server mode that quietly worked locally would still agree.
            calls_ = 0;
            const SaveData withServer = RunIn(true, flow);
            EXPECT_GT(calls_, 0) << "server mode asks the server";
            EXPECT_FALSE(onDevice == start_) << "the flow changes the save";
            EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                                << SaveDocument::Write(onDevice) << "\nserver:\n"
                                                << SaveDocument::Write(withServer);
        }
    }

    PopupUI_BuildingMake* Farm_() { return Open<PopupUI_BuildingMake>(Farm); }

    // The fixture's save on the device and on the server, the server's last production batch at
    // `lastBatch`.
    void BothHoldTheStart(engine::DateTime lastBatch) {
        SaveDataSystem::Instance().Replace(start_);
        DevUserState& state = store_->State(User);
        state.Save = ServerStateForm::ToWire(SaveDataSystem::Instance().SaveData, wire::ApiSaveData{});
        state.IslandTimes.emplace();
        // Tests set this relative to now: ten minutes ahead makes a new batch look older than the
        // last one, while ten minutes behind keeps the times from being a reason to refuse.
        state.SetIslandTime("Flush_Make", ServerStateForm::Time(lastBatch));
    }

private:
    std::filesystem::path serverFolder_;
    std::unique_ptr<UserStore> store_;
    std::unique_ptr<DevRequestHandler> handler_;
    std::shared_ptr<net_test::FakeAccountManager> accounts_;
    SaveData start_;
    // Raised by the channel's callback for calls made through the channel that SetUp installs;
    // UnreadableChannel does not count.
    int calls_ = 0;
};

TEST_F(BuildingBothModesTest, ThePopupsFlowsLeaveTheSameSaveInBothModes) {
    const std::vector<Flow> flows = {
        {"production: two queued, the running one skipped with gems, the batch on close, collected",
         [] { Hold(ItemManager::FreeGem, 50); },
         [this] {
             PopupUI_BuildingMake* popup = Farm_();
             popup->MakeProduct(TenMinutes);
             // The first product runs and the second waits behind it, so element 0 below is the
             // running one.
             popup->MakeProduct(TenMinutes);
             popup->ElementBuildingMakePrpgresses[0]->ClickSkip();
             Settle();
             auto* skip = Station().FindPopup<PopupUI_SkipChoice_Fake>();
             // A failed assertion leaves only this lambda. RunIn still goes on to settle and
             // return the save, so further failures may follow from this one.
             ASSERT_NE(skip, nullptr);
             skip->ClickGemSkip();
             Settle();
             popup->ClickX();
             Settle();
             // The first close sent the queued batch. The popup is opened again to collect the
             // finished product, and its second close sends that as a batch of its own.
             popup = Farm_();
             popup->ElementBuildingMakePrpgresses[0]->ClickThis();
             popup->ClickX();
             Settle();
         }},
        {"workplace: a knife made, skipped with gems, collected",
         [] {
             Hold(200001, 3);
             Hold(ItemManager::FreeGem, 20);
         },
         [this] {
             auto* popup = Open<PopupUI_BuildingWorkPlace>(WorkPlace);
             popup->PageWorkPlaceMake->ElementWorkPlaceMakes[0]->ClickMake();
             Settle();
             // Checked before the skip, which needs a product in the making to act on.
             ASSERT_TRUE(popup->IsRunning());
             popup->ElementWorkPlaceMaking->ClickSkip();
             Settle();
             auto* skip = Station().FindPopup<PopupUI_SkipChoice>();
             ASSERT_NE(skip, nullptr);
             skip->ClickGemSkip();
             Settle(1.0);
             // The flow makes no click to collect; -1 shows that the finished product was taken
             // once the skip had settled.
             EXPECT_EQ(Record(WorkPlace).BuildingWorkPlaceStateDate.ProductID, -1) << "collected";
         }},
        {"campfire: an order delivered, another refreshed and its wait skipped with gems",
         [] {
             std::vector<CampfireQuestData>& slots =
                 Record(Campfire).BuildingCampfireStateData.CampfireQuestDatas;
             // Four fixed orders replace whatever the save held. The reference points into the
             // current save, which is valid here because arrange runs after the save was replaced.
             slots = {CampfireQuestData(1), CampfireQuestData(2), CampfireQuestData(3), CampfireQuestData(4)};
             // The needs of all four orders are added up, so an item wanted by two orders is held
             // for both, and the delivery can be paid for whichever slot the board selects.
             for (const CampfireQuestData& slot : slots)
                 for (const ItemValueStateData& need :
                      CampfireQuestCreatorBase::GetRequireItems(slot.OrderID))
                     Hold(need.ID, need.Cnt);
             Hold(ItemManager::FreeGem, 40);
         },
         [this] {
             auto* board = Open<PopupUI_BuildingCampfire>(Campfire);
             // -1 means that no slot is selected, and the exchange would have no order to deliver.
             ASSERT_NE(board->SelectIndex, -1);
             board->ClickExchange();
             Settle();
             // Remembered before the refresh, because the skip must go to the slot that was
             // refreshed even if the selection moves afterwards.
             const int index = board->SelectIndex;
             board->ClickRefresh();
             Settle();
             board->ElementCampfireQuests[static_cast<size_t>(index)]->ClickSkip();
             Settle();
             auto* skip = Station().FindPopup<PopupUI_BuildingCampfireSkip>();
             ASSERT_NE(skip, nullptr);
             skip->ClickGemSkip();
             Settle();
             board->ClickX();
             Settle();
         }},
        {"upgrade: the house's sheet confirmed, the first character assigned", [] { Hold(200001, 3); },
         [this] {
             auto* sheet = Popup<PopupUI_BuildingUpgrade>();
             sheet->Show(Building(House), nullptr);
             Settle();
             sheet->ClickUpgrade();
             Settle();
             // The upgrade is only started, not finished, so the saves are compared with the house
             // still under way.
             EXPECT_EQ(Record(House).State, eBuildingState::Upgrading);
         }},
    };
    ExpectBothModesAgree(flows);
}

// A batch the server refuses for its times (the device's clock ten minutes behind the server's last
// batch) shows the clock's message, stays queued for the next flush and leaves the player on the
// island; nothing reached the save.
TEST_F(BuildingBothModesTest, ABatchRefusedForItsTimesShowsTheClocksMessageAndStaysQueued) {
    auto exits = std::make_shared<CountingExits>();
    PlayerServices::SetPopups(exits);
    // With the device at 12:00 the server's last batch reads 12:10, so a product queued now comes
    // before it.
    BothHoldTheStart(engine::DateTime::UtcNow().AddMinutes(10));
    APIManager::ChooseAPI(true);
    PopupUI_BuildingMake* popup = Farm_();
    popup->MakeProduct(TenMinutes);
    // Closing the popup is what sends the batch; until then the product is only queued.
    popup->ClickX();
    Settle(1.0);
    auto* message = Station().FindPopup<PopupUI_Message>();
    ASSERT_TRUE(message != nullptr && message->IsShowOrWait());
    EXPECT_EQ(message->TextContent->GetText(),
              LocalizationManager::GetTranslation("UI", "Error_DeviceClock"));
    message->ClickX();
    Settle(1.0);
    EXPECT_EQ(exits->exits, 0) << "the island stays";
    // The single MakeProduct above queued one event, and the refusal must neither drop it nor add
    // a second.
    EXPECT_EQ(BuildingMakeManagerBase::BuildingMakeEvents().size(), 1u) << "kept for the next flush";
    EXPECT_EQ(Record(Farm).BuildingMakeStateData.BuildingProductProgress.ProductID,
              BuildingMakeManagerBase::NoneProduct);
    PlayerServices::SetPopups(nullptr);
}

// A reply the game cannot read, answering every call.
class UnreadableChannel final : public net::IRpcChannel {
public:
    engine::Task<void> UnaryCall(net::RpcCall, net::RpcReplyReader read) override {
        // The reply is delivered and the call completes normally, so the failure arises in reading
        // the answer and not in the connection.
        read(std::vector<std::byte>{std::byte{0x93}, std::byte{0x01}});
        co_return;
    }
};

// An upgrade the server's rules refuse (its state lacks the materials the device holds) and one whose
// reply cannot be read: each notice says what happened, not that the connection is poor, and nothing
// reached the save.
TEST_F(BuildingBothModesTest, ARefusalByTheServersRulesAndAnUnreadableReplyEachSayWhatHappened) {
    struct Case {
        const char* what;
        bool unreadable;
        const char* key;
    };
    // The unreadable case stays last: the channel it installs replaces the one from SetUp until
    // TearDown, so a case after it would no longer reach the handler.
    const std::vector<Case> cases = {
        {"refused by the server's rules", false, "Error_ServerRefused"},
        {"an answer that cannot be read", true, "Error_UnreadableReply"},
    };
    auto exits = std::make_shared<CountingExits>();
    PlayerServices::SetPopups(exits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Station().HideAllPopup_NoCallBack();
        Settle();
        BothHoldTheStart(engine::DateTime::UtcNow().AddMinutes(-10));
        // Added after both sides were given the start save, so only the device holds these three.
        // The server's copy lacks them, which is what makes it refuse the upgrade.
        Hold(200001, 3);
        if (c.unreadable)
            net::ChannelProvider::Install(
                [](const std::string&) { return std::make_shared<UnreadableChannel>(); });
        APIManager::ChooseAPI(true);
        auto* sheet = Popup<PopupUI_BuildingUpgrade>();
        sheet->Show(Building(House), nullptr);
        Settle();
        // A copy by value taken before the click, so the later comparison is with the earlier
        // state and not with the live record.
        const BuildingValueStateData house = Record(House);
        sheet->ClickUpgrade();
        Settle(1.0);
        auto* message = Station().FindPopup<PopupUI_Message>();
        // The null test comes first, so a missing message fails the assertion instead of being
        // dereferenced.
        ASSERT_TRUE(message != nullptr && message->IsShowOrWait());
        EXPECT_EQ(message->TextContent->GetText(), LocalizationManager::GetTranslation("UI", c.key));
        EXPECT_NE(message->TextContent->GetText(),
                  LocalizationManager::GetTranslation("Account", "PoorConnection"));
        EXPECT_EQ(Record(House), house) << "the house does not start its upgrade";
        EXPECT_EQ(SaveDataSystem::Instance().Get_Map_ItemValueStateData(Map, 200001).Cnt, 3)
            << "the materials are not taken";
        // Dismissed and settled, so that the next case finds its own message and not this one.
        message->ClickX();
        Settle(1.0);
    }
    PlayerServices::SetPopups(nullptr);
}

}  // namespace
}  // namespace building_test
