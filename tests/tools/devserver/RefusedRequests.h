#pragma once

// Requests of a client of its own, with a valid token, that the development server must refuse by
// judging from its own state, with the state unchanged; shared by the in-process handler's test and
// the test against the brim_devserver program. Building the states needs the data tables and the
// island layouts loaded.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/text/Gzip.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/IslandRecords.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/rpc/RequestBody.h"
#include "net/services/ServiceCatalogue.h"
#include "net/wire/WireCodec.h"
#include "player/api/PlayerFailCodes.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordData.h"
#include "tools/devserver/DevUserState.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/StoredStateMending.h"

namespace devserver_test {

struct RefusedRequest {
    std::string what;
    // The user's stored state the request meets.
    DevUserState state;
    std::string path;
    std::vector<std::byte> body;
    // The code of the refusal.
    int failCode = 0;
    // The honest request of the same kind, which the server takes: its body, from `state` as changed by
    // `honestState` when given.
    std::vector<std::byte> honestBody;
    std::function<void(DevUserState&)> honestState;
    // Requests of the same method family sent first and taken, as (path, body): before the request
    // and before its honest twin.
    std::vector<std::pair<std::string, std::vector<std::byte>>> before = {};
    std::vector<std::pair<std::string, std::vector<std::byte>>> honestBefore = {};
};

// A reply as the common envelope, whichever envelope the method answers with.
inline wire::ResponseResult ReplyOf(const std::string& path, const std::vector<std::byte>& body) {
    const ServiceMethod* method = ServiceCatalogue::Find(path);
    if (method != nullptr && method->reply == ServiceMethod::Reply::SongLibRecord) {
        const wire::ResponseResult_SongLibRecord songs =
            wire::Decode<wire::ResponseResult_SongLibRecord>(body).value.value_or(
                wire::ResponseResult_SongLibRecord{});
        wire::ResponseResult reply;
        reply.IsSuccess = songs.IsSuccess;
        reply.FailCode = songs.FailCode;
        reply.FailMessage = songs.FailMessage;
        return reply;
    }
    return wire::Decode<wire::ResponseResult>(body).value.value_or(wire::ResponseResult{});
}

// What a refused request must leave as it was: the state, the song records kept and the plays counted.
inline bool SameKept(const DevUserState& a, const DevUserState& b) {
    return a.Save == b.Save && a.SongLibRecord == b.SongLibRecord && a.IslandTimes == b.IslandTimes;
}

namespace refused_detail {

constexpr int Island = 0;
constexpr int Hero = 0;
constexpr int ReadyArea = 2;
constexpr int LockedArea = 3;
constexpr int Campfire = 2;
constexpr int Farm = 5;
constexpr int House = 1;
constexpr int HuntArea = 1;

// A new player's state for `user` with `arrange` applied by the device's own rules, in the server's form.
inline wire::ApiSaveData StateOf(const std::string& user,
                                 const std::function<void(SaveDataSystem&)>& arrange) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    SaveData held;
    std::swap(save.SaveData, held);
    save.SaveData.SID = user;
    save.NewDataManage();
    save.MathDefaultHuntArea();
    arrange(save);
    wire::ApiSaveData state = ServerStateForm::ToWire(save.SaveData, wire::ApiSaveData{});
    std::swap(save.SaveData, held);
    // As the server holds it: the task missions made, nothing left for a start of the server to mend.
    StoredStateMending::Mend(state, std::nullopt);
    return state;
}

inline DevUserState Stored(wire::ApiSaveData save) {
    DevUserState state;
    state.Save = std::move(save);
    return state;
}

inline std::vector<std::byte> Production(engine::DateTime at) {
    BuildingMakeEvent event;
    event.EventName = eBuildingMakeEventName::MakeProduct;
    event.MapID = Island;
    event.BuildingID = Farm;
    event.ProductID = 30400;
    event.DoEventTime = at;
    return net::EncodeRequest(EventBatchPayload::Production({event}));
}

// The server told of a play now (after every work the state started).
inline void PlayedNow(DevUserState& state) {
    state.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(engine::DateTime::UtcNow()));
}

inline void Exploring(SaveDataSystem&) {
    AreaExploreRules::DoAreaExplore(Island, ReadyArea, Hero, -1);
}

inline void Upgrading(SaveDataSystem& save) {
    save.Get_Map_ItemValueStateData(Island, 200001).Cnt = 3;
    BuildingUpgradeRules::DoBuildingUpgrade(Island, House, Hero, -1);
}

inline void Hunting(SaveDataSystem&) {
    HuntAreaRules::DoHuntArea(Island, HuntArea, Hero, -1);
}

// A hunt whose pushes brought its end on.
inline void HuntEnded(SaveDataSystem& save) {
    Hunting(save);
    HuntAreaRules::SkipHuntArea(Hero, -100000);
}

// The hunt search point of the highest first condition: a new hunter may fail its challenge.
inline int HardestHuntPoint() {
    int hardest = 0;
    int condition = -1;
    for (const int id : TableManager::SearchPointTable.ListID()) {
        const SearchPointData& row = *TableManager::SearchPointTable.GetData(id);
        if (row.Type == SearchPointTable::TypeHunt && row.Attribute1_Value > condition) {
            hardest = id;
            condition = row.Attribute1_Value;
        }
    }
    return hardest;
}

// A hunt whose special challenge, at `pointID`, is not decided yet.
inline void HuntingWithAChallengeAt(SaveDataSystem& save, int pointID) {
    Hunting(save);
    const WorkValueStateData* work = IslandRecords::FindWork(Hero);
    MissionValueStateData* hunt =
        work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
    if (hunt == nullptr)
        return;
    SearchPointWorkingData point(pointID);
    point.RewardItems = {ItemValueStateData(100005, 5)};
    hunt->SPPointData = point;
    hunt->SPEventData.reset();
    hunt->SPClear = 0;
}

// A hunt whose special challenge, at the hardest hunt point, is not decided yet: a new hunter's success
// is not certain, so there is no fast pass.
inline void HuntingWithAChallenge(SaveDataSystem& save) {
    HuntingWithAChallengeAt(save, HardestHuntPoint());
}

// The island's first mission point, started by the hero.
inline void AtMissionPoint(SaveDataSystem&) {
    MissionPointSystem::RefreshMissionPoint(Island);
    const std::vector<const MissionValueStateData*> points = MissionPointSystem::SavedMissionPoints(Island);
    if (!points.empty())
        MissionPointRules::DoMissionPoint(Island, points.front()->ID, Hero, -1, 3);
}

// The started mission point's first point made the hardest hunt point: a new character's success there
// is not certain, so there is no fast pass.
inline void AtAHardMissionPoint(SaveDataSystem& save) {
    AtMissionPoint(save);
    const WorkValueStateData* work = IslandRecords::FindWork(Hero);
    MissionValueStateData* mission =
        work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
    if (mission != nullptr && !mission->PointDatas.empty())
        mission->PointDatas.front().ID = HardestHuntPoint();
}

// Island 0 at main-story step `step` and island level `level`.
inline std::function<void(SaveDataSystem&)> AtStory(int step, int level) {
    return [step, level](SaveDataSystem& save) {
        MapValueStateData& island = save.Get_MapValueStateData(Island);
        island.MainStoryProgress = step;
        island.Level = level;
    };
}

// The island's first mission point, started by the hero, every point cleared, its last point the
// hardest hunt point (a new character's success there is not certain) or, with `certain`, one with no
// conditions (its fast pass certain).
inline std::function<void(SaveDataSystem&)> MissionPointClearedToALastPoint(bool certain) {
    return [certain](SaveDataSystem& save) {
        AtMissionPoint(save);
        const WorkValueStateData* work = IslandRecords::FindWork(Hero);
        MissionValueStateData* mission =
            work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
        if (mission == nullptr || mission->PointDatas.empty())
            return;
        mission->PointDatas.back().ID = certain ? 100000 : HardestHuntPoint();
        mission->Attribute = -1;
        const size_t points = mission->PointDatas.size();
        for (size_t i = 0; i < points; ++i)
            MissionPointRules::WorkProgressPush(Hero, true);
    };
}

// A song-record document as the device uploads it: the gzip of its text.
inline std::vector<std::byte> Zipped(const SongLibRecord& records) {
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(SongLibRecordJson::Write(records));
    return std::vector<std::byte>(reinterpret_cast<const std::byte*>(zipped.data()),
                                  reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
}

// Records holding one chart's results (score, mark, Perfect+ count), with a highest rating and recent
// ratings as stated.
inline SongLibRecord ChartRecords(int song, int difficulty, int score, int mark = 0, int perfectPlus = 0,
                                  float highest = 0.0f, std::vector<float> recent = {}) {
    SongLibRecord records;
    auto chart = std::make_shared<SongRecordData>();
    const size_t index = static_cast<size_t>(difficulty - 1);
    chart->Score[index] = score;
    chart->PlayTag[index] = mark;
    chart->Perfect_P[index] = perfectPlus;
    records.songRecordDatas.Set(song, chart);
    records.HighestRating = highest;
    records.NewRatingTop = std::move(recent);
    return records;
}

// One play of song 3's first chart (its last note at 34 s), rated 0.
inline SongLibRecord OnePlay() {
    return ChartRecords(3, 1, 500000);
}

inline std::vector<std::byte> Upload(const SongLibRecord& records) {
    return net::EncodeRequest(wire::NullableBytes(Zipped(records)));
}

inline void Workshop(SaveDataSystem& save) {
    for (int area : {ReadyArea, LockedArea})
        save.Get_AreaValueStateData(Island, area).State = eAreaState::Unlock;
    save.Get_BuildingValueStateData(Island, Farm).Level = 1;
}

}  // namespace refused_detail

// The table: one row per kind of request the server judges from its own state, for `user`.
inline std::vector<RefusedRequest> RefusedRequests(const std::string& user) {
    using namespace refused_detail;
    const engine::DateTime now = engine::DateTime::UtcNow();
    std::vector<RefusedRequest> rows;

    // Song pushes and song closes with no play told of since the work began.
    const auto push = [](int32_t seconds) { return net::EncodeRequest(int32_t{Hero}, seconds); };
    const auto song = [](bool clear) { return net::EncodeRequest(int32_t{Hero}, clear); };
    rows.push_back({"a push of 900 s with no song played", Stored(StateOf(user, Exploring)),
                    "IAreaServiceApi/SkipExplore", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    DevUserState playedBefore = Stored(StateOf(user, Exploring));
    playedBefore.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(now.AddMinutes(-5)));
    rows.push_back({"a push of 900 s after a play made before the exploration began", playedBefore,
                    "IAreaServiceApi/SkipExplore", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    DevUserState pushedBefore = Stored(StateOf(user, Exploring));
    PlayedNow(pushedBefore);
    pushedBefore.SetIslandTime(DevUserState::PushedKey, *pushedBefore.IslandTime(DevUserState::PlayKey));
    rows.push_back({"a second push of 900 s on the play the last push took", pushedBefore,
                    "IAreaServiceApi/SkipExplore", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    rows.push_back({"an upgrade's push of 900 s with no song played", Stored(StateOf(user, Upgrading)),
                    "IBuildingServiceApi/SkipUpgrade", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    rows.push_back({"a hunt's push of 900 s with no song played", Stored(StateOf(user, Hunting)),
                    "IHuntAreaServiceApi/SkipHuntArea", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    // Pushes beyond what a song can push, after a play told of.
    DevUserState huntPlayed = Stored(StateOf(user, Hunting));
    PlayedNow(huntPlayed);
    rows.push_back({"a hunt's push beyond what a song can push", huntPlayed,
                    "IHuntAreaServiceApi/SkipHuntArea", push(-100000), PlayerFailCodes::NotAllowed,
                    push(-900), nullptr});
    DevUserState pointPlayed = Stored(StateOf(user, AtMissionPoint));
    PlayedNow(pointPlayed);
    rows.push_back({"a mission point's push beyond what a song can push", pointPlayed,
                    "IMissionPointServiceApi/SkipMissionPoint", push(-901), PlayerFailCodes::NotAllowed,
                    push(-900), nullptr});
    rows.push_back({"a hunt closed by a song with no song played", Stored(StateOf(user, HuntEnded)),
                    "IHuntAreaServiceApi/FinishHuntArea_Song", song(true), PlayerFailCodes::NotAllowed,
                    song(true), PlayedNow});
    DevUserState huntRuns = Stored(StateOf(user, Hunting));
    PlayedNow(huntRuns);
    rows.push_back({"a hunt closed by a song before its end", huntRuns,
                    "IHuntAreaServiceApi/FinishHuntArea_Song", song(true), PlayerFailCodes::NotAllowed,
                    song(true), [user](DevUserState& state) {
                        state.Save = StateOf(user, HuntEnded);
                        PlayedNow(state);
                    }});
    rows.push_back({"a hunt collected from its marker before its end", Stored(StateOf(user, Hunting)),
                    "IHuntAreaServiceApi/FinishHuntArea",
                    net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}),
                    [user](DevUserState& state) { state.Save = StateOf(user, HuntEnded); }});
    rows.push_back({"a hunt's special challenge cleared with no song played",
                    Stored(StateOf(user, HuntingWithAChallenge)), "IWorkServiceApi/DoSPChallengeResult",
                    song(true), PlayerFailCodes::NotAllowed, song(true), PlayedNow});
    DevUserState challengePlayedBefore = Stored(StateOf(user, HuntingWithAChallenge));
    challengePlayedBefore.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(now.AddMinutes(-5)));
    rows.push_back({"a hunt's special challenge cleared after a play made before the hunt began",
                    challengePlayedBefore, "IWorkServiceApi/DoSPChallengeResult", song(true),
                    PlayerFailCodes::NotAllowed, song(true), PlayedNow});
    DevUserState challengePushed = Stored(StateOf(user, HuntingWithAChallenge));
    PlayedNow(challengePushed);
    challengePushed.SetIslandTime(DevUserState::PushedKey,
                                  *challengePushed.IslandTime(DevUserState::PlayKey));
    rows.push_back({"a hunt's special challenge cleared on the play a push took", challengePushed,
                    "IWorkServiceApi/DoSPChallengeResult", song(true), PlayerFailCodes::NotAllowed,
                    song(true), PlayedNow});
    rows.push_back({"a mission point's challenge cleared with no song played",
                    Stored(StateOf(user, AtAHardMissionPoint)), "IMissionPointServiceApi/WorkProgressPush",
                    song(true), PlayerFailCodes::NotAllowed, song(true), PlayedNow});
    rows.push_back({"a mission point's push of 900 s with no song played",
                    Stored(StateOf(user, AtMissionPoint)), "IMissionPointServiceApi/SkipMissionPoint",
                    push(-900), PlayerFailCodes::NotAllowed, push(-900), PlayedNow});
    // With no song played, only the progress popup's last fast pass closes a mission point.
    rows.push_back({"a mission point closed by a song with no song played, its last point not certain",
                    Stored(StateOf(user, MissionPointClearedToALastPoint(false))),
                    "IMissionPointServiceApi/FinishMissionPoint_Song", song(true),
                    PlayerFailCodes::NotAllowed, song(true), [user](DevUserState& state) {
                        state.Save = StateOf(user, MissionPointClearedToALastPoint(true));
                    }});

    // Uploads of song records that tell of no play: a push after them finds none.
    const auto kept = [](const SongLibRecord& records) {
        return [records](DevUserState& state) { state.SongLibRecord = Zipped(records); };
    };
    DevUserState nothingPlayed = Stored(StateOf(user, Exploring));
    kept(SongLibRecord{})(nothingPlayed);
    rows.push_back({"a push of 900 s after records that show no chart played",
                    nothingPlayed,
                    "IAreaServiceApi/SkipExplore",
                    push(-900),
                    PlayerFailCodes::NotAllowed,
                    push(-900),
                    kept(OnePlay()),
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(SongLibRecord{})}},
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(OnePlay())}}});
    const auto countedAgo = [](int seconds) {
        return [seconds](DevUserState& state) {
            const wire::UtcTime at = ServerStateForm::Time(engine::DateTime::UtcNow().AddSeconds(-seconds));
            state.SetIslandTime(DevUserState::PlayKey, at);
            state.SetIslandTime(DevUserState::PushedKey, at);
        };
    };
    DevUserState sentAgain = Stored(StateOf(user, Exploring));
    kept(OnePlay())(sentAgain);
    countedAgo(0)(sentAgain);
    rows.push_back({"a push of 900 s after the same records sent again before the chart's length passed",
                    sentAgain,
                    "IAreaServiceApi/SkipExplore",
                    push(-900),
                    PlayerFailCodes::NotAllowed,
                    push(-900),
                    countedAgo(60),
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(OnePlay())}},
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(OnePlay())}}});

    // Song records no play gives (a new player: song 1's fourth chart is sold, not held).
    const DevUserState newPlayer = Stored(StateOf(user, [](SaveDataSystem&) {}));
    const auto records = [&](const char* what, const SongLibRecord& forged, const SongLibRecord& honest) {
        rows.push_back({what, newPlayer, "ISongLibRecordServiceApi/SendNewRecord", Upload(forged),
                        PlayerFailCodes::NotAllowed, Upload(honest), nullptr});
    };
    records("records of a chart the player does not have open", ChartRecords(1, 4, 990000),
            ChartRecords(1, 2, 990000));
    records("records of a song the catalogue does not hold", ChartRecords(99, 1, 990000),
            ChartRecords(1, 1, 990000));
    records("a Perfect+ count beyond the chart's notes", ChartRecords(1, 1, 1000000, 3, 5000),
            ChartRecords(1, 1, 1000000, 3, 10));
    records("a score below what its Perfect+ count gives", ChartRecords(1, 1, 0, 0, 1),
            ChartRecords(1, 1, 500000, 0, 1));
    records("the full score's mark with a score below the full", ChartRecords(1, 1, 990000, 3),
            ChartRecords(1, 1, 990000, 2));
    records("the full score without its mark", ChartRecords(1, 1, 1000000, 0),
            ChartRecords(1, 1, 1000000, 3));
    records("a full combo scoring less than every note Good", ChartRecords(1, 1, 400000, 2),
            ChartRecords(1, 1, 600000, 2));
    records("a mark no play writes", ChartRecords(1, 1, 500000, 1), ChartRecords(1, 1, 500000, 0));
    // Song 1's second chart at 990,000 is rated 9: its first play gives a rating of 18 / 40.
    records("a stated highest rating the records cannot give",
            ChartRecords(1, 2, 990000, 0, 0, 15.0f, {9.0f}), ChartRecords(1, 2, 990000, 0, 0, 0.45f, {9.0f}));
    records("a recent rating above every chart's", ChartRecords(1, 2, 990000, 0, 0, 0.0f, {15.0f}),
            ChartRecords(1, 2, 990000, 0, 0, 0.0f, {9.0f}));

    // Production events dated long before the popup can have opened.
    rows.push_back({"a product made 30 days back by a user who never sent a batch",
                    Stored(StateOf(user, Workshop)), "IBuildingMakeServiceApi/DoAllEventList",
                    Production(now.AddDays(-30)), IAPIErrorStrategy::DeviceClockCode, Production(now),
                    nullptr});
    DevUserState dayOld = Stored(StateOf(user, Workshop));
    dayOld.SetIslandTime("Flush_Make", ServerStateForm::Time(now.AddHours(-24)));
    rows.push_back({"a product made just after a batch a day back", dayOld,
                    "IBuildingMakeServiceApi/DoAllEventList", Production(now.AddHours(-24).AddMinutes(1)),
                    IAPIErrorStrategy::DeviceClockCode, Production(now), nullptr});

    // Another order naming one of a higher island level (900 money and 5 gems on a level-1 island).
    CampfireEvent another;
    another.EventName = eCampfireEventName::RefreshQuest;
    another.MapID = Island;
    another.BuildingID = Campfire;
    another.Index = 0;
    another.NewOrderID = 5;
    another.DoEventTime = now;
    CampfireEvent drawable = another;
    drawable.NewOrderID = 7;
    rows.push_back({"another order of a higher island level",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       BuildingValueStateData& board =
                                           save.Get_BuildingValueStateData(Island, Campfire);
                                       board.Level = 1;
                                       board.BuildingCampfireStateData.CampfireQuestDatas = {
                                           CampfireQuestData(1), CampfireQuestData(2), CampfireQuestData(3),
                                           CampfireQuestData(4)};
                                   })),
                    "ICampfireQuestServiceApi/DoAllEventList",
                    net::EncodeRequest(EventBatchPayload::Campfire({another})), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(EventBatchPayload::Campfire({drawable})), nullptr});

    // Story steps ahead of the stored one (step 1): step 5 pays 30 gems, step 3 five wood and ten
    // white stones. Step 2 is due once island level 2 is reached ("M0_0_2").
    const wire::ApiSaveData atStepOne = StateOf(user, AtStory(1, 1));
    const auto levelTwo = [user](DevUserState& state) { state.Save = StateOf(user, AtStory(1, 2)); };
    rows.push_back({"a main-story step ahead of the stored one", Stored(atStepOne),
                    "IDialogueServiceApi/FinishMainStory", net::EncodeRequest(int32_t{Island}, int32_t{5}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Island}, int32_t{2}), levelTwo});
    const auto story = [](int32_t step, const char* dialogue) {
        return net::EncodeRequest(int32_t{Island}, step, wire::NullableString(dialogue));
    };
    rows.push_back({"a main-story step never played", Stored(atStepOne),
                    "IDialogueServiceApi/SetMainStoryProgress", story(3, "M0_1_3"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), levelTwo});
    // The walk: each call names the next step, but no dialogue of it is due on a level-1 island.
    rows.push_back({"the next main-story step of a walk by repeated calls, its island level not reached",
                    Stored(atStepOne), "IDialogueServiceApi/SetMainStoryProgress", story(2, "M0_0_2"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), levelTwo});
    rows.push_back({"the next main-story step granted with no dialogue due", Stored(atStepOne),
                    "IDialogueServiceApi/FinishMainStory", net::EncodeRequest(int32_t{Island}, int32_t{2}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Island}, int32_t{2}), levelTwo});
    rows.push_back({"the next main-story step with a dialogue of another step",
                    Stored(StateOf(user, AtStory(1, 3))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "M0_0_3"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    rows.push_back({"the next main-story step with a dialogue of another island",
                    Stored(StateOf(user, AtStory(1, 2))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "M1_1_2"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    rows.push_back({"the next main-story step with a building's dialogue",
                    Stored(StateOf(user, AtStory(1, 2))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "T0_1_0"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    rows.push_back({"an area's dialogue of an area not unlocked", Stored(StateOf(user, AtStory(1, 1))),
                    "IDialogueServiceApi/SetMainStoryProgress", story(2, "M0_1_2"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_1_2"), [user](DevUserState& state) {
                        state.Save = StateOf(user, [](SaveDataSystem& save) {
                            AtStory(1, 1)(save);
                            save.Get_AreaValueStateData(Island, ReadyArea).State = eAreaState::Unlock;
                        });
                    }});
    return rows;
}

}  // namespace devserver_test
