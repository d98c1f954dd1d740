#pragma once

#include "island/base/services/IIslandBaseHooks.h"

// The island base's own hooks: the random dramas and the dialogues go to the story
// (CoreServices::StoryPoints, PopupServices' rules); the reward popups are the common widgets' own
// (closed at once when there is no UI). The refreshes of mission points and daily player missions are
// the missions' (MissionIslandBaseHooks, registered over these): reached here, they stop the program.
class IslandBaseHooks final : public IIslandBaseHooks {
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
