#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;

constexpr const char* kMission = "Mission_0_3_AreaExplore";

// What a case reads must be there: a missing record fails the case instead of crashing the tests.
struct MissingRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};
template <typename T>
T& Found(T* record, const std::string& what) {
    if (record == nullptr)
        throw MissingRecord(what + " is missing");
    return *record;
}
template <typename T>
T& Found(std::optional<T>& record, const std::string& what) {
    return Found(record ? &*record : nullptr, what);
}

wire::MapValueStateData& Island0(wire::ApiSaveData& state) {
    return Found(EntryOf(state.MapValueStateDatas, "0"), "the server's island 0");
}
wire::BuildingValueStateData& Building10(wire::ApiSaveData& state) {
    return Found(EntryOf(Island0(state).BuildingStateDatas, "10"), "the server's building 10");
}
wire::MissionValueStateData& ServerMission(wire::ApiSaveData& state) {
    return Found(EntryOf(Island0(state).MissionStateDatas, kMission), "the server's mission");
}

wire::SearchPointWorkingData Point(int id, int rewardItem) {
    wire::SearchPointWorkingData point;
    point.ID = id;
    point.RewardItems = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(rewardItem, 1)}};
    return point;
}

// FullState with every sub-record and list of building 10 and the mission filled.
wire::ApiSaveData RichState() {
    wire::ApiSaveData state = FullState();
    wire::BuildingValueStateData& building = Building10(state);
    building.BuildingMakeStateData->ProductSpace = 3;
    building.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{7};
    building.BuildingMakeStateData->BuildingProductProgress =
        wire::BuildingProductProgress{6, At(2026, 1, 1), At(2026, 1, 2), {}};
    building.BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{wire::CampfireQuestData{30, At(2026, 2, 1), {}},
                                                            wire::CampfireQuestData{31, At(2026, 2, 2), {}}};
    building.BuildingWorkPlaceStateDate->Reward = Item(55, 2);
    wire::MissionValueStateData& mission = ServerMission(state);
    mission.ExtraReward = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(9, 9)}};
    mission.PointDatas = std::vector<std::optional<wire::SearchPointWorkingData>>{Point(11, 5), Point(13, 6)};
    mission.SPPointData = Point(12, 7);
    return state;
}

class NilReadingTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        Reset();
    }

    // A fresh local save with its own profile.
    void Reset() {
        LoadNow("local-user");
        merge->merges = 0;
        PlayerInfoData& profile = Live().Get_PlayerInfoData();
        profile.NickName = "LocalName";
        profile.SongUnlockList = {1, 2, 3};
        profile.ItemInfoStateDatas.Set("100", ItemInfoStateData{100, 1});
        profile.ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});
    }
};

const PlayerInfoData& LocalProfile(const SaveData& save) {
    return Found(save.PlayerInfoData.get(), "the local profile");
}
const MapValueStateData& LocalIsland0(const SaveData& save) {
    return Found(save.MapValueStateDatas.Find(0), "the local island 0");
}
const BuildingValueStateData& LocalBuilding10(const SaveData& save) {
    return Found(LocalIsland0(save).BuildingStateDatas.Find(10), "the local building 10");
}
const MissionValueStateData& LocalMission(const SaveData& save) {
    return Found(LocalIsland0(save).MissionStateDatas.Find(kMission), "the local mission");
}

struct ReadCase {
    std::string name;
    std::function<void(wire::ApiSaveData&)> makeNil;
    std::function<void(const SaveData&)> expect;
};

TEST_F(NilReadingTest, NilsWithAReadingMergeAsEmptySkippedOrTheLocalDefault) {
    const std::vector<ReadCase> cases = {
        // An absent profile leaves the local one.
        {"profile", [](auto& s) { s.PlayerInfoData.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalProfile(t).NickName, "LocalName");
             EXPECT_EQ(LocalProfile(t).SongUnlockList, (std::vector<int>{1, 2, 3}));
         }},
        {"profile list", [](auto& s) { s.PlayerInfoData->SongUnlockList.reset(); },
         [](const SaveData& t) {
             EXPECT_TRUE(LocalProfile(t).SongUnlockList.empty());
             EXPECT_EQ(LocalProfile(t).NickName, "ServerName");
         }},
        {"nil purchase id",
         [](auto& s) {
             s.PlayerInfoData->PurchasedIDList = std::vector<wire::NullableString>{std::nullopt, "b"};
         },
         [](const SaveData& t) {
             EXPECT_EQ(LocalProfile(t).PurchasedIDList, (std::vector<std::string>{"b"}));
         }},
        {"item infos", [](auto& s) { s.PlayerInfoData->ItemInfoStateDatas.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalProfile(t).ItemInfoStateDatas.Keys(), (std::vector<std::string>{"100", "777"}));
         }},
        {"nil item info",
         [](auto& s) {
             Found(Found(s.PlayerInfoData, "the server's profile").ItemInfoStateDatas->Find("100"),
                   "the server's item info 100") = std::nullopt;
         },
         [](const SaveData& t) {
             EXPECT_EQ(Found(LocalProfile(t).ItemInfoStateDatas.Find("100"), "item info 100").RewardTimes, 1);
         }},
        {"finish times", [](auto& s) { s.PlayerInfoData->SearchPointFinishTimes.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(LocalProfile(t).SearchPointFinishTimes.empty()); }},
        {"characters", [](auto& s) { s.CharacterValueStateDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.CharacterValueStateDatas.empty()); }},
        {"nil character", [](auto& s) { EntryOf(s.CharacterValueStateDatas, "1").reset(); },
         [](const SaveData& t) { EXPECT_EQ(t.CharacterValueStateDatas.Keys(), (std::vector<int>{2})); }},
        {"equipment slots",
         [](auto& s) {
             Found(EntryOf(s.CharacterValueStateDatas, "2"), "the server's character 2")
                 .CharacterEquValueDatas.reset();
         },
         [](const SaveData& t) {
             EXPECT_TRUE(
                 Found(t.CharacterValueStateDatas.Find(2), "character 2").CharacterEquValueDatas.empty());
         }},
        {"works", [](auto& s) { s.WorkValueStateDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.WorkValueStateDatas.empty()); }},
        {"islands", [](auto& s) { s.MapValueStateDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.MapValueStateDatas.empty()); }},
        {"nil island", [](auto& s) { EntryOf(s.MapValueStateDatas, "1").reset(); },
         [](const SaveData& t) { EXPECT_EQ(t.MapValueStateDatas.Keys(), (std::vector<int>{0})); }},
        {"account items", [](auto& s) { s.ItemValueStateDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.ItemValueStateDatas.empty()); }},
        {"progress", [](auto& s) { s.PlayerMissionProgressDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.PlayerMissionProgressDatas.empty()); }},
        {"rewards", [](auto& s) { s.PlayerMissionRewardDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(t.PlayerMissionRewardDatas.empty()); }},
        {"areas", [](auto& s) { Island0(s).AreaStateDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(LocalIsland0(t).AreaStateDatas.empty()); }},
        {"nil area", [](auto& s) { EntryOf(Island0(s).AreaStateDatas, "1").reset(); },
         [](const SaveData& t) { EXPECT_EQ(LocalIsland0(t).AreaStateDatas.Keys(), (std::vector<int>{3})); }},
        {"island dictionaries",
         [](auto& s) {
             Island0(s).ResearchStateData.reset();
             Island0(s).DramaRandomStateDatas.reset();
             Island0(s).ItemStateDatas.reset();
             Island0(s).EquipageStateDatas.reset();
         },
         [](const SaveData& t) {
             EXPECT_TRUE(LocalIsland0(t).ResearchStateData.empty());
             EXPECT_TRUE(LocalIsland0(t).DramaRandomStateDatas.empty());
             EXPECT_TRUE(LocalIsland0(t).ItemStateDatas.empty());
             EXPECT_TRUE(LocalIsland0(t).EquipageStateDatas.empty());
             EXPECT_EQ(LocalIsland0(t).Level, 3);
         }},
        {"nil drama", [](auto& s) { EntryOf(Island0(s).DramaRandomStateDatas, "D1").reset(); },
         [](const SaveData& t) { EXPECT_TRUE(LocalIsland0(t).DramaRandomStateDatas.empty()); }},
        {"festival", [](auto& s) { Island0(s).FestivalStateData.reset(); },
         [](const SaveData& t) { EXPECT_EQ(LocalIsland0(t).FestivalStateData, FestivalValueStateData{}); }},
        {"make record", [](auto& s) { Building10(s).BuildingMakeStateData.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalBuilding10(t).BuildingMakeStateData, BuildingMakeValueValueStateData{});
             EXPECT_EQ(LocalBuilding10(t).BuildingCampfireStateData.CampfireQuestDatas.size(), 2u);
         }},
        {"product progress",
         [](auto& s) { Building10(s).BuildingMakeStateData->BuildingProductProgress.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalBuilding10(t).BuildingMakeStateData.BuildingProductProgress,
                       BuildingProductProgress{});
             EXPECT_EQ(LocalBuilding10(t).BuildingMakeStateData.ProductSpace, 3);
         }},
        {"finished products", [](auto& s) { Building10(s).BuildingMakeStateData->FinishProductList.reset(); },
         [](const SaveData& t) {
             EXPECT_TRUE(LocalBuilding10(t).BuildingMakeStateData.FinishProductList.empty());
         }},
        {"campfire", [](auto& s) { Building10(s).BuildingCampfireStateData.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalBuilding10(t).BuildingCampfireStateData, BuildingCampfireValueStateData{});
         }},
        {"campfire slots",
         [](auto& s) { Building10(s).BuildingCampfireStateData->CampfireQuestDatas.reset(); },
         [](const SaveData& t) {
             EXPECT_TRUE(LocalBuilding10(t).BuildingCampfireStateData.CampfireQuestDatas.empty());
         }},
        {"lookout", [](auto& s) { Building10(s).BuildingLookoutStateData.reset(); },
         [](const SaveData& t) { EXPECT_EQ(LocalBuilding10(t).BuildingMakeStateData.ProductSpace, 3); }},
        {"workplace", [](auto& s) { Building10(s).BuildingWorkPlaceStateDate.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalBuilding10(t).BuildingWorkPlaceStateDate, BuildingWorkPlaceValueStateDate{});
         }},
        {"workplace reward", [](auto& s) { Building10(s).BuildingWorkPlaceStateDate->Reward.reset(); },
         [](const SaveData& t) {
             EXPECT_EQ(LocalBuilding10(t).BuildingWorkPlaceStateDate.Reward, ItemValueStateData{});
         }},
        {"mission rewards", [](auto& s) { ServerMission(s).Reward.reset(); },
         [](const SaveData& t) {
             EXPECT_TRUE(LocalMission(t).Reward.empty());
             EXPECT_EQ(LocalMission(t).ExtraReward, (std::vector<ItemValueStateData>{{9, 9}}));
         }},
        {"search points", [](auto& s) { ServerMission(s).PointDatas.reset(); },
         [](const SaveData& t) { EXPECT_TRUE(LocalMission(t).PointDatas.empty()); }},
        {"point rewards", [](auto& s) { ServerMission(s).PointDatas->at(0)->RewardItems.reset(); },
         [](const SaveData& t) {
             ASSERT_EQ(LocalMission(t).PointDatas.size(), 2u);
             EXPECT_TRUE(LocalMission(t).PointDatas[0].RewardItems.empty());
         }},
        {"special point", [](auto& s) { ServerMission(s).SPPointData.reset(); },
         [](const SaveData& t) { EXPECT_FALSE(LocalMission(t).SPPointData.has_value()); }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        try {
            wire::ApiSaveData state = RichState();
            c.makeNil(state);

            EXPECT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

            EXPECT_EQ(merge->merges, 1);
            c.expect(LiveSave());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

struct RefusedCase {
    std::string name;
    std::function<void(wire::ApiSaveData&)> makeNil;
    std::string path;
};

TEST_F(NilReadingTest, NilsWithoutAReadingRefuseTheWholeStateAndMergeNothing) {
    const std::string island = "MapValueStateDatas[0]";
    const std::string mission = island + ".MissionStateDatas[" + kMission + "]";
    const std::vector<RefusedCase> cases = {
        {"campfire slot",
         [](auto& s) { Building10(s).BuildingCampfireStateData->CampfireQuestDatas->at(0).reset(); },
         island + ".BuildingStateDatas[10].BuildingCampfireStateData.CampfireQuestDatas[0]"},
        {"mission reward", [](auto& s) { ServerMission(s).Reward->at(1).reset(); }, mission + ".Reward[1]"},
        {"search point", [](auto& s) { ServerMission(s).PointDatas->at(1).reset(); },
         mission + ".PointDatas[1]"},
        {"point reward", [](auto& s) { ServerMission(s).PointDatas->at(0)->RewardItems->at(0).reset(); },
         mission + ".PointDatas[0].RewardItems[0]"},
        {"special point reward", [](auto& s) { ServerMission(s).SPPointData->RewardItems->at(0).reset(); },
         mission + ".SPPointData.RewardItems[0]"},
        {"drama id", [](auto& s) { EntryOf(Island0(s).DramaRandomStateDatas, "D1")->ID.reset(); },
         island + ".DramaRandomStateDatas[D1].ID"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        wire::ApiSaveData state = RichState();
        try {
            c.makeNil(state);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const SaveData before = LiveSave();
        Log().Clear();

        EXPECT_FALSE(ApiSaveTranformer::Transform_All(state, LiveSave()));
        EXPECT_FALSE(ApiSaveTranformer::Transform_Map(state, 0));

        EXPECT_EQ(LiveSave(), before);
        EXPECT_EQ(merge->merges, 0);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, c.path + " is nil"));
    }
}

}  // namespace
