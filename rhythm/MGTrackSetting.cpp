/*
 * Keeps the lane layout of the loaded chart as shared static state and answers questions about
 * lane coordinates from it. The setters replace the layout whole, and the registered reset puts an
 * empty one back. GetTrackType is the lookup that warns and falls back to NoUse, while the word
 * and BgWordB tests give false past the last lane without a message.
 */
#include "rhythm/MGTrackSetting.h"

#include <string>

#include "core/base/SingletonReset.h"
#include "engine/base/Log.h"

class MGTrackSettingReset {
public:
    MGTrackSettingReset() { SingletonReset::Register(&MGTrackSetting::ResetState); }
};

namespace {
const MGTrackSettingReset registerReset;
}  // namespace

void MGTrackSetting::TrackTypeSettingInitSet(const std::vector<TrackType>& kinds) {
    if (layout_.Empty())
        TrackTypeSettingReset(kinds);
}

void MGTrackSetting::TrackTypeSettingReset(const std::vector<TrackType>& kinds) {
    layout_ = LaneLayout(kinds);
}

void MGTrackSetting::SetLayout(LaneLayout layout) {
    layout_ = std::move(layout);
}

TrackType MGTrackSetting::GetTrackType(float pos) {
    const auto index = LaneLayout::IndexOf(pos);
    if (index && index->belowFirst)
        engine::Log::Warning(BelowFirstLaneWarning);
    // Also catches an empty layout: with 0 lanes even lane 0 is out of range, so the indexing
    // below cannot run past the table.
    if (!index || index->lane >= layout_.LaneCount()) {
        engine::Log::Warning("Lane coordinate " + std::to_string(pos) + " lies past the last of " +
                             std::to_string(layout_.LaneCount()) +
                             " lanes; taken as a lane that is not played");
        return TrackType::NoUse;
    }
    return layout_.Kinds()[static_cast<size_t>(index->lane)];
}

bool MGTrackSetting::CheckTipTrack(float pos, int Id) {
    // An exact comparison: a coordinate merely near the lane's own does not count.
    return pos == static_cast<float>(GetTrackPos(TrackType::Track, Id));
}

bool MGTrackSetting::IsWordKind(TrackType kind) {
    switch (kind) {
        case TrackType::BgWord:
        case TrackType::BgWordB:
        case TrackType::FreeTrack:
        case TrackType::MainTrack:
        case TrackType::NoTip:
        case TrackType::Track:
            return true;
        default:
            return false;
    }
}

// Differs from IsWordKind on three kinds: Fall is judged without being a word kind, BgWord and
// BgWordB are word kinds without being judged.
bool MGTrackSetting::IsJudgedKind(TrackType kind) {
    switch (kind) {
        case TrackType::NoTip:
        case TrackType::MainTrack:
        case TrackType::Track:
        case TrackType::FreeTrack:
        case TrackType::Fall:
            return true;
        default:
            return false;
    }
}

bool MGTrackSetting::CheckWordTrack(float pos) {
    const auto kind = layout_.KindAt(pos);
    return kind && IsWordKind(*kind);
}

bool MGTrackSetting::CheckBgWordBTrack(float pos) {
    const auto kind = layout_.KindAt(pos);
    return kind && *kind == TrackType::BgWordB;
}
