// The development server's two forms of a player's state: a device save written back in the server's
// form and read again is the same save, record by record.
#include <gtest/gtest.h>

#include "data/save/store/SaveDocument.h"
#include "island/base/area/AreaExploreRules.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "tests/island/base/IslandFixture.h"
#include "tools/devserver/ServerStateForm.h"

namespace island_test {
namespace {

class ServerStateFormTest : public IslandFixture {};

TEST_F(ServerStateFormTest, ASaveSurvivesTheServersFormUnchanged) {
    // A save with something in every kind of record: works, missions, a piece in a workplace, a
    // production queue, orders, the profile's lists and player missions.
    Save().SaveData.SID = "dev-player";
    Open(Map, ReadyArea);
    Open(Map, LockedArea);
    Hold(Map, 200001, 8);
    Hold(Map, ItemManager::FreeGem, 30);
    AreaExploreRules::DoAreaExplore(Map, 4, Other, -1);
    BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
    Save().Get_BuildingValueStateData(Map, WorkPlace).Level = 1;
    WorkPlaceRules::MakeEquipage(Map, WorkPlace, 30701);
    BuildingValueStateData& farm = Save().Get_BuildingValueStateData(Map, Farm);
    farm.BuildingMakeStateData.WaitProductList = {30400, 30401};
    farm.BuildingMakeStateData.FinishProductList = {30400};
    farm.BuildingMakeStateData.BuildingProductProgress.ProductID = 30401;
    farm.BuildingMakeStateData.BuildingProductProgress.EndTime = Now().AddHours(1);
    PlayerInfoData& profile = Save().Get_PlayerInfoData();
    profile.NickName = "Wren";
    profile.PurchasedIDList = {"map_1"};
    profile.SearchPointFinishTimes.Set("300001", 2);
    profile.ItemInfoStateDatas.Set("200001", ItemInfoStateData{200001, 3});
    profile.Ads_CfSkip = 4;
    Save().Create_PlayerMissionProgressData(3, "x").Progress = 5;
    Save().Set_PlayerMissionRewardData("A1", PlayerMissionRewardData("A1"));
    Save().Set_LoginTime(Now());

    SaveData device = Save().SaveData;
    const wire::ApiSaveData server = ServerStateForm::ToWire(device, wire::ApiSaveData{});
    const SaveData again = ServerStateForm::ToLocal(server);
    // The device's own times (pause and leave) do not travel; every other member does.
    device.PauseTime = again.PauseTime;
    device.LeaveTime = again.LeaveTime;
    EXPECT_TRUE(again == device) << SaveDocument::Write(again) << "\n----\n" << SaveDocument::Write(device);
    EXPECT_EQ(ServerStateForm::ToWire(again, server), server);
}

}  // namespace
}  // namespace island_test
