#pragma once

#include <string>

#include "island/map/markers/MapObject_Marker.h"

// A limited-time event task of the island: hidden until its visibility chain passes (time window, area,
// owned character, head and song pack, story progress). Template "MapObject_ActivityTask".
class MapObject_ActivityTask : public MapObject_Marker {
public:
    static constexpr const char* TemplateName = "MapObject_ActivityTask";

    const std::string& ActivityTaskID() const { return activityTaskID_; }

    engine::Task<void> SetData(std::string activityTaskID);
    void GetMissionValueStateData() override;
    void ResetData() override;
    void CheckShow();
    void FastPassNext();

    engine::Task<void> OpenStartPopup() override;
    std::function<void()> FastPassAction() override;
    engine::Task<ServerAPIResult> FinishCall(bool isRepeatApi) override;
    const char* Template() const override { return TemplateName; }

private:
    std::string activityTaskID_;
};
