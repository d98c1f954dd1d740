#pragma once

#include "data/save/model/AreaValueStateData.h"
#include "data/save/model/BuildingValueStateData.h"
#include "data/save/model/MissionValueStateData.h"

class CDSystem;

// What the island's map objects (island/map/) offer the countdown kinds that serve them. Each map object
// owns its countdown kind, so it outlives it.

// The three countdown listeners of a map object.
class ICDSystemHandlers {
public:
    virtual ~ICDSystemHandlers() = default;
    virtual void OnCDStateChange(CDSystem& cd) = 0;
    virtual void OnCDTimeChange(CDSystem& cd) = 0;
    virtual void OnCDFinish(CDSystem& cd) = 0;
};

// An area on the island (its exploration).
class IMapObject_Area : public ICDSystemHandlers {
public:
    virtual AreaValueStateData& GetAreaValueStateData() = 0;
};

// Any building on the island (its upgrade); the record is read through the building rules.
class IMapObject_Building : public ICDSystemHandlers {
public:
    virtual int GetBuildingID() const = 0;
};

// A production building or a campfire: the record it holds.
class IMapObject_BuildingRecord {
public:
    virtual ~IMapObject_BuildingRecord() = default;
    virtual BuildingValueStateData& GetBuildingValueStateData() = 0;
};

// A one-slot workplace (kitchen, machine workplace, workplace); the record is read through the
// workplace rules.
class IMapObject_WorkPlace {
public:
    virtual ~IMapObject_WorkPlace() = default;
    virtual int GetBuildingID() const = 0;
};

// A hunting-area or mission-point marker: its mission record.
class IMapObject_Mission : public ICDSystemHandlers {
public:
    virtual MissionValueStateData& GetMissionValueStateData() = 0;
};
