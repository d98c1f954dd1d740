/*
 * Runs the island map's objects, camera and start-up in a test scene, with small ports of its own
 * in place of the building sheets, the story, the heads-up screens and the scene exits. Most tests
 * write a record into the save, make the map object that reads it, then tap it or step frames and
 * look at its state or at the sheets opened. The ports call back at once, so the map is never left
 * waiting for a screen. Ports, scene and flags are static and shared, which is why the fixtures
 * set them up and put them back around each test. A second fixture edits a row of the activity
 * task table to check when a task is hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/BRIMSceneManager.h"
#include "core/scenes/SceneChangeData.h"
#include "core/settings/BaseSetting.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Templates.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/Collider2D.h"
#include "engine/events/Physics2D.h"
#include "engine/ui/PointerEventData.h"
#include "island/base/area/AreaManager.h"
#include "island/map/MainGameScene.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapObjectTemplates.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/buildings/MapObject_Building.h"
#include "island/map/buildings/MapObject_Building_Campfire.h"
#include "island/map/buildings/MapObject_Building_Lookout.h"
#include "island/map/buildings/MapObject_Building_Make.h"
#include "island/map/buildings/MapObject_Building_MeetingPlace.h"
#include "island/map/buildings/MapObject_Building_WorkPlace.h"
#include "island/map/camera/CameraManager.h"
#include "island/map/camera/CameraRig.h"
#include "island/map/markers/ActivityTaskShowStrategy.h"
#include "island/map/markers/MapObject_DramaPoint.h"
#include "island/map/markers/MapObject_GameTask.h"
#include "island/map/ports/IIslandBuildingScreens.h"
#include "island/map/ports/IIslandHud.h"
#include "island/map/ports/IIslandStory.h"
#include "island/map/ports/IslandMapPorts.h"
#include "island/map/widgets/GameElementBuildingName.h"
#include "net/api/APIManager.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "player/setup/PlayerPopupBindings.h"
#include "tests/island/base/IslandFixture.h"
#include "tests/island/map/MapBuildingOnIsland.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupRulesBase.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// Counts the building sheets opened and closes each at once.
class CountingBuildingScreens final : public IIslandBuildingScreens {
public:
    int opened = 0;
    // The sheets opened, by name.
    std::vector<std::string> sheets;
    // All the sheets come through here. The coroutine keeps only the pointer to the name, which is
    // enough because each caller passes a literal, and the name is copied into the list. Closing
    // within the same run gives the map its taps back without a real popup.
    engine::Task<void> Open(const char* sheet, Action close) {
        ++opened;
        sheets.emplace_back(sheet);
        if (close)
            close();
        co_return;
    }
    // The overrides pass on Open's task and leave the building unused, so a test can tell the
    // sheets apart only by name.
    engine::Task<void> ShowBuildingUpgrade(MapObject_Building&, Action close) override {
        return Open("upgrade", close);
    }
    engine::Task<void> ShowBuildingStorage(MapObject_Building&, Action close) override {
        return Open("storage", close);
    }
    engine::Task<void> ShowBuildingInstitute(MapObject_Building&, Action close) override {
        return Open("institute", close);
    }
    engine::Task<void> ShowBuildingCampfire(MapObject_Building_Campfire&, Action close) override {
        return Open("campfire", close);
    }
    engine::Task<void> ShowBuildingLookout(MapObject_Building_Lookout&, Action close) override {
        return Open("lookout", close);
    }
    engine::Task<void> ShowBuildingMake(MapObject_Building_Make&, Action close) override {
        return Open("make", close);
    }
    engine::Task<void> ShowBuildingMeetingPlace(MapObject_Building_MeetingPlace&, Action close) override {
        return Open("meeting place", close);
    }
    // The machine workplace arrives here too, so both kinds are recorded as "workplace".
    engine::Task<void> ShowBuildingWorkPlace(MapObject_Building_WorkPlace&, Action close) override {
        return Open("workplace", close);
    }
    // Each sheet is closed as soon as it opens, so none is ever found showing.
    bool IsWorkPlacePopupShow(const MapObject_Building_WorkPlace&) override { return false; }
    void CheckRewardItem(MapObject_Building_WorkPlace&) override {}
};

// No story on the island: nothing is due, a dialogue or an option event closes at once.
class NoIslandStory final : public IIslandStory {
public:
    void CheckAllDailogue(int) override {}
    bool IsReadedMapEventPoint(const std::string&) override { return false; }
    // The callback is called before this returns, so a caller that waits for the dialogue to hide
    // goes on at once. An empty one is skipped.
    void Dialogue_MapEventPoint(const std::string&, bool, Action hideCallBack) override {
        if (hideCallBack)
            hideCallBack();
    }
    void Dialogue_BuildingBeforeFix(int, int, bool, Action then) override {
        if (then)
            then();
    }
    std::vector<RandomDramaPlace> RandomDramaPlaces(int) override { return {}; }
    // Answers with false and two empty values in the same call, so the event ends without a
    // screen.
    void ShowChooseEvent(int, const std::string&, int, int, bool, ChooseEventCallBack callback) override {
        if (callback)
            callback(false, {}, {});
    }
    // Reports a failure instead of a made-up success. A test that came here by accident would see
    // the call's name in the message.
    engine::Task<ServerAPIResult> FinishRandomDrama(int, int, std::string, int, bool) override {
        co_return ServerAPIResult::Fail(0, "DialogueManager.FinishRandomDrama is not available");
    }
};

// No heads-up screens over the map: the way back goes straight to the lobby.
class NoIslandHud final : public IIslandHud {
public:
    // Finishes without calling either action, as there is no screen whose buttons could call them.
    engine::Task<void> ShowUI(Action, Action) override { co_return; }
    void HideUI() override {}
    void HideForFullScreen() override {}
    void ShowAfterFullScreen() override {}
    void ClickBackMainLobby() override { MainGameSystem::BackToLobby(); }
    void ShowPlayerMissions() override {}
};

// No song selection over the island: the scene's way out is the island's own.
class IslandOnlyExits final : public ISceneExits {
public:
    void SaveDifficulty() override {}
    // There is no grid to move out, so what should follow the movement runs immediately.
    void HideAction_GridOut(std::function<void()> closeAfter) override {
        if (closeAfter)
            closeAfter();
    }
    // The island's exit is looked up at the time of the call, so one registered after this object
    // was made is used as well.
    void ForceBackToLobby() override { UiServices::IslandExit()->ForceBackToLobby(); }
};

// Gives each test a tappable island scene with the ports above in place. Tests change
// system_->Status to close or open the map to taps and read screens_ to see what a tap opened.
class IslandMapTest : public island_test::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        MapManager::SetNowMapID(Map);
        // The fixture keeps its own share of the port, so tests can read the counts after the same
        // object has been handed to the map.
        screens_ = std::make_shared<CountingBuildingScreens>();
        IslandMapPorts::SetBuildingScreens(screens_);
        IslandMapPorts::SetStory(std::make_shared<NoIslandStory>());
        IslandMapPorts::SetHud(std::make_shared<NoIslandHud>());
        ScreenWidgetServices::SetSceneExits(std::make_shared<IslandOnlyExits>());
        APIManager::ChooseAPI(false);
        // The start-up is not under test here: the map takes taps.
        system_ = &island_test::TappableIslandScene(true);
    }
    void TearDown() override {
        // The slots and the scene instance are static and would outlive this fixture. They are
        // emptied before the base cleans up, so the next test does not meet them.
        IslandMapPorts::EmptySlots();
        MainGameSystem::SetInstance(nullptr);
        IslandFixture::TearDown();
    }

    template <typename Kind>
    Kind& MakeBuilding(int buildingID) {
        return island_test::MakeMapBuilding<Kind>(Map, buildingID);
    }

    // A default event is enough because the tests call OnPointerClick on the object directly, so
    // no position has to hit it.
    static engine::ui::PointerEventData Tap() { return {}; }

    // The island camera on its rig with a follow target, before its first frame.
    static CameraManager& MakeCamera() {
        // The follow target is tied to the rig and the rig to the manager before any frame runs.
        // No frame is stepped here, so a test can still set what the first one reads, such as the
        // last camera size.
        engine::GameObject& follow = engine::GameObject::Create("Follow");
        engine::GameObject& rigObject = engine::GameObject::Create("Rig");
        auto& rig = rigObject.AddComponent<CameraRig>();
        rig.Follow = &follow;
        engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
        auto& camera = managerObject.AddComponent<CameraManager>();
        camera.CameraRig = &rig;
        return camera;
    }

    std::shared_ptr<CountingBuildingScreens> screens_;
    // Points at the scene made in SetUp and owns nothing.
    MainGameSystem* system_ = nullptr;
};

// What a building shows comes from the saved state and the end time together. An upgrade saved as
// running whose end lies 5 seconds back shows as finished, while one with 600 seconds to go is
// still upgrading.
TEST_F(IslandMapTest, BuildingStateFollowsTheSavedRecord) {
    struct Case {
        const char* name;
        eBuildingState saved;
        // Counted from the test's present: 600 puts the end ten minutes ahead, -5 puts it five
        // seconds in the past.
        double endInSeconds;
        eBuildingState shown;
    };
    const Case cases[] = {
        {"idle", eBuildingState::Idle, 0.0, eBuildingState::Idle},
        {"upgrading with its end ahead", eBuildingState::Upgrading, 600.0, eBuildingState::Upgrading},
        {"upgrading with its end passed while away", eBuildingState::Upgrading, -5.0,
         eBuildingState::FinishUpgrade},
        {"finished, waiting to be collected", eBuildingState::FinishUpgrade, -5.0,
         eBuildingState::FinishUpgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // The record is fetched again after each Reset and filled before the building is made,
        // since the building takes its state from it.
        BuildingValueStateData& record = Save().Get_BuildingValueStateData(Map, House);
        record.Level = 1;
        record.State = c.saved;
        record.EndTime = Now().AddSeconds(c.endInSeconds);
        record.TotalSec = 600;
        auto& building = MakeBuilding<MapObject_Building>(House);
        EXPECT_EQ(building.State(), c.shown);
    }
}

TEST_F(IslandMapTest, ACampfireOrderThatRaisesTheIslandLevelReadiesTheAreaItOpensAtOnce) {
    // Area 3 needs area 2 explored and island level 2; the island lacks exactly one order's experience.
    Open(Map, ReadyArea);
    Save().Get_BuildingValueStateData(Map, Campfire).BuildingCampfireStateData.CampfireQuestDatas = {
        CampfireQuestData(1)};
    const int exp = CampfireQuestCreatorBase::RewardExp(1);
    MapValueStateData& island = Save().Get_MapValueStateData(Map);
    island.Level = 1;
    // The island is left short by exactly the order's reward. If level 1 needed 100 and the order
    // gave 30, it would start at 70, and handing the order in would reach 100 and level 2.
    island.Exp = TableManager::MapUpgradeTable.GetData(1)->Nextexp - exp;
    for (const ItemValueStateData& need : CampfireQuestCreatorBase::GetRequireItems(1))
        ItemManager::AddItem(Map, need.ID, need.Cnt);
    // The area is made before the order is handed in. Only an area already standing on the map can
    // show that the new level reaches it without a second visit.
    engine::GameObject& object = engine::GameObject::Create("Area");
    object.AddComponent<engine::BoxCollider2D>();
    auto& area = object.AddComponent<MapObject_Area>();
    // SetData is a task that may take several frames, so it is stepped to its end before the
    // area's state is read.
    engine::Task<void> made =
        area.SetData(*MapDataSystem::Instance().GetMapData(Map)->AreaSettings.Find(LockedArea));
    ASSERT_TRUE(StepUntil([&] { return made.IsCompleted(); }));
    // If the area were ready from the start, the last check would pass without the level having
    // done anything.
    ASSERT_EQ(area.AreaState(), eAreaState::Lock);

    CampfireEvent event;
    event.MapID = Map;
    event.BuildingID = Campfire;
    event.DoEventTime = Now();
    ASSERT_TRUE(CampfireQuestCreatorBase::ExchangeQuest(event));
    ASSERT_EQ(island.Level, 2);
    EXPECT_EQ(area.AreaState(), eAreaState::ReadyExplore)
        << "its fog clears without entering the island again";
}

// The last number of the name stops at 3, so level 5 uses the picture of level 3 while level 0
// keeps its own.
TEST_F(IslandMapTest, PictureLevelStopsAtThree) {
    EXPECT_EQ(MapObject_Building::SpriteName(0, 1, 0), "Building_0_1_0");
    EXPECT_EQ(MapObject_Building::SpriteName(0, 1, 5), "Building_0_1_3");
}

TEST_F(IslandMapTest, BuildingKindsByType) {
    // Types 0 and 9 share one template. The names are C strings, so their text is compared and not
    // their addresses.
    EXPECT_STREQ(MainGameSystem::BuildingTemplateName(0), "MapObject_Building_Make");
    EXPECT_STREQ(MainGameSystem::BuildingTemplateName(9), "MapObject_Building_Make");
    EXPECT_STREQ(MainGameSystem::BuildingTemplateName(1), "MapObject_Building_Campfire");
    EXPECT_STREQ(MainGameSystem::BuildingTemplateName(8), "MapObject_Building_MachineWorkPlace");
    // Type 14 gets the plain building and still counts as open below, while the lookout has a kind
    // of its own but is not open.
    EXPECT_STREQ(MainGameSystem::BuildingTemplateName(14), "MapObject_Building");
    EXPECT_FALSE(MainGameSystem::BuildingTypeOpen(BuildingSetting::Type_Lookout));
    EXPECT_TRUE(MainGameSystem::BuildingTypeOpen(14));
}

TEST_F(IslandMapTest, TapsReachABuildingOnlyWhileTheMapShows) {
    Save().Get_BuildingValueStateData(Map, House).Level = 0;
    auto& building = MakeBuilding<MapObject_Building>(House);
    engine::ui::PointerEventData tap = Tap();
    for (eUIStatus status : {eUIStatus::Hide, eUIStatus::Wait}) {
        // Both states are tried in the one loop, so the count of 0 afterwards covers a tap under
        // each.
        system_->Status = status;
        building.OnPointerClick(tap);
    }
    StepFrames(2);
    EXPECT_EQ(screens_->opened, 0);
    system_->Status = eUIStatus::Show;
    building.OnPointerClick(tap);
    StepFrames(2);
    // The repair sheet of a level-0 building opened, and its close gave the map its taps back.
    EXPECT_EQ(screens_->opened, 1);
    EXPECT_EQ(system_->Status, eUIStatus::Show);
    // After this the same tap on the same showing map opens nothing, so the count stays at 1.
    building.SetNotOpen();
    building.OnPointerClick(tap);
    StepFrames(2);
    EXPECT_EQ(screens_->opened, 1);
}

// Every kind on the shared Idle and Upgrading states: an idle building before its first level opens the
// repair, a repaired one its kind's sheet, also while it upgrades (the playground has none).
TEST_F(IslandMapTest, EachKindOpensTheRepairFirstAndThenItsOwnSheet) {
    struct Case {
        const char* kind;
        int buildingID;
        std::function<MapObject_Building&(int)> make;
        const char* sheet;
    };
    // The pointer only carries the type and is never followed, so null will do. The inner lambda
    // names its return type because without it the building would be returned by value and not by
    // reference.
    auto kind = [this]<typename Kind>(Kind*) {
        return [this](int id) -> MapObject_Building& { return MakeBuilding<Kind>(id); };
    };
    // A null sheet means that the kind has none of its own, so a tap on it must open nothing once
    // it is repaired.
    const Case cases[] = {
        {"house", 1, kind(static_cast<MapObject_Building_Make*>(nullptr)), "make"},
        {"campfire", 2, kind(static_cast<MapObject_Building_Campfire*>(nullptr)), "campfire"},
        {"meeting place", 3, kind(static_cast<MapObject_Building_MeetingPlace*>(nullptr)), "meeting place"},
        {"storage", 4, kind(static_cast<MapObject_Building*>(nullptr)), "storage"},
        {"lookout", 7, kind(static_cast<MapObject_Building_Lookout*>(nullptr)), "lookout"},
        {"workplace", 8, kind(static_cast<MapObject_Building_WorkPlace*>(nullptr)), "workplace"},
        {"machine workplace", 9, kind(static_cast<MapObject_Building_MachineWorkPlace*>(nullptr)),
         "workplace"},
        {"institute", 11, kind(static_cast<MapObject_Building*>(nullptr)), "institute"},
        {"playground", 12, kind(static_cast<MapObject_Building*>(nullptr)), nullptr},
    };
    engine::ui::PointerEventData tap = Tap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Reset();
        BuildingValueStateData& record = Save().Get_BuildingValueStateData(Map, c.buildingID);
        record.State = eBuildingState::Idle;
        record.Level = 0;
        // This object is made while the record is at level 0. It is kept for the last check of the
        // row, after the record has moved on to level 1.
        MapObject_Building& ruin = c.make(c.buildingID);
        screens_->sheets.clear();
        ruin.OnPointerClick(tap);
        StepFrames(2);
        EXPECT_EQ(screens_->sheets, std::vector<std::string>{"upgrade"});
        // Turns the row's sheet into the list to expect: one name, or an empty list for the
        // playground.
        const std::vector<std::string> own =
            c.sheet ? std::vector<std::string>{c.sheet} : std::vector<std::string>{};
        for (eBuildingState state : {eBuildingState::Idle, eBuildingState::Upgrading}) {
            record.Level = 1;
            record.State = state;
            // The end must lie ahead, or the upgrading building would already show as finished and
            // the state check below would fail.
            record.EndTime = Now().AddSeconds(600);
            record.TotalSec = 600;
            // A new object is made for each state so that it reads the record as just changed.
            MapObject_Building& building = c.make(c.buildingID);
            EXPECT_EQ(building.State(), state);
            // The list is emptied before each tap, so it holds only what this tap opens.
            screens_->sheets.clear();
            // The island takes taps again however far its start-up has come.
            system_->Status = eUIStatus::Show;
            building.OnPointerClick(tap);
            StepFrames(2);
            EXPECT_EQ(screens_->sheets, own) << static_cast<int>(state);
        }
        screens_->sheets.clear();
        // Calls the sheet directly, without a tap, and must not go through the repair, although
        // this object began as a ruin.
        ruin.OpenKindSheet();
        StepFrames(2);
        EXPECT_EQ(screens_->sheets, own);
    }
}

// The list of orders is cut to two before the campfire is made, and the campfire must go by the
// list's length and not by a fixed number of slots.
TEST_F(IslandMapTest, CampfireWithFewerSlotsCountsOnlyThose) {
    auto& slots =
        Save().Get_BuildingValueStateData(Map, Campfire).BuildingCampfireStateData.CampfireQuestDatas;
    slots.resize(2);
    auto& campfire = MakeBuilding<MapObject_Building_Campfire>(Campfire);
    EXPECT_EQ(campfire.CampfireCountdowns(), 2);
}

TEST_F(IslandMapTest, ReusedMapObjectsKeepNoOldListeners) {
    engine::GameObject& object = engine::GameObject::Create("Point");
    object.AddComponent<engine::BoxCollider2D>();
    auto& point = object.AddComponent<MapObject_DramaPoint>();
    DramaPointSetting setting;
    setting.ID = 1;
    setting.AreaID = LockedArea;
    setting.DialogueID = "missing";
    point.SetData(setting);
    // The count after the first hand-out is the measure for the second. Listeners that were added
    // instead of replaced would make it 4.
    const size_t held = point.HeldCount();
    EXPECT_EQ(held, 2u);
    // A second hand-out of the same object: the listeners are replaced, not added.
    point.SetData(setting);
    EXPECT_EQ(point.HeldCount(), held);
    // Parked in the pool: nothing is held and an unlock reaches nobody.
    point.EndSession();
    EXPECT_EQ(point.HeldCount(), 0u);
    // The object is destroyed and a frame is stepped before the two events are raised. A listener
    // left behind would then be called on an object that no longer exists.
    engine::ObjectDestroyer::Destroy(object);
    StepFrame();
    AreaManager::OnAreaUnlock().Invoke(Map, LockedArea);
    MapManager::OnMainStoryProgressChange().Invoke();
}

TEST_F(IslandMapTest, ReusedBuildingKeepsOneUnlockListener) {
    auto& building = MakeBuilding<MapObject_Building>(House);
    // The count is compared with itself and not with a fixed number, so a building may gain a
    // listener without breaking the test. Only growth over the three further hand-outs fails it.
    const size_t held = building.HeldCount();
    const MapData* layout = MapDataSystem::Instance().GetMapData(Map);
    for (int i = 0; i < 3; ++i)
        building.SetData(*layout->BuildingSettings.Find(House));
    EXPECT_EQ(building.HeldCount(), held);
}

TEST_F(IslandMapTest, CameraStartsAtEntryZeroForAnUnknownIslandAndStaysInBounds) {
    CameraManager& camera = MakeCamera();
    // Island 1 has an entry of its own. The numbers 99 and -1 lie past either end of the list, and
    // both must fall back to entry 0 instead of reading outside it.
    EXPECT_EQ(camera.StartPosition(1).x, camera.DefaultPos[1].x);
    EXPECT_EQ(camera.StartPosition(99).x, camera.DefaultPos[0].x);
    EXPECT_EQ(camera.StartPosition(-1).y, camera.DefaultPos[0].y);
    // The target is pushed far past two edges at once, so x stops at the upper bound and y at the
    // lower one.
    camera.MoveTarget({100.0f, -100.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera.TargetPos().x, camera.BoundX[1]);
    EXPECT_FLOAT_EQ(camera.TargetPos().y, camera.BoundY[0]);
    // Sizes are held in the same way: 1 is raised to the smallest, which is the nearest view, and
    // 100 is lowered to the largest.
    camera.SetSize(1.0f);
    EXPECT_FLOAT_EQ(camera.NowSize(), camera.ZoomBounds[0]);
    camera.SetSize(100.0f);
    EXPECT_FLOAT_EQ(camera.NowSize(), camera.ZoomBounds[1]);
}

// A finished repair's mark reaches its building: a tap on the mark's top, above the building, collects.
TEST_F(IslandMapTest, ATapOnTheFinishedMarkReachesItsBuilding) {
    // The template has to be registered before an object can be made from it.
    MapObjectTemplates::Register();
    auto* building = engine::Templates::InstantiateAs<MapObject_Building>(MapObjectTemplates::Group,
                                                                          MapObject_Building::TemplateName);
    ASSERT_NE(building, nullptr);
    // No SetData runs in this test, so the building and its mark are switched on by hand.
    building->GetGameObject().SetActive(true);
    ASSERT_TRUE(building->GameElementFinish);
    building->GameElementFinish->SetActive(true);
    const engine::Vector3 mark = building->GameElementFinish->GetTransform().Position();
    // A quarter unit above the mark's position lies on its upper part, which the building's own
    // area does not cover.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({mark.x, mark.y + 0.25f});
    ASSERT_NE(hit, nullptr) << "nothing takes a tap on the mark's top";
    bool ofTheBuilding = false;
    // The collider hit may sit on a child such as the mark, so the walk goes from it up through
    // its parents and accepts the building anywhere on the way.
    for (engine::Transform* at = &hit->GetGameObject().GetTransform(); at != nullptr; at = at->Parent())
        ofTheBuilding = ofTheBuilding || &at->GetGameObject() == &building->GetGameObject();
    EXPECT_TRUE(ofTheBuilding);
}

// During a repair the speech bubble shows the head of the character at work.
TEST_F(IslandMapTest, TheBubbleOfARepairShowsTheWorkersHead) {
    MapObjectTemplates::Register();
    BuildingValueStateData& record = Save().Get_BuildingValueStateData(Map, House);
    // Level 0 together with Upgrading is what makes this a first repair, and the end ten minutes
    // ahead keeps it from showing as finished.
    record.Level = 0;
    record.State = eBuildingState::Upgrading;
    record.CharID = 1;
    record.EndTime = Now().AddSeconds(600);
    record.TotalSec = 600;
    auto* building = engine::Templates::InstantiateAs<MapObject_Building>(MapObjectTemplates::Group,
                                                                          MapObject_Building::TemplateName);
    ASSERT_NE(building, nullptr);
    building->SetData(*MapDataSystem::Instance().GetMapData(Map)->BuildingSettings.Find(House));
    ASSERT_EQ(building->State(), eBuildingState::Upgrading);
    EXPECT_TRUE(building->ObjectDialogueBack->ActiveSelf());
    ASSERT_TRUE(building->SpriteRendererWorker);
    // The bubble is active at once, but the picture of the head may arrive some frames later, so
    // it is waited for.
    EXPECT_TRUE(StepUntil([&] { return building->SpriteRendererWorker->GetSprite() != nullptr; }))
        << "the bubble stays blank";
}

// A building's name plate holds its whole name, a long one as "Meeting place" too.
TEST_F(IslandMapTest, TheNamePlateHoldsTheWholeName) {
    MapObjectTemplates::Register();
    auto* building = engine::Templates::InstantiateAs<MapObject_Building>(MapObjectTemplates::Group,
                                                                          MapObject_Building::TemplateName);
    ASSERT_NE(building, nullptr);
    GameElementBuildingName& name = *building->GameElementBuildingName;
    // The names come from the whole building table, so a long name added there later is checked
    // too. One plate takes them in turn and has to fit each anew.
    for (const int row : TableManager::BuildingTable.ListID()) {
        name.SetData(row);
        const float text = name.TextBuildingName->PreferredWidth();
        // The margin counts on both sides of the text. The small allowance only covers rounding.
        EXPECT_GE(name.SpriteRendererPlate->Size().x,
                  text + 2.0f * GameElementBuildingName::PlateMargin - 1e-4f)
            << name.TextBuildingName->Text();
    }
}

TEST_F(IslandMapTest, TheIslandPlacesOnlyGameTasksNotFinishedYet) {
    MapObjectTemplates::Register();
    Save().Get_PlayerInfoData().MainProgress = LocalSaveDataSystem::ProgressGameTasks;
    const MapData& layout = *MapDataSystem::Instance().GetMapData(Map);
    // Without a task in the layout, the empty result at the end would prove nothing.
    ASSERT_FALSE(layout.GameTaskPointSettings.empty());
    // Each call loads the markers again, so the second one sees the finished task. The lambda
    // returns a list, which rules out ASSERT inside it, and references that are empty are passed
    // over.
    auto placed = [&] {
        engine::Task<std::vector<engine::ObjRef<MapObject_GameTask>>> load = system_->LoadGameTask(layout);
        EXPECT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        std::vector<std::string> ids;
        for (const auto& marker : load.Result())
            if (marker)
                ids.push_back(marker->GameTaskPointSetting().GameTaskID);
        return ids;
    };
    EXPECT_EQ(placed(), std::vector<std::string>{"GT_0_1"});
    Save().Get_PlayerInfoData().FinishGameTaskList.push_back("GT_0_1");
    EXPECT_TRUE(placed().empty()) << "a finished game task has no marker";
}

TEST_F(IslandMapTest, EachWheelNotchZoomsInTheFrameItArrives) {
    CameraManager& camera = MakeCamera();
    // This is set before the camera's first frame, which picks the size a visit starts with. The
    // check after the frame makes sure the rows begin at the widest view.
    SceneChangeData::CameraLastSize = 0.0f;
    StepFrame();
    ASSERT_FLOAT_EQ(camera.NowSize(), camera.ZoomBounds[1]) << "a visit starts at the widest view";
    // The change of size for one notch, worked out from the same two values the camera uses, so
    // that tuning either one does not break the rows.
    const float step = engine::Input::WheelAxisPerNotch * camera.ZoomSpeed;
    struct Case {
        const char* what;
        float notches;
        float size;
    };
    // The camera is not put back between rows, so the sizes build on each other: one step in, two
    // steps in, back to one. The 40 notches at the end go past the limit and stop at the nearest
    // view.
    const Case cases[] = {
        {"one notch forward", 1.0f, camera.ZoomBounds[1] - step},
        {"another, a while later", 1.0f, camera.ZoomBounds[1] - 2.0f * step},
        {"one notch back", -1.0f, camera.ZoomBounds[1] - step},
        {"many forward at once: the nearest view", 40.0f, camera.ZoomBounds[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Input::Inject(engine::InputEvent::MouseWheel({960.0f, 540.0f}, {0.0f, c.notches}));
        StepFrame();
        // Five more frames without a wheel event would let a roll that goes on by itself carry the
        // size away from the one expected.
        StepFrames(5);
        EXPECT_NEAR(camera.NowSize(), c.size, 1e-4f);
        EXPECT_EQ(camera.ZoomState(), eZoomCameraState::Idle) << "the roll has ended";
    }
}

TEST_F(IslandMapTest, StartupOfAnIslandWithoutLayoutFailsWithItsStep) {
    // Island 7 has no layout, so the start-up has to stop at step 1. The status stays at Hide,
    // which keeps the map closed to taps.
    MapManager::SetNowMapID(7);
    system_->Status = eUIStatus::Hide;
    engine::Task<void> init = system_->Init();
    StepFrames(3);
    EXPECT_EQ(system_->FailedStep(), 1);
    EXPECT_FALSE(system_->StartupFinished());
    EXPECT_EQ(system_->Status, eUIStatus::Hide);
}

// The ways out are reached through different services, yet each has to end in the lobby with the
// island hidden and the save marked to be fetched again.
TEST_F(IslandMapTest, EveryForcedWayBackLeavesTheIsland) {
    struct Case {
        const char* from;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the lobby's scene exits", [] { ScreenWidgetServices::SceneExits()->ForceBackToLobby(); }},
        {"the player rules' popups", [] { PlayerServices::Popups()->ForceBackToLobby(); }},
        {"the player rules' own popups", [] { PlayerPopupsWithLevelUp().ForceBackToLobby(); }},
        {"the popup rules", [] { PopupServices::Rules()->ForceBackToLobby(); }},
        {"the popup rules' base", [] { PopupRulesBase().ForceBackToLobby(); }},
    };
    // The start-up registration gives them the island's own way back; the island's start-up ends first.
    MainGameScene::Register();
    StepSeconds(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The row before left the lobby as the scene, the status at Hide and the flag set. All
        // three are put back, or this row would pass without leaving anything.
        BRIMSceneManager::SetNowScene(BRIMSceneManager::Scene::Map);
        system_->Status = eUIStatus::Show;
        LocalSaveDataSystem::IsNeedReFetchData = false;
        Log().Clear();
        c.leave();
        // Leaving takes time, so the scene is read only after 2.5 seconds have been stepped.
        StepSeconds(2.5);
        EXPECT_EQ(BRIMSceneManager::NowScene(), BRIMSceneManager::Scene::MainLobby);
        EXPECT_EQ(system_->Status, eUIStatus::Hide) << "the island's heads-up screens were not hidden";
        EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
    }
    // The flag is static and the last row leaves it set, so it is cleared for the tests that
    // follow.
    LocalSaveDataSystem::IsNeedReFetchData = false;
}

}  // namespace

namespace {

// The tests edit the live table row that the visibility rules read, so a copy is taken first and
// written back afterwards. Otherwise the changes would stay in the table.
class ActivityTaskVisibilityTest : public island_test::IslandFixture {
protected:
    static constexpr const char* Task = "AT_0_1";

    void SetUp() override {
        IslandFixture::SetUp();
        MapManager::SetNowMapID(Map);
        // The table is loaded only when the row is not there yet.
        if (TableManager::ActivityTaskTable.GetData(Task) == nullptr)
            ASSERT_TRUE(TableManager::ActivityTaskTable.Init());
        // The table gives out its rows as const. The cast lets the tests change the very row the
        // rules look up, not a copy they would never see.
        row_ = const_cast<ActivityTaskData*>(TableManager::ActivityTaskTable.GetData(Task));
        ASSERT_NE(row_, nullptr);
        original_ = *row_;
        // The application's version is fixed at 1.0, so a row at 1.0 passes and one at 1.26 is too
        // new.
        BaseSetting::Instance()._appVer.Ver = 1.0f;
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT in SetUp has failed, and row_ may then still be null
        // with nothing to put back.
        if (row_ != nullptr)
            *row_ = original_;
        IslandFixture::TearDown();
    }
    // A row that passes every link on the sample island 0.
    void Passing() {
        *row_ = original_;
        row_->Ver = 1.0f;
        row_->Areaid = StartArea;
        // Sixty days from 1 February 2026 reach into early April. The failing rows start on 1
        // April or last only 10 days, until about 11 February, so the fixture's time has to lie
        // between those two dates.
        row_->Date = "2026/02/01";
        row_->Day = 60;
        // With 0 nothing has to be owned. The failing rows use 1, 2 and 3 for a character, a
        // player head and a song pack, each with an id the player does not have.
        row_->Limit = 0;
        row_->Itemidlist = {100000};
        row_->Itemcountlist = {1};
    }

    ActivityTaskData* row_ = nullptr;
    ActivityTaskData original_;
};

TEST_F(ActivityTaskVisibilityTest, EachFailingLinkKeepsTheTaskHidden) {
    struct Case {
        const char* link;
        // Changes only the fields of one link in a row that otherwise passes, so a hidden task can
        // be put down to that link alone.
        std::function<void(ActivityTaskData&)> breakIt;
    };
    const Case cases[] = {
        {"a version above the application's", [](ActivityTaskData& r) { r.Ver = 1.26f; }},
        {"a locked area", [](ActivityTaskData& r) { r.Areaid = LockedArea; }},
        {"a start ahead", [](ActivityTaskData& r) { r.Date = "2026/04/01"; }},
        {"an end passed", [](ActivityTaskData& r) { r.Day = 10; }},
        {"a character not owned", [](ActivityTaskData& r) { r.Limit = 1, r.Limitid = 99; }},
        {"a player head not owned", [](ActivityTaskData& r) { r.Limit = 2, r.Limitid = 99; }},
        {"a song pack not bought", [](ActivityTaskData& r) { r.Limit = 3, r.Limitid = 99; }},
        {"a reward song that is not open",
         [](ActivityTaskData& r) { r.Itemidlist = {4}, r.Itemcountlist = {9999}; }},
    };
    Passing();
    // The unbroken row has to show first. If it were hidden for some other reason, all the rows
    // below would pass without testing their link.
    EXPECT_FALSE(IActivityTaskShowStrategy::CheckIsHide(Task)) << "the passing row";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Undoes the last row's change, so that the broken links do not add up.
        Passing();
        c.breakIt(*row_);
        EXPECT_TRUE(IActivityTaskShowStrategy::CheckIsHide(Task));
    }
}

}  // namespace
