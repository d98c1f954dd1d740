#pragma once

#include <tuple>
#include <vector>

#include "engine/text/JsonField.h"
#include "rhythm/BasisTrackData.h"
#include "rhythm/FreeWordData_Edit.h"

// A chart document: the header and eight lists of rows. Play dispatches rows by the kind of their
// lane, not by the list they come from; only tempo and speed rows are read from their own lists.
struct BRIMTrackData : BasisTrackData {
    std::vector<FreeWordData_Edit> NoteDatas;
    std::vector<FreeWordData_Edit> BgNoteDatas;
    std::vector<FreeWordData_Edit> BPMNoteDatas;
    std::vector<FreeWordData_Edit> FallNoteDatas;
    std::vector<FreeWordData_Edit> NoUseNoteDatas;
    std::vector<FreeWordData_Edit> SpeedNoteDatas;
    std::vector<FreeWordData_Edit> CheckLineDatas;
    std::vector<FreeWordData_Edit> CameraDatas;

    // The header members, in document order.
    static auto HeaderFields() {
        using T = BRIMTrackData;
        return std::make_tuple(
            engine::MakeJsonField<T, std::vector<TrackType>>("TrackTypeSetting", &T::TrackTypeSetting),
            engine::MakeJsonField<T, std::string>("SongName", &T::SongName),
            engine::MakeJsonField<T, std::string>("Compose", &T::Compose),
            engine::MakeJsonField<T, float>("Length", &T::Length),
            engine::MakeJsonField<T, float>("BPM", &T::BPM),
            engine::MakeJsonField<T, int>("beatMax", &T::beatMax),
            engine::MakeJsonField<T, float>("GridOffset", &T::GridOffset),
            engine::MakeJsonField<T, int>("SaveMode", &T::SaveMode));
    }
    // The row lists, in document order.
    static auto RowListFields() {
        using T = BRIMTrackData;
        using Rows = std::vector<FreeWordData_Edit>;
        return std::make_tuple(engine::MakeJsonField<T, Rows>("NoteDatas", &T::NoteDatas),
                               engine::MakeJsonField<T, Rows>("BgNoteDatas", &T::BgNoteDatas),
                               engine::MakeJsonField<T, Rows>("BPMNoteDatas", &T::BPMNoteDatas),
                               engine::MakeJsonField<T, Rows>("FallNoteDatas", &T::FallNoteDatas),
                               engine::MakeJsonField<T, Rows>("NoUseNoteDatas", &T::NoUseNoteDatas),
                               engine::MakeJsonField<T, Rows>("SpeedNoteDatas", &T::SpeedNoteDatas),
                               engine::MakeJsonField<T, Rows>("CheckLineDatas", &T::CheckLineDatas),
                               engine::MakeJsonField<T, Rows>("CameraDatas", &T::CameraDatas));
    }
    static auto JsonFields() { return std::tuple_cat(HeaderFields(), RowListFields()); }
};
