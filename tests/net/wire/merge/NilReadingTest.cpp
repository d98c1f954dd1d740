/*
 * Checks how a nil in the server's save state is treated when the whole state is merged into the
 * local save: some nils read as "none" and the merge goes on, others refuse the state and leave
 * the local save as it was. Both tests walk a table in which a case puts one nil into a fresh
 * RichState and then merges it through Transform_All. The live save belongs to the fixture and is
 * shared by the cases, so Reset has to run before each of them. The lookup helpers throw through
 * Found, and the loops turn that into a failure of the one case and carry on.
 */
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

// The same key finds the mission in the server state and in the local save and is part of the
// expected warning paths, so all three follow when it changes.
constexpr const char* kMission = "Mission_0_3_AreaExplore";

// What a case reads must be there: a missing record fails the case instead of crashing the tests.
struct MissingRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Returns a reference to the record itself, not a copy, so callers can edit the state through it.
// T may also be deduced as const, which lets the read-only lookups in the local save share this
// helper.
template <typename T>
T& Found(T* record, const std::string& what) {
    if (record == nullptr)
        throw MissingRecord(what + " is missing");
    return *record;
}
// An optional with a value becomes the address of that value and an empty one becomes null, so the
// pointer overload does the throwing for both. The reference is good only while the optional keeps
// its value.
template <typename T>
T& Found(std::optional<T>& record, const std::string& what) {
    return Found(record ? &*record : nullptr, what);
}

// The server's maps are keyed by text, so this asks for "0" where LocalIsland0 asks for the number
// 0.
wire::MapValueStateData& Island0(wire::ApiSaveData& state) {
    return Found(EntryOf(state.MapValueStateDatas, "0"), "the server's island 0");
}
// Goes through Island0, so when the island itself is missing the error names the island and not
// the building.
wire::BuildingValueStateData& Building10(wire::ApiSaveData& state) {
    return Found(EntryOf(Island0(state).BuildingStateDatas, "10"), "the server's building 10");
}
wire::MissionValueStateData& ServerMission(wire::ApiSaveData& state) {
    return Found(EntryOf(Island0(state).MissionStateDatas, kMission), "the server's mission");
}

// Leaves MusicChallengeData unset; RichState adds it to the points in the mission's list. The
// single reward gives the cases that clear RewardItems->at(0) an entry to clear.
wire::SearchPointWorkingData Point(int id, int rewardItem) {
    wire::SearchPointWorkingData point;
    point.ID = id;
    point.RewardItems = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(rewardItem, 1)}};
    return point;
}

// FullState with every sub-record and list of building 10 and the mission filled.
wire::ApiSaveData RichState() {
    // A case shows something only if the value it clears was there before, so whatever FullState
    // leaves empty has to be filled here. The sub-records of building 10 are dereferenced
    // directly, which relies on FullState having created them.
    wire::ApiSaveData state = FullState();
    wire::BuildingValueStateData& building = Building10(state);
    building.BuildingMakeStateData->ProductSpace = 3;
    building.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{7};
    building.BuildingMakeStateData->BuildingProductProgress =
        wire::BuildingProductProgress{6, At(2026, 1, 1), At(2026, 1, 2), {}};
    building.BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{wire::CampfireQuestData{30, At(2026, 2, 1), {}},
                                                            wire::CampfireQuestData{31, At(2026, 2, 2), {}}};
    // The "workplace piece" case expects this reward to arrive as {55, 2} although the equipment
    // beside it is nil.
    building.BuildingWorkPlaceStateDate->Reward = Item(55, 2);
    wire::MissionValueStateData& mission = ServerMission(state);
    mission.ExtraReward = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(9, 9)}};
    // Two points are needed: one case clears the entry at index 1, and another clears the song
    // challenge of the first point and checks that the second keeps its own.
    mission.PointDatas = std::vector<std::optional<wire::SearchPointWorkingData>>{Point(11, 5), Point(13, 6)};
    for (auto& point : *mission.PointDatas)
        point->MusicChallengeData = wire::MusicChallengeData{42, 2, 1, 3, {}};
    mission.SPPointData = Point(12, 7);
    mission.SPEventData = wire::SPEventPointData{"EV1", 1, {}};
    building.BuildingWorkPlaceStateDate->EquStateData = wire::EquipageValueStateData{"E9", 301, 1, 1, {}};
    // Relies on FullState holding character "2" with a slot dictionary, since both are
    // dereferenced without a check.
    EntryOf(state.CharacterValueStateDatas, "2")
        ->CharacterEquValueDatas->TryAdd("0", wire::CharacterEquValueData{0, "E1", At(2026, 3, 1), {}});
    return state;
}

class NilReadingTest : public MergeTestFixture {
protected:
    // Reset works on the base fixture's merge counter and live save, so the base set-up has to
    // come first.
    void SetUp() override {
        MergeTestFixture::SetUp();
        Reset();
    }

    // A fresh local save with its own profile.
    void Reset() {
        LoadNow("local-user");
        // Zeroed after the load, so that whatever was counted until now does not show up in the 1
        // or 0 a case expects.
        merge->merges = 0;
        PlayerInfoData& profile = Live().Get_PlayerInfoData();
        // These local values give a refused state something to damage: if a merge wrote the
        // profile before it came upon the nil, the comparison with the earlier save would show it.
        profile.NickName = "LocalName";
        profile.SongUnlockList = {1, 2, 3};
        profile.ItemInfoStateDatas.Set("100", ItemInfoStateData{100, 1});
        profile.ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});
    }
};

// The save holds its profile through a smart pointer, so an absent profile arrives in Found as
// null and is reported like any other missing record.
const PlayerInfoData& LocalProfile(const SaveData& save) {
    return Found(save.PlayerInfoData.get(), "the local profile");
}
// The Local helpers read the save after the merge, where islands and buildings are keyed by
// number; missions keep their text key.
const MapValueStateData& LocalIsland0(const SaveData& save) {
    return Found(save.MapValueStateDatas.Find(0), "the local island 0");
}
const BuildingValueStateData& LocalBuilding10(const SaveData& save) {
    return Found(LocalIsland0(save).BuildingStateDatas.Find(10), "the local building 10");
}
const MissionValueStateData& LocalMission(const SaveData& save) {
    return Found(LocalIsland0(save).MissionStateDatas.Find(kMission), "the local mission");
}

// makeNil edits the server state before the merge; expect then gets the live save and checks how
// the nil was read.
struct ReadCase {
    std::string name;
    std::function<void(wire::ApiSaveData&)> makeNil;
    std::function<void(const SaveData&)> expect;
};

TEST_F(NilReadingTest, NilsThatMeanNoneMergeAsNone) {
    const std::vector<ReadCase> cases = {
        {"nil purchase id",
         [](auto& s) {
             // A nil entry in this list is dropped and does not become an empty string: {nil, "b"}
             // has to arrive as {"b"}.
             s.PlayerInfoData->PurchasedIDList = std::vector<wire::NullableString>{std::nullopt, "b"};
         },
         [](const SaveData& t) {
             EXPECT_EQ(LocalProfile(t).PurchasedIDList, (std::vector<std::string>{"b"}));
         }},
        {"festival", [](auto& s) { Island0(s).FestivalStateData.reset(); },
         [](const SaveData& t) { EXPECT_EQ(LocalIsland0(t).FestivalStateData, FestivalValueStateData{}); }},
        {"workplace piece", [](auto& s) { Building10(s).BuildingWorkPlaceStateDate->EquStateData.reset(); },
         [](const SaveData& t) {
             EXPECT_FALSE(LocalBuilding10(t).BuildingWorkPlaceStateDate.EquStateData.has_value());
             // The nil must stay confined to the equipment, so the reward RichState put next to it
             // still has to come through.
             EXPECT_EQ(LocalBuilding10(t).BuildingWorkPlaceStateDate.Reward, (ItemValueStateData{55, 2}));
         }},
        {"special point", [](auto& s) { ServerMission(s).SPPointData.reset(); },
         [](const SaveData& t) { EXPECT_FALSE(LocalMission(t).SPPointData.has_value()); }},
        {"choice event", [](auto& s) { ServerMission(s).SPEventData.reset(); },
         [](const SaveData& t) { EXPECT_FALSE(LocalMission(t).SPEventData.has_value()); }},
        {"song challenge", [](auto& s) { ServerMission(s).PointDatas->at(0)->MusicChallengeData.reset(); },
         [](const SaveData& t) {
             // The size is asserted before the entries are indexed. A failed ASSERT returns from
             // this lambda only, so the loop still runs the remaining cases.
             ASSERT_EQ(LocalMission(t).PointDatas.size(), 2u);
             EXPECT_FALSE(LocalMission(t).PointDatas[0].MusicChallengeData.has_value());
             EXPECT_TRUE(LocalMission(t).PointDatas[1].MusicChallengeData.has_value());
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Covers the building of the state, the edit, the merge and the checks, so a Found that
        // throws in any of them fails this case and the loop moves on to the next.
        try {
            wire::ApiSaveData state = RichState();
            c.makeNil(state);

            EXPECT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

            // The counter started at zero in Reset, so exactly one merge must have been counted
            // for the one call above.
            EXPECT_EQ(merge->merges, 1);
            c.expect(LiveSave());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// path is where the nil sits, as the warning has to spell it: members joined by dots, map entries
// by their key and list entries by an index from zero. The "mission reward" case clears
// Reward->at(1), so its path ends in ".Reward[1]".
struct RefusedCase {
    std::string name;
    std::function<void(wire::ApiSaveData&)> makeNil;
    std::string path;
};

TEST_F(NilReadingTest, NilsWithoutAReadingRefuseTheWholeStateAndMergeNothing) {
    const std::string island = "MapValueStateDatas[0]";
    const std::string building = island + ".BuildingStateDatas[10]";
    const std::string mission = island + ".MissionStateDatas[" + kMission + "]";
    const std::vector<RefusedCase> cases = {
        {"profile", [](auto& s) { s.PlayerInfoData.reset(); }, "PlayerInfoData"},
        {"profile list", [](auto& s) { s.PlayerInfoData->SongUnlockList.reset(); },
         "PlayerInfoData.SongUnlockList"},
        {"avatars", [](auto& s) { s.PlayerInfoData->PlayerHeadList.reset(); },
         "PlayerInfoData.PlayerHeadList"},
        {"finish times", [](auto& s) { s.PlayerInfoData->SearchPointFinishTimes.reset(); },
         "PlayerInfoData.SearchPointFinishTimes"},
        {"item infos", [](auto& s) { s.PlayerInfoData->ItemInfoStateDatas.reset(); },
         "PlayerInfoData.ItemInfoStateDatas"},
        {"nil item info",
         [](auto& s) {
             // Here Find gives a pointer to the stored optional, so the outer Found returns that
             // optional itself. Assigning nullopt keeps the key "100" with a nil value, which is a
             // different thing from removing the entry.
             Found(Found(s.PlayerInfoData, "the server's profile").ItemInfoStateDatas->Find("100"),
                   "the server's item info 100") = std::nullopt;
         },
         "PlayerInfoData.ItemInfoStateDatas[100]"},
        {"characters", [](auto& s) { s.CharacterValueStateDatas.reset(); }, "CharacterValueStateDatas"},
        {"nil character", [](auto& s) { EntryOf(s.CharacterValueStateDatas, "1").reset(); },
         "CharacterValueStateDatas[1]"},
        {"equipment slots",
         [](auto& s) {
             Found(EntryOf(s.CharacterValueStateDatas, "2"), "the server's character 2")
                 .CharacterEquValueDatas.reset();
         },
         "CharacterValueStateDatas[2].CharacterEquValueDatas"},
        {"nil equipment slot",
         [](auto& s) {
             // Replaces the whole slot dictionary, including the slot RichState added, with one
             // that holds only the key "0" and a nil.
             Found(EntryOf(s.CharacterValueStateDatas, "2"), "the server's character 2")
                 .CharacterEquValueDatas =
                 wire::Dictionary<std::optional<wire::CharacterEquValueData>>{{"0", std::nullopt}};
         },
         "CharacterValueStateDatas[2].CharacterEquValueDatas[0]"},
        {"works", [](auto& s) { s.WorkValueStateDatas.reset(); }, "WorkValueStateDatas"},
        {"islands", [](auto& s) { s.MapValueStateDatas.reset(); }, "MapValueStateDatas"},
        {"nil island", [](auto& s) { EntryOf(s.MapValueStateDatas, "1").reset(); }, "MapValueStateDatas[1]"},
        {"account items", [](auto& s) { s.ItemValueStateDatas.reset(); }, "ItemValueStateDatas"},
        {"progress", [](auto& s) { s.PlayerMissionProgressDatas.reset(); }, "PlayerMissionProgressDatas"},
        {"rewards", [](auto& s) { s.PlayerMissionRewardDatas.reset(); }, "PlayerMissionRewardDatas"},
        {"areas", [](auto& s) { Island0(s).AreaStateDatas.reset(); }, island + ".AreaStateDatas"},
        {"nil area", [](auto& s) { EntryOf(Island0(s).AreaStateDatas, "1").reset(); },
         island + ".AreaStateDatas[1]"},
        {"research", [](auto& s) { Island0(s).ResearchStateData.reset(); }, island + ".ResearchStateData"},
        {"dramas", [](auto& s) { Island0(s).DramaRandomStateDatas.reset(); },
         island + ".DramaRandomStateDatas"},
        {"nil drama", [](auto& s) { EntryOf(Island0(s).DramaRandomStateDatas, "D1").reset(); },
         island + ".DramaRandomStateDatas[D1]"},
        {"drama id", [](auto& s) { EntryOf(Island0(s).DramaRandomStateDatas, "D1")->ID.reset(); },
         island + ".DramaRandomStateDatas[D1].ID"},
        {"island items", [](auto& s) { Island0(s).ItemStateDatas.reset(); }, island + ".ItemStateDatas"},
        {"equipment", [](auto& s) { Island0(s).EquipageStateDatas.reset(); }, island + ".EquipageStateDatas"},
        {"make record", [](auto& s) { Building10(s).BuildingMakeStateData.reset(); },
         building + ".BuildingMakeStateData"},
        {"product progress",
         [](auto& s) { Building10(s).BuildingMakeStateData->BuildingProductProgress.reset(); },
         building + ".BuildingMakeStateData.BuildingProductProgress"},
        {"finished products", [](auto& s) { Building10(s).BuildingMakeStateData->FinishProductList.reset(); },
         building + ".BuildingMakeStateData.FinishProductList"},
        {"campfire", [](auto& s) { Building10(s).BuildingCampfireStateData.reset(); },
         building + ".BuildingCampfireStateData"},
        {"campfire slots",
         [](auto& s) { Building10(s).BuildingCampfireStateData->CampfireQuestDatas.reset(); },
         building + ".BuildingCampfireStateData.CampfireQuestDatas"},
        {"campfire slot",
         [](auto& s) { Building10(s).BuildingCampfireStateData->CampfireQuestDatas->at(0).reset(); },
         building + ".BuildingCampfireStateData.CampfireQuestDatas[0]"},
        {"lookout", [](auto& s) { Building10(s).BuildingLookoutStateData.reset(); },
         building + ".BuildingLookoutStateData"},
        {"workplace", [](auto& s) { Building10(s).BuildingWorkPlaceStateDate.reset(); },
         building + ".BuildingWorkPlaceStateDate"},
        {"workplace reward", [](auto& s) { Building10(s).BuildingWorkPlaceStateDate->Reward.reset(); },
         building + ".BuildingWorkPlaceStateDate.Reward"},
        {"mission rewards", [](auto& s) { ServerMission(s).Reward.reset(); }, mission + ".Reward"},
        {"mission reward", [](auto& s) { ServerMission(s).Reward->at(1).reset(); }, mission + ".Reward[1]"},
        {"search points", [](auto& s) { ServerMission(s).PointDatas.reset(); }, mission + ".PointDatas"},
        {"search point", [](auto& s) { ServerMission(s).PointDatas->at(1).reset(); },
         mission + ".PointDatas[1]"},
        {"point rewards", [](auto& s) { ServerMission(s).PointDatas->at(0)->RewardItems.reset(); },
         mission + ".PointDatas[0].RewardItems"},
        {"point reward", [](auto& s) { ServerMission(s).PointDatas->at(0)->RewardItems->at(0).reset(); },
         mission + ".PointDatas[0].RewardItems[0]"},
        {"special point reward", [](auto& s) { ServerMission(s).SPPointData->RewardItems->at(0).reset(); },
         mission + ".SPPointData.RewardItems[0]"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        wire::ApiSaveData state = RichState();
        try {
            c.makeNil(state);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            // Without its nil in place the state would be an ordinary complete one, and the
            // refusals expected below would say nothing about this case.
            continue;
        }
        // Taken after Reset and before the first call, so it holds exactly what both refused calls
        // must leave behind. The log is cleared next so that the warning found later comes from
        // these calls.
        const SaveData before = LiveSave();
        Log().Clear();

        EXPECT_FALSE(ApiSaveTranformer::Transform_All(state, LiveSave()));
        // Asking for the islands alone must fail as well, even when the nil lies elsewhere: a nil
        // PlayerInfoData.SongUnlockList also refuses this call. The state is therefore judged as a
        // whole before a part of it is used.
        EXPECT_FALSE(ApiSaveTranformer::Transform_Map(state, 0));

        EXPECT_EQ(LiveSave(), before);
        EXPECT_EQ(merge->merges, 0);
        // Both calls write to the same log, so this shows that the path was reported, not which of
        // the two reported it.
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, c.path + " is nil"));
    }
}

}  // namespace
