#pragma once

#include <string>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/tables/manager/TableManager.h"
#include "island/base/work/IslandRecords.h"
#include "missions/MissionsSetup.h"
#include "missions/points/MissionPointSystem.h"
#include "player/character/CharacterManager.h"
#include "tests/island/base/IslandFixture.h"
#include "tests/island/support/QuietIslandBaseHooks.h"
#include "tests/player/TestRows.h"

namespace missions_test {

using player_test::PutRow;

// The mission rules on the sample tables and island layouts, with a new player's save made live
// (island 0 seeded, characters 0 and 1 owned), the missions registered and a seeded random.
class MissionsFixture : public island_test::IslandFixture {
protected:
    // Sample island 0: hunting area 1 in the start area 1 (mission-point place 1), hunting area 2 in the
    // locked area 3 (place 3), hunting area 3 in area 2.
    static constexpr int StartHunt = 1;
    static constexpr int LockedHunt = 2;
    static constexpr int ReadyHunt = 3;

    void SetUp() override {
        IslandFixture::SetUp();
        // What the missions register over: the island base's hooks and the account page's services.
        island_test::FillIslandBaseHooks();
        AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
        MissionsSetup::Register();
        ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
    }

    template <typename T>
    T Finish(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 600));
        return std::move(task).Result();
    }

    // A mission point of the start hunting area with the given search points, stored and Idle.
    static MissionValueStateData& StorePoint(const std::string& id, std::vector<int> points,
                                             int costSta = 10) {
        MissionValueStateData m(id);
        m.MapID = Map;
        m.HuntID = StartHunt;
        m.AreaPID = 1;
        m.WorkType = eWorkType::MissionPoint;
        m.CostSta = costSta;
        for (int point : points) {
            SearchPointWorkingData p(point);
            p.RewardItems.emplace_back(200013, point % 10 + 1);
            m.PointDatas.push_back(p);
        }
        m.ExtraReward.emplace_back(MissionPointSystem::WhiteStoneID, 5);
        Save().Set_MissionValueStateData(Map, id, m);
        return Save().Get_MissionValueStateData(Map, id);
    }
};

}  // namespace missions_test
