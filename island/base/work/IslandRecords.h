#pragma once

#include <string>

#include "core/services/ServerAPIResult.h"
#include "data/map/AreaSetting.h"
#include "data/map/BuildingSetting.h"
#include "data/map/MapData.h"
#include "data/save/model/AreaValueStateData.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/CharacterValueStateData.h"
#include "data/save/model/MapValueStateData.h"
#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "engine/text/DateTime.h"

// Reads of the live save and the island layouts that create nothing (the rules' checks must leave a
// refused save as it was), and the checks the island rules share. Main thread only.
class IslandRecords {
public:
    IslandRecords() = delete;

    static MapValueStateData* FindMap(int mapID);
    static AreaValueStateData* FindArea(int mapID, int areaID);
    static BuildingValueStateData* FindBuilding(int mapID, int buildingID);
    static MissionValueStateData* FindMission(int mapID, const std::string& missionID);
    static WorkValueStateData* FindWork(int CharID);
    static CharacterValueStateData* FindCharacter(int CharID);

    static const MapData* Layout(int mapID);
    static const AreaSetting* FindAreaSetting(int mapID, int areaID);
    static const BuildingSetting* FindBuildingSetting(int mapID, int buildingID);

    // "Mission_{0}_{1}_AreaExplore" and "Mission_{0}_{1}_BuildingUpgrade".
    static std::string AreaExploreMissionID(int mapID, int areaID);
    static std::string BuildingUpgradeMissionID(int mapID, int buildingID);

    // A character's new work record of that kind on the island, with the prop it uses and the festival
    // running there (-1 for none).
    static WorkValueStateData NewWork(eWorkType kind, int mapID, int CharID, int propsID,
                                      std::string missionID);
    // A work's prop is spent when one is chosen (an id above zero).
    static bool HasProp(int propsID) { return propsID > 0; }

    // Free and paid gems held (no record created).
    static long long Gems();
    // Whole seconds from now to the end, cut toward zero (negative once the end passed by a second).
    static int SecondsLeft(engine::DateTime end);
    // A timed work is over once less than a whole second of it is left (the work queries' rate 1).
    static bool IsOver(engine::DateTime end);

    // The character is owned and has no work: success, or the refusal.
    static ServerAPIResult CheckFreeCharacter(int CharID);
    // The character's work of that kind with its mission record: success, or the refusal.
    static ServerAPIResult CheckWorkOf(int CharID, eWorkType kind);

    static ServerAPIResult NotFound(const std::string& what);
    static ServerAPIResult NotAllowed(const std::string& what);
    static ServerAPIResult NotEnough(const std::string& what);
};
