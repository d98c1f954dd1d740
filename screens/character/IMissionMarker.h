#pragma once

#include <functional>

#include "data/map/HuntAreaSetting.h"
#include "data/save/model/MissionValueStateData.h"

// A mission's marker behind the mission start popups: its kind, its hunting area and saved record,
// what it does once the mission has started, and the action that takes it off the map once a fast
// pass has cleared the mission. The island map's markers are one form; a record of the save is another.
class IMissionMarker {
public:
    enum class Kind { HuntArea, MissionPoint, GameTask, ActivityTask };
    virtual ~IMissionMarker() = default;

    virtual Kind MarkerKind() const = 0;
    virtual int MapID() const = 0;
    virtual const ::HuntAreaSetting& HuntAreaSetting() const = 0;
    // The saved record as the marker read it last.
    virtual const ::MissionValueStateData& MissionValueStateData() const = 0;
    // After a successful start: the record read again and its state taken (a hunt also counts down).
    virtual void OnMissionStarted() = 0;
    // Empty when the kind takes nothing off.
    virtual std::function<void()> FastPassNext() = 0;
};
