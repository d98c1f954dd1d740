/*
 * Checks the transforms that bring one part of the server state into the local save: what each one
 * writes, what it leaves alone, and that asking for a key the server lacks changes nothing. The
 * tests start from the small save built in SetUp, whose values differ from FullState where it
 * matters, so a replaced record can be told from a kept one. The missing keys run as a
 * parameterized table on that same set-up, while the successful transforms have tests of their own
 * that read the result back through Live().
 */
#include <gtest/gtest.h>

#include <functional>

#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;
using State = std::optional<wire::ApiSaveData>;

class PartialTransformTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("server-user");
        // Island 0 starts at level 1 where the server has 3, and holds item 299, which the
        // server's island lacks. Later checks use both to tell whether the whole island was
        // replaced or just one record in it.
        MapValueStateData island(0);
        island.Level = 1;
        island.ItemStateDatas.Set(200, ItemValueStateData(200, 1));
        island.ItemStateDatas.Set(299, ItemValueStateData(299, 4));
        island.AreaStateDatas.Set(3, AreaValueStateData(3));
        Live().Set_MapValueStateData(island);
        // Island 1 is left bare, so a level of 6 found there later can only have come from the
        // server state.
        Live().Set_MapValueStateData(MapValueStateData(1));
    }
};

// transform already has the absent key bound in, so the test body needs no knowledge of which
// transform it runs or how many ids that one takes.
struct MissingKeyCase {
    const char* name;
    std::function<bool(const State&)> transform;
    const char* warning;
};

// Inherits the local save from PartialTransformTest and adds only the parameter, so SetUp runs
// again for each case.
class PartialTransformMissingKeyTest : public PartialTransformTest,
                                       public ::testing::WithParamInterface<MissingKeyCase> {};

TEST_P(PartialTransformMissingKeyTest, ChangesNothingAndWarns) {
    const SaveData before = LiveSave();
    // Cleared after the set-up, so both warnings checked below must come from the one call.
    Log().Clear();

    EXPECT_FALSE(GetParam().transform(FullState()));

    EXPECT_EQ(LiveSave(), before);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, GetParam().warning)) << GetParam().name;
    // Besides the warning that names the key, every case must also log this shared phrase.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "nothing changed"));
}

// FullState holds characters 1 and 2, the work of 2, islands 0 and 1; island 0 holds areas 1
// and 3, building 10 and mission "Mission_0_3_AreaExplore".
INSTANTIATE_TEST_SUITE_P(
    MissingKeys, PartialTransformMissingKeyTest,
    ::testing::Values(
        MissingKeyCase{"character",
                       [](const State& s) { return ApiSaveTranformer::Transform_Character(s, 9); },
                       "character 9 is not in the server state"},
        MissingKeyCase{"work", [](const State& s) { return ApiSaveTranformer::Transform_Work(s, 1); },
                       "work 1 is not in the server state"},
        MissingKeyCase{"area", [](const State& s) { return ApiSaveTranformer::Transform_Area(s, 0, 2); },
                       "area 2 is not in the server state"},
        MissingKeyCase{"area island",
                       [](const State& s) { return ApiSaveTranformer::Transform_Area(s, 4, 1); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"all areas",
                       [](const State& s) { return ApiSaveTranformer::Transform_Area_All(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"building",
                       [](const State& s) { return ApiSaveTranformer::Transform_Building(s, 0, 11); },
                       "building 11 is not in the server state"},
        MissingKeyCase{"mission",
                       [](const State& s) { return ApiSaveTranformer::Transform_Mission(s, 0, "Mission_X"); },
                       "mission Mission_X is not in the server state"},
        MissingKeyCase{"all missions",
                       [](const State& s) { return ApiSaveTranformer::Transform_Mission_All(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"research", [](const State& s) { return ApiSaveTranformer::Transform_Research(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"random drama",
                       [](const State& s) { return ApiSaveTranformer::Transform_RandomDrama(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"equipage", [](const State& s) { return ApiSaveTranformer::Transform_Equipage(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"festival", [](const State& s) { return ApiSaveTranformer::Transform_Festival(s, 4); },
                       "island 4 is not in the server state"},
        MissingKeyCase{"items", [](const State& s) { return ApiSaveTranformer::Transform_Item(s, 4); },
                       "island 4 is not in the server state"}),
    [](const ::testing::TestParamInfo<MissingKeyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite. "area island" therefore becomes "area_island", and a new case
        // needs a name that still differs after this replacement.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ')
                c = '_';
        }
        return name;
    });

TEST_F(PartialTransformTest, MapReplacesEveryServerIslandNotOnlyTheOneAskedFor) {
    wire::ApiSaveData state = FullState();
    // Makes the island that is not asked for recognisable: the call names island 0, yet level 6
    // must turn up on island 1.
    EntryOf(state.MapValueStateDatas, "1")->Level = 6;

    ASSERT_TRUE(ApiSaveTranformer::Transform_Map(state, 0));

    // Whole island records are replaced: the local-only item 299 goes with island 0.
    EXPECT_EQ(Live().Get_MapValueStateData(0).Level, 3);
    EXPECT_FALSE(Live().Get_MapValueStateData(0).ItemStateDatas.Contains(299));
    EXPECT_EQ(Live().Get_MapValueStateData(1).Level, 6);
}

TEST_F(PartialTransformTest, AreaIsStoredUnderItsOwnIdAndOtherRecordsStay) {
    wire::ApiSaveData state = FullState();
    // The entry sits under key "7" but the record in it carries id 8. The call finds it by 7, and
    // the local save must then hold it under 8 and have nothing under 7.
    EntryOf(state.MapValueStateDatas, "0")->AreaStateDatas->TryAdd("7", Area(8, wire::eAreaState::Unlocking));

    ASSERT_TRUE(ApiSaveTranformer::Transform_Area(state, 0, 7));

    const MapValueStateData& island = Live().Get_MapValueStateData(0);
    EXPECT_FALSE(island.AreaStateDatas.Contains(7));
    EXPECT_EQ(island.AreaStateDatas.Find(8)->State, eAreaState::Unlocking);
    // Only the asked area changed.
    EXPECT_EQ(island.AreaStateDatas.Find(3)->State, eAreaState::Lock);
    // The server's island 0 has level 3, so a 1 here shows that the island around the area was not
    // copied along.
    EXPECT_EQ(island.Level, 1);
}

TEST_F(PartialTransformTest, EachPartialTransformStoresItsRecords) {
    // All the transforms run on this one state before anything is read back, so a later one that
    // wiped out what an earlier one stored would be noticed.
    const State state = FullState();
    ASSERT_TRUE(ApiSaveTranformer::Transform_Character(state, 2));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Work(state, 2));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Building(state, 0, 10));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Mission_All(state, 0));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Research(state, 0));
    ASSERT_TRUE(ApiSaveTranformer::Transform_RandomDrama(state, 0));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Equipage(state, 0));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Festival(state, 0));

    EXPECT_EQ(Live().Get_CharacterValueStateData(2).Level, 7);
    EXPECT_EQ(Live().Get_WorkValueStateData(2).MissionID, "Mission_0_3_AreaExplore");
    EXPECT_EQ(Live().Get_BuildingValueStateData(0, 10).Level, 2);
    EXPECT_TRUE(Live().Contains_MissionValueStateData(0, "Mission_0_3_AreaExplore"));
    EXPECT_EQ(Live().Get_ResearchValueStateData(0, 4).Level, 2);
    EXPECT_EQ(Live().Get_DramaRandomValueStateData(0, "D1").AreaPointID, 7);
    EXPECT_EQ(Live().Get_EquipageValueStateData(0, "E1").Quality, 2);
    EXPECT_EQ(Live().Get_FestivalValueStateData(0).ID, 8);
    // Island 0's own members and its other records are untouched.
    EXPECT_EQ(Live().Get_MapValueStateData(0).Level, 1);
    // Transform_Map drops this local-only item because it replaces whole islands; the transforms
    // used here must keep it.
    EXPECT_EQ(Live().Get_Map_ItemValueStateData(0, 299).Cnt, 4);
}

TEST_F(PartialTransformTest, PlayerInfoMergesIntoThePassedRecordAndInstallsIt) {
    auto profile = std::make_shared<PlayerInfoData>();
    profile->ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});

    ASSERT_TRUE(ApiSaveTranformer::Transform_PlayerInfo(FullState(), profile));

    // Compares the shared pointers and not their contents: the save must hold the very record that
    // was passed in, not a copy of it.
    EXPECT_EQ(Live().Get_PlayerInfoDataShared(), profile);
    EXPECT_EQ(profile->NickName, "ServerName");
    // The order matters in this comparison. The local key "777" was there first and survives the
    // merge, and the server's "100" is added after it.
    EXPECT_EQ(profile->ItemInfoStateDatas.Keys(), (std::vector<std::string>{"777", "100"}));
}

}  // namespace
