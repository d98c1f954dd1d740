/*
 * Forwards island base hook calls to an IslandBaseHooks object held by value and swallows the two
 * mission refreshes. FillIslandBaseHooks hands a fresh instance to IslandBaseServices.
 * MissionsFixture does that before it registers the missions, which then register over these
 * hooks.
 */
#pragma once

#include <memory>

#include "island/base/services/IslandBaseHooks.h"
#include "island/base/services/IslandBaseServices.h"

namespace island_test {

// The island base's hooks without the missions: their refreshes do nothing; the story's calls and the
// reward popups are the island base's own.
class QuietIslandBaseHooks final : public IIslandBaseHooks {
public:
    void PlayerMissionDailyRefresh() override {}
    void RefreshMissionPoint(int) override {}
    void MathRandomChooseEvent(int mapID) override { own_.MathRandomChooseEvent(mapID); }
    void CheckAllDailogue(int mapID) override { own_.CheckAllDailogue(mapID); }
    void Dialogue_MapAreaUnlock(int mapID, int areaID) override { own_.Dialogue_MapAreaUnlock(mapID, areaID); }
    engine::Task<void> ShowAreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                                       const MissionValueStateData& mission, Action close) override {
        // The inner task is returned as it is, with no coroutine frame added here, so the
        // reference arguments pass straight through. close is this method's own copy and is used
        // once, so it can be moved.
        return own_.ShowAreaExplore(mapID, areaID, expResult, mission, std::move(close));
    }
    engine::Task<void> ShowBuildingUpgrade(const BuildingValueStateData& building, const BuildingSetting& setting,
                                           const CharacterAddExpResult& expResult,
                                           const MissionValueStateData& mission, Action close) override {
        return own_.ShowBuildingUpgrade(building, setting, expResult, mission, std::move(close));
    }

private:
    IslandBaseHooks own_;
};

inline void FillIslandBaseHooks() {
    IslandBaseServices::SetHooks(std::make_shared<QuietIslandBaseHooks>());
}

}  // namespace island_test
