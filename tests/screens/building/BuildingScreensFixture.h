#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/settings/BaseSetting.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Random.h"
#include "engine/text/DateTime.h"
#include "island/base/IslandBaseSetup.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "screens/building/BuildingRef.h"
#include "screens/building/BuildingScreensSetup.h"
#include "screens/building/IBuildingMapObjects.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/screens/ScreenshotFixture.h"
#include "tools/devserver/IslandLayouts.h"
#include "widgets/screen/services/IAssignCharacterScreens.h"

namespace building_test {

// No island map under the popups: a building's object has nothing to follow.
class NoBuildingMapObjects final : public IBuildingMapObjects {
public:
    void RefreshBuilding(const BuildingRef&) override {}
    void ShowFestivalProgress(const BuildingRef&, int) override {}
};

// The first character confirmed at once without a prop, as a tap on the assignment popup's start would.
class FirstCharacterAssigned final : public IAssignCharacterScreens {
public:
    void Show_BuildingUpgrade(WorkOffer, AssignAction assign, Action) override { assign(0, -1, false); }
    void Show_Festival(WorkOffer, int, AssignAction assign, Action) override { assign(0, -1, false); }
};

// The building popups on the game's set-up with the island rules in local mode, the sample layouts
// and a new player's save on island 0, at a clock the test moves.
template <class Base>
class BuildingScreens : public Base {
protected:
    // Sample island 0's buildings.
    static constexpr int Map = 0;
    static constexpr int House = 1;
    static constexpr int Campfire = 2;
    static constexpr int MeetingPlace = 3;
    static constexpr int Storage = 4;
    static constexpr int Farm = 5;
    static constexpr int Lookout = 7;
    static constexpr int WorkPlace = 8;
    static constexpr int MachineWorkPlace = 9;
    static constexpr int Institute = 11;

    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        net_test::RegisterEveryGameApiFactory();
        auto settings = std::make_unique<BaseSetting>();
        settings->useServerAPI = false;
        BaseSetting::SetInstance(std::move(settings));
        player_test::FillPlayerServices();
        PlayerSetup::Register();
        IslandBaseSetup::Register();
        BuildingScreensSetup::Register();
        BuildingMapObjects::Set(std::make_shared<NoBuildingMapObjects>());
        APIManager::ChooseAPI(false);
        now_ = *engine::DateTime::FromParts(2026, 3, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);
        engine::DateTime::SetClock([this] { return now_.Ticks(); });
        MapDataSystem::Instance().MapDatas.Clear();
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        engine::Random::InitState(20260301);
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        SaveDataSystem& save = SaveDataSystem::Instance();
        save.Replace(SaveData{});
        save.NewDataManage();
        save.MathDefaultHuntArea();
        MapManager::SetNowMapID(Map);
        // Every area open and every building repaired, so each popup has its building.
        for (int area = 1; area <= 5; ++area)
            save.Get_AreaValueStateData(Map, area).State = eAreaState::Unlock;
        for (int building = 1; building <= 12; ++building) {
            BuildingValueStateData& record = save.Get_BuildingValueStateData(Map, building);
            if (record.Level < 1)
                record.Level = 1;
        }
    }
    void TearDown() override {
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        APIManager::Reset();
        engine::DateTime::ResetClock();
        MapDataSystem::Instance().MapDatas.Clear();
        Base::TearDown();
    }

    static BuildingRef Building(int id) { return *BuildingRef::Of(Map, id); }
    static BuildingValueStateData& Record(int id) {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(Map, id);
    }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    engine::DateTime Now() const { return now_; }
    // Lets the opening animation end and the lists fill.
    void Settle(double seconds = 0.6) { this->StepSeconds(seconds); }

    template <typename T>
    T* Open(int buildingID) {
        T* popup = this->template Popup<T>();
        popup->Show(Building(buildingID), [this] { ++closes; });
        Settle();
        return popup;
    }

    // The meeting place's Shell festival selected, its materials given and its start pressed (the
    // assignment popup registered decides who goes).
    template <typename MeetingPlacePopup>
    void StartTheShellFestival(MeetingPlacePopup& popup) {
        popup.ShowFestivalGroup(true);
        popup.SetupFestivalGroup(400000);
        for (const ItemValueStateData& need : popup.NeedItems)
            ItemManager::AddItem(Map, need.ID, need.Cnt);
        popup.ClickMusic();
        Settle();
    }

    int closes = 0;

private:
    engine::DateTime now_;
};

using BuildingScreensFixture = BuildingScreens<screens_test::ScreensFixture>;
using BuildingScreenshotFixture = BuildingScreens<screens_test::ScreenshotFixture>;

}  // namespace building_test
