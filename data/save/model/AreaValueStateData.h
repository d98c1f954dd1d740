/*
 * Keeps an area's lock state, its worker and its time window, with equality and JSON built on the
 * same stored fields.
 */
#pragma once

#include <tuple>

#include "data/save/model/SaveTime.h"
#include "data/save/model/eAreaState.h"
#include "engine/text/JsonField.h"

// One area of an island.
struct AreaValueStateData {
    int ID = 0;
    eAreaState State = eAreaState::Lock;
    // Character at work there; -1 none.
    int CharID = -1;
    engine::DateTime StartTime = SaveTime::Min();
    engine::DateTime EndTime = SaveTime::Min();
    int TotalSec = 0;

    AreaValueStateData() = default;
    explicit AreaValueStateData(int id) : ID(id) {}

    // Unlocking counts too, so an area passes this test before its state reaches Unlock.
    bool IsUnlock() const { return State == eAreaState::Unlocking || State == eAreaState::Unlock; }

    bool operator==(const AreaValueStateData&) const = default;

    BRIM_JSON_FIELDS(AreaValueStateData, ID, State, CharID, StartTime, EndTime, TotalSec)
    static auto JsonWrittenFields() {
        // Worked out from State at the time of writing, so there is no second stored flag to keep
        // in step.
        return std::make_tuple(engine::MakeJsonWrittenField<AreaValueStateData>(
            "IsUnlock", [](const AreaValueStateData& area) { return area.IsUnlock(); }));
    }
};
