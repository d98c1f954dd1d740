#pragma once

#include <map>
#include <optional>
#include <vector>

#include "rhythm/BasisTrackData.h"

// Which kind of lane sits at which coordinate: lane i lies at -100 + 20 i. Coordinates below the
// first lane fall into lane 0; a coordinate past the last lane has no lane at all.
class LaneLayout {
public:
    LaneLayout() = default;
    explicit LaneLayout(std::vector<TrackType> kinds);

    static constexpr int FirstCoordinate = -100;
    static constexpr int LaneWidth = 20;
    static int Coordinate(int lane) { return FirstCoordinate + LaneWidth * lane; }

    struct LaneIndex {
        int lane = 0;
        // The coordinate lies 20 or more below the first lane (taken as lane 0).
        bool belowFirst = false;
    };
    // The lane a coordinate falls into, past the end included (no lane for a coordinate that is not
    // a number or too large to count in lanes).
    static std::optional<LaneIndex> IndexOf(float pos);

    bool Empty() const { return kinds_.empty(); }
    int LaneCount() const { return static_cast<int>(kinds_.size()); }
    const std::vector<TrackType>& Kinds() const { return kinds_; }
    const std::map<TrackType, std::vector<int>>& Positions() const { return positions_; }

    // The kind at a coordinate; nothing past the last lane.
    std::optional<TrackType> KindAt(float pos) const;
    // The coordinate of the Id-th lane of a kind (past the last taken as the last); one lane past
    // the end when no lane has that kind.
    int TrackPos(TrackType kind, int Id) const;
    // The index of pos among the lanes of a kind; 0 when it is none of them.
    int TrackId(TrackType kind, float pos) const;
    bool IsLane(TrackType kind, float pos) const;

private:
    std::vector<TrackType> kinds_;
    std::map<TrackType, std::vector<int>> positions_;
};
