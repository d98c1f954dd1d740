#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/base/TableClass.h"
#include "data/tables/tasks/ActivityTaskData.h"
#include "data/tables/tasks/IActivityTaskTableCache.h"
#include "engine/text/DateTime.h"

// The time-limited tasks: the one table a server copy can replace. A copy is decoded and checked
// whole before it replaces the table or the cache, so a bad copy leaves both as they were.
class ActivityTaskTable : public TableClass<ActivityTaskData, std::string> {
public:
    static constexpr int Limit_None = 0;
    static constexpr int Limit_Character = 1;
    static constexpr int Limit_PlayerHead = 2;
    static constexpr int Limit_SongPack = 3;
    static constexpr int Day_Unlimit = -1;
    static constexpr const char* SongPackString = "SongPack";

    static constexpr const char* ResourcePath = "GData/ActivityTaskDataGroup";
    static constexpr const char* SyncFailMessage = "ActivityTaskTable Sync Fail";
    // Largest decompressed server copy accepted.
    static constexpr size_t MaxCopyBytes = 8u * 1024u * 1024u;

    ActivityTaskTable();

    // The cached copy when it decodes, else the built-in rows; false when those are missing too.
    bool Init() override;
    // Replaces the table with a server copy (gzip of a JSON object from task key to row) and caches
    // it; false, logged, with table and cache unchanged when the copy does not decode.
    bool SyncTable(std::span<const uint8_t> bytes);

    // Start of the task's window: CommonMethod::DateTimeParse of its `date`; the earliest time for an
    // absent key or an unreadable date.
    engine::DateTime StartTime_UTC(const std::string& id) const;
    // StartTime_UTC plus `day` days, never before the earliest time.
    engine::DateTime EndTime_UTC(const std::string& id) const;
    bool IsUnlimitDay(const std::string& id) const;

    // What makes a row unusable (its task stays hidden and cannot start): a point list that is empty,
    // challenge lists (songs, condition modes, rarities, difficulty modes) not as long as the point list,
    // reward lists of unequal length, a date that is not "year/month/day", or a length in days below -1.
    // Nothing for a usable row. Every fill and sync checks each row and logs each unusable one.
    static std::optional<std::string> RowProblem(const ActivityTaskData& row);
    // The row exists and has no problem: the first test of whether its task may show.
    bool IsUsable(const std::string& id) const;

    // Where copies are cached; null puts the in-memory default back.
    void SetCache(std::shared_ptr<IActivityTaskTableCache> cache);
    IActivityTaskTableCache& Cache() const { return *cache_; }

    // Empties the table and puts the default cache back.
    void Reset();

protected:
    const char* TableName() const override { return "ActivityTaskTable"; }

private:
    using DecodedRows = std::vector<std::pair<std::string, ActivityTaskData>>;
    struct DecodeResult {
        bool ok = false;
        DecodedRows rows;
        std::string error;
    };

    static DecodeResult Decode(std::span<const uint8_t> bytes);
    // Notes and logs the row when it is unusable.
    void CheckRow(const std::string& key, const ActivityTaskData& row);
    void Replace(DecodedRows rows);
    bool FillFromResource();

    std::shared_ptr<IActivityTaskTableCache> cache_;
    std::set<std::string> unusable_;
};
