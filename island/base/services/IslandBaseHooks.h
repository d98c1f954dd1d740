#pragma once

#include "island/base/services/IIslandBaseHooks.h"

// Until missions register, their refreshes log "[default] <operation>"; the random dramas and the
// dialogues go to the story (CoreServices::StoryPoints); the reward popups are the common widgets' own
// (closed at once when there is no UI).
class DefaultIslandBaseHooks final : public IIslandBaseHooks {
public:
    void PlayerMissionDailyRefresh() override;
    void RefreshMissionPoint(int mapID) override;
    void MathRandomChooseEvent(int mapID) override;
    void CheckAllDailogue(int mapID) override;
    void Dialogue_MapAreaUnlock(int mapID, int areaID) override;
    engine::Task<void> ShowAreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                                       const MissionValueStateData& mission, Action close) override;
    engine::Task<void> ShowBuildingUpgrade(const BuildingValueStateData& building,
                                           const BuildingSetting& setting,
                                           const CharacterAddExpResult& expResult,
                                           const MissionValueStateData& mission, Action close) override;
};
