#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/countdown/CDSystem_AreaExplore.h"
#include "player/countdown/CDSystem_Building.h"
#include "player/countdown/CDSystem_Campfire.h"
#include "player/countdown/CDSystem_Campfire_Fake.h"
#include "player/countdown/CDSystem_Festival.h"
#include "player/countdown/CDSystem_MissionPointWork.h"
#include "player/countdown/CDSystem_WorkPlace_Make.h"
#include "player/map/MapManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// Keeps the handler calls in the order they arrive, because the order is part of what is tested.
// The record is returned by reference, so a test sets the end time on the owner itself.
class RecordingArea final : public IMapObject_Area {
public:
    AreaValueStateData area;
    std::vector<std::string> calls;
    AreaValueStateData& GetAreaValueStateData() override { return area; }
    void OnCDStateChange(CDSystem&) override { calls.push_back("state"); }
    void OnCDTimeChange(CDSystem&) override { calls.push_back("time"); }
    void OnCDFinish(CDSystem&) override { calls.push_back("finish"); }
};

// Stands for a building and its work place at once. A function that both interfaces declare is
// answered by the single override here. It gives out an id and no record, so the countdown has to
// find the record in the save.
class Site final : public IMapObject_Building, public IMapObject_WorkPlace {
public:
    int id = 0;
    int finishes = 0;
    int GetBuildingID() const override { return id; }
    void OnCDStateChange(CDSystem&) override {}
    void OnCDTimeChange(CDSystem&) override {}
    void OnCDFinish(CDSystem&) override { ++finishes; }
};

// Supplies just the building record, since a campfire countdown needs no handlers from its owner.
class Campfire final : public IMapObject_BuildingRecord {
public:
    BuildingValueStateData building;
    BuildingValueStateData& GetBuildingValueStateData() override { return building; }
};

class Marker final : public IMapObject_Mission {
public:
    MissionValueStateData mission;
    MissionValueStateData& GetMissionValueStateData() override { return mission; }
    void OnCDStateChange(CDSystem&) override {}
    void OnCDTimeChange(CDSystem&) override {}
    void OnCDFinish(CDSystem&) override {}
};

class CDSystemKindsTest : public PlayerFixture {};

TEST_F(CDSystemKindsTest, AnAreaCountdownCallsItsOwnersHandlers) {
    RecordingArea owner;
    owner.area.EndTime = Now().AddSeconds(30);
    CDSystem_AreaExplore cd;
    cd.Init(owner);
    EXPECT_EQ(cd.State(), eCDState::CoolDown);
    // Both calls come from Init itself, before any frame has run.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"state", "time"}));
    Advance(30);
    StepFrame();
    // The last three calls all fall in one frame: the change to Finish, the finish, and the change
    // to Idle.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"state", "time", "state", "finish", "state"}));
}

TEST_F(CDSystemKindsTest, BuildingKindsReadTheRecordOfTheIslandShown) {
    // The site knows its id but not its island, so the island shown must be set before Init. The
    // record is stored under island 1 to match.
    MapManager::SetNowMapID(1);
    BuildingValueStateData& building = Save().Get_BuildingValueStateData(1, 44);
    building.EndTime = Now().AddSeconds(60);
    // The same record holds two separate end times. The upgrade has 60 seconds left while the job
    // ended 5 seconds ago, so mixing them up would swap the two phases.
    building.BuildingWorkPlaceStateDate.MakeEndTime = Now().AddSeconds(-5);
    Site site;
    site.id = 44;
    CDSystem_Building upgrade;
    upgrade.Init(site);
    EXPECT_EQ(upgrade.State(), eCDState::CoolDown);
    EXPECT_EQ(upgrade.RemainSecond(), 60);
    CDSystem_WorkPlace_Make job;
    job.Init(site);
    EXPECT_EQ(job.State(), eCDState::Idle);
}

TEST_F(CDSystemKindsTest, CampfireSlotsFollowTheirOwnEntry) {
    Campfire owner;
    owner.building.BuildingCampfireStateData.CampfireQuestDatas.resize(4);
    // Entries count from 0, so this is the third of four. The others keep their default end time.
    owner.building.BuildingCampfireStateData.CampfireQuestDatas[2].RefreshEndTIme = Now().AddSeconds(20);
    CDSystem_Campfire slot;
    slot.Init(owner, 2);
    EXPECT_EQ(slot.RemainSecond(), 20);
    CDSystem_Campfire_Fake copy;
    // This kind takes the building record directly instead of an owner.
    copy.Init(owner.building, 2);
    EXPECT_EQ(copy.RemainSecond(), 20);
    CDSystem_Campfire missing;
    // Slot 9 lies beyond the four entries, so the countdown never starts and stays in None, not
    // Idle.
    missing.Init(owner, 9);
    EXPECT_EQ(missing.State(), eCDState::None);
}

TEST_F(CDSystemKindsTest, AFestivalStartsOnlyForAFutureEnd) {
    FestivalValueStateData festival;
    festival.EndTime = Now().AddSeconds(90);
    CDSystem_Festival cd;
    cd.Set_FestivalValueStateData(festival);
    EXPECT_EQ(cd.State(), eCDState::CoolDown);
    // Changing the record alone is not enough; it is handed over again. The running countdown then
    // goes to Idle at once, without a frame.
    festival.EndTime = Now().AddSeconds(-1);
    cd.Set_FestivalValueStateData(festival);
    EXPECT_EQ(cd.State(), eCDState::Idle);
}

TEST_F(CDSystemKindsTest, AMissionPointCountdownWaitsUntilStarted) {
    Marker marker;
    CDSystem_MissionPointWork cd;
    // None means never started, which differs from Idle, the phase of a countdown whose time is
    // over.
    EXPECT_EQ(cd.State(), eCDState::None);
    marker.mission.EndTime = Now().AddSeconds(10);
    cd.Init(marker);
    EXPECT_EQ(cd.State(), eCDState::CoolDown);
}

}  // namespace
}  // namespace player_test
