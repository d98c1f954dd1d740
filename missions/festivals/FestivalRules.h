#pragma once

#include <vector>

#include "core/services/ServerAPIResult.h"
#include "data/save/model/FestivalValueStateData.h"
#include "data/save/model/ItemValueStateData.h"
#include "island/base/work/WorkFinishResult.h"

// The festival operations' rules, applied to the live save by the local manager and, on the user's
// state, by the development server. Each Check answers success or the refusal (a code of
// PlayerFailCodes) and changes nothing; each apply expects its check to have passed. A festival or buff
// row the tables lack is a refusal, never a fault. Main thread only.
class FestivalRules {
public:
    FestivalRules() = delete;

    static constexpr int NoneItemID = -1;

    // The items of the festival's row (ids of -1 left out); nothing for a missing row.
    static std::vector<ItemValueStateData> MathFestivalNeedItems(int festivalID);
    // "Mission_{0}_Festival".
    static std::string FestivalMissionID(int festivalID);
    // The first saved building of the island that the layout names a meeting place; null when none.
    static BuildingValueStateData* MeetingPlace(int mapID);

    // The building is the island's built, idle meeting place with no challenge waiting and no festival
    // running; the festival and its buff are rows of the island; the character owned and free, its
    // stamina, the festival's items (after effects) and the prop (when chosen) are held.
    static ServerAPIResult CheckDoFestival(int mapID, int buildingID, int festivalID, int CharID,
                                           int propsID);
    // The meeting place waits with the character, the festival work and mission are made, the items,
    // the stamina and one prop are spent.
    static void DoFestival(int mapID, int buildingID, int festivalID, int CharID, int propsID, int SongId);

    // The character's work is a festival preparation with its mission; a cleared start needs the
    // mission's challenge decided cleared (by the song's progress push or its fast pass). A start that
    // is not cleared is the give-up, paid by what the mission holds.
    static ServerAPIResult CheckStartFestival(int CharID, bool isEndClear);
    // Pays the mission's rewards and experience, runs the festival for its time on the island, the
    // meeting place shows it, the work and mission go. The new festival record is the result's.
    static WorkFinishResult StartFestival(int CharID, bool isEndClear, FestivalValueStateData& started);

    // The meeting place is Festivaling and its festival's time is over.
    static bool IsFestivalOver(int mapID, int buildingID);
    // Ends it: the meeting place back to None, a fresh festival record; true when it changed.
    static bool CheckFestivalEnd(int mapID, int buildingID);
};
