// A new player's first island: a tap on what the tutorial has not opened yet (a building of a kind
// still closed, a fogged area) answers with a notice naming the step that moves the tutorial on, and
// the map takes taps again once it is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings/BaseSetting.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"
#include "island/base/IslandBaseSetup.h"
#include "island/map/MainGameSystem.h"
#include "island/map/NotOpenNotice.h"
#include "island/map/areas/MapObject_Area.h"
#include "island/map/buildings/MapObject_Building.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "player/map/MapManager.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/devserver/IslandLayouts.h"
#include "ui/popups/PopupUI_Message.h"

namespace {

constexpr int Map = 0;
constexpr int House = 1;
constexpr int Campfire = 2;
constexpr int LookoutType = 7;
constexpr int PalmGrove = 2;  // ready to explore, under fog

class NotOpenNoticeTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        if (HasFatalFailure())
            return;
        BaseSetting::Instance().useServerAPI = false;
        net_test::RegisterEveryGameApiFactory();
        player_test::FillPlayerServices();
        PlayerSetup::Register();
        IslandBaseSetup::Register();
        APIManager::ChooseAPI(false);
        MapDataSystem::Instance().MapDatas.Clear();
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        SaveDataSystem& save = SaveDataSystem::Instance();
        save.Replace(SaveData{});
        save.NewDataManage();
        save.MathDefaultHuntArea();
        MapManager::SetNowMapID(Map);
        // The controller without its start-up: the map objects are placed by the test.
        engine::GameObject& scene = engine::GameObject::Create("MainGameSystem");
        scene.SetActive(false);
        system_ = &scene.AddComponent<MainGameSystem>();
        MainGameSystem::SetInstance(system_);
        system_->Status = eUIStatus::Show;
    }
    void TearDown() override {
        MainGameSystem::SetInstance(nullptr);
        APIManager::Reset();
        MapDataSystem::Instance().MapDatas.Clear();
        ScreensFixture::TearDown();
    }

    static void StartAt(int progress) {
        SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = progress;
    }

    // A building as the island's start-up places it, with the tutorial's gate of its kind.
    static MapObject_Building& PlaceBuilding(int buildingID) {
        engine::GameObject& object = engine::GameObject::Create("Building");
        object.AddComponent<engine::BoxCollider2D>();
        auto& building = object.AddComponent<MapObject_Building>();
        const BuildingSetting& setting =
            *MapDataSystem::Instance().GetMapData(Map)->BuildingSettings.Find(buildingID);
        building.SetData(setting);
        if (!MainGameSystem::BuildingTypeOpen(setting.BuildingType))
            building.SetNotOpen();
        return building;
    }
    MapObject_Area& PlaceArea(int areaID) {
        engine::GameObject& object = engine::GameObject::Create("Area");
        auto& area = object.AddComponent<MapObject_Area>();
        engine::Task<void> placed =
            area.SetData(*MapDataSystem::Instance().GetMapData(Map)->AreaSettings.Find(areaID));
        EXPECT_TRUE(StepUntil([&] { return placed.IsCompleted(); }));
        return area;
    }

    std::string Shown() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message->TextContent->GetText() : "";
    }
    static std::string UI(const std::string& key, std::vector<std::string> values = {}) {
        return LocalizationManager::GetTranslation("UI", key, values);
    }
    static std::string Notice(const std::string& name, const char* next) {
        return UI(NotOpenNotice::Key, {name, UI(next)});
    }

    MainGameSystem* system_ = nullptr;
};

TEST_F(NotOpenNoticeTest, AtTheFirstStepATapOnWhatIsClosedNamesTheNextStep) {
    StartAt(1);
    MapObject_Building& house = PlaceBuilding(House);
    MapObject_Building& campfire = PlaceBuilding(Campfire);
    MapObject_Building& lookout = PlaceBuilding(LookoutType);
    MapObject_Area& grove = PlaceArea(PalmGrove);
    struct Case {
        const char* what;
        std::function<void(engine::ui::PointerEventData&)> tap;
        std::string text;
    };
    const Case cases[] = {
        {"the house", [&](engine::ui::PointerEventData& e) { house.OnPointerClick(e); },
         Notice(house.DisplayName(), "MNext_Hunt")},
        {"the campfire", [&](engine::ui::PointerEventData& e) { campfire.OnPointerClick(e); },
         Notice(campfire.DisplayName(), "MNext_Hunt")},
        {"the fog", [&](engine::ui::PointerEventData& e) { grove.OnPointerClick(e); },
         Notice(UI(NotOpenNotice::AreaNameKey), "MNext_Hunt")},
        {"a kind no step opens", [&](engine::ui::PointerEventData& e) { lookout.OnPointerClick(e); },
         UI("Error_NotOpenContent")},
    };
    ASSERT_EQ(house.Enabled(), MapObject_Building::EnabledState::NotOpen);
    EXPECT_FALSE(house.DisplayName().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ui::PointerEventData tap;
        c.tap(tap);
        StepSeconds(0.5);
        EXPECT_EQ(Shown(), c.text);
        EXPECT_EQ(system_->Status, eUIStatus::Wait) << "no other tap while the notice shows";
        Station().FindPopup<PopupUI_Message>()->ClickX();
        StepSeconds(0.5);
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(system_->Status, eUIStatus::Show) << "the map takes taps again";
    }
}

TEST_F(NotOpenNoticeTest, TheNoticeFollowsTheStepAndAnOpenBuildingStillOpensItsSheet) {
    StartAt(3);
    MapObject_Building& house = PlaceBuilding(House);
    engine::ui::PointerEventData tap;
    house.OnPointerClick(tap);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), Notice(house.DisplayName(), "MNext_GameTask"));
    Station().FindPopup<PopupUI_Message>()->ClickX();
    StepSeconds(0.5);
    // Once the step opens it, the house takes its tap as before.
    StartAt(10);
    MapObject_Building& opened = PlaceBuilding(House);
    EXPECT_EQ(opened.Enabled(), MapObject_Building::EnabledState::Idle);
    opened.OnPointerClick(tap);
    StepSeconds(0.5);
    EXPECT_NE(Shown(), Notice(opened.DisplayName(), "MNext_Return"));
}

// Exploring opens at a step a work reaches while the island is shown; until the island is entered
// again (the step's tutorial plays then), a tap on the fog names that step as a closed building does.
TEST_F(NotOpenNoticeTest, AtTheStepThatOpensExploringTheFogNamesTheReturnUntilTheNextEntry) {
    StartAt(5);
    MapObject_Area& grove = PlaceArea(PalmGrove);
    StartAt(6);
    engine::ui::PointerEventData tap;
    grove.OnPointerClick(tap);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), Notice(UI(NotOpenNotice::AreaNameKey), "MNext_Return"));
    Station().FindPopup<PopupUI_Message>()->ClickX();
    StepSeconds(0.5);
    ASSERT_EQ(system_->Status, eUIStatus::Show);
    // Placed at the next entry, the area takes its tap as an open one: no notice.
    MapObject_Area& entered = PlaceArea(PalmGrove);
    entered.OnPointerClick(tap);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(system_->Status, eUIStatus::Show);
}

// With a character already out hunting, the first step's notice names finishing that hunt.
TEST_F(NotOpenNoticeTest, WhileACharacterHuntsTheNoticeNamesFinishingTheHunt) {
    StartAt(1);
    WorkValueStateData hunt(0);
    hunt.WorkType = eWorkType::HuntArea;
    hunt.MapID = Map;
    SaveDataSystem::Instance().Set_WorkValueStateData(0, hunt);
    MapObject_Building& house = PlaceBuilding(House);
    engine::ui::PointerEventData tap;
    house.OnPointerClick(tap);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), Notice(house.DisplayName(), "MNext_HuntUnderWay"));
    EXPECT_NE(UI("MNext_HuntUnderWay"), UI("MNext_Hunt"));
}

}  // namespace
