/*
 * Defines the envelopes that server replies are decoded into. The three ResponseResult types share
 * the same success flag, fail code and message, and differ in what ResultData holds: a save record
 * or packed bytes. CreateUserResponse has no such flag, so its caller judges by what is present.
 * None of these records has a keysRead member, so a member that holds its default cannot be told
 * from one the reply left out.
 */
#pragma once

#include <tuple>

#include "net/wire/RequestRecords.h"
#include "net/wire/SaveRecords.h"

namespace wire {

// Levels, experience and five attributes before and after a gain, as Old_ and New_ pairs. The
// change is left to the reader to work out: Old_Level 3 and New_Level 5 mean two levels gained.
struct CharacterAddExpResult {
    // Carried as its own number; nothing here ties it to New_Exp minus Old_Exp.
    int32_t AddExp = 0;
    int32_t Old_Level = 0;
    int32_t Old_Exp = 0;
    int32_t New_Level = 0;
    int32_t New_Exp = 0;
    int32_t Old_Stamina = 0;
    int32_t Old_Strength = 0;
    int32_t Old_Agile = 0;
    int32_t Old_Collect = 0;
    int32_t Old_Spirituality = 0;
    int32_t New_Stamina = 0;
    int32_t New_Strength = 0;
    int32_t New_Agile = 0;
    int32_t New_Collect = 0;
    int32_t New_Spirituality = 0;

    static constexpr RecordKind kKind = RecordKind::Value;
    static constexpr auto Members() {
        using R = CharacterAddExpResult;
        // Lists the members in declared order, with all the Old_ attributes before the New_ ones.
        // Each name must stay with its own pointer: as every member is an int32_t, a mix-up would
        // compile.
        return std::tuple{Field("AddExp", &R::AddExp),
                          Field("Old_Level", &R::Old_Level),
                          Field("Old_Exp", &R::Old_Exp),
                          Field("New_Level", &R::New_Level),
                          Field("New_Exp", &R::New_Exp),
                          Field("Old_Stamina", &R::Old_Stamina),
                          Field("Old_Strength", &R::Old_Strength),
                          Field("Old_Agile", &R::Old_Agile),
                          Field("Old_Collect", &R::Old_Collect),
                          Field("Old_Spirituality", &R::Old_Spirituality),
                          Field("New_Stamina", &R::New_Stamina),
                          Field("New_Strength", &R::New_Strength),
                          Field("New_Agile", &R::New_Agile),
                          Field("New_Collect", &R::New_Collect),
                          Field("New_Spirituality", &R::New_Spirituality)};
    }
    friend bool operator==(const CharacterAddExpResult&, const CharacterAddExpResult&) = default;
};

// The reply of nearly every server call.
struct ResponseResult {
    // False by default, so a reply that was never filled in counts as a failure.
    bool IsSuccess = false;
    // Also 0 in a default record that reports failure, so decide by IsSuccess and not by a zero
    // code.
    int32_t FailCode = 0;
    // Null by default, unlike the text members of the state records, which start empty.
    NullableString FailMessage;
    // Held inside the optional and not behind a pointer, so copying a reply copies any save data
    // in it; pass replies by reference or move them.
    std::optional<ApiSaveData> ResultData;
    // Not optional, so it is there in every reply. All zeros may mean no gain or a member that was
    // not sent; check AddExp before showing a result.
    wire::CharacterAddExpResult CharacterAddExpResult;
    // The optionals from here on start empty, and a successful reply need not fill them; test each
    // one before use.
    std::optional<AreaValueStateData> OldAreaValueStateData;
    std::optional<BuildingValueStateData> OldBuildingValueStateData;
    std::optional<WorkValueStateData> TempWorkValueStateData;
    std::optional<MissionValueStateData> TempMissionValueStateData;
    // The wire:: prefix keeps the type reachable, since the member takes the same name.
    std::optional<wire::RewardCodeData> RewardCodeData;

    static constexpr RecordKind kKind = RecordKind::Value;
    static constexpr auto Members() {
        using R = ResponseResult;
        return std::tuple{Field("IsSuccess", &R::IsSuccess),
                          Field("FailCode", &R::FailCode),
                          Field("FailMessage", &R::FailMessage),
                          Field("ResultData", &R::ResultData),
                          Field("CharacterAddExpResult", &R::CharacterAddExpResult),
                          Field("OldAreaValueStateData", &R::OldAreaValueStateData),
                          Field("OldBuildingValueStateData", &R::OldBuildingValueStateData),
                          Field("TempWorkValueStateData", &R::TempWorkValueStateData),
                          Field("TempMissionValueStateData", &R::TempMissionValueStateData),
                          Field("RewardCodeData", &R::RewardCodeData)};
    }
    friend bool operator==(const ResponseResult&, const ResponseResult&) = default;
};

// The client returns this inside an optional, so there are three things to test: the reply itself,
// UserId, and SaveData.
struct CreateUserResponse {
    NullableString UserId;
    std::optional<ApiSaveData> SaveData;

    static constexpr RecordKind kKind = RecordKind::Class;
    static constexpr auto Members() {
        using R = CreateUserResponse;
        return std::tuple{Field("UserId", &R::UserId), Field("SaveData", &R::SaveData)};
    }
    friend bool operator==(const CreateUserResponse&, const CreateUserResponse&) = default;
};

// Replies of the song-record services; ResultData holds the gzip of the record document.
struct ResponseResult_SongLibRecord {
    bool IsSuccess = false;
    int32_t FailCode = 0;
    NullableString FailMessage;
    // Null and an empty byte string are different values here, and neither can be unpacked as a
    // document.
    NullableBytes ResultData;

    static constexpr RecordKind kKind = RecordKind::Value;
    static constexpr auto Members() {
        using R = ResponseResult_SongLibRecord;
        return std::tuple{Field("IsSuccess", &R::IsSuccess), Field("FailCode", &R::FailCode),
                          Field("FailMessage", &R::FailMessage), Field("ResultData", &R::ResultData)};
    }
    // Compares the packed bytes, not the document inside; two archives of the same content can
    // differ.
    friend bool operator==(const ResponseResult_SongLibRecord&,
                           const ResponseResult_SongLibRecord&) = default;
};

// Reply of the table sync; ResultData holds the gzip of the activity-task table.
struct ResponseResult_TableData {
    // Same shape as ResponseResult_SongLibRecord but a separate type, so the compiler stops one
    // reply being handled as the other.
    bool IsSuccess = false;
    int32_t FailCode = 0;
    NullableString FailMessage;
    NullableBytes ResultData;

    static constexpr RecordKind kKind = RecordKind::Value;
    static constexpr auto Members() {
        using R = ResponseResult_TableData;
        return std::tuple{Field("IsSuccess", &R::IsSuccess), Field("FailCode", &R::FailCode),
                          Field("FailMessage", &R::FailMessage), Field("ResultData", &R::ResultData)};
    }
    friend bool operator==(const ResponseResult_TableData&, const ResponseResult_TableData&) = default;
};

}  // namespace wire
