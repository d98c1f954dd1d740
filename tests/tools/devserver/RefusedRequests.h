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
#include "island/base/area/AreaExploreRules.h"
#include "island/base/campfire/CampfireEvent.h"
#include "island/base/make/BuildingMakeEvent.h"
#include "island/base/make/EventBatchPayload.h"
#include "island/base/work/IslandRecords.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "net/rpc/RequestBody.h"
#include "player/api/PlayerFailCodes.h"
#include "tools/devserver/DevUserState.h"
#include "tools/devserver/ServerStateForm.h"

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
};

namespace refused_detail {

constexpr int Island = 0;
constexpr int Hero = 0;
constexpr int ReadyArea = 2;
constexpr int LockedArea = 3;
constexpr int Campfire = 2;
constexpr int Farm = 5;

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

    // A song push with no play told of since the exploration began.
    rows.push_back(
        {"a push of 900 s with no song played",
         Stored(StateOf(
             user, [](SaveDataSystem&) { AreaExploreRules::DoAreaExplore(Island, ReadyArea, Hero, -1); })),
         "IAreaServiceApi/SkipExplore", net::EncodeRequest(int32_t{Hero}, int32_t{-900}),
         PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Hero}, int32_t{-900}),
         [now](DevUserState& state) {
             state.SetIslandTime(DevUserState::PlayKey, ServerStateForm::Time(now));
         }});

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
    // white stones.
    const wire::ApiSaveData atStepOne =
        StateOf(user, [](SaveDataSystem& save) { save.Get_MapValueStateData(Island).MainStoryProgress = 1; });
    rows.push_back({"a main-story step ahead of the stored one", Stored(atStepOne),
                    "IDialogueServiceApi/FinishMainStory", net::EncodeRequest(int32_t{Island}, int32_t{5}),
                    PlayerFailCodes::NotAllowed, net::EncodeRequest(int32_t{Island}, int32_t{2}), nullptr});
    rows.push_back(
        {"a main-story step never played", Stored(atStepOne), "IDialogueServiceApi/SetMainStoryProgress",
         net::EncodeRequest(int32_t{Island}, int32_t{3}, wire::NullableString("M0_1_3")),
         PlayerFailCodes::NotAllowed,
         net::EncodeRequest(int32_t{Island}, int32_t{2}, wire::NullableString("M0_0_2")), nullptr});
    return rows;
}

}  // namespace devserver_test
