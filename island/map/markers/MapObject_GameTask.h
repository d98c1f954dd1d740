#pragma once

#include "data/map/GameTaskPointSetting.h"
#include "island/map/markers/MapObject_Marker.h"

struct GameTaskData;

// A game task at its point of the layout: hidden until its area is unlocked and the island's main story
// has come far enough. Template "MapObject_GameTask".
class MapObject_GameTask : public MapObject_Marker {
public:
    static constexpr const char* TemplateName = "MapObject_GameTask";

    const ::GameTaskPointSetting& GameTaskPointSetting() const { return point_; }

    engine::Task<void> SetData(::GameTaskPointSetting point);
    void GetMissionValueStateData() override;
    void ResetData() override;
    // Turns a hidden marker Idle when its area is unlocked and the story progress reached.
    void CheckShow();
    void OnAreaUnlock(int mapID, int areaID);
    void FastPassNext();
    // The task's row, or null.
    const ::GameTaskData* GetGameTask() const;

    engine::Task<void> OpenStartPopup() override;
    std::function<void()> FastPassAction() override;
    engine::Task<ServerAPIResult> FinishCall(bool isRepeatApi) override;
    const char* Template() const override { return TemplateName; }

private:
    ::GameTaskPointSetting point_;
};
