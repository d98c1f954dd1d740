#pragma once

#include <memory>

#include "screens/building/BuildingRef.h"

// What the building popups ask of the building's object on the island map once a change is in the
// save: re-read its record and follow it (state, countdowns, finished-product icons), and after a
// festival's preparation started at a meeting place, open the character's progress on its first point
// (leaving for the song hides the island's heads-up screens; a fast pass brings the meeting place up
// to date) and follow the record. Implemented by island/map/ (MapObject_Building) and registered at
// start-up.
class IBuildingMapObjects {
public:
    virtual ~IBuildingMapObjects() = default;
    virtual void RefreshBuilding(const BuildingRef& building) = 0;
    virtual void ShowFestivalProgress(const BuildingRef& meetingPlace, int charID) = 0;
};

// Where the building popups find the map objects (screens/building/island). Reading the slot unfilled
// stops the program with its name; null empties it, and so does an engine reset.
class BuildingMapObjects {
public:
    static std::shared_ptr<IBuildingMapObjects> Get();
    static void Set(std::shared_ptr<IBuildingMapObjects> service);
};
