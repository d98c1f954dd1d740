#pragma once

#include "island/map/markers/MapObject_Marker.h"

// A generated mission point: made from its saved record, placed by its maker at the record's area
// point. Template "MapObject_MissionPoint".
class MapObject_MissionPoint : public MapObject_Marker {
public:
    static constexpr const char* TemplateName = "MapObject_MissionPoint";

    engine::Task<void> SetData(::MissionValueStateData record);
    void GetMissionValueStateData() override;
    bool AcceptsState(eMissionPointState state) const override;
    void ResetData() override;
    // A fast pass that clears the work: the map takes taps, then the marker leaves.
    void FastPassNext();

    engine::Task<void> OpenStartPopup() override;
    std::function<void()> FastPassAction() override;
    engine::Task<ServerAPIResult> FinishCall(bool isRepeatApi) override;
    const char* Template() const override { return TemplateName; }
};
