#pragma once

#include "data/map/AreaSetting.h"

// The area an exploration sheet is opened for: its layout entry, and what the island does once the
// exploration has started (the area re-reads its record, takes its new state and starts its
// countdown). The island map's area object stands behind it; a saved area alone serves where no map
// is shown.
class IExploreArea {
public:
    virtual ~IExploreArea() = default;
    virtual int MapID() const = 0;
    virtual const AreaSetting& Setting() const = 0;
    virtual void OnExploreStarted() = 0;
};

// An area of an island's layout as the save holds it; nothing to redraw when its exploration starts.
class SavedExploreArea final : public IExploreArea {
public:
    SavedExploreArea(int mapID, AreaSetting setting) : mapID_(mapID), setting_(std::move(setting)) {}
    int MapID() const override { return mapID_; }
    const AreaSetting& Setting() const override { return setting_; }
    void OnExploreStarted() override {}

private:
    int mapID_;
    AreaSetting setting_;
};
