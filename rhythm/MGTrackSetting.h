#pragma once

#include <map>
#include <optional>
#include <vector>

#include "rhythm/LaneLayout.h"

// The lane layout of the loaded chart. Chart loading rebuilds it for every chart.
class MGTrackSetting {
public:
    static const LaneLayout& Layout() { return layout_; }
    static const std::vector<TrackType>& TrackTypeSetting() { return layout_.Kinds(); }
    // Kind of each lane by lane index (the lookup table of GetTrackType).
    static const std::vector<TrackType>& TrackIdDictionary() { return layout_.Kinds(); }
    static const std::map<TrackType, std::vector<int>>& TrackPosDictionary() { return layout_.Positions(); }

    // Builds the layout only while none is set (a set layout stays).
    static void TrackTypeSettingInitSet(const std::vector<TrackType>& kinds);
    static void TrackTypeSettingReset(const std::vector<TrackType>& kinds);
    static void SetLayout(LaneLayout layout);

    // The kind at a coordinate. At -120 and below (lane 0 taken) and past the last lane (NoUse, a lane that
    // is never played) it warns.
    static TrackType GetTrackType(float pos);
    // The kind at a coordinate, nothing past the last lane; no warning.
    static std::optional<TrackType> FindTrackType(float pos) { return layout_.KindAt(pos); }
    static int GetTrackPos(TrackType kind, int Id) { return layout_.TrackPos(kind, Id); }
    static int GetTrackId(TrackType kind, float pos) { return layout_.TrackId(kind, pos); }
    static bool CheckTrack(TrackType kind, float pos) { return layout_.IsLane(kind, pos); }
    static bool CheckTipTrack(float pos, int Id);
    // BgWord, BgWordB, FreeTrack, MainTrack, NoTip or Track.
    static bool CheckWordTrack(float pos);
    static bool CheckBgWordBTrack(float pos);

    static bool IsWordKind(TrackType kind);
    // Kinds whose rows are judged: NoTip, MainTrack, Track, FreeTrack and Fall.
    static bool IsJudgedKind(TrackType kind);

    static constexpr const char* BelowFirstLaneWarning = "pos值<-100，低於正常標準值";

private:
    friend class MGTrackSettingReset;
    static void ResetState() { layout_ = LaneLayout(); }

    static inline LaneLayout layout_;
};
