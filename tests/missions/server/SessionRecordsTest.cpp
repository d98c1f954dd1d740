// A new account's session in server mode against brim_devserver started as its own program: a hunt, a
// mission point, a game task and an activity task collected, songs played, player missions reaching
// their targets. Afterwards the device's save and the server's state hold the same records (the task
// missions with their rewards, the player missions' counters, states and finish times), the markers
// showed what the collects paid, and a restart of both changes none of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "missions/MissionsSetup.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/points/MissionPointSystem.h"
#include "missions/services/MissionRewardPopup.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "player/api/PlayerFailCodes.h"
#include "player/profile/PlayerMissionCounters.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordData.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"
#include "tests/island/base/server/IslandServerFixture.h"

namespace missions_test {
namespace {

// The reward popups of the session: each collect's finished mission is kept by its id, then closed.
class PaidRewards final : public IMissionRewardPresenter {
public:
    engine::Task<void> ShowMissionPoint(const MissionValueStateData& mission, const CharacterAddExpResult&,
                                        std::function<void()> close) override {
        paid[mission.ID] = mission.Reward;
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowFestival(int, const MissionValueStateData&, const CharacterAddExpResult&,
                                    std::function<void()> close) override {
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowRewardStack(ItemValueStateData, std::function<void()> close) override {
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowUnlock(ItemValueStateData, std::function<void()> close) override {
        if (close)
            close();
        co_return;
    }
    std::map<std::string, std::vector<ItemValueStateData>> paid;
};

// The records both sides keep of a session.
struct SessionRecords {
    std::map<std::string, MissionValueStateData> tasks;  // the first island's task missions, by id
    std::map<std::string, int> counters;                 // the player missions' counters, by key
    std::map<std::string, PlayerMissionRewardData> states;
    std::vector<std::string> finishedTasks;

    bool operator==(const SessionRecords&) const = default;
};

const std::vector<std::string>& TaskIDs() {
    static const std::vector<std::string> ids = {"GT_0_1", "AT_0_1", "AT_0_2"};
    return ids;
}

SessionRecords RecordsOf(const SaveData& save) {
    SessionRecords records;
    if (const MapValueStateData* island = save.MapValueStateDatas.Find(0)) {
        for (const std::string& id : TaskIDs()) {
            if (const MissionValueStateData* mission = island->MissionStateDatas.Find(id))
                records.tasks[id] = *mission;
        }
    }
    for (const auto& [key, counter] : save.PlayerMissionProgressDatas)
        records.counters[key] = counter.Progress;
    for (const auto& [id, state] : save.PlayerMissionRewardDatas)
        records.states[id] = state;
    records.finishedTasks = save.PlayerInfoData->FinishGameTaskList;
    return records;
}

// What a task's record pays when every point is cleared: each point's rewards and the extra reward.
std::vector<ItemValueStateData> AllRewardsOf(MissionValueStateData mission) {
    mission.Progress = static_cast<int>(mission.PointDatas.size());
    mission.TasksFinish = 1;
    return MissionPointSystem::GetTasksRewardItems(mission, true);
}

std::string Describe(const SessionRecords& records) {
    std::string text;
    for (const auto& [id, mission] : records.tasks)
        text += "task " + id + " state " + std::to_string(static_cast<int>(mission.State)) + " rewards " +
                std::to_string(AllRewardsOf(mission).size()) + "\n";
    for (const auto& [key, progress] : records.counters)
        text += "counter " + key + " = " + std::to_string(progress) + "\n";
    for (const auto& [id, state] : records.states)
        text += "mission " + id + " state " + std::to_string(state.RewardState) + " finished " +
                state.FinishTime.ToIsoString() + "\n";
    return text;
}

// Whether the day's refresh at 19:00 UTC came after `from` and by `to`.
bool DailyRefreshBetween(engine::DateTime from, engine::DateTime to) {
    engine::DateTime next = from.Date().AddHours(19);
    if (from >= next)
        next = next.AddDays(1);
    return to >= next;
}

// The records as a daily refresh leaves them: every daily mission not reached, its counter at 0.
SessionRecords AsADailyRefreshLeaves(SessionRecords records) {
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        if (row.Missiontype != PlayerMissionManager::MissionType_Daily)
            continue;
        const std::string key = std::to_string(row.Condition) + "_" + row.Conditionsub;
        if (records.counters.contains(key))
            records.counters[key] = 0;
        if (records.states.contains(id))
            records.states[id].RewardState = PlayerMissionRewardData::RewardState_Progress;
    }
    return records;
}

class SessionRecordsTest : public island_test::IslandServerFixture {
protected:
    // Longer than any sample chart.
    static constexpr double PlaySeconds = 40;

    std::shared_ptr<PaidRewards> presenter = std::make_shared<PaidRewards>();
    SongLibRecord played;

    void SetUp() override {
        IslandServerFixture::SetUp();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        APIManager::ChooseAPI(true);
        MissionRewardPopup::SetPresenter(presenter);
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    }
    void TearDown() override {
        PlayerMissionManager::StopWorkers();
        SongRecordManager::Reset();
        IslandServerFixture::TearDown();
    }

    static GameAPI Api() { return APIManager::GameAPI(); }

    // The game starts for the account: nothing in memory, the song records pulled, the whole save
    // fetched, the lobby's missions started and the day's refreshes run.
    void StartTheGame(const std::string& user) {
        Reset();
        SetNow(ServerNow());
        SongRecordManager::Reset();
        SongLibRecordManager_Server records("http://127.0.0.1", 50051);
        const ISongLibRecordManager::PullResult pulled = Finish(records.AsnycRecord(false));
        ASSERT_TRUE(pulled.IsSuccess) << pulled.FailMessage;
        played = pulled.ResultData.value_or(SongLibRecord{});
        SongRecordManager::Document() = played;
        const ServerAPIResult fetched = Finish(Api().BaseManager->FetchAllData(user, false, false));
        ASSERT_TRUE(fetched.IsSuccess) << fetched.FailMessage;
        PlayerMissionManager::Init();
        ASSERT_TRUE(Finish(Api().BaseManager->DailyRefresh(false, false)).IsSuccess);
        ASSERT_TRUE(Finish(Api().BaseManager->PointRefresh(false, false)).IsSuccess);
    }

    // A song played to its result: the chart's record kept, the missions' song counters brought up to
    // date, the records uploaded (the server is told of the play). The play lasts its song: the server,
    // which counts at most one play per the played chart's length, starts again that much later (the
    // device's clock follows).
    void Play(int song, int chart, int score, int tag) {
        RestartServerProcess(PlaySeconds);
        SetNow(ServerNow());
        if (!played.songRecordDatas.Find(song))
            played.songRecordDatas.Set(song, std::make_shared<SongRecordData>());
        SongRecordData& record = *played.songRecordDatas.Find(song);
        record.Score[static_cast<size_t>(chart)] = std::max(record.Score[static_cast<size_t>(chart)], score);
        record.PlayTag[static_cast<size_t>(chart)] =
            std::max(record.PlayTag[static_cast<size_t>(chart)], tag);
        SongRecordManager::Document() = played;
        SongServices::MissionReports()->SetProgressSinger();
        SongLibRecordManager_Server records("http://127.0.0.1", 50051);
        const ServerAPIResult sent = Finish(records.SendNewRecord(SongLibRecordJson::Write(played), false));
        ASSERT_TRUE(sent.IsSuccess) << sent.FailMessage;
    }

    SaveData ServerState() { return ServerStateForm::ToLocal(*ProcessState().Save); }

    // The character's hunt brought to its end by songs: a play of `song`'s first chart, then a push of
    // 900 s, until the hunt's end has come.
    void PushTheHuntToItsEnd(int character, int song, int score) {
        for (int pushes = 0; pushes < 12; ++pushes) {
            const WorkValueStateData* work = IslandRecords::FindWork(character);
            ASSERT_NE(work, nullptr);
            const MissionValueStateData* hunt = IslandRecords::FindMission(work->MapID, work->MissionID);
            ASSERT_NE(hunt, nullptr);
            if (IslandRecords::IsOver(hunt->EndTime))
                return;
            Play(song, 0, score, 0);
            const ServerAPIResult pushed =
                Finish(Api().HuntAreaManager->SkipHuntArea(character, -900, false));
            ASSERT_TRUE(pushed.IsSuccess) << pushed.FailMessage;
        }
        FAIL() << "the hunt never came to its end";
    }

    // A task taken on with one song per point, each point cleared after a song, then collected from
    // its marker; the rewards the marker showed before the start are the ones paid.
    void PlayATask(const std::string& id, int character) {
        SCOPED_TRACE(id);
        const bool activity = id.starts_with("AT_");
        const MissionValueStateData* shown =
            activity
                ? Api()
                      .ActivityTaskManager->ActivityTaskManager_Getter()
                      .Get_MissionValueStateData_ActivityTask(Map, id)
                : Api().GameTaskManager->GameTaskManager_Getter().Get_MissionValueStateData_GameTask(Map, id);
        ASSERT_NE(shown, nullptr);
        const MissionValueStateData marker = *shown;
        const SaveData server = ServerState();
        const MissionValueStateData* kept = server.MapValueStateDatas.Find(Map)->MissionStateDatas.Find(id);
        ASSERT_NE(kept, nullptr) << "the server made the task's record";
        EXPECT_EQ(marker, *kept) << "the marker shows the server's record";
        const std::vector<int> songs(marker.PointDatas.size(), 6);
        const ServerAPIResult started =
            activity ? Finish(Api().ActivityTaskManager->DoActivityTask(Map, id, character, -1, songs, false))
                     : Finish(Api().GameTaskManager->DoGameTask(Map, id, character, -1, songs, false));
        ASSERT_TRUE(started.IsSuccess) << started.FailMessage;
        for (size_t point = 0; point < marker.PointDatas.size(); ++point) {
            Play(6, 0, 900000 + static_cast<int>(point), 0);
            const ServerAPIResult pushed =
                Finish(Api().MissionPointManager->WorkProgressPush(character, true, false));
            ASSERT_TRUE(pushed.IsSuccess) << pushed.FailMessage;
        }
        const ServerAPIResult collected =
            activity ? Finish(Api().ActivityTaskManager->FinishActivityTask(Map, id, nullptr, false))
                     : Finish(Api().GameTaskManager->FinishGameTask(Map, id, nullptr, false));
        ASSERT_TRUE(collected.IsSuccess) << collected.FailMessage;
        ASSERT_TRUE(presenter->paid.contains(id));
        EXPECT_EQ(presenter->paid.at(id), AllRewardsOf(marker)) << "the collect pays what the marker showed";
    }

    // When the server's day last began for the player: its login time, stamped by the day's refresh.
    engine::DateTime ServerLoginTime() { return ServerState().LoginTime.WithKind(engine::DateTimeKind::Utc); }

    // The server's login times of the two starts.
    struct Starts {
        engine::DateTime first;
        engine::DateTime second;
    };

    // A new account's session against the server program, then both started again a quarter of a
    // minute later.
    Starts PlayTheSessionAndStartAgain() {
        Starts starts;
        PlayTheSession(starts);
        return starts;
    }
    void PlayTheSession(Starts& starts) {
        UseServerProcess();
        const std::string user = StartNewAccountOnServer();
        StartTheGame(user);
        const engine::DateTime firstLogin = ServerLoginTime();
        starts.first = firstLogin;
        using C = PlayerMissionCounters;

        // A hunt, its chart played and the hunt collected: the daily hunt mission is reached.
        ASSERT_TRUE(Finish(Api().HuntAreaManager->DoHuntArea(Map, 1, Hero, -1, 0, false)).IsSuccess);
        Play(1, 0, 962000, 0);
        PushTheHuntToItsEnd(Hero, 1, 962000);
        ASSERT_TRUE(Finish(Api().HuntAreaManager->FinishHuntArea(Map, 1, nullptr, false)).IsSuccess);

        // A mission point, its song cleared, then collected.
        const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Map);
        ASSERT_FALSE(points.empty()) << "the point refresh made the island's mission points";
        const std::string point = points.front()->ID;
        ASSERT_TRUE(
            Finish(Api().MissionPointManager->DoMissionPoint(Map, point, Other, -1, 3, false)).IsSuccess);
        Play(3, 0, 962000, 0);
        ASSERT_TRUE(Finish(Api().MissionPointManager->WorkProgressPush(Other, true, false)).IsSuccess);
        ASSERT_TRUE(
            Finish(Api().MissionPointManager->FinishMissionPoint(Map, point, nullptr, false)).IsSuccess);

        // Song 1's fourth chart, which a new player is not shown, with a full combo: no play gives it, and
        // the server refuses such records (the kept ones stay).
        SongLibRecord unplayable = played;
        auto fourth = std::make_shared<SongRecordData>(*unplayable.songRecordDatas.Find(1));
        fourth->Score[3] = 990000;
        fourth->PlayTag[3] = 2;
        unplayable.songRecordDatas.Set(1, fourth);
        SongLibRecordManager_Server records("http://127.0.0.1", 50051);
        EXPECT_EQ(Finish(records.SendNewRecord(SongLibRecordJson::Write(unplayable), false)).FailCode,
                  PlayerFailCodes::NotAllowed);
        // The game task and the activity task: with the mission point, three missions collected.
        PlayATask("GT_0_1", Hero);
        PlayATask("AT_0_1", Other);
        // A third chart ranked S.
        Play(6, 0, 962000, 0);
        // The last collect of the session, after the last song (played again for the hunt's pushes).
        ASSERT_TRUE(Finish(Api().HuntAreaManager->DoHuntArea(Map, 1, Hero, -1, 0, false)).IsSuccess);
        PushTheHuntToItsEnd(Hero, 6, 962000);
        ASSERT_TRUE(Finish(Api().HuntAreaManager->FinishHuntArea(Map, 1, nullptr, false)).IsSuccess);

        const SessionRecords onDevice = RecordsOf(Save().SaveData);
        const SessionRecords onServer = RecordsOf(ServerState());
        EXPECT_TRUE(onDevice == onServer) << "device:\n"
                                          << Describe(onDevice) << "server:\n"
                                          << Describe(onServer);
        EXPECT_EQ(SaveDifferences(Save().SaveData, ServerState()), "") << "the whole save, times aside";

        const auto state = [&](const std::string& id) { return onServer.states.at(id).RewardState; };
        EXPECT_EQ(onServer.counters.at("10_1"), 3) << "three charts ranked S";
        EXPECT_EQ(onServer.counters.at("10_2"), 0) << "no full combo of a chart shown";
        EXPECT_EQ(onServer.counters.at("10_3"), 0);
        EXPECT_EQ(onServer.counters.at(std::string("0_") + C::Work_MissionPoint), 3);
        EXPECT_EQ(state("S_001"), PlayerMissionRewardData::RewardState_Finish) << "three charts ranked S";
        EXPECT_EQ(state("S_002"), PlayerMissionRewardData::RewardState_Progress);
        EXPECT_EQ(state("D_001"), PlayerMissionRewardData::RewardState_Finish) << "a hunt collected";
        EXPECT_EQ(state("H_002"), PlayerMissionRewardData::RewardState_Finish) << "three missions collected";
        for (const char* reached : {"S_001", "D_001", "H_002"})
            EXPECT_NE(onServer.states.at(reached).FinishTime, PlayerMissionRewardData().FinishTime)
                << reached;
        EXPECT_FALSE(onServer.tasks.contains("GT_0_1")) << "a cleared task is gone";
        EXPECT_TRUE(onServer.tasks.contains("AT_0_2")) << "the task not taken on keeps its record";

        // Both restart: nothing changes but what a daily refresh between the starts resets on both
        // sides alike (the daily missions, not reached, their counters at 0), and the missions reached
        // stay claimable.
        RestartServerProcess(15);
        StartTheGame(user);
        starts.second = ServerLoginTime();
        const bool refreshed = DailyRefreshBetween(firstLogin, starts.second);
        SCOPED_TRACE(refreshed ? "a daily refresh came between the starts"
                               : "no daily refresh between the starts");
        const SessionRecords deviceAfter = RecordsOf(Save().SaveData);
        const SessionRecords serverAfter = RecordsOf(ServerState());
        EXPECT_TRUE(deviceAfter == serverAfter) << "device after:\n"
                                                << Describe(deviceAfter) << "server after:\n"
                                                << Describe(serverAfter);
        const SessionRecords expected = refreshed ? AsADailyRefreshLeaves(onServer) : onServer;
        EXPECT_TRUE(serverAfter == expected) << "server after:\n"
                                             << Describe(serverAfter) << "expected:\n"
                                             << Describe(expected);
        EXPECT_EQ(PlayerMissionManager::GetPlayerMissionRewardData("S_001").RewardState,
                  PlayerMissionRewardData::RewardState_Finish);
        const int progress = PlayerMissionManager::GetProgress(C::Condition_Song, "1");
        const ServerAPIResult claimed =
            Finish(Api().AchievementManager->GetReward_Singer("S_001", progress, false));
        EXPECT_TRUE(claimed.IsSuccess) << claimed.FailMessage;
        EXPECT_EQ(PlayerMissionManager::GetPlayerMissionRewardData("S_001").FinishTime,
                  onServer.states.at("S_001").FinishTime)
            << "the claim keeps the day the mission was reached";
    }
};

TEST_F(SessionRecordsTest, ANewAccountsSessionLeavesTheSameRecordsOnBothSidesAgainstTheServerProgram) {
    const Starts starts = PlayTheSessionAndStartAgain();
    EXPECT_FALSE(DailyRefreshBetween(serverClockStart, starts.second)) << "no daily refresh in the run";
}

// The same session started ten seconds before the day's refresh at 19:00, which falls inside it:
// between the two starts (or, were the first start that slow, before it).
TEST_F(SessionRecordsTest, ANewAccountsSessionAcrossTheDailyRefreshLeavesTheSameRecordsOnBothSides) {
    serverClockStart = TodayAt(18, 59, 50);
    const Starts starts = PlayTheSessionAndStartAgain();
    EXPECT_TRUE(DailyRefreshBetween(serverClockStart, starts.second))
        << "the daily refresh in the run, by the server's clock: first start " << starts.first.ToIsoString()
        << ", second " << starts.second.ToIsoString();
}

// An account the server kept from before it made the task missions, with a mission whose counter
// reached its target while nothing marked it. The device shows task records of its own; once the
// server has started again, the fetch brings the server's task records and the mission claimable, the
// device and the server hold the same records, and the claim is taken.
TEST_F(SessionRecordsTest, AnAccountFromBeforeTheServerMadeItsRecordsGetsTheServersRecordsOnBothSides) {
    UseServerProcess();
    // A mission of its own counter, which the day's refresh leaves as it is.
    const auto daily = [](const AchievementData& mission) {
        for (const std::string& id : TableManager::AchievementTable.ListID()) {
            const AchievementData& row = *TableManager::AchievementTable.GetData(id);
            if (row.Missiontype == PlayerMissionManager::MissionType_Daily &&
                row.Condition == mission.Condition && row.Conditionsub == mission.Conditionsub)
                return true;
        }
        return false;
    };
    const AchievementData* reached = nullptr;
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData& row = *TableManager::AchievementTable.GetData(id);
        if (row.Prerequisites.empty() && !daily(row)) {
            reached = &row;
            break;
        }
    }
    ASSERT_NE(reached, nullptr);
    SaveData legacy = Save().NewPlayerSave("legacy");
    PlayerMissionProgressData progress(reached->Condition, reached->Conditionsub);
    progress.Progress = reached->Targetvalue;
    legacy.PlayerMissionProgressDatas.Set(std::to_string(reached->Condition) + "_" + reached->Conditionsub,
                                          progress);
    legacy.PlayerMissionRewardDatas.Set(reached->Id, PlayerMissionRewardData(reached->Id));
    StartOnServer(ServerStateForm::ToWire(legacy, wire::ApiSaveData{}));
    const std::string user = *ProcessState().Save->SID;
    StartTheGame(user);
    // The markers make the device's own records of the tasks the server does not hold.
    for (const std::string& id : TaskIDs()) {
        const MissionValueStateData* own =
            id.starts_with("AT_")
                ? Api()
                      .ActivityTaskManager->ActivityTaskManager_Getter()
                      .Get_MissionValueStateData_ActivityTask(Map, id)
                : Api().GameTaskManager->GameTaskManager_Getter().Get_MissionValueStateData_GameTask(Map, id);
        ASSERT_NE(own, nullptr) << id;
    }
    ASSERT_FALSE(RecordsOf(ServerState()).tasks.contains("GT_0_1")) << "the server kept no task records";

    // The server starts again; the device fetches into the save it holds.
    RestartServerProcess();
    const ServerAPIResult fetched = Finish(Api().BaseManager->FetchAllData(user, false, false));
    ASSERT_TRUE(fetched.IsSuccess) << fetched.FailMessage;
    PlayerMissionManager::Init();
    const SessionRecords onDevice = RecordsOf(Save().SaveData);
    const SessionRecords onServer = RecordsOf(ServerState());
    for (const std::string& id : TaskIDs())
        EXPECT_TRUE(onServer.tasks.contains(id)) << id << " is made by the server";
    EXPECT_TRUE(onDevice == onServer) << "device:\n"
                                      << Describe(onDevice) << "server:\n"
                                      << Describe(onServer);
    EXPECT_EQ(onServer.states.at(reached->Id).RewardState, PlayerMissionRewardData::RewardState_Finish)
        << reached->Id << " reached before the start is claimable after it";

    const ServerAPIResult claimed = Finish(Api().AchievementManager->GetReward(reached->Id, false));
    EXPECT_TRUE(claimed.IsSuccess) << claimed.FailMessage;
    EXPECT_EQ(RecordsOf(ServerState()).states.at(reached->Id).RewardState,
              PlayerMissionRewardData::RewardState_GetReward);
}

}  // namespace
}  // namespace missions_test
