/*
 * Builds a list of forged requests, each paired with the stored state it meets, the refusal
 * expected and an honest counterpart that differs in its body, its state or the calls sent ahead
 * of it. States come from running the game's own rules on the SaveDataSystem singleton, which is
 * swapped out and back around each build, and are then turned into the server's form and mended.
 * RefusedRequests writes the rows on song plays, uploads, production batches and story steps
 * itself and has the Add...Rows functions append the rest. A test rebinds a row's state with
 * ForUser, derives the honest side with HonestStateOf and HonestBodyOf, and reads replies through
 * VerdictOf. Many states hold times read from the clock while the list is built, so they age from
 * that moment.
 */
#pragma once

// Requests of a client of its own, with a valid token, that the development server must refuse (or
// answer changing nothing) by judging from its own state, each beside its honest twin, which it takes;
// at least one for every method of its judgement table that pays or changes the stored state. Shared by
// the in-process handler's test and the test against the brim_devserver program. Building the states
// needs the data tables and the island layouts loaded.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/text/Gzip.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/base/ItemPurchaseRules.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/IslandRecords.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "missions/achievements/AchievementRules.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "missions/points/MissionPointSystem.h"
#include "missions/tasks/TaskRules.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/rpc/RequestBody.h"
#include "net/services/ServiceCatalogue.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/RequestRecords.h"
#include "net/wire/WireCodec.h"
#include "player/api/PlayerFailCodes.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "shop/rules/ShopGrants.h"
#include "songs/SongLibRecord.h"
#include "songs/SongRecordData.h"
#include "tools/devserver/DevUserState.h"
#include "tools/devserver/PlayerInfoRules.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/StoredStateMending.h"

namespace devserver_test {

// Rows are filled by position in brace lists, so the order of the fields matters: a field put in
// the middle would shift the values of the rows below. The fields from `before` on have defaults,
// which lets most rows stop at `honestState`.
struct RefusedRequest {
    // Names the forgery in words, for the messages of a failing test.
    std::string what;
    // The user's stored state the request meets.
    DevUserState state;
    std::string path;
    std::vector<std::byte> body;
    // The code of the refusal.
    int failCode = 0;
    // The honest request of the same kind, which the server takes and which changes the stored state:
    // its body, from `state` as changed by `honestState` when given.
    std::vector<std::byte> honestBody;
    // Null when the forged state also suits the honest request. Otherwise it edits a copy of
    // `state`, and it may replace the whole save, as many rows do.
    std::function<void(DevUserState&)> honestState;
    // Requests of the same method family sent first and taken, as (path, body): before the request
    // and before its honest twin.
    std::vector<std::pair<std::string, std::vector<std::byte>>> before = {};
    // Kept apart from `before` because the two runs may need different earlier calls: one row
    // uploads empty records ahead of its forged push and a real play ahead of the honest one.
    std::vector<std::pair<std::string, std::vector<std::byte>>> honestBefore = {};
    // The forged request is answered as a success that changes nothing (a finish asked before its
    // time), instead of a refusal.
    bool answeredUnchanged = false;
    // The honest body names its caller (given the caller's user id); honestBody otherwise.
    std::function<std::vector<std::byte>(const std::string&)> honestBodyOf = nullptr;
};

// What a reply says, whichever record it is.
struct Verdict {
    // Tells a reply that failed to decode from a refusal. Both leave `success` false, and some
    // refusals in the list carry fail code 0, so the code alone cannot separate them.
    bool readable = false;
    bool success = false;
    int32_t failCode = 0;
    bool carriesData = false;
    std::string message;
};

// The catalogue says which record the method replies with. A path it does not know is read as the
// plain ResponseResult.
inline Verdict VerdictOf(const std::string& path, const std::vector<std::byte>& reply) {
    const ServiceMethod* method = ServiceCatalogue::Find(path);
    Verdict verdict;
    // A generic lambda, because the two decoded records are different types that share the field
    // names used here.
    const auto read = [&](const auto& decoded) {
        // Set before the early return, so a reply without a value still reports whether its
        // decoding went well, while the other fields keep their defaults.
        verdict.readable = decoded.Ok();
        if (!decoded.value)
            return;
        verdict.success = decoded.value->IsSuccess;
        verdict.failCode = decoded.value->FailCode;
        verdict.carriesData = decoded.value->ResultData.has_value();
        // An absent message becomes an empty string, so a test can print or search it without a
        // check.
        verdict.message = decoded.value->FailMessage.value_or(std::string());
    };
    if (method != nullptr && method->reply == ServiceMethod::Reply::SongLibRecord)
        read(wire::Decode<wire::ResponseResult_SongLibRecord>(reply));
    else
        read(wire::Decode<wire::ResponseResult>(reply));
    return verdict;
}

// The parts of a user's stored state that a call can change (the replies remembered under request
// tokens aside).
inline bool SameKept(const DevUserState& a, const DevUserState& b) {
    // A new part of the user's state that calls can change has to be added to this comparison, or
    // a change to it would pass as "nothing changed".
    return a.Save == b.Save && a.SongLibRecord == b.SongLibRecord && a.Transactions == b.Transactions &&
           a.IslandTimes == b.IslandTimes;
}

// A row's state as another user's.
inline DevUserState ForUser(DevUserState state, const std::string& user) {
    // Works on its own copy, so the row keeps its user. A state without a save comes back as it
    // was, since the user id is rewritten in the save alone.
    if (state.Save)
        state.Save->SID = user;
    return state;
}

// The honest twin's request for that caller.
inline std::vector<std::byte> HonestBodyOf(const RefusedRequest& row, const std::string& user) {
    // The function wins over the fixed bytes when both are given.
    return row.honestBodyOf ? row.honestBodyOf(user) : row.honestBody;
}

// The state the row's honest twin meets.
inline DevUserState HonestStateOf(const RefusedRequest& row) {
    // Copied first, so the forged state in the row stays usable in whatever order a test runs the
    // two sides.
    DevUserState honest = row.state;
    if (row.honestState)
        row.honestState(honest);
    return honest;
}

namespace refused_detail {

constexpr int Island = 0;
constexpr int Hero = 0;
// In a new player's state area 2 can be explored and area 3 is still locked. The exploration row
// relies on this pair for its honest and its forged place.
constexpr int ReadyArea = 2;
constexpr int LockedArea = 3;
// Areas and buildings are numbered separately: this is building 2, while ReadyArea is area 2.
constexpr int Campfire = 2;
constexpr int Farm = 5;
constexpr int House = 1;
constexpr int HuntArea = 1;

// A new player's state for `user` with `arrange` applied by the device's own rules, in the server's form.
inline wire::ApiSaveData StateOf(const std::string& user,
                                 const std::function<void(SaveDataSystem&)>& arrange) {
    // The rules work on this singleton, so whatever it holds is moved into `held` and an empty
    // save takes its place. The second swap puts the original back, which keeps building a state
    // from disturbing the data of the process that asks for it.
    SaveDataSystem& save = SaveDataSystem::Instance();
    SaveData held;
    std::swap(save.SaveData, held);
    // The id goes in before the new player's data are made, and `arrange` comes last, so that it
    // meets a complete start.
    save.SaveData.SID = user;
    save.NewDataManage();
    save.MathDefaultHuntArea();
    arrange(save);
    // Converted while the arranged save is still in the singleton. The blank second argument means
    // there is no earlier server state to go by, whereas Continued passes the state it came from.
    wire::ApiSaveData state = ServerStateForm::ToWire(save.SaveData, wire::ApiSaveData{});
    std::swap(save.SaveData, held);
    // As the server holds it: the task missions made, nothing left for a start of the server to mend.
    StoredStateMending::Mend(state, std::nullopt);
    return state;
}

// The state in the server's form after `arrange`, applied by the device's own rules, to `state`.
inline wire::ApiSaveData Continued(const wire::ApiSaveData& state,
                                   const std::function<void(SaveDataSystem&)>& arrange) {
    // The same swap as in StateOf, but starting from a stored state instead of a new player. This
    // keeps ids that were drawn when that state was made, which a rebuild through StateOf would
    // not promise.
    SaveDataSystem& save = SaveDataSystem::Instance();
    SaveData held = ServerStateForm::ToLocal(state);
    std::swap(save.SaveData, held);
    arrange(save);
    // The earlier state is handed over along with the changed save, so the conversion has the
    // server's previous record to build on.
    wire::ApiSaveData continued = ServerStateForm::ToWire(save.SaveData, state);
    std::swap(save.SaveData, held);
    StoredStateMending::Mend(continued, std::nullopt);
    return continued;
}

// The save is the one part filled in. No song records and no island times are set, so a row made
// from this alone tells the server of no play.
inline DevUserState Stored(wire::ApiSaveData save) {
    DevUserState state;
    state.Save = std::move(save);
    return state;
}

// A batch with one event: product 30400 started at the farm at time `at`. The production rows vary
// the date and nothing else, which leaves the date as the reason for a refusal.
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
    // The clock is read when the change is applied, not when the row is written, so the play falls
    // after work started earlier. PushedKey and CoinKey stay as they are, which makes the new play
    // later than one that a push or a claim has used up.
    state.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(engine::DateTime::UtcNow()));
}

// The parameter goes unused because the rules reach the save through the singleton, which StateOf
// has already swapped in. The signature is the one that StateOf and Then take.
inline void Exploring(SaveDataSystem&) {
    AreaExploreRules::DoAreaExplore(Island, ReadyArea, Hero, -1);
}

inline void Upgrading(SaveDataSystem& save) {
    // The wood is put in place before the upgrade starts, because the upgrade asks for it: the
    // same upgrade on a new state is the row refused with NotEnough.
    save.Get_Map_ItemValueStateData(Island, 200001).Cnt = 3;
    BuildingUpgradeRules::DoBuildingUpgrade(Island, House, Hero, -1);
}

inline void Hunting(SaveDataSystem&) {
    HuntAreaRules::DoHuntArea(Island, HuntArea, Hero, -1);
}

// A hunt whose pushes brought its end on.
inline void HuntEnded(SaveDataSystem& save) {
    Hunting(save);
    // Applied through the rules directly, so the server does not judge this push. Sent as a
    // request, the same -100000 is one of the forged rows.
    HuntAreaRules::SkipHuntArea(Hero, -100000);
}

// The hunt search point of the highest first condition: a new hunter may fail its challenge.
inline int HardestHuntPoint() {
    int hardest = 0;
    // Starting at -1 lets a point whose condition value is 0 be chosen. The strict comparison
    // keeps the first id among equals: values 0, 40, 40 give the second point. With no hunt point
    // in the table the result stays 0.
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
    // The hunt has to exist first, since the mission is found through the hero's work record.
    Hunting(save);
    const WorkValueStateData* work = IslandRecords::FindWork(Hero);
    MissionValueStateData* hunt =
        work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
    // If the hunt did not start, the state is left without a challenge instead of failing here.
    if (hunt == nullptr)
        return;
    SearchPointWorkingData point(pointID);
    point.RewardItems = {ItemValueStateData(100005, 5)};
    // The special point and the special event are the two forms this mission's extra can take, so
    // the event is cleared when the point is set. SPClear goes back to 0, undecided, or the result
    // request would have nothing left to decide.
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
    // The island's points are drawn first, because the list read next comes from the saved ones.
    // With none drawn, no mission is started and callers that look for the hero's work must allow
    // for that.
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
    // Changed after the start, in the mission's own copy of its points, so the table row of the
    // point is untouched. A mission without points is left alone, since front() needs one.
    if (mission != nullptr && !mission->PointDatas.empty())
        mission->PointDatas.front().ID = HardestHuntPoint();
}

// Island 0 at main-story step `step` and island level `level`.
inline std::function<void(SaveDataSystem&)> AtStory(int step, int level) {
    // Writes step and level straight into the island, without playing the steps between. Step 1
    // with level 1, for example, is a player for whom step 2 is not due yet.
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
    // The two forms differ in the last point's id and in nothing else, so a row that uses both
    // tests whether certainty of that point decides the answer.
    return [certain](SaveDataSystem& save) {
        AtMissionPoint(save);
        const WorkValueStateData* work = IslandRecords::FindWork(Hero);
        MissionValueStateData* mission =
            work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
        if (mission == nullptr || mission->PointDatas.empty())
            return;
        // Replaced before the pushes, so they run over the mission in the form the request will
        // find.
        mission->PointDatas.back().ID = certain ? 100000 : HardestHuntPoint();
        mission->Attribute = -1;
        // One clearing push per point: a mission of three points gets three. The count is taken
        // before the first push, so the loop does not depend on what the pushes do to the list.
        const size_t points = mission->PointDatas.size();
        for (size_t i = 0; i < points; ++i)
            MissionPointRules::WorkProgressPush(Hero, true);
    };
}

// A song-record document as the device uploads it: the gzip of its text.
inline std::vector<std::byte> Zipped(const SongLibRecord& records) {
    // Compression returns unsigned bytes while request bodies hold std::byte, so the range is
    // viewed as the other type and copied.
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
    // Charts are counted from 1 and the arrays from 0, so difficulty 4 lands in slot 3. A
    // difficulty of 0 would wrap round to a huge index, so callers pass 1 or more.
    const size_t index = static_cast<size_t>(difficulty - 1);
    // The other slots keep their defaults, which leaves this one chart as the evidence the server
    // can judge by.
    chart->Score[index] = score;
    chart->PlayTag[index] = mark;
    chart->Perfect_P[index] = perfectPlus;
    records.songRecordDatas.Set(song, chart);
    // Stated separately from the scores on purpose: a row can claim a rating that its own charts
    // do not support.
    records.HighestRating = highest;
    records.NewRatingTop = std::move(recent);
    return records;
}

// One play of song 3's first chart (its last note at 34 s), rated 0.
inline SongLibRecord OnePlay() {
    // The score is plain enough to pass the record checks, so the rows using it turn on whether
    // and when a play is counted.
    return ChartRecords(3, 1, 500000);
}

inline std::vector<std::byte> Upload(const SongLibRecord& records) {
    // The method takes nullable bytes, so the document is wrapped before encoding. A bare byte
    // vector would be encoded as a different argument type.
    return net::EncodeRequest(wire::NullableBytes(Zipped(records)));
}

// Opens both areas and sets the farm to level 1, so production can run there. The states are
// written directly, with no exploration or upgrade work left behind to keep the hero busy.
inline void Workshop(SaveDataSystem& save) {
    for (int area : {ReadyArea, LockedArea})
        save.Get_AreaValueStateData(Island, area).State = eAreaState::Unlock;
    save.Get_BuildingValueStateData(Island, Farm).Level = 1;
}

// ---- The states of the rows below.

constexpr int Kitchen = 10;
constexpr int WorkPlace = 8;
constexpr int MeetingPlace = 3;
constexpr int Festival = 400000;
// A fixed id in place of a drawn one, so that a row can name the piece in its request without
// looking into the state.
constexpr const char* Piece = "row-piece";

// Items where their kind keeps them.
inline std::function<void(SaveDataSystem&)> Holding(std::vector<ItemValueStateData> items) {
    // The list is captured by value, because the returned function runs after the argument is
    // gone.
    return [items](SaveDataSystem&) { ItemManager::AddItems(Island, items); };
}

// The arrangements applied one after another.
inline std::function<void(SaveDataSystem&)> Then(std::function<void(SaveDataSystem&)> first,
                                                 std::function<void(SaveDataSystem&)> second) {
    // The order counts. Then(Cooking, JobDue(Kitchen)) needs the job to exist before its times are
    // moved, and the added gems or tickets of other rows go on top of a job already started.
    return [first, second](SaveDataSystem& save) {
        first(save);
        second(save);
    };
}

inline void Open(SaveDataSystem& save, int area) {
    save.Get_AreaValueStateData(Island, area).State = eAreaState::Unlock;
}

// A piece of equipment held on the island, id Piece.
inline void HoldingAPiece(SaveDataSystem&) {
    EquipageValueStateData piece = EquipageManager::CreateNewEquipage_SpecifyQuality(400001, 0);
    // The id is replaced before the piece is added, so the island keeps it under the fixed one.
    piece.ID = Piece;
    EquipageManager::AddEquipage(Island, piece);
}

inline void ExploreEnded(SaveDataSystem& save) {
    Exploring(save);
    // Pushed far past any remaining time, which leaves the exploration ended but not yet
    // collected. That is the state the finishing methods expect.
    AreaExploreRules::SkipExplore(Hero, -100000);
}

inline void UpgradeEnded(SaveDataSystem& save) {
    Upgrading(save);
    // As with the exploration, the upgrade is over but its result is still to be collected.
    BuildingUpgradeRules::SkipUpgrade(Hero, -100000);
}

// The kitchen (area 4) and the workplace (area 3) built, with the materials of one product each.
inline void Workplaces(SaveDataSystem& save) {
    // Areas are opened before the buildings in them get a level, so the state is one a player
    // could have reached.
    for (int area : {3, 4})
        Open(save, area);
    save.Get_BuildingValueStateData(Island, Kitchen).Level = 1;
    save.Get_BuildingValueStateData(Island, WorkPlace).Level = 1;
    // Holds the needs of both workplaces. The forged rows take a single kind away, 200008 for the
    // kitchen or 200001 for the other, and leave the rest in place.
    ItemManager::AddItems(Island, {{200007, 2}, {200008, 1}, {200001, 3}});
}

inline void Cooking(SaveDataSystem& save) {
    Workplaces(save);
    // Starts the job through the device's rules, so its end time and used materials are what a
    // real start would leave. Workplaces has to come first for the building and materials.
    WorkPlaceRules::MakeItem(Island, Kitchen, 30901);
}

inline void Forging(SaveDataSystem& save) {
    Workplaces(save);
    WorkPlaceRules::MakeEquipage(Island, WorkPlace, 30701);
}

// The job of the building is past its end time.
inline std::function<void(SaveDataSystem&)> JobDue(int buildingID) {
    return [buildingID](SaveDataSystem& save) {
        BuildingWorkPlaceValueStateDate& job =
            save.Get_BuildingValueStateData(Island, buildingID).BuildingWorkPlaceStateDate;
        // Both times are moved, to two hours and one hour ago, so the job still starts before it
        // ends. Moving the end alone could put it before the start.
        job.MakeStartTime = engine::DateTime::UtcNow().AddHours(-2);
        job.MakeEndTime = engine::DateTime::UtcNow().AddHours(-1);
    };
}

// The hero on the task, with its points pushed as given.
inline std::function<void(SaveDataSystem&)> OnTask(TaskRules::Kind kind, std::string task,
                                                   std::vector<bool> pushes) {
    // An empty `pushes` leaves the attempt open. {true, false} clears the first point and fails
    // the second, and each entry is one push in the order given.
    return [kind, task, pushes](SaveDataSystem&) {
        TaskRules::DoTask(kind, Island, task, Hero, -1, {});
        for (const bool clear : pushes)
            MissionPointRules::WorkProgressPush(Hero, clear);
    };
}

// The meeting place built in its open area, with the festival's items.
inline void AMeetingPlace(SaveDataSystem& save) {
    // The same place without the item line is the forged state of the row on a festival without
    // its items, so the two must be kept alike.
    Open(save, 2);
    save.Get_BuildingValueStateData(Island, MeetingPlace).Level = 1;
    ItemManager::AddItems(Island, {{200012, 2}, {200006, 3}});
}

inline void FestivalPrepared(SaveDataSystem& save) {
    AMeetingPlace(save);
    // Needs the built place and its items, and leaves the hero on the preparation with its song
    // still undecided.
    FestivalRules::DoFestival(Island, MeetingPlace, Festival, Hero, -1, 3);
}

// The festival's song cleared, as its progress push decides it.
inline void FestivalCleared(SaveDataSystem& save) {
    FestivalPrepared(save);
    MissionPointRules::WorkProgressPush(Hero, true);
}

inline void FestivalRunning(SaveDataSystem& save) {
    FestivalCleared(save);
    FestivalValueStateData started;
    // `started` receives the new festival and is dropped, since what counts is the change to the
    // save.
    FestivalRules::StartFestival(Hero, true, started);
}

inline void FestivalOver(SaveDataSystem& save) {
    FestivalRunning(save);
    FestivalValueStateData& festival = save.Get_FestivalValueStateData(Island);
    // Start and end move together, to two days and one day ago, so the festival keeps a sensible
    // span and its end lies well in the past.
    festival.StartTime = engine::DateTime::UtcNow().AddDays(-2);
    festival.EndTime = engine::DateTime::UtcNow().AddDays(-1);
}

// A hunt whose special point is the option event "OE_0_3", open, with `done` of its time passed.
inline std::function<void(SaveDataSystem&)> HuntingWithAnEvent(double done, int SPClear = 0) {
    return [done, SPClear](SaveDataSystem& save) {
        Hunting(save);
        const WorkValueStateData* work = IslandRecords::FindWork(Hero);
        MissionValueStateData* hunt =
            work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr;
        // Without a started hunt there is no mission to place the event on, so the state stays as
        // it is.
        if (hunt == nullptr)
            return;
        // Here the event takes the place of the special point, the reverse of
        // HuntingWithAChallengeAt.
        hunt->SPPointData.reset();
        hunt->SPEventData = SPEventPointData{"OE_0_3", 0};
        hunt->SPClear = SPClear;
        // Turns the share into whole seconds, rounding down: 0.6 of a 1000 s hunt is 600, pushed
        // as -600. A share that comes to 0 sends no push at all.
        const int seconds = static_cast<int>(done * hunt->TotalSec);
        if (seconds > 0)
            HuntAreaRules::SkipHuntArea(Hero, -seconds);
    };
}

inline std::function<void(SaveDataSystem&)> DramaStanding(std::string eventID) {
    // The event id serves as both key and content, so the drama found under "OE_0_2" is that same
    // drama.
    return [eventID](SaveDataSystem& save) {
        DramaRandomValueStateData drama(eventID);
        drama.AreaPointID = 1;
        save.Set_DramaRandomValueStateData(Island, eventID, drama);
    };
}

// A counter of the achievement reached (the mending marks it claimable).
inline std::function<void(SaveDataSystem&)> Reached(std::string achievementID) {
    return [achievementID](SaveDataSystem&) {
        // The id must be one the table holds, as the row is dereferenced without a check.
        const AchievementData& row = *TableManager::AchievementTable.GetData(achievementID);
        // Set to exactly the target value, the least that should count as reached.
        PlayerMissionManager::SetProgress(row.Condition, row.Conditionsub, row.Targetvalue);
    };
}

// The overload for raw text lets a row write a document by hand, without going through
// SongLibRecord. The pending purchases, which are no song records at all, use it too.
inline wire::Bytes Zipped(const std::string& text) {
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(text);
    return wire::Bytes(reinterpret_cast<const std::byte*>(zipped.data()),
                       reinterpret_cast<const std::byte*>(zipped.data()) + zipped.size());
}

inline std::vector<std::byte> Purchase(const std::string& product, int serial = 1) {
    wire::IAP_TraData record;
    record.ProductID = product;
    // Builds a transaction id from product and serial: "gem_50" with the default serial gives
    // "gem_50_1". Two purchases of one product in the same state would need different serials.
    record.TransactionID = product + "_" + std::to_string(serial);
    record.MapID = Island;
    return net::EncodeRequest(record);
}

// For methods that may be asked too early, where the right answer is a success that leaves the
// state alone. Wrapping the row keeps the long brace list free of the fields in between.
inline RefusedRequest Unchanged(RefusedRequest row) {
    row.answeredUnchanged = true;
    return row;
}

}  // namespace refused_detail

// Player info, storage, characters and the works' results.
inline void AddPlayerRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    const DevUserState fresh = Stored(StateOf(user, [](SaveDataSystem&) {}));
    // The expected code is 0, so this refusal shows in `success` being false and not in the code.
    // State is shared by both sides, which leaves the length of the name as the difference.
    rows.push_back({"a nickname of 300 bytes", fresh, "IPlayerInfoServiceApi/SetNickName",
                    net::EncodeRequest(std::string(300, 'a')), 0, net::EncodeRequest(std::string("Wren")),
                    nullptr});
    // A new player has avatar 2 but not 3. Avatar 3 is the one the shop row buys.
    rows.push_back({"an avatar the player does not own", fresh, "IPlayerInfoServiceApi/SetPlayerHead",
                    net::EncodeRequest(int32_t{3}), 0, net::EncodeRequest(int32_t{2}), nullptr});
    // Song 4's Master chart: 150 coins at price level 4.
    const DevUserState coins = Stored(StateOf(user, Holding({{ItemManager::MusicCoin, 1000}})));
    // The third number is the claimed price level, 0 in the forged request and 4 in the honest
    // one. With 1000 coins held either price could be paid, so lack of money cannot be the reason
    // for the refusal.
    rows.push_back({"a 150-coin chart at the 30-coin price level", coins,
                    "IPlayerInfoServiceApi/BuyChartUnlock",
                    net::EncodeRequest(int32_t{4}, int32_t{4}, int32_t{0}), 0,
                    net::EncodeRequest(int32_t{4}, int32_t{4}, int32_t{4}), nullptr});
    // Both bodies ask for the same 42 coins. What separates them is a play noted in the honest
    // state.
    rows.push_back({"music coins with no song played", fresh, "IPlayerInfoServiceApi/AddDailyMusicCoin",
                    net::EncodeRequest(int32_t{42}), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{42}), PlayedNow});
    DevUserState claimed = fresh;
    claimed.SetIslandTime(DevUserState::PlayKey,
                          ServerStateForm::Time(engine::DateTime::UtcNow().AddMinutes(-5)));
    // Play and claim get the very same time, which marks the play as used. PlayedNow then moves
    // the play five minutes past the claim, and the same request becomes acceptable.
    claimed.SetIslandTime(DevUserState::CoinKey, *claimed.IslandTime(DevUserState::PlayKey));
    rows.push_back({"music coins again on the play a claim took", claimed,
                    "IPlayerInfoServiceApi/AddDailyMusicCoin", net::EncodeRequest(int32_t{42}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{42}), PlayedNow});
    const DevUserState adsUsed = Stored(StateOf(user, [](SaveDataSystem& save) {
        // Stands exactly at the limit, the first count at which another reset must be refused.
        save.Get_PlayerInfoData().Ads_DMCReset = PlayerInfoRules::AdsResetMax;
    }));
    rows.push_back({"an advert reset past the day's limit", adsUsed,
                    "IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads", net::EncodeRequest(),
                    DailyMusicCoinRules::LimitReachedCode, net::EncodeRequest(), [user](DevUserState& state) {
                        // Built afresh instead of edited, so the advert count is a new player's
                        // again. The 300 coins already counted for the day give the reset
                        // something to change.
                        state.Save = StateOf(user, [](SaveDataSystem& save) {
                            save.Get_PlayerInfoData().DailyMusicCoin = 300;
                        });
                    }});
    rows.push_back(
        {"a paid reset without the money", fresh, "IPlayerInfoServiceApi/ResetDailyMusicCoin_Money",
         net::EncodeRequest(), DailyMusicCoinRules::MoneyShortCode, net::EncodeRequest(),
         [user](DevUserState& state) {
             // Holds exactly the price, so the row also shows that spending the last of the money
             // is accepted.
             state.Save = StateOf(user, Holding({{ItemManager::MoneyID, PlayerInfoRules::MoneyResetPrice}}));
         }});

    const DevUserState wood = Stored(StateOf(user, Holding({{200001, 3}})));
    // Three are held: nine are refused and exactly three are taken, which covers selling the whole
    // stock.
    rows.push_back({"more wood sold than held", wood, "IBuildingStorageServiceApi/SellItem",
                    net::EncodeRequest(int32_t{Island}, int32_t{200001}, int32_t{9}),
                    PlayerFailCodes::NotEnough,
                    net::EncodeRequest(int32_t{Island}, int32_t{200001}, int32_t{3}), nullptr});
    const DevUserState piece = Stored(StateOf(user, HoldingAPiece));
    // The state does hold a piece, so the refusal must come from the id named and not from an
    // empty store.
    rows.push_back({"a piece sold that is not held", piece, "IBuildingStorageServiceApi/SellEquipage",
                    net::EncodeRequest(int32_t{Island}, std::string("no-piece")), PlayerFailCodes::NotFound,
                    net::EncodeRequest(int32_t{Island}, std::string(Piece)), nullptr});
    // The forged request feeds nine small gems from a state that holds none. The honest one feeds
    // two and its state holds exactly two.
    rows.push_back({"experience gems fed that are not held", fresh, "ICharacterServiceApi/ExpGemAddExp",
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, int32_t{9}, int32_t{0}, int32_t{0}),
                    PlayerFailCodes::NotEnough,
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, int32_t{2}, int32_t{0}, int32_t{0}),
                    [user](DevUserState& state) {
                        state.Save = StateOf(user, Holding({{ItemManager::ExpGemS, 2}}));
                    }});
    rows.push_back({"a piece worn that is not held", piece, "ICharacterServiceApi/SetupEquipage",
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, std::string("no-piece")),
                    PlayerFailCodes::NotFound,
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, std::string(Piece)), nullptr});
    // With SPClear already 1 the result is decided, so a second report is answered as a success
    // and changes nothing. The honest state has the same hunt with the result still open.
    rows.push_back(Unchanged(
        {"a special event's result recorded twice", Stored(StateOf(user, HuntingWithAnEvent(0.6, 1))),
         "IWorkServiceApi/DoSPEventResult", net::EncodeRequest(int32_t{Hero}, int32_t{2}), 0,
         net::EncodeRequest(int32_t{Hero}, int32_t{2}),
         [user](DevUserState& state) { state.Save = StateOf(user, HuntingWithAnEvent(0.6)); }}));
}

// The story: reads, the main progress, random dramas and special events.
inline void AddStoryRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    const DevUserState fresh = Stored(StateOf(user, [](SaveDataSystem&) {}));
    // The method stores whatever mark it is sent, if it accepts it. A chart's mark taken here
    // would open the chart without the coins that BuyChartUnlock asks for.
    rows.push_back({"a chart's unlock mark sent as a read dialogue", fresh,
                    "IDialogueServiceApi/AddDialogueUnlock", net::EncodeRequest(std::string("S4_D4")),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(std::string("T0_1_0")), nullptr});
    // The two requests are identical. Raising the house to level 2 in the honest state is what
    // makes the dialogue due.
    rows.push_back({"a building's dialogue of a level not reached", fresh,
                    "IDialogueServiceApi/AddDialogueUnlock", net::EncodeRequest(std::string("T0_1_2")),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(std::string("T0_1_2")),
                    [user](DevUserState& state) {
                        state.Save = StateOf(user, [](SaveDataSystem& save) {
                            save.Get_BuildingValueStateData(Island, House).Level = 2;
                        });
                    }});
    // A new player may go up by one step, to 1, but not straight to 5.
    rows.push_back({"the main progress five steps up", fresh, "IDialogueServiceApi/SetMainProgress",
                    net::EncodeRequest(int32_t{5}), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{1}), nullptr});
    // Option 0 of "OE_0_2" asks nothing and gives two shells.
    rows.push_back({"a drama's option with only another drama on the island",
                    Stored(StateOf(user, DramaStanding("OE_0_3"))), "IDialogueServiceApi/FinishRandomDrama",
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, std::string("OE_0_2"), int32_t{0}),
                    PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{Island}, int32_t{Hero}, std::string("OE_0_2"), int32_t{0}),
                    [user](DevUserState& state) { state.Save = StateOf(user, DramaStanding("OE_0_2")); }});
    // Option 2 of "OE_0_3" asks nothing and gives island experience.
    const auto event = [](int32_t mapID, const char* id) {
        // Option and hero are fixed, so the rows vary just the island and the event named.
        return net::EncodeRequest(mapID, int32_t{Hero}, std::string(id), int32_t{2});
    };
    // Shared by the first two event rows: 0.6 of the hunt's time has passed and the event is still
    // open.
    const auto pastItsPoint = [user](DevUserState& state) {
        state.Save = StateOf(user, HuntingWithAnEvent(0.6));
    };
    // At 0.1 of its time the hunt has not come to the event, at 0.6 it has. The body is the same
    // on both sides.
    rows.push_back({"a special event before the hunt reached its point",
                    Stored(StateOf(user, HuntingWithAnEvent(0.1))), "IDialogueServiceApi/FinishSPEvent",
                    event(Island, "OE_0_3"), PlayerFailCodes::NotAllowed, event(Island, "OE_0_3"),
                    pastItsPoint});
    // Time is no obstacle here, since 0.6 has passed in both states. The clear already recorded is
    // the reason, and without this check the option's reward could be drawn again.
    rows.push_back({"a special event chosen again after its clear",
                    Stored(StateOf(user, HuntingWithAnEvent(0.6, 1))), "IDialogueServiceApi/FinishSPEvent",
                    event(Island, "OE_0_3"), PlayerFailCodes::NotAllowed, event(Island, "OE_0_3"),
                    pastItsPoint});
    // The event "OE_0_3" is the one the state puts on the hunt, so a different id must be refused
    // even though an event is due.
    rows.push_back({"another event than the mission's own", Stored(StateOf(user, HuntingWithAnEvent(0.6))),
                    "IDialogueServiceApi/FinishSPEvent", event(Island, "OE_0_1"), PlayerFailCodes::NotAllowed,
                    event(Island, "OE_0_3"), nullptr});
    // Island 1 is named for a hunt that runs on island 0. Everything else in the request is right,
    // so the island has to be checked as well.
    rows.push_back({"the special event named on another island",
                    Stored(StateOf(user, HuntingWithAnEvent(0.6))), "IDialogueServiceApi/FinishSPEvent",
                    event(1, "OE_0_3"), PlayerFailCodes::NotAllowed, event(Island, "OE_0_3"), nullptr});
}

// The island base: refreshes, exchanges, explorations, upgrades, production and workplaces.
inline void AddIslandRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    const DevUserState fresh = Stored(StateOf(user, [](SaveDataSystem&) {}));
    // A refresh noted a minute ahead is not due before its next hour; one two days back is due.
    const auto noted = [user](bool daily, int minutes) {
        return [user, daily, minutes](DevUserState& state) {
            state.Save = StateOf(user, [daily, minutes](SaveDataSystem& save) {
                // The clock is read when the change is applied, so the offset counts from the
                // making of that state. A positive number of minutes lies ahead, a negative one
                // behind.
                const engine::DateTime at = engine::DateTime::UtcNow().AddMinutes(minutes);
                if (daily)
                    save.Set_LoginTime(at);
                else
                    save.Set_RefreshPointTime(at);
            });
        };
    };
    // Both refreshes follow the same rule on different times, so one loop makes a row for each.
    for (const bool daily : {true, false}) {
        DevUserState notDue = fresh;
        noted(daily, 1)(notDue);
        // The forged request sends true and the honest one false, so the answer has to follow from
        // the stored time and not from the flag. The honest offset is -2 * 24 * 60 = -2880
        // minutes, two days back.
        rows.push_back(
            Unchanged({daily ? "a daily refresh before its hour" : "a point refresh before its hour", notDue,
                       daily ? "IBaseServiceApi/DailyRefresh" : "IBaseServiceApi/PointRefresh",
                       net::EncodeRequest(true), 0, net::EncodeRequest(false), noted(daily, -2 * 24 * 60)}));
    }
    const auto needs = [](std::vector<ItemValueStateData> items) {
        // Encodes a shopping list for the island. The requests state what is wanted and carry no
        // price, so the cost must come from the server's side.
        return net::EncodeRequest(int32_t{Island}, EventBatchPayload::Items(items));
    };
    // A new player cannot pay for five wood, while 500 free gems cover it. The body is the same,
    // so the purse decides.
    rows.push_back({"wood bought with gems not held", fresh, "IBaseServiceApi/ExchangeNotEnoughItem",
                    needs({{200001, 5}}), ItemPurchaseRules::GemNotEnoughCode, needs({{200001, 5}}),
                    [user](DevUserState& state) {
                        state.Save = StateOf(user, Holding({{ItemManager::FreeGem, 500}}));
                    }});
    // The same wood paid in another currency, with a refusal code of its own. Keeping both rows
    // shows that neither method falls back on the other's purse.
    rows.push_back({"wood bought with white stones not held", fresh,
                    "IBaseServiceApi/ExchangeNotEnoughItemWhiteGem", needs({{200001, 5}}),
                    PlayerFailCodes::NotEnough, needs({{200001, 5}}), [user](DevUserState& state) {
                        state.Save = StateOf(user, Holding({{ItemManager::WhiteStone, 500}}));
                    }});
    // The request is empty, so price and level can be taken from nowhere but the stored state.
    rows.push_back({"a music-coin level without its gems", fresh, "IBaseServiceApi/DailyMusicCoinLevelUp",
                    net::EncodeRequest(), ItemPurchaseRules::GemNotEnoughCode, net::EncodeRequest(),
                    [user](DevUserState& state) {
                        state.Save = StateOf(user, Holding({{ItemManager::FreeGem, 500}}));
                    }});

    // Explorations and upgrades.
    const auto at = [](int32_t place) { return net::EncodeRequest(int32_t{Island}, place); };
    rows.push_back({"an exploration of a locked area", fresh, "IAreaServiceApi/DoAreaExplore",
                    net::EncodeRequest(int32_t{Island}, int32_t{LockedArea}, int32_t{Hero}, int32_t{-1}),
                    PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{Island}, int32_t{ReadyArea}, int32_t{Hero}, int32_t{-1}),
                    nullptr});
    // Serves both the check and the collection below, which treat an early call differently.
    const DevUserState exploring = Stored(StateOf(user, Exploring));
    const auto explored = [user](DevUserState& state) { state.Save = StateOf(user, ExploreEnded); };
    // Asking whether the work is finished is harmless before its end, so the answer is a success
    // with nothing changed. Collecting at the same moment, in the next row, is refused with
    // NotAllowed.
    rows.push_back(
        Unchanged({"an exploration's finish asked before its end", exploring,
                   "IAreaServiceApi/CheckExploreFinish", at(ReadyArea), 0, at(ReadyArea), explored}));
    rows.push_back({"an exploration collected before its end", exploring, "IAreaServiceApi/FinishExplore",
                    at(ReadyArea), PlayerFailCodes::NotAllowed, at(ReadyArea), explored});
    // The exploration is already over in this state, which leaves the missing play as the one
    // reason to refuse.
    rows.push_back({"an exploration closed by a song with no song played",
                    Stored(StateOf(user, ExploreEnded)), "IAreaServiceApi/FinishExplore_Song",
                    net::EncodeRequest(int32_t{Hero}), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{Hero}), PlayedNow});
    const auto upgrade = net::EncodeRequest(int32_t{Island}, int32_t{House}, int32_t{Hero}, int32_t{-1});
    // Three wood are what the upgrade asks for, the same count that Upgrading puts in place.
    rows.push_back({"an upgrade without its wood", fresh, "IBuildingServiceApi/DoBuildingUpgrade", upgrade,
                    PlayerFailCodes::NotEnough, upgrade, [user](DevUserState& state) {
                        state.Save = StateOf(user, Holding({{200001, 3}}));
                    }});
    const DevUserState upgrading = Stored(StateOf(user, Upgrading));
    const auto upgraded = [user](DevUserState& state) { state.Save = StateOf(user, UpgradeEnded); };
    // The upgrade keeps the exploration's pattern: the early check is answered unchanged, the
    // early collection in the next row is refused.
    rows.push_back(Unchanged({"an upgrade's finish asked before its end", upgrading,
                              "IBuildingServiceApi/CheckUpgradeFinish", at(House), 0, at(House), upgraded}));
    rows.push_back({"an upgrade collected before its end", upgrading, "IBuildingServiceApi/FinishUpgrade",
                    at(House), PlayerFailCodes::NotAllowed, at(House), upgraded});
    // The work has ended on both sides. The honest state adds a play and nothing more.
    rows.push_back({"an upgrade closed by a song with no song played", Stored(StateOf(user, UpgradeEnded)),
                    "IBuildingServiceApi/FinishUpgrade_Song", net::EncodeRequest(int32_t{Hero}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Hero}), PlayedNow});

    // Production: what is collected is what finished by now.
    rows.push_back(Unchanged(
        {"products collected before any finished",
         Stored(StateOf(user, Then(Workshop,
                                   [](SaveDataSystem&) {
                                       // The product is started by replaying a device event after
                                       // Workshop has built the farm. Replaying it first would
                                       // meet a farm that is not there.
                                       BuildingMakeEvent event;
                                       event.EventName = eBuildingMakeEventName::MakeProduct;
                                       event.MapID = Island;
                                       event.BuildingID = Farm;
                                       event.ProductID = 30400;
                                       // Started this moment, so nothing can be finished when the
                                       // request arrives.
                                       event.DoEventTime = engine::DateTime::UtcNow();
                                       BuildingMakeManagerBase::Replay({event});
                                   }))),
         "IBuildingMakeServiceApi/GetAllFinishProduct", at(Farm), 0, at(Farm), [user](DevUserState& state) {
             state.Save = StateOf(user, Then(Workshop, [](SaveDataSystem&) {
                                      BuildingMakeEvent event;
                                      event.EventName = eBuildingMakeEventName::MakeProduct;
                                      event.MapID = Island;
                                      event.BuildingID = Farm;
                                      event.ProductID = 30400;
                                      // Three hours back, which leaves the product finished and
                                      // waiting to be collected.
                                      event.DoEventTime = engine::DateTime::UtcNow().AddHours(-3);
                                      BuildingMakeManagerBase::Replay({event});
                                  }));
         }}));

    // Workplaces.
    const auto make = [](int32_t building, int32_t product) {
        return net::EncodeRequest(int32_t{Island}, building, product);
    };
    rows.push_back({"an item made without its materials",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       Workplaces(save);
                                       // Takes away the single 200008 and leaves the other
                                       // materials, so the check has to look at each kind and not
                                       // just at whether anything is held.
                                       ItemManager::ReduceItem(Island, 200008, 1);
                                   })),
                    "IBuildingWorkPlaceServiceApi/MakeItem", make(Kitchen, 30901), PlayerFailCodes::NotEnough,
                    make(Kitchen, 30901),
                    [user](DevUserState& state) { state.Save = StateOf(user, Workplaces); }});
    rows.push_back({"a piece made without its materials",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       Workplaces(save);
                                       // Removes the whole three of 200001. The kitchen's
                                       // materials stay, and they must not count for this piece.
                                       ItemManager::ReduceItem(Island, 200001, 3);
                                   })),
                    "IBuildingWorkPlaceServiceApi/MakeEquipage", make(WorkPlace, 30701),
                    PlayerFailCodes::NotEnough, make(WorkPlace, 30701),
                    [user](DevUserState& state) { state.Save = StateOf(user, Workplaces); }});
    const DevUserState cooking = Stored(StateOf(user, Cooking));
    // The same job with its times moved into the past. Used by the rows on collecting and on
    // asking for the finish.
    const auto cooked = [user](DevUserState& state) {
        state.Save = StateOf(user, Then(Cooking, JobDue(Kitchen)));
    };
    rows.push_back({"an item collected before its job is over", cooking,
                    "IBuildingWorkPlaceServiceApi/RewardMakeItem", at(Kitchen), PlayerFailCodes::NotAllowed,
                    at(Kitchen), cooked});
    // The equipment counterpart of the row above, with the job at the other building.
    rows.push_back({"a piece collected before its job is over", Stored(StateOf(user, Forging)),
                    "IBuildingWorkPlaceServiceApi/RewardMakeEquipage", at(WorkPlace),
                    PlayerFailCodes::NotAllowed, at(WorkPlace), [user](DevUserState& state) {
                        state.Save = StateOf(user, Then(Forging, JobDue(WorkPlace)));
                    }});
    // The third use of the pattern: an early question is answered unchanged, while an early
    // collection is refused.
    rows.push_back(
        Unchanged({"a job's finish asked before its time", cooking, "IBuildingWorkPlaceServiceApi/FinishMake",
                   at(Kitchen), 0, at(Kitchen), cooked}));
    // The job is started before the gems are added, so the honest state differs from the forged
    // one by the 100 gems alone.
    rows.push_back({"a job ended with gems not held", cooking, "IBuildingWorkPlaceServiceApi/GemSkipMake",
                    at(Kitchen), 101, at(Kitchen), [user](DevUserState& state) {
                        state.Save = StateOf(user, Then(Cooking, Holding({{ItemManager::FreeGem, 100}})));
                    }});
    rows.push_back({"a job ended with a ticket not held", cooking,
                    "IBuildingWorkPlaceServiceApi/TicketSkipMake", at(Kitchen), PlayerFailCodes::NotEnough,
                    at(Kitchen), [user](DevUserState& state) {
                        // A single ticket, the least that can end the job.
                        state.Save = StateOf(user, Then(Cooking, Holding({{ItemManager::SkipTicket, 1}})));
                    }});
    rows.push_back({"a job ended by an advert past the day's adverts",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       Cooking(save);
                                       // At the day's maximum already, so one more is too many.
                                       // The honest state is the same job with the counter as a
                                       // new player has it.
                                       save.Get_PlayerInfoData().Ads_MPSkip = WorkPlaceRules::AdsSkipMax;
                                   })),
                    "IBuildingWorkPlaceServiceApi/AdsSkipMake", at(Kitchen), PlayerFailCodes::NotAllowed,
                    at(Kitchen), [user](DevUserState& state) { state.Save = StateOf(user, Cooking); }});
    rows.push_back({"a piece reinforced that is not held",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       HoldingAPiece(save);
                                       // The piece must be held before this line, since the
                                       // material list is read from it through an unchecked
                                       // pointer. With the materials in place, the wrong id is the
                                       // only thing the request lacks.
                                       ItemManager::AddItems(
                                           Island, EquipageManager::ReinforceNeedMaterialIDList(
                                                       *EquipageManager::FindEquipage(Island, Piece)));
                                   })),
                    "IBuildingWorkPlaceServiceApi/ReinforceEquipage",
                    net::EncodeRequest(int32_t{Island}, std::string("no-piece")), PlayerFailCodes::NotFound,
                    net::EncodeRequest(int32_t{Island}, std::string(Piece)), nullptr});
}

// Mission points, hunts, tasks, festivals and achievements.
inline void AddMissionRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    const DevUserState fresh = Stored(StateOf(user, [](SaveDataSystem&) {}));
    // Filled by the function below while StateOf runs it, so it must be declared first and read
    // afterwards. The island's points are drawn at that time, so their ids cannot be written into
    // the row by hand.
    std::string first;
    const DevUserState refreshed = Stored(StateOf(user, [&first](SaveDataSystem&) {
        MissionPointSystem::RefreshMissionPoint(Island);
        const std::vector<const MissionValueStateData*> points =
            MissionPointSystem::SavedMissionPoints(Island);
        // With no point drawn the id stays empty instead of reading the front of an empty list.
        first = points.empty() ? std::string() : points.front()->ID;
    }));
    // The honest request names an id taken from this very state. Another call of
    // RefreshMissionPoint need not give the same points.
    rows.push_back(
        {"a mission point the island does not hold", refreshed, "IMissionPointServiceApi/DoMissionPoint",
         net::EncodeRequest(int32_t{Island}, std::string("MP_none"), int32_t{Hero}, int32_t{-1}, int32_t{3}),
         PlayerFailCodes::NotFound,
         net::EncodeRequest(int32_t{Island}, first, int32_t{Hero}, int32_t{-1}, int32_t{3}), nullptr});
    std::string point;
    const DevUserState started = Stored(StateOf(user, [&point](SaveDataSystem& save) {
        AtMissionPoint(save);
        // The id comes from the hero's work record, which proves that the mission was really
        // started. If it was not, `point` stays empty.
        if (const WorkValueStateData* work = IslandRecords::FindWork(Hero))
            point = work->MissionID;
    }));
    // Every point of the started mission pushed cleared; `working` leaves its record Working, as a
    // record decided before the pushes marked it is left (its marker's countdown asks the server then).
    const auto cleared = [point](bool working) {
        return [point, working](DevUserState& state) {
            // Goes on from the row's own state instead of building a new one, because `point`
            // names a mission of that state. The save must be present, as it is dereferenced here.
            state.Save = Continued(*state.Save, [point, working](SaveDataSystem&) {
                MissionValueStateData* mission = IslandRecords::FindMission(Island, point);
                // A missing mission counts as having no points, so the loop does nothing.
                const size_t points = mission != nullptr ? mission->PointDatas.size() : 0;
                for (size_t i = 0; i < points; ++i)
                    MissionPointRules::WorkProgressPush(Hero, true);
                // Comes after the pushes, which may have moved the state on. Set earlier, it could
                // be overwritten by them.
                if (mission != nullptr && working)
                    mission->State = eMissionPointState::Working;
            });
        };
    };
    // Encoded here, after `started` was built, because `point` is empty until then.
    const std::vector<std::byte> named = net::EncodeRequest(int32_t{Island}, point);
    // The honest side needs a record that is decided but still Working, so that the check has a
    // change to make.
    rows.push_back(
        Unchanged({"a mission point's finish asked before its points are decided", started,
                   "IMissionPointServiceApi/CheckMissionPointFInish", named, 0, named, cleared(true)}));
    // Collecting needs the finished record, so the pushes are left to mark the state themselves.
    rows.push_back({"a mission point collected before it finished", started,
                    "IMissionPointServiceApi/FinishMissionPoint", named, PlayerFailCodes::NotAllowed, named,
                    cleared(false)});

    const auto hunt = net::EncodeRequest(int32_t{Island}, int32_t{HuntArea});
    // The hero is out exploring, so he cannot start a hunt as well. The body is the same and the
    // honest hero is free.
    rows.push_back(
        {"a hunt by a character at work", Stored(StateOf(user, Exploring)), "IHuntAreaServiceApi/DoHuntArea",
         net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}, int32_t{Hero}, int32_t{-1}, int32_t{0}),
         PlayerFailCodes::NotAllowed,
         net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}, int32_t{Hero}, int32_t{-1}, int32_t{0}),
         [user](DevUserState& state) { state.Save = StateOf(user, [](SaveDataSystem&) {}); }});
    // The honest hunt gets an end time one minute back, written by hand. The rest of the record
    // stays as the start left it, so the check still has the finish to note.
    rows.push_back(Unchanged(
        {"a hunt's finish asked before its end", Stored(StateOf(user, Hunting)),
         "IHuntAreaServiceApi/CheckHuntAreaFInish", hunt, 0, hunt, [user](DevUserState& state) {
             state.Save = StateOf(user, [](SaveDataSystem& save) {
                 Hunting(save);
                 const WorkValueStateData* work = IslandRecords::FindWork(Hero);
                 if (MissionValueStateData* mission =
                         work != nullptr ? IslandRecords::FindMission(Island, work->MissionID) : nullptr)
                     mission->EndTime = engine::DateTime::UtcNow().AddMinutes(-1);
             });
         }}));

    const auto song = [](bool clear) { return net::EncodeRequest(int32_t{Hero}, clear); };
    // Game tasks and activity tasks answer to the same rules under different services, so each
    // pass makes the same three rows for one kind.
    for (const TaskRules::Kind kind : {TaskRules::Kind::GameTask, TaskRules::Kind::ActivityTask}) {
        const bool game = kind == TaskRules::Kind::GameTask;
        const std::string task = game ? "GT_0_1" : "AT_0_1";
        const std::string service = game ? "IGameTaskServiceApi/" : "IActivityTaskServiceApi/";
        // The pushes that clear the whole task used in the row: three for the game task, two for
        // the activity task. A change to these tasks in the tables has to be followed here.
        const std::vector<bool> all =
            game ? std::vector<bool>{true, true, true} : std::vector<bool>{true, true};
        const auto start = [game](const std::string& id) {
            // The activity form carries one more number, a 0 between the task's id and the hero.
            // Leaving it out would shift the arguments after it.
            return game ? net::EncodeRequest(int32_t{Island}, id, int32_t{Hero}, int32_t{-1},
                                             std::vector<int32_t>{})
                        : net::EncodeRequest(int32_t{Island}, id, int32_t{0}, int32_t{Hero}, int32_t{-1},
                                             std::vector<int32_t>{});
        };
        // Names a task this island does not have, while the honest request starts a real one from
        // the same new state.
        rows.push_back({game ? "a game task of another island" : "an activity task of another island", fresh,
                        service + (game ? "DoGameTask" : "DoActivityTask"), start(game ? "GT_9_9" : "AT_9_9"),
                        PlayerFailCodes::NotFound, start(task), nullptr});
        const auto ended = [user, kind, task, all](DevUserState& state) {
            state.Save = StateOf(user, OnTask(kind, task, all));
        };
        // The task is started but no point has been pushed, so there is no result to collect.
        rows.push_back({game ? "a game task collected before its attempt ended"
                             : "an activity task collected before its attempt ended",
                        Stored(StateOf(user, OnTask(kind, task, {}))),
                        service + (game ? "FinishGameTask" : "FinishActivityTask"),
                        net::EncodeRequest(int32_t{Island}, task), PlayerFailCodes::NotAllowed,
                        net::EncodeRequest(int32_t{Island}, task), ended});
        // The request claims a clear that the stored pushes do not bear out: the game task has a
        // failed second point, the activity task no push at all. The claim is taken when every
        // push in the state was a clear.
        rows.push_back(
            {game ? "a game task's close claiming a clear its pushes did not decide"
                  : "an activity task's close claiming a clear with no song",
             Stored(StateOf(user,
                            OnTask(kind, task, game ? std::vector<bool>{true, false} : std::vector<bool>{}))),
             service + (game ? "FinishGameTask_Song" : "FinishActivityTask_Song"), song(true),
             PlayerFailCodes::NotAllowed, song(true), ended});
    }

    const auto festival = net::EncodeRequest(int32_t{Island}, int32_t{MeetingPlace}, int32_t{Festival},
                                             int32_t{Hero}, int32_t{-1}, int32_t{3});
    // Area and building are ready as in AMeetingPlace. The items alone are missing, so the place
    // itself cannot be the reason.
    rows.push_back({"a festival without its items",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       Open(save, 2);
                                       save.Get_BuildingValueStateData(Island, MeetingPlace).Level = 1;
                                   })),
                    "IFestivalServiceApi/DoFestival", festival, PlayerFailCodes::NotEnough, festival,
                    [user](DevUserState& state) { state.Save = StateOf(user, AMeetingPlace); }});
    // Preparation leaves the song undecided, and the request simply claims it was cleared. The
    // honest state records that clear through a progress push first.
    rows.push_back({"a festival's cleared start straight after its preparation",
                    Stored(StateOf(user, FestivalPrepared)), "IFestivalServiceApi/StartFestival", song(true),
                    PlayerFailCodes::NotAllowed, song(true),
                    [user](DevUserState& state) { state.Save = StateOf(user, FestivalCleared); }});
    const auto place = net::EncodeRequest(int32_t{Island}, int32_t{MeetingPlace});
    // The end may be asked for at any time, so a running festival is answered unchanged. In the
    // honest state it ended a day ago.
    rows.push_back(Unchanged({"a festival's end asked while it runs", Stored(StateOf(user, FestivalRunning)),
                              "IFestivalServiceApi/CheckFestivalEnd", place, 0, place,
                              [user](DevUserState& state) { state.Save = StateOf(user, FestivalOver); }}));

    // The mending turns the reached counter into a claimable achievement when the state is built,
    // so the honest row needs no further step.
    rows.push_back({"an achievement not reached", fresh, "IAchievementServiceApi/GetReward",
                    net::EncodeRequest(std::string("H_001")), AchievementRules::AchievementError,
                    net::EncodeRequest(std::string("H_001")),
                    [user](DevUserState& state) { state.Save = StateOf(user, Reached("H_001")); }});
    // Three charts of song 1 ranked S reach "S_001"; the device's progress is never taken.
    rows.push_back({"a singer achievement claimed with no song records kept", fresh,
                    "IAchievementServiceApi/GetReward_Singer",
                    net::EncodeRequest(std::string("S_001"), int32_t{99}), AchievementRules::AchievementError,
                    net::EncodeRequest(std::string("S_001"), int32_t{0}), [](DevUserState& state) {
                        // The three scores of 960000, 990000 and 960000 are the three S charts
                        // needed, and the last two slots stay unplayed. The forged request claims
                        // a progress of 99 and fails, while the honest one sends 0 and passes,
                        // because the records decide.
                        state.SongLibRecord = Zipped(
                            R"({"songRecordDatas": {"1": {"Score": [960000, 990000, 960000, 0, 0]}}})");
                    }});
}

// The shop's purchases: a product of another kind than the method buys is refused, one of its kind
// whose price is held is taken.
inline void AddShopRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    // Well supplied with gems and coins, so that a refusal must come from the kind of the product
    // and not from its price.
    const DevUserState rich =
        Stored(StateOf(user, Holding({{ItemManager::FreeGem, 1000}, {ItemManager::MusicCoin, 1000}})));
    // Each method is listed with a product it really sells, which serves as the honest purchase.
    const std::vector<std::pair<const char*, const char*>> products = {
        {"BuySongPack", "SongPack2"},  {"BuyGiftPack", "gift_starter"},
        {"BuyGemMoney", "gem_50"},     {"BuyTreasure", "treasure_1"},
        {"BuyPlayerHead", "head_3"},   {"BuyCharacter", "char_3"},
        {"BuySongChart", "chart_4_3"}, {"BuyMap", "map_1"}};
    for (const auto& [method, product] : products) {
        // Picks a product of a foreign kind: "SongPack2" for seven of the methods and "gem_50" for
        // BuySongPack, whose own product is "SongPack2".
        const std::string other = std::string(product) == "SongPack2" ? "gem_50" : "SongPack2";
        rows.push_back({std::string("a product of another kind sent to ") + method, rich,
                        std::string("IIAPServiceApi_v2_0/") + method, Purchase(other),
                        ShopGrants::RefusedCode, Purchase(product), nullptr});
    }
    const auto pending = [](const std::string& text) {
        return net::EncodeRequest(wire::NullableBytes(Zipped(text)));
    };
    // The bytes 1 and 2 are no gzip header, so unpacking fails before any purchase is read. The
    // honest list is a JSON array with a single purchase in the form that Purchase builds.
    rows.push_back(
        {"pending purchases that are no gzip stream", rich, "IIAPServiceApi_v2_0/CheckLocalIAPData",
         net::EncodeRequest(wire::NullableBytes(wire::Bytes{std::byte{1}, std::byte{2}})),
         ShopGrants::RefusedCode,
         pending(R"([{"ProductID": "SongPack2", "TransactionID": "SongPack2_7", "MapID": 0}])"), nullptr});
}

// Song records and the account.
inline void AddAccountRows(std::vector<RefusedRequest>& rows, const std::string& user) {
    using namespace refused_detail;
    const DevUserState fresh = Stored(StateOf(user, [](SaveDataSystem&) {}));
    // The same two bytes as for the pending purchases, refused here with fail code 0. The honest
    // document is one played chart that a new player has open.
    rows.push_back({"song records that are no gzip stream", fresh, "ISongLibRecordServiceApi/SendNewRecord",
                    net::EncodeRequest(wire::NullableBytes(wire::Bytes{std::byte{1}, std::byte{2}})), 0,
                    net::EncodeRequest(wire::NullableBytes(
                        Zipped(R"({"songRecordDatas": {"1": {"Score": [900000, 0, 0, 0, 0]}}})"))),
                    nullptr});
    // Built by name and not inside push_back, because its honest body is set through a field
    // further down the struct.
    RefusedRequest deletion{"another user's account deleted",
                            fresh,
                            "IAccountServiceApi/DeleteUser",
                            net::EncodeRequest(wire::NullableString("dev-someone-else")),
                            403,
                            {},
                            nullptr};
    // The account to delete must be the caller's own. A test may run the row under another user
    // than the one the list was built for, so the id is filled in when the request is sent.
    deletion.honestBodyOf = [](const std::string& caller) {
        return net::EncodeRequest(wire::NullableString(caller));
    };
    rows.push_back(std::move(deletion));
}

// The table: one row per kind of request the server judges from its own state, for `user`.
inline std::vector<RefusedRequest> RefusedRequests(const std::string& user) {
    using namespace refused_detail;
    // Read before any state is built, so times reckoned back from it lie before the works that the
    // states start.
    const engine::DateTime now = engine::DateTime::UtcNow();
    std::vector<RefusedRequest> rows;

    // Song pushes and song closes with no play told of since the work began.
    const auto push = [](int32_t seconds) { return net::EncodeRequest(int32_t{Hero}, seconds); };
    const auto song = [](bool clear) { return net::EncodeRequest(int32_t{Hero}, clear); };
    // The exploration runs and the hero is the right one. No play was told of, so the 900 seconds
    // have nothing to stand on.
    rows.push_back({"a push of 900 s with no song played", Stored(StateOf(user, Exploring)),
                    "IAreaServiceApi/SkipExplore", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    DevUserState playedBefore = Stored(StateOf(user, Exploring));
    // Five minutes before `now`, and the exploration was started after `now`, so this play came
    // before the work it is meant to push.
    playedBefore.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(now.AddMinutes(-5)));
    rows.push_back({"a push of 900 s after a play made before the exploration began", playedBefore,
                    "IAreaServiceApi/SkipExplore", push(-900), PlayerFailCodes::NotAllowed, push(-900),
                    PlayedNow});
    DevUserState pushedBefore = Stored(StateOf(user, Exploring));
    PlayedNow(pushedBefore);
    // Push and play share one time, which marks the play as spent. PlayedNow in the honest state
    // sets a later play, and one more push is allowed.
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
    // A play is on record, so the size is the reason: -100000 is refused and -900 is taken from
    // the same state.
    rows.push_back({"a hunt's push beyond what a song can push", huntPlayed,
                    "IHuntAreaServiceApi/SkipHuntArea", push(-100000), PlayerFailCodes::NotAllowed,
                    push(-900), nullptr});
    DevUserState pointPlayed = Stored(StateOf(user, AtMissionPoint));
    PlayedNow(pointPlayed);
    // Sits right at the edge, with -901 refused and -900 accepted, so a limit that is off by one
    // second would show.
    rows.push_back({"a mission point's push beyond what a song can push", pointPlayed,
                    "IMissionPointServiceApi/SkipMissionPoint", push(-901), PlayerFailCodes::NotAllowed,
                    push(-900), nullptr});
    // The hunt is over, which leaves the missing play as the reason. The next row turns this
    // round.
    rows.push_back({"a hunt closed by a song with no song played", Stored(StateOf(user, HuntEnded)),
                    "IHuntAreaServiceApi/FinishHuntArea_Song", song(true), PlayerFailCodes::NotAllowed,
                    song(true), PlayedNow});
    DevUserState huntRuns = Stored(StateOf(user, Hunting));
    PlayedNow(huntRuns);
    // Here the play is told of but the hunt still runs. Together with the row above, this shows
    // that closing by a song needs both.
    rows.push_back({"a hunt closed by a song before its end", huntRuns,
                    "IHuntAreaServiceApi/FinishHuntArea_Song", song(true), PlayerFailCodes::NotAllowed,
                    song(true), [user](DevUserState& state) {
                        state.Save = StateOf(user, HuntEnded);
                        // Comes after the save is rebuilt, so the play is later than the start of
                        // the new hunt. The other way round it would count as made before the
                        // hunt.
                        PlayedNow(state);
                    }});
    // Collecting from the marker needs no song, so the honest state holds an ended hunt and no
    // play.
    rows.push_back({"a hunt collected from its marker before its end", Stored(StateOf(user, Hunting)),
                    "IHuntAreaServiceApi/FinishHuntArea",
                    net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}), PlayerFailCodes::NotAllowed,
                    net::EncodeRequest(int32_t{Island}, int32_t{HuntArea}),
                    [user](DevUserState& state) { state.Save = StateOf(user, HuntEnded); }});
    // The hardest hunt point is used because a certain success may be passed without a song, and
    // then the missing play would not matter.
    rows.push_back({"a hunt's special challenge cleared with no song played",
                    Stored(StateOf(user, HuntingWithAChallenge)), "IWorkServiceApi/DoSPChallengeResult",
                    song(true), PlayerFailCodes::NotAllowed, song(true), PlayedNow});
    DevUserState challengePlayedBefore = Stored(StateOf(user, HuntingWithAChallenge));
    challengePlayedBefore.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(now.AddMinutes(-5)));
    // A play is on record, but from five minutes before the hunt, so its mere presence must not be
    // enough.
    rows.push_back({"a hunt's special challenge cleared after a play made before the hunt began",
                    challengePlayedBefore, "IWorkServiceApi/DoSPChallengeResult", song(true),
                    PlayerFailCodes::NotAllowed, song(true), PlayedNow});
    DevUserState challengePushed = Stored(StateOf(user, HuntingWithAChallenge));
    PlayedNow(challengePushed);
    challengePushed.SetIslandTime(DevUserState::PushedKey,
                                  *challengePushed.IslandTime(DevUserState::PlayKey));
    // A play serves once: after a push has taken it, it cannot also clear the challenge.
    rows.push_back({"a hunt's special challenge cleared on the play a push took", challengePushed,
                    "IWorkServiceApi/DoSPChallengeResult", song(true), PlayerFailCodes::NotAllowed,
                    song(true), PlayedNow});
    // Has the same need for an uncertain point as the hunt's challenge, here as the first point of
    // the mission.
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
                        // Still without a play. What changes is the last point, whose success is
                        // now certain, so the close is accepted.
                        state.Save = StateOf(user, MissionPointClearedToALastPoint(true));
                    }});

    // Uploads of song records that tell of no play: a push after them finds none.
    const auto kept = [](const SongLibRecord& records) {
        // Puts the document into the state as an earlier upload would have left it, without noting
        // a play.
        return [records](DevUserState& state) { state.SongLibRecord = Zipped(records); };
    };
    DevUserState nothingPlayed = Stored(StateOf(user, Exploring));
    kept(SongLibRecord{})(nothingPlayed);
    // The same push follows an upload on both sides. Empty records tell of no play, so the push is
    // refused, while the upload of one played chart gives the push its play.
    rows.push_back({"a push of 900 s after records that show no chart played",
                    nothingPlayed,
                    "IAreaServiceApi/SkipExplore",
                    push(-900),
                    PlayerFailCodes::NotAllowed,
                    push(-900),
                    kept(OnePlay()),
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(SongLibRecord{})}},
                    {{"ISongLibRecordServiceApi/SendNewRecord", Upload(OnePlay())}}});
    // Notes a play and a push that used it at the same moment, so that a further push needs a new
    // play to be counted.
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
    // The records sent are the ones already kept, so they count as another play only when there
    // was time for it. At 0 s the 34 s chart cannot have been played again, at 60 s it can.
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
    // Makes a row with the same new player on both sides, so the records alone decide. Each pair
    // below is kept close, so that the forged document breaks one rule and the honest one keeps
    // it.
    const auto records = [&](const char* what, const SongLibRecord& forged, const SongLibRecord& honest) {
        rows.push_back({what, newPlayer, "ISongLibRecordServiceApi/SendNewRecord", Upload(forged),
                        PlayerFailCodes::NotAllowed, Upload(honest), nullptr});
    };
    records("records of a chart the player does not have open", ChartRecords(1, 4, 990000),
            ChartRecords(1, 2, 990000));
    records("records of a song the catalogue does not hold", ChartRecords(99, 1, 990000),
            ChartRecords(1, 1, 990000));
    // Score and mark agree in both documents. 5000 is more than the chart has notes, 10 is not.
    records("a Perfect+ count beyond the chart's notes", ChartRecords(1, 1, 1000000, 3, 5000),
            ChartRecords(1, 1, 1000000, 3, 10));
    // A single Perfect+ already gives some score, so 0 contradicts it.
    records("a score below what its Perfect+ count gives", ChartRecords(1, 1, 0, 0, 1),
            ChartRecords(1, 1, 500000, 0, 1));
    // Mark 3 belongs to the full 1,000,000. At 990,000 the honest records carry mark 2.
    records("the full score's mark with a score below the full", ChartRecords(1, 1, 990000, 3),
            ChartRecords(1, 1, 990000, 2));
    // The reverse of the row above, since a full score has to bring its mark with it.
    records("the full score without its mark", ChartRecords(1, 1, 1000000, 0),
            ChartRecords(1, 1, 1000000, 3));
    // Mark 2 stands for a full combo, and no full combo can end at 400,000. 600,000 is high
    // enough.
    records("a full combo scoring less than every note Good", ChartRecords(1, 1, 400000, 2),
            ChartRecords(1, 1, 600000, 2));
    records("a mark no play writes", ChartRecords(1, 1, 500000, 1), ChartRecords(1, 1, 500000, 0));
    // Song 1's second chart at 990,000 is rated 9: its first play gives a rating of 18 / 40.
    records("a stated highest rating the records cannot give",
            ChartRecords(1, 2, 990000, 0, 0, 15.0f, {9.0f}), ChartRecords(1, 2, 990000, 0, 0, 0.45f, {9.0f}));
    // The highest rating is left at 0 here, so the recent list is judged by itself: the chart is
    // rated 9, and a stated 15 is above it.
    records("a recent rating above every chart's", ChartRecords(1, 2, 990000, 0, 0, 0.0f, {15.0f}),
            ChartRecords(1, 2, 990000, 0, 0, 0.0f, {9.0f}));

    // Production events dated long before the popup can have opened.
    rows.push_back({"a product made 30 days back by a user who never sent a batch",
                    Stored(StateOf(user, Workshop)), "IBuildingMakeServiceApi/DoAllEventList",
                    Production(now.AddDays(-30)), IAPIErrorStrategy::DeviceClockCode, Production(now),
                    nullptr});
    DevUserState dayOld = Stored(StateOf(user, Workshop));
    // The last batch was sent a day ago. The forged event is dated one minute after it, so it is
    // newer than the batch and yet far too old to be sent now.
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
    // Copied from the forged event, so the order named is the one difference: 5 asks for a higher
    // island level, 7 can be drawn at this one.
    CampfireEvent drawable = another;
    drawable.NewOrderID = 7;
    rows.push_back({"another order of a higher island level",
                    Stored(StateOf(user,
                                   [](SaveDataSystem& save) {
                                       BuildingValueStateData& board =
                                           save.Get_BuildingValueStateData(Island, Campfire);
                                       board.Level = 1;
                                       // The board is filled with orders 1 to 4, so index 0 has an
                                       // order to replace and neither 5 nor 7 is there already.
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
    // Still at step 1, but with the island at level 2, which makes step 2 due. Most of the story
    // rows below use it as their honest state.
    const auto levelTwo = [user](DevUserState& state) { state.Save = StateOf(user, AtStory(1, 2)); };
    // Jumping from step 1 to 5 is refused, going on to 2 is taken.
    rows.push_back({"a main-story step ahead of the stored one", Stored(atStepOne),
                    "IDialogueServiceApi/FinishMainStory", net::EncodeRequest(int32_t{Island}, int32_t{5}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Island}, int32_t{2}), levelTwo});
    const auto story = [](int32_t step, const char* dialogue) {
        // The dialogue travels as a nullable string, which keeps this body apart from the one of
        // FinishMainStory, where no dialogue is sent.
        return net::EncodeRequest(int32_t{Island}, step, wire::NullableString(dialogue));
    };
    rows.push_back({"a main-story step never played", Stored(atStepOne),
                    "IDialogueServiceApi/SetMainStoryProgress", story(3, "M0_1_3"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), levelTwo});
    // The walk: each call names the next step, but no dialogue of it is due on a level-1 island.
    rows.push_back({"the next main-story step of a walk by repeated calls, its island level not reached",
                    Stored(atStepOne), "IDialogueServiceApi/SetMainStoryProgress", story(2, "M0_0_2"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), levelTwo});
    // The other method that moves the story on carries no dialogue, so it must find out for itself
    // whether one is due. The two bodies are equal and the island's level decides.
    rows.push_back({"the next main-story step granted with no dialogue due", Stored(atStepOne),
                    "IDialogueServiceApi/FinishMainStory", net::EncodeRequest(int32_t{Island}, int32_t{2}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Island}, int32_t{2}), levelTwo});
    // Level 3 is more than step 2 needs, so the level cannot be the reason. The dialogue named
    // belongs to another step.
    rows.push_back({"the next main-story step with a dialogue of another step",
                    Stored(StateOf(user, AtStory(1, 3))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "M0_0_3"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    rows.push_back({"the next main-story step with a dialogue of another island",
                    Stored(StateOf(user, AtStory(1, 2))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "M1_1_2"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    // The step is due and the dialogue exists, but a building's dialogue is no part of the main
    // story.
    rows.push_back({"the next main-story step with a building's dialogue",
                    Stored(StateOf(user, AtStory(1, 2))), "IDialogueServiceApi/SetMainStoryProgress",
                    story(2, "T0_1_0"), PlayerFailCodes::NotAllowed, story(2, "M0_0_2"), nullptr});
    rows.push_back({"an area's dialogue of an area not unlocked", Stored(StateOf(user, AtStory(1, 1))),
                    "IDialogueServiceApi/SetMainStoryProgress", story(2, "M0_1_2"),
                    PlayerFailCodes::NotAllowed, story(2, "M0_1_2"), [user](DevUserState& state) {
                        state.Save = StateOf(user, [](SaveDataSystem& save) {
                            // Step and level are set as in the forged state, and then the area is
                            // opened. This shows that an area's dialogue depends on the area and
                            // not on island level 2.
                            AtStory(1, 1)(save);
                            save.Get_AreaValueStateData(Island, ReadyArea).State = eAreaState::Unlock;
                        });
                    }});
    // Each of these appends to the same list. A method that changes the state and is added to the
    // judgement table needs a row in one of them or above, or the coverage test fails.
    AddPlayerRows(rows, user);
    AddStoryRows(rows, user);
    AddIslandRows(rows, user);
    AddMissionRows(rows, user);
    AddShopRows(rows, user);
    AddAccountRows(rows, user);
    return rows;
}

}  // namespace devserver_test
