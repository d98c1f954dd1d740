/*
 * Translates between lanes and track coordinates. The constructor walks the lanes in order and
 * files each coordinate under its kind, so each list in positions_ ascends and a lane's place in
 * it is its Id. TrackPos, TrackId and IsLane work on those lists, while KindAt goes through
 * IndexOf into the lane list itself.
 */
#include "rhythm/LaneLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

LaneLayout::LaneLayout(std::vector<TrackType> kinds) : kinds_(std::move(kinds)) {
    for (int lane = 0; lane < LaneCount(); ++lane)
        positions_[kinds_[static_cast<size_t>(lane)]].push_back(Coordinate(lane));
}

std::optional<LaneLayout::LaneIndex> LaneLayout::IndexOf(float pos) {
    const double shifted = static_cast<double>(pos) - FirstCoordinate;
    if (std::isnan(shifted) || shifted >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    // trunc(pos + 100) <= -20 exactly when pos + 100 <= -20.
    if (shifted <= -LaneWidth)
        return LaneIndex{0, true};
    // Truncation toward zero keeps everything above -120 in lane 0: -119 gives -19, and -19 / 20
    // is 0. A position of -65 gives 35 and so lane 1.
    const int k = static_cast<int>(shifted);
    return LaneIndex{k / LaneWidth, false};
}

std::optional<TrackType> LaneLayout::KindAt(float pos) const {
    const auto index = IndexOf(pos);
    if (!index || index->lane >= LaneCount())
        return std::nullopt;
    return kinds_[static_cast<size_t>(index->lane)];
}

int LaneLayout::TrackPos(TrackType kind, int Id) const {
    const auto found = positions_.find(kind);
    if (found == positions_.end() || found->second.empty())
        return Coordinate(LaneCount());
    const auto& lanes = found->second;
    if (Id < 0)
        Id = 0;
    return lanes[static_cast<size_t>(std::min<int>(Id, static_cast<int>(lanes.size()) - 1))];
}

int LaneLayout::TrackId(TrackType kind, float pos) const {
    const auto found = positions_.find(kind);
    if (found == positions_.end())
        return 0;
    const auto& lanes = found->second;
    for (size_t i = 0; i < lanes.size(); ++i) {
        // Only the exact coordinate of a lane matches, not a position inside it; the small whole
        // numbers convert to float without rounding.
        if (static_cast<float>(lanes[i]) == pos)
            return static_cast<int>(i);
    }
    return 0;
}

bool LaneLayout::IsLane(TrackType kind, float pos) const {
    const auto found = positions_.find(kind);
    if (found == positions_.end())
        return false;
    for (int coordinate : found->second) {
        if (static_cast<float>(coordinate) == pos)
            return true;
    }
    return false;
}
