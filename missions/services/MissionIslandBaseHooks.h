#pragma once

#include <memory>

#include "island/base/services/IIslandBaseHooks.h"

// The island base's hooks with the missions subsystem's own: the point refresh rolls the island's
// mission points and the daily refresh resets the daily player missions; the others go to what served
// them before.
class MissionIslandBaseHooks final : public IIslandBaseHooks {
public:
    explicit MissionIslandBaseHooks(std::shared_ptr<IIslandBaseHooks> others) : others_(std::move(others)) {}

    void PlayerMissionDailyRefresh() override;
    void RefreshMissionPoint(int mapID) override;
    void MathRandomChooseEvent(int mapID) override { others_->MathRandomChooseEvent(mapID); }
    void CheckAllDailogue(int mapID) override { others_->CheckAllDailogue(mapID); }
    void Dialogue_MapAreaUnlock(int mapID, int areaID) override {
        others_->Dialogue_MapAreaUnlock(mapID, areaID);
    }
    engine::Task<void> ShowAreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                                       const MissionValueStateData& mission, Action close) override {
        return others_->ShowAreaExplore(mapID, areaID, expResult, mission, std::move(close));
    }
    engine::Task<void> ShowBuildingUpgrade(const BuildingValueStateData& building,
                                           const BuildingSetting& setting,
                                           const CharacterAddExpResult& expResult,
                                           const MissionValueStateData& mission, Action close) override {
        return others_->ShowBuildingUpgrade(building, setting, expResult, mission, std::move(close));
    }

private:
    std::shared_ptr<IIslandBaseHooks> others_;
};
