#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "data/map/MapDataSystem.h"
#include "engine/base/Random.h"
#include "island/base/IslandBaseSetup.h"
#include "island/base/api/IslandGameAPI.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "island/base/make/BuildingMakeManagerBase.h"
#include "island/base/services/IslandBaseServices.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "net/api/APIManagerChooser.h"
#include "rhythm/MGSysteam.h"
#include "tests/player/server/ServerModeFixture.h"
#include "tests/tools/support/DevServerChannel.h"
#include "tools/devserver/IslandLayouts.h"
#include "tools/devserver/ServerStateForm.h"

namespace island_test {

// The reward popups of the tests: each collect's popup is recorded and closed at once. The refreshes
// are recorded and, when `refreshes` is given, run by it.
class ClosingHooks final : public IIslandBaseHooks {
public:
    explicit ClosingHooks(std::shared_ptr<IIslandBaseHooks> refreshes = nullptr)
        : refreshes_(std::move(refreshes)) {}

    void PlayerMissionDailyRefresh() override {
        calls.push_back("PlayerMissionDailyRefresh");
        if (refreshes_)
            refreshes_->PlayerMissionDailyRefresh();
    }
    void RefreshMissionPoint(int mapID) override {
        calls.push_back("RefreshMissionPoint " + std::to_string(mapID));
        if (refreshes_)
            refreshes_->RefreshMissionPoint(mapID);
    }
    void MathRandomChooseEvent(int mapID) override {
        calls.push_back("MathRandomChooseEvent " + std::to_string(mapID));
        if (refreshes_)
            refreshes_->MathRandomChooseEvent(mapID);
    }
    void CheckAllDailogue(int mapID) override {
        calls.push_back("CheckAllDailogue " + std::to_string(mapID));
    }
    void Dialogue_MapAreaUnlock(int mapID, int areaID) override {
        calls.push_back("Dialogue_MapAreaUnlock " + std::to_string(mapID) + " " + std::to_string(areaID));
    }
    engine::Task<void> ShowAreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                                       const MissionValueStateData&, Action close) override {
        calls.push_back("ShowAreaExplore " + std::to_string(mapID) + " " + std::to_string(areaID) + " exp " +
                        std::to_string(expResult.AddExp));
        if (close)
            close();
        co_return;
    }
    engine::Task<void> ShowBuildingUpgrade(const BuildingValueStateData& building, const BuildingSetting&,
                                           const CharacterAddExpResult& expResult,
                                           const MissionValueStateData&, Action close) override {
        calls.push_back("ShowBuildingUpgrade " + std::to_string(building.ID) + " level " +
                        std::to_string(building.Level) + " exp " + std::to_string(expResult.AddExp));
        if (close)
            close();
        co_return;
    }
    std::vector<std::string> calls;

private:
    std::shared_ptr<IIslandBaseHooks> refreshes_;
};

// The island base in server mode against the development server's handler in this process, on the
// sample layouts, with a new player's save (islands 0 and 1 seeded, characters 0 and 1 owned) and a
// seeded random. The island's managers of both modes are registered; the chosen ones are the server's.
// The refreshes run the rules the server's composition put in the island base's hooks.
class IslandServerFixture : public player_test::ServerModeFixture {
protected:
    static constexpr int Hero = 0;
    static constexpr int Other = 1;
    // The second island's own character (not owned by a new player).
    static constexpr int Islander = 5;
    static constexpr int SecondIsland = 1;
    static constexpr int ReadyArea = 2;
    static constexpr int LockedArea = 3;
    static constexpr int House = 1;
    static constexpr int Campfire = 2;
    static constexpr int Farm = 5;
    static constexpr int WorkPlace = 8;
    static constexpr int Kitchen = 10;

    void SetUp() override {
        ServerModeFixture::SetUp();
        // The sample game's two islands, as its settings (and so brim_devserver) have them.
        BaseSetting::Instance().unlockClanCount = 2;
        CoreServices::SetGameApiChooser(std::make_shared<APIManagerChooser>());
        IslandBaseSetup::Register();
        APIManager::ChooseAPI(true);
        hooks = std::make_shared<ClosingHooks>(IslandBaseServices::Hooks());
        IslandBaseServices::SetHooks(hooks);
        Reset();
    }
    void TearDown() override {
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        MapDataSystem::Instance().MapDatas.Clear();
        CoreServices::SetGameApiChooser(nullptr);
        ServerModeFixture::TearDown();
    }

    void Reset() {
        MapDataSystem::Instance().MapDatas.Clear();
        ASSERT_TRUE(IslandLayouts::Load(BRIM_CONTENT_DIR));
        engine::Random::InitState(20260301);
        BuildingMakeManagerBase::ClearEventList();
        CampfireQuestCreatorBase::ClearEventList();
        Save().Replace(SaveData{});
        Save().SaveData.SID = User;
        Save().NewDataManage();
        Save().MathDefaultHuntArea();
        // The song counters, as the lobby counts them for a player who played nothing.
        PlayerMissionManager::SetProgressSinger(0.0f, 0, 0, 0);
    }

    static void Open(int mapID, int areaID) {
        Save().Get_AreaValueStateData(mapID, areaID).State = eAreaState::Unlock;
    }
    // A play whose every note was judged (what a push on the device needs).
    static void FinishPlay(int notes = 10) {
        MGSysteam::Retry();
        MGSysteam::BaseScoreReset(notes);
        MGSysteam::musicScore->Perfect = notes;
    }
    // The live save in the server's form: what both modes start from.
    static wire::ApiSaveData ServerForm() {
        return ServerStateForm::ToWire(Save().SaveData, wire::ApiSaveData{});
    }
    // Hands a call to the handler as the game's channel would.
    DevAnswer Handled(const net::RpcCall& call) { return handler->Handle(devserver_test::DevCallOf(call)); }

    std::shared_ptr<ClosingHooks> hooks;
};

}  // namespace island_test
