#pragma once

#include <string>

#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"

// What the character rows read of one character's work: its work record, the mission record behind it
// (null when the character does nothing or the work type is unknown) and the state text of the work's
// kind ("WorkState_..." of table UI; a building upgrade names its building).
struct CharacterWorkReading {
    WorkValueStateData work;
    const MissionValueStateData* mission = nullptr;
    std::string stateText;
    // The work type is one of the five kinds (or None).
    bool known = true;

    // Reads the save (the work record is made when missing).
    static CharacterWorkReading Of(int charID);
    // Whether the mission still runs (the device's UTC time before its end).
    bool Running() const;
    // The translation of a key of table UI.
    static std::string UiText(const std::string& key);
    // The state key of a work that counts by songs or by time: a festival, a hunt or a mission point
    // (mission points, game tasks and activity tasks).
    static const char* StateKey(eWorkType type);
};
