#pragma once

#include <string>
#include <vector>

#include "data/map/MapDataSystem.h"
#include "engine/base/Random.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "player/items/ItemManager.h"
#include "rhythm/MGSysteam.h"
#include "tests/player/PlayerFixture.h"
#include "tools/devserver/IslandLayouts.h"

namespace island_test {

// The island rules on the sample tables and both sample island layouts, with a new player's save made
// live (island 0 seeded, characters 0 and 1 owned), a seeded random and a clock the test sets.
class IslandFixture : public player_test::PlayerFixture {
protected:
    static constexpr int Hero = 0;
    static constexpr int Other = 1;
    // Sample island 0: the start area 1 with the house (1) and the campfire (2); area 2, ready to
    // explore, with the meeting place, storage and farm; areas 3 to 5 locked.
    static constexpr int StartArea = 1;
    static constexpr int ReadyArea = 2;
    static constexpr int LockedArea = 3;
    static constexpr int House = 1;
    static constexpr int Campfire = 2;
    static constexpr int Farm = 5;
    static constexpr int WorkPlace = 8;
    static constexpr int Kitchen = 10;

    void SetUp() override {
        PlayerFixture::SetUp();
        Reset();
    }

    // A new player's save on the sample layouts again, for each case of a table.
    void Reset() {
        MapDataSystem::Instance().MapDatas.Clear();
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        engine::Random::InitState(20260301);
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        Save().Replace(SaveData{});
        Save().NewDataManage();
        Save().MathDefaultHuntArea();
    }

    void TearDown() override {
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        MapDataSystem::Instance().MapDatas.Clear();
        PlayerFixture::TearDown();
    }

    // Opens an area as an explored one (and the island's record with it).
    static void Open(int mapID, int areaID) {
        AreaValueStateData& area = Save().Get_AreaValueStateData(mapID, areaID);
        area.State = eAreaState::Unlock;
    }

    // A play of `notes` notes, every one judged: what a push needs.
    static void FinishPlay(int notes = 10) {
        MGSysteam::BaseScoreReset(notes);
        MGSysteam::musicScore->Perfect = notes;
    }
    // The next play (a new generation).
    static void NextPlay(int notes = 10) {
        MGSysteam::Retry();
        MGSysteam::BaseScoreReset(notes);
        MGSysteam::musicScore->Perfect = notes;
    }
};

}  // namespace island_test
