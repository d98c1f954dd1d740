/*
 * Describes missions and the search points, song challenges and events nested in them as plain
 * records with default values. Each record pairs its data with a static Members() tuple that ties
 * wire names to member pointers, so a change to a record usually touches both places. Enum values
 * are kept as raw integers and converted on access. The keysRead members are absent from the
 * tuples, yet the defaulted comparisons include them.
 */
#pragma once

#include <tuple>

#include "net/wire/ItemValueStateData.h"
#include "net/wire/KeysRead.h"
#include "net/wire/WireEnums.h"
#include "net/wire/WireTypes.h"

namespace wire {

// Three of the four numbers start at 1, so a default record is not the same as one filled with
// zeros.
struct MusicChallengeData {
    int32_t SongId = 0;
    int32_t Rare = 1;
    int32_t CondMode = 1;
    int32_t DiffMode = 1;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    // The strings are the wire names and stand apart from the C++ names. A member added to the
    // struct but not here would still count in operator== while staying out of this description.
    static constexpr auto Members() {
        using R = MusicChallengeData;
        return std::tuple{Field("SongId", &R::SongId), Field("Rare", &R::Rare),
                          Field("CondMode", &R::CondMode), Field("DiffMode", &R::DiffMode)};
    }
    friend bool operator==(const MusicChallengeData&, const MusicChallengeData&) = default;
};

struct SearchPointWorkingData {
    int32_t ID = 0;
    // Both the list and its elements can be nil. ReplyValidation.cpp refuses either, while a list
    // with no elements passes.
    NullableList<std::optional<ItemValueStateData>> RewardItems =
        EmptyList<std::optional<ItemValueStateData>>();
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct. ReplyValidation.cpp does not look at this member, so nil is
    // accepted.
    std::optional<wire::MusicChallengeData> MusicChallengeData;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    // Goes together with BoundField: the records of this kind here mark their ID with it, and
    // those of kind Class use Field alone.
    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = SearchPointWorkingData;
        return std::tuple{BoundField("ID", &R::ID), Field("RewardItems", &R::RewardItems),
                          Field("MusicChallengeData", &R::MusicChallengeData)};
    }
    friend bool operator==(const SearchPointWorkingData&, const SearchPointWorkingData&) = default;
};

struct SPEventPointData {
    NullableString ChoosetEventID = EmptyText();
    int32_t ChooseResult = 0;
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = SPEventPointData;
        // The wire name repeats the member's spelling. Changing the string changes the key,
        // whereas renaming the member alone does not.
        return std::tuple{Field("ChoosetEventID", &R::ChoosetEventID),
                          Field("ChooseResult", &R::ChooseResult)};
    }
    friend bool operator==(const SPEventPointData&, const SPEventPointData&) = default;
};

// Has no keysRead, unlike the other records here, so two vectors compare by coordinates alone. The
// comparison is that of floats: 0 equals -0, and a NaN makes a vector unequal even to itself.
struct Vector2 {
    float x = 0;
    float y = 0;

    static Vector2 zero() { return {}; }

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() { return std::tuple{Field("x", &Vector2::x), Field("y", &Vector2::y)}; }
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// One mission with its points, times and rewards. The yes-or-no answers about challenges and
// special points are worked out from the stored members on demand, so they cannot drift from them.
struct MissionValueStateData {
    NullableString ID = EmptyText();
    // The default is -1 here, for CharID and for Attribute, which keeps an unset value distinct
    // from a real 0.
    int32_t AreaPID = -1;
    int32_t HuntID = 0;
    int32_t CharID = -1;
    int32_t PathID = 0;
    int32_t MapID = 0;
    int32_t TargetID = 0;
    int32_t CostSta = 10;
    // Holds the number as it came. WorkType() and SetWorkType() only cast, without a range check,
    // and State() does the same for SerialState.
    int32_t SerialWorkType = 0;
    int32_t SerialState = 1;
    NullableList<std::optional<SearchPointWorkingData>> PointDatas =
        EmptyList<std::optional<SearchPointWorkingData>>();
    // Nil is allowed and makes HaveSPChallenge() false. When present, its RewardItems must pass
    // the same check as those of the points in PointDatas.
    std::optional<SearchPointWorkingData> SPPointData;
    int32_t TasksFinish = 0;
    int32_t Progress = 0;
    int32_t SPClear = 0;
    std::optional<SPEventPointData> SPEventData;
    // Both times start equal, at the same earliest value. TotalSec is stored separately and is not
    // derived from them here.
    UtcTime StartTime = EarliestTime::Get();
    UtcTime EndTime = EarliestTime::Get();
    int32_t TotalSec = 0;
    int32_t Attribute = -1;
    NullableList<std::optional<ItemValueStateData>> ExtraReward =
        EmptyList<std::optional<ItemValueStateData>>();
    NullableList<std::optional<ItemValueStateData>> Reward = EmptyList<std::optional<ItemValueStateData>>();

    eWorkType WorkType() const { return static_cast<eWorkType>(SerialWorkType); }
    void SetWorkType(eWorkType value) { SerialWorkType = static_cast<int32_t>(value); }
    eMissionPointState State() const { return static_cast<eMissionPointState>(SerialState); }
    void SetState(eMissionPointState value) { SerialState = static_cast<int32_t>(value); }
    // Depends on the raw work type alone: 3 and 5 give true, 4 gives false, whether or not
    // SPPointData is set.
    bool HaveChallenge() const { return SerialWorkType == 5 || SerialWorkType == 3; }
    // The two kinds do not exclude each other. With both members set, this and the two methods
    // below are all true.
    bool HaveSPPoint() const { return SPPointData.has_value() || SPEventData.has_value(); }
    bool HaveSPChallenge() const { return SPPointData.has_value(); }
    bool HaveSPEventPoint() const { return SPEventData.has_value(); }
    // The members the reply carried (all of them for a record made in code).
    KeysRead keysRead;

    static constexpr RecordKind kKind = RecordKind::BoundToConstructor;
    static constexpr auto Members() {
        using R = MissionValueStateData;
        // WorkType and State are second names for the integers listed just before them, so each
        // pair shares one storage. The computed entries at the end have no member behind them and
        // call the methods on the record they are given.
        return std::tuple{
            BoundField("ID", &R::ID),
            Field("AreaPID", &R::AreaPID),
            Field("HuntID", &R::HuntID),
            Field("CharID", &R::CharID),
            Field("PathID", &R::PathID),
            Field("MapID", &R::MapID),
            Field("TargetID", &R::TargetID),
            Field("CostSta", &R::CostSta),
            Field("SerialWorkType", &R::SerialWorkType),
            ViewField<eWorkType>("WorkType", &R::SerialWorkType),
            Field("SerialState", &R::SerialState),
            ViewField<eMissionPointState>("State", &R::SerialState),
            Field("PointDatas", &R::PointDatas),
            Field("SPPointData", &R::SPPointData),
            Field("TasksFinish", &R::TasksFinish),
            Field("Progress", &R::Progress),
            Field("SPClear", &R::SPClear),
            Field("SPEventData", &R::SPEventData),
            Field("StartTime", &R::StartTime),
            Field("EndTime", &R::EndTime),
            Field("TotalSec", &R::TotalSec),
            Field("Attribute", &R::Attribute),
            Field("ExtraReward", &R::ExtraReward),
            Field("Reward", &R::Reward),
            ComputedField<R>("HaveChallenge", [](const R& r) { return r.HaveChallenge(); }),
            ComputedField<R>("HaveSPPoint", [](const R& r) { return r.HaveSPPoint(); }),
            ComputedField<R>("HaveSPChallenge", [](const R& r) { return r.HaveSPChallenge(); }),
            ComputedField<R>("HaveSPEventPoint", [](const R& r) { return r.HaveSPEventPoint(); })};
    }
    friend bool operator==(const MissionValueStateData&, const MissionValueStateData&) = default;
};

}  // namespace wire
