// The game's own flows in server mode, each a run of the game as a program (its screens driven by a
// script as a player drives them) against brim_devserver started as its own program: a new e-mail
// account is registered, the server's state of it is given what the flow needs (the server stopped),
// and the flow's start must reach each method its row names. Every method of the server's catalogue is
// reached by a row here or by a named run elsewhere, or no player can reach it from this build.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/text/DateTime.h"
#include "engine/text/Gzip.h"
#include "net/services/ServiceCatalogue.h"
#include "songs/SongLibRecord.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tests/net/e2e/ServerStateEdit.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::Slurp;
using net_test::UserIdIn;

using Change = std::function<void(nlohmann::json&)>;

void GiveAccount(nlohmann::json& save, int item, int count) {
    save["ItemValueStateDatas"][std::to_string(item)] = {{"ID", item}, {"Cnt", count}};
}
void GiveIsland(nlohmann::json& save, int map, int item, int count) {
    save["MapValueStateDatas"][std::to_string(map)]["ItemStateDatas"][std::to_string(item)] = {
        {"ID", item}, {"Cnt", count}};
}
// A piece of equipment at level 0 in the island's storage.
void GivePiece(nlohmann::json& save, int map, const std::string& id, int item) {
    save["MapValueStateDatas"][std::to_string(map)]["EquipageStateDatas"][id] = {
        {"ID", id}, {"ItemID", item}, {"Quality", 0}, {"Level", 0}};
}
// The building's area open and the building standing at level 1 at least; a record the new account
// lacks is made after the island's first one.
void Ready(nlohmann::json& save, int map, int area, int building) {
    nlohmann::json& island = save["MapValueStateDatas"][std::to_string(map)];
    nlohmann::json& place = island["AreaStateDatas"][std::to_string(area)];
    if (!place.is_object()) {
        place = island["AreaStateDatas"]["1"];
        place["ID"] = area;
    }
    place["State"] = 6;
    place["IsUnlock"] = true;
    nlohmann::json& record = island["BuildingStateDatas"][std::to_string(building)];
    if (!record.is_object()) {
        record = island["BuildingStateDatas"]["1"];
        record["ID"] = building;
        record["Level"] = 0;
    }
    if (record.value("Level", 0) < 1)
        record["Level"] = 1;
}

// The island's tutorial done and the open-ended activity task the only one shown: its area open and
// its song pack held, the dated task done.
void OpenEndedActivityTask(nlohmann::json& save) {
    save["PlayerInfoData"]["MainProgress"] = 11;
    Ready(save, 0, 2, 3);
    save["PlayerInfoData"]["PurchasedIDList"] = {"SongPack1"};
    save["PlayerInfoData"]["FinishGameTaskList"] = {"AT_0_1"};
}

// The running hunt of island 0 with the special point its start draws (a challenge point or an option
// event, the other left empty) on the first of the route's shapes.
void SpecialPoint(nlohmann::json& save, const nlohmann::json& challenge, const nlohmann::json& event) {
    for (auto& [id, mission] : save["MapValueStateDatas"]["0"]["MissionStateDatas"].items()) {
        if (mission.value("CharID", -1) < 0 || mission.value("HuntID", 0) == 0)
            continue;
        mission["SPPointData"] = challenge;
        mission["SPEventData"] = event;
        mission["SPClear"] = 0;
        mission["PathID"] = 0;
    }
}

// The device keeps a paid avatar whose confirmation never came back, as the shop records it before it
// sends the purchase.
void PendingAvatarPurchase(const std::filesystem::path& folder, const std::string&) {
    engine::Preferences store(folder / "game-data" / "brim" / engine::Preferences::FileName);
    nlohmann::json profile = nlohmann::json::parse(store.GetString("LocalSaveFile"), nullptr, false);
    ASSERT_TRUE(profile.is_object()) << "the device keeps its profile";
    const int64_t seconds = engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    profile["LocalIAPDatas"] = {{{"ProductID", "head_3"},
                                 {"TransactionID", "head_3_" + std::to_string(seconds) + "_5f0c2a9e"},
                                 {"IsSuccess", true},
                                 {"FailCode", 0},
                                 {"MapID", 0}}};
    store.SetString("LocalSaveFile", profile.dump());
    ASSERT_TRUE(store.LastWriteSucceeded());
}

// The server holds the song records of the player's plays on another device: the first charts of songs
// 1, 3 and 6 ranked S, written to the server's store as an upload leaves them.
void ThreeChartsRankedS(const std::filesystem::path& folder, const std::string& user) {
    SongLibRecord record;
    for (const int song : {1, 3, 6}) {
        auto played = std::make_shared<SongRecordData>();
        played->Score[0] = 962000;
        played->PlayTag[0] = 0;
        played->Perfect_P[0] = 120;
        record.songRecordDatas.Set(song, played);
    }
    record.NewRatingTop = {5.6f, 5.6f, 5.6f};
    record.NewRatingIndex = 3;
    std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
    ASSERT_TRUE(state.has_value()) << "the server keeps the user";
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(SongLibRecordJson::Write(record));
    state->SongLibRecord = wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                                       reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
    ASSERT_TRUE(UserStore::Write(folder / "server", user, *state));
}

// One flow: its script, what the server's state of the new account is given first, how far the clock
// runs ahead before it (so the day's refreshes are due), and the methods its start must reach; and the
// flow's next start, when it has one: its script, run once the clock ran ahead again (and the server's
// state given what the next start needs).
struct FlowRun {
    std::string name;
    std::string script;
    Change prepare;
    double secondsAhead = 0;
    std::vector<std::string> methods;
    std::string next = {};
    double secondsBefore = 0;
    Change between = nullptr;
    // What the run's start holds besides the server's save, made in the test's folder (the server's
    // data in "server", the device's in "game-data") for the user.
    std::function<void(const std::filesystem::path&, const std::string&)> hold = nullptr;
};

const std::vector<FlowRun>& Runs() {
    static const std::vector<FlowRun> runs = {
        {"Workshop",
         "workshop.script",
         [](nlohmann::json& save) {
             Ready(save, 0, 3, 8);
             GiveIsland(save, 0, 200001, 3);
             GiveAccount(save, 100001, 60);
             GiveAccount(save, 100007, 3);
         },
         0,
         {"ITavrinGenealServiceApi/FetchAllSaveDataAsync", "ISongLibRecordServiceApi/AsnycRecord",
          "ITableSyncServiceApi/SyncActivityTaskTable", "IPlayerInfoServiceApi/SetPlayerHead",
          "IBuildingWorkPlaceServiceApi/MakeEquipage", "IBuildingWorkPlaceServiceApi/GemSkipMake",
          "IBuildingWorkPlaceServiceApi/FinishMake", "IBuildingWorkPlaceServiceApi/RewardMakeEquipage",
          "ICharacterServiceApi/SetupEquipage", "ICharacterServiceApi/ExpGemAddExp"}},
        {"MissionPoint",
         "mission_point.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         24 * 3600,
         {"IBaseServiceApi/DailyRefresh", "IBaseServiceApi/PointRefresh",
          "IMissionPointServiceApi/DoMissionPoint", "IPlayerInfoServiceApi/AddDailyMusicCoin",
          "ISongLibRecordServiceApi/SendNewRecord", "IMissionPointServiceApi/WorkProgressPush",
          "IMissionPointServiceApi/FinishMissionPoint_Song"}},
        // The hero's success at the point is certain: the progress popup's fast passes clear it with no
        // song, and the last one closes it.
        {"MissionPointFastPassed",
         "mission_point_fast_pass.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             save["CharacterValueStateDatas"]["0"]["Level"] = 45;
         },
         24 * 3600,
         {"IMissionPointServiceApi/DoMissionPoint", "IMissionPointServiceApi/WorkProgressPush",
          "IMissionPointServiceApi/FinishMissionPoint_Song"}},
        {"GameTask",
         "game_task.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IDialogueServiceApi/SetMainStoryProgress", "IDialogueServiceApi/AddDialogueUnlock",
          "IGameTaskServiceApi/DoGameTask", "IMissionPointServiceApi/WorkProgressPush"}},
        {"Festival",
         "festival.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             Ready(save, 0, 2, 3);
             GiveIsland(save, 0, 200012, 2);
             GiveIsland(save, 0, 200006, 3);
         },
         0,
         {"IFestivalServiceApi/DoFestival", "IMissionPointServiceApi/WorkProgressPush",
          "IFestivalServiceApi/StartFestival"}},
        {"Profile",
         "profile.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             // Five hunts collected: the hunter's first mission and the day's first are reached.
             save["PlayerMissionRewardDatas"]["H_001"]["RewardState"] = 1;
             save["PlayerMissionRewardDatas"]["H_001"]["FinishTime"] =
                 engine::DateTime::UtcNow().ToIsoString();
             save["PlayerMissionRewardDatas"]["D_001"]["RewardState"] = 1;
             save["PlayerMissionRewardDatas"]["D_001"]["FinishTime"] =
                 engine::DateTime::UtcNow().ToIsoString();
             save["PlayerMissionProgressDatas"]["0_0"]["Progress"] = 5;
         },
         0,
         {"IPlayerInfoServiceApi/SetNickName", "IRewardCodeServiceApi/UseRewardCode",
          "IAchievementServiceApi/GetReward", "IAccountServiceApi/DeleteUser"}},
        {"FarmCollect",
         "farm_collect.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             Ready(save, 0, 2, 5);
             GiveIsland(save, 0, 200004, 1);
             GiveAccount(save, 100001, 30);
         },
         0,
         {"IBuildingMakeServiceApi/DoAllEventList", "IBuildingMakeServiceApi/GetAllFinishProduct"}},
        {"Hunt",
         "hunt.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IHuntAreaServiceApi/DoHuntArea", "ISongLibRecordServiceApi/SendNewRecord",
          "IHuntAreaServiceApi/SkipHuntArea"}},
        {"HuntCollected",
         "hunt.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IHuntAreaServiceApi/DoHuntArea", "IHuntAreaServiceApi/FinishHuntArea"},
         "hunt_collect.script",
         3600},
        {"Exploration",
         "exploration.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IAreaServiceApi/DoAreaExplore", "IAreaServiceApi/FinishExplore"},
         "exploration_collect.script",
         3600},
        {"ExplorationPushed",
         "exploration_push.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IAreaServiceApi/DoAreaExplore", "IAreaServiceApi/SkipExplore",
          "IAreaServiceApi/FinishExplore_Song"}},
        {"Shop",
         "shop.script",
         [](nlohmann::json& save) { GiveAccount(save, 100001, 1000); },
         0,
         {"IIAPServiceApi_v2_0/BuyGiftPack", "IIAPServiceApi_v2_0/BuyGemMoney",
          "IIAPServiceApi_v2_0/BuyTreasure", "IIAPServiceApi_v2_0/BuyPlayerHead",
          "IIAPServiceApi_v2_0/BuyCharacter", "IIAPServiceApi_v2_0/BuySongChart"}},
        {"ChartUnlock",
         "chart_unlock.script",
         [](nlohmann::json& save) { GiveAccount(save, 100004, 500); },
         0,
         {"IPlayerInfoServiceApi/BuyChartUnlock"},
         "",
         0},
        {"MusicCoinResetForMoney",
         "coin_reset_money.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             save["PlayerInfoData"]["DailyMusicCoin"] = 100;
             GiveAccount(save, 100000, 5000);
         },
         0,
         {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Money"},
         "",
         0},
        {"MusicCoinResetByVideo",
         "coin_reset_ads.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             save["PlayerInfoData"]["DailyMusicCoin"] = 100;
         },
         0,
         {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads"},
         "",
         0},
        {"IslandBought",
         "island_buy.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             GiveAccount(save, 100001, 1000);
         },
         0,
         {"IIAPServiceApi_v2_0/BuyMap"},
         "",
         0},
        {"GameTaskCleared",
         "game_task_clear.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IGameTaskServiceApi/DoGameTask", "IMissionPointServiceApi/WorkProgressPush",
          "IGameTaskServiceApi/FinishGameTask_Song"},
         "",
         0},
        {"GameTaskCollected",
         "game_task_done.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IGameTaskServiceApi/DoGameTask", "IGameTaskServiceApi/FinishGameTask"},
         "game_task_collect.script",
         0},
        // The hunt's three points take 2700 s: the next start comes 500 s before its end, less than a
        // play's push.
        {"HuntEndedBySong",
         "hunt_begin.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IHuntAreaServiceApi/DoHuntArea", "IHuntAreaServiceApi/SkipHuntArea",
          "IHuntAreaServiceApi/FinishHuntArea_Song"},
         "hunt_song.script",
         2200},
        {"MissionPointCollected",
         "mission_point_done.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         24 * 3600,
         {"IMissionPointServiceApi/DoMissionPoint", "IMissionPointServiceApi/WorkProgressPush",
          "IMissionPointServiceApi/FinishMissionPoint"},
         "mission_point_collect.script",
         0},
        {"ActivityTaskMissed",
         "activity_task_missed.script",
         OpenEndedActivityTask,
         0,
         {"IActivityTaskServiceApi/DoActivityTask", "IMissionPointServiceApi/WorkProgressPush",
          "IActivityTaskServiceApi/FinishActivityTask_Song"},
         "",
         0},
        {"ActivityTaskCollected",
         "activity_task_done.script",
         OpenEndedActivityTask,
         0,
         {"IActivityTaskServiceApi/DoActivityTask", "IActivityTaskServiceApi/FinishActivityTask"},
         "activity_task_collect.script",
         0},
        {"WorkshopSkips",
         "workshop_skips.script",
         [](nlohmann::json& save) {
             Ready(save, 0, 3, 8);
             GiveIsland(save, 0, 200001, 6);
             GiveAccount(save, 100003, 1);
         },
         0,
         {"IBuildingWorkPlaceServiceApi/MakeEquipage", "IBuildingWorkPlaceServiceApi/TicketSkipMake",
          "IBuildingWorkPlaceServiceApi/FinishMake", "IBuildingWorkPlaceServiceApi/RewardMakeEquipage",
          "IBuildingWorkPlaceServiceApi/AdsSkipMake"}},
        {"Reinforce",
         "reinforce.script",
         [](nlohmann::json& save) {
             Ready(save, 0, 3, 8);
             GivePiece(save, 0, "piece-1", 400001);
             GiveIsland(save, 0, 200001, 1);
             GiveIsland(save, 0, 200002, 0);
             GiveIsland(save, 0, 200016, 0);
             GiveAccount(save, 100001, 100);
             GiveAccount(save, 100005, 100);
         },
         0,
         {"IBaseServiceApi/ExchangeNotEnoughItem", "IBuildingWorkPlaceServiceApi/ReinforceEquipage",
          "IBaseServiceApi/ExchangeNotEnoughItemWhiteGem"}},
        {"StorageSell",
         "storage_sell.script",
         [](nlohmann::json& save) {
             Ready(save, 0, 2, 4);
             save["MapValueStateDatas"]["0"]["ItemStateDatas"] = nlohmann::json::object();
             GiveIsland(save, 0, 200003, 5);
             GivePiece(save, 0, "piece-1", 400001);
             GiveAccount(save, 100000, 0);
         },
         0,
         {"IBuildingStorageServiceApi/SellEquipage", "IBuildingStorageServiceApi/SellItem"}},
        {"UpgradePushed",
         "upgrade_push.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             GiveIsland(save, 0, 200001, 3);
         },
         0,
         {"IBuildingServiceApi/DoBuildingUpgrade", "IBuildingServiceApi/SkipUpgrade",
          "IBuildingServiceApi/FinishUpgrade_Song"}},
        {"UpgradeFinished",
         "upgrade.script",
         [](nlohmann::json& save) {
             save["PlayerInfoData"]["MainProgress"] = 11;
             GiveIsland(save, 0, 200001, 3);
         },
         0,
         {"IBuildingServiceApi/DoBuildingUpgrade", "IBuildingServiceApi/FinishUpgrade"},
         "upgrade_collect.script",
         3600},
        // A hunt about half done when its next start plays a song: the push's progress popup shows the
        // hunt's special point (its show roll fixed by the script), drawn at the hunt's start as a
        // challenge or as the hunting ground's one option event.
        {"HuntSpecialChallenge",
         "hunt_begin.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IHuntAreaServiceApi/DoHuntArea", "IHuntAreaServiceApi/SkipHuntArea",
          "IWorkServiceApi/DoSPChallengeResult"},
         "hunt_special_challenge.script",
         700,
         [](nlohmann::json& save) {
             SpecialPoint(save,
                          {{"ID", 100001},
                           {"RewardItems", {{{"ID", 100000}, {"Cnt", 118}}, {{"ID", 200013}, {"Cnt", 4}}}},
                           {"MusicChallengeData", nullptr}},
                          nullptr);
         }},
        {"HuntSpecialEvent",
         "hunt_begin.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"IHuntAreaServiceApi/DoHuntArea", "IHuntAreaServiceApi/SkipHuntArea",
          "IDialogueServiceApi/FinishSPEvent"},
         "hunt_special_event.script",
         700,
         [](nlohmann::json& save) {
             SpecialPoint(save, nullptr, {{"ChoosetEventID", "OE_0_2"}, {"ChooseResult", 0}});
             // The two options shown change with the hour: the island holds what each one asks.
             GiveIsland(save, 0, 200014, 2);
             GiveIsland(save, 0, 200001, 4);
         }},
        {"PurchaseResent",
         "purchase_resent.script",
         [](nlohmann::json& save) { GiveAccount(save, 100001, 100); },
         0,
         {"IIAPServiceApi_v2_0/CheckLocalIAPData"},
         "",
         0,
         nullptr,
         PendingAvatarPurchase},
        {"SingerClaimed",
         "singer_claim.script",
         [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; },
         0,
         {"ISongLibRecordServiceApi/AsnycRecord", "IAchievementServiceApi/GetReward_Singer"},
         "",
         0,
         nullptr,
         ThreeChartsRankedS},
    };
    return runs;
}

// Methods reached by the scripted server-mode runs of other suites (the test that reaches each).
const std::map<std::string, std::string>& ReachedElsewhere() {
    static const std::string first =
        "FirstSessionRunTest.ANewAccountAgainstTheServerPlaysTheFirstIslandAsANewLocalSave";
    static const std::map<std::string, std::string> reached = {
        {"IAreaServiceApi/DoAreaExplore", first},
        {"IBuildingMakeServiceApi/DoAllEventList", first},
        {"IBuildingServiceApi/DoBuildingUpgrade", first},
        {"ICampfireQuestServiceApi/DoAllEventList", first},
        {"IIAPServiceApi_v2_0/BuySongPack",
         "ShopRunTest.ServerModeABoughtSongPacksSongPlaysFromTheSongSelection"},
        // The lobby's first story sends it; a mission point's collect sends its step without waiting, so
        // a run that ends at the collect may stop before it goes out.
        {"IDialogueServiceApi/SetMainProgress",
         "SongRecordRunTest.ARestartPullsTheServersSongRecordsOntoTheDevice"},
    };
    return reached;
}

// Methods a player reaches from this build that no scripted server-mode run reaches yet, and the screen
// that sends each.
const std::map<std::string, std::string>& NotScriptedYet() {
    static const std::map<std::string, std::string> methods = {};
    return methods;
}

// Methods no player reaches from this build, and why.
const std::map<std::string, std::string>& Unreachable() {
    static const std::string older = "an older purchase contract; the shop sends IIAPServiceApi_v2_0";
    static const std::string checked = "no caller: the finish call judges the time itself";
    static const std::string kitchen =
        "only the kitchen's crafting popup sends it, and the island places a kitchen as a production "
        "building";
    static const std::map<std::string, std::string> unreachable = {
        {"IBaseServiceApi/DailyMusicCoinLevelUp",
         "no screen sends it: the daily music coins' limit has no level-up button"},
        {"IBuildingWorkPlaceServiceApi/MakeItem", kitchen},
        {"IBuildingWorkPlaceServiceApi/RewardMakeItem", kitchen},
        {"IIAPServiceApi/BuyGemMoney", older},
        {"IIAPServiceApi/BuyGiftPack", older},
        {"IIAPServiceApi/BuyPlayerHead", older},
        {"IIAPServiceApi/BuySongPack", older},
        {"IIAPServiceApi/BuyTreasure", older},
        {"IIAPServiceApi_v1_0/BuyGiftPack", older},
        {"IIAPServiceApi_v1_0/BuyPlayerHead", older},
        {"IIAPServiceApi_v1_0/BuySongPack", older},
        {"IIAPServiceApi_v1_0/BuyTreasure", older},
        {"IItemServiceApi/TestItemData", "a development method no screen sends"},
        {"ITavrinGenealServiceApi/CreateUserAsync",
         "not sent: the server makes a new user at its first fetch"},
        {"IAreaServiceApi/CheckExploreFinish", checked},
        {"IBuildingServiceApi/CheckUpgradeFinish", checked},
        {"IHuntAreaServiceApi/CheckHuntAreaFInish", checked},
        {"IMissionPointServiceApi/CheckMissionPointFInish", checked},
        {"IFestivalServiceApi/CheckFestivalEnd", checked},
        {"IDialogueServiceApi/FinishMainStory",
         "no caller: a main-story step's end is sent as IDialogueServiceApi/SetMainStoryProgress"},
        {"IDialogueServiceApi/FinishRandomDrama",
         "no random drama is placed on an island: LocalSaveDataSystem::Enable_DramaPointRandom is off"},
        {"IMissionPointServiceApi/SkipMissionPoint",
         "a mission point's work counts cleared points, not time: a play pushes only explorations, "
         "upgrades and hunts (CharacterWorkManager::MissionModeOf, SongHandOver)"},
        {"IWorkServiceApi/DoSPEventResult",
         "no caller: a special event's choice is sent as IDialogueServiceApi/FinishSPEvent"},
    };
    return unreachable;
}

bool Reaches(const std::string& log, const std::string& method, const std::string& user) {
    return log.find("call " + method + " user=" + user + " status=0") != std::string::npos;
}

class FlowRunFixture : public net_test::ServerModeFixture {
protected:
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }

    // A copy of the script whose screenshots go to the test's folder.
    std::string InFolder(const std::string& script) {
        static const std::regex shot(R"((screenshot )(\S+))");
        const std::string text = std::regex_replace(Slurp(script), shot, "$1" + folder.string() + "/$2");
        EXPECT_TRUE(engine::TextFile::WriteText(folder / "flow.script", text));
        return (folder / "flow.script").string();
    }
};

class ServerModeFlowsTest : public FlowRunFixture, public ::testing::WithParamInterface<size_t> {};
using ServerModeRefusedPushTest = FlowRunFixture;

TEST_P(ServerModeFlowsTest, TheFlowsStartReachesTheMethodsOfItsRow) {
    const FlowRun& run = Runs()[GetParam()];
    SetUpIn("server-flows-" + run.name);
    StartServer("server-register.log");
    ASSERT_EQ(RunGame("register", BRIM_REGISTER_SCRIPT), 0) << Log("register");
    const std::string user = UserIdIn(Log("register"));
    ASSERT_FALSE(user.empty()) << Log("register");
    ASSERT_EQ(server->Stop(), 0);

    if (run.prepare)
        net_test::ChangeServerSave(folder / "server", user, run.prepare);
    if (run.secondsAhead > 0)
        net_test::PassOnServer(folder / "server", user, run.secondsAhead);
    if (run.hold)
        run.hold(folder, user);
    StartServer("server-flow.log");
    ASSERT_EQ(RunGame("flow", InFolder(std::string(BRIM_FLOW_SCRIPTS) + "/" + run.script)), 0) << Log("flow");
    EXPECT_EQ(server->Stop(), 0);
    std::string log = Slurp(folder / "server-flow.log");
    EXPECT_EQ(Log("flow").find("was refused"), std::string::npos) << Log("flow");

    if (!run.next.empty()) {
        if (run.between)
            net_test::ChangeServerSave(folder / "server", user, run.between);
        net_test::PassOnServer(folder / "server", user, run.secondsBefore);
        StartServer("server-next.log");
        ASSERT_EQ(RunGame("next", InFolder(std::string(BRIM_FLOW_SCRIPTS) + "/" + run.next)), 0)
            << Log("next");
        EXPECT_EQ(server->Stop(), 0);
        log += Slurp(folder / "server-next.log");
        EXPECT_EQ(Log("next").find("was refused"), std::string::npos) << Log("next");
    }
    for (const std::string& method : run.methods)
        EXPECT_TRUE(Reaches(log, method, user)) << method << " was not reached:\n" << log;
}

INSTANTIATE_TEST_SUITE_P(Flows, ServerModeFlowsTest, ::testing::Range<size_t>(0, Runs().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return Runs()[info.param].name;
                         });

// A push the server refuses after a song (a play with no note hit pushes no seconds): the refusal's
// notice shows over the result, the result takes input once it is closed, and its Retry and Next (back
// to the lobby after a refused push) work; the exploration stays as it was on the server.
TEST_F(ServerModeRefusedPushTest, ARefusedPushShowsItsNoticeAndLeavesTheResultUsable) {
    SetUpIn("server-flows-push-refused");
    StartServer("server-register.log");
    ASSERT_EQ(RunGame("register", BRIM_REGISTER_SCRIPT), 0) << Log("register");
    const std::string user = UserIdIn(Log("register"));
    ASSERT_FALSE(user.empty()) << Log("register");
    ASSERT_EQ(server->Stop(), 0);
    net_test::ChangeServerSave(folder / "server", user,
                               [](nlohmann::json& save) { save["PlayerInfoData"]["MainProgress"] = 11; });

    const std::string refusal = "a push of 0 seconds";
    for (const char* script : {"exploration_push_refused.script", "exploration_push_refused_next.script"}) {
        SCOPED_TRACE(script);
        StartServer(std::string("server-") + script + ".log");
        ASSERT_EQ(RunGame(script, InFolder(std::string(BRIM_FLOW_SCRIPTS) + "/" + script)), 0) << Log(script);
        EXPECT_EQ(server->Stop(), 0);
        const std::string log = Slurp(folder / (std::string("server-") + script + ".log"));
        EXPECT_TRUE(Reaches(log, "IAreaServiceApi/SkipExplore", user)) << log;
        EXPECT_NE(Log(script).find(refusal), std::string::npos) << Log(script);
    }
    const std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
    ASSERT_TRUE(state && state->Save);
    const wire::NullableDictionary<std::optional<wire::WorkValueStateData>>& works =
        state->Save->WorkValueStateDatas;
    const std::optional<wire::WorkValueStateData>* work = works ? works->Find("0") : nullptr;
    ASSERT_TRUE(work != nullptr && *work) << "the exploration is still under way on the server";
    EXPECT_EQ((*work)->WorkType(), wire::eWorkType::AreaExplore);
}

TEST(ServerModeFlowsCatalogueTest, EveryMethodIsReachedByAScriptedRunOrNamedUnreachable) {
    std::map<std::string, int> named;
    for (const FlowRun& run : Runs()) {
        for (const std::string& method : run.methods)
            ++named[method];
    }
    for (const auto& [method, test] : ReachedElsewhere())
        ++named[method];
    for (const auto& [method, screen] : NotScriptedYet())
        ++named[method];
    for (const auto& [method, why] : Unreachable())
        ++named[method];
    std::set<std::string> catalogue;
    for (const ServiceMethod& method : ServiceCatalogue::All()) {
        catalogue.insert(std::string(method.path));
        EXPECT_TRUE(named.contains(std::string(method.path))) << method.path << " is reached by no run";
    }
    for (const auto& [method, count] : named) {
        EXPECT_TRUE(catalogue.contains(method)) << method << " is no method of the catalogue";
        EXPECT_FALSE(count > 1 && (Unreachable().contains(method) || NotScriptedYet().contains(method)))
            << method << " is named unreached and reached by a run";
    }
}

}  // namespace
