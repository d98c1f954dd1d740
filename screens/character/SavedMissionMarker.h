#pragma once

#include <string>

#include "screens/character/IMissionMarker.h"

// A mission of the island's save behind the start popups where no island map stands: a hunting area of
// the layout by its id, or a mission point, game task or activity task by its record id. It reads the
// record again after a start; a fast pass takes nothing off.
class SavedMissionMarker final : public IMissionMarker {
public:
    // A hunting area of the island's layout.
    SavedMissionMarker(int mapID, int huntAreaID);
    // A mission record of the island.
    SavedMissionMarker(Kind kind, int mapID, std::string missionID);

    Kind MarkerKind() const override { return kind_; }
    int MapID() const override { return mapID_; }
    const ::HuntAreaSetting& HuntAreaSetting() const override { return setting_; }
    const ::MissionValueStateData& MissionValueStateData() const override { return record_; }
    void OnMissionStarted() override { Read(); }
    std::function<void()> FastPassNext() override { return {}; }

private:
    void Read();

    Kind kind_;
    int mapID_;
    int huntAreaID_ = 0;
    std::string missionID_;
    ::HuntAreaSetting setting_;
    ::MissionValueStateData record_;
};
