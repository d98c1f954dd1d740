#pragma once

#include <functional>

#include "data/map/BuildingSetting.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/CharacterAddExpResult.h"
#include "data/save/model/MissionValueStateData.h"
#include "engine/tasks/Task.h"

// What the island base asks of the subsystems built on it: the refreshes of mission points and daily
// player missions (missions/), the random choice events and the story dialogues (story/), and the
// reward popup of a collected work (the common widgets). Registered in IslandBaseServices by the island
// base (IslandBaseHooks) and the missions over it (MissionIslandBaseHooks).
class IIslandBaseHooks {
public:
    using Action = std::function<void()>;
    virtual ~IIslandBaseHooks() = default;

    // Every daily player mission back to no progress and an unclaimed reward.
    virtual void PlayerMissionDailyRefresh() = 0;
    // New mission points on the island's open areas.
    virtual void RefreshMissionPoint(int mapID) = 0;
    // A new set of random choice events on the island's free points.
    virtual void MathRandomChooseEvent(int mapID) = 0;
    // Plays the island's due story dialogues.
    virtual void CheckAllDailogue(int mapID) = 0;
    // The dialogue of an opened area.
    virtual void Dialogue_MapAreaUnlock(int mapID, int areaID) = 0;

    // The work-finish popup of an exploration and of an upgrade; `close` runs once when the player
    // closes it (at once when no popup can open).
    virtual engine::Task<void> ShowAreaExplore(int mapID, int areaID, const CharacterAddExpResult& expResult,
                                               const MissionValueStateData& mission, Action close) = 0;
    virtual engine::Task<void> ShowBuildingUpgrade(const BuildingValueStateData& building,
                                                   const BuildingSetting& setting,
                                                   const CharacterAddExpResult& expResult,
                                                   const MissionValueStateData& mission, Action close) = 0;
};
