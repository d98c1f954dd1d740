/*
 * Fills the activity task table from a cached copy, a newly synced copy or the resource, and
 * answers each task's time window. Copies are gzipped JSON, which Decode turns into rows
 * completely before Replace touches the table, so a refused copy never leaves it half filled. A
 * row that decodes but breaks a rule stays in the table while its key goes into unusable_, which
 * IsUsable consults. That set has to be cleared and refilled together with the rows.
 */
#include "data/tables/tasks/ActivityTaskTable.h"

#include "core/util/CommonMethod.h"
#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/tasks/MemoryActivityTaskTableCache.h"
#include "engine/base/Log.h"
#include "engine/text/Gzip.h"
#include "engine/text/JsonText.h"

ActivityTaskTable::ActivityTaskTable() : cache_(std::make_shared<MemoryActivityTaskTableCache>()) {}

bool ActivityTaskTable::Init() {
    ClearData();
    const std::vector<uint8_t> cached = cache_->GetTempActivityTaskTable();
    // A cached copy wins over the resource. One that fails to decode is logged and the resource is
    // used instead.
    if (!cached.empty()) {
        auto decoded = Decode(cached);
        if (decoded.ok) {
            Replace(std::move(decoded.rows));
            return true;
        }
        engine::Log::Error(SyncFailMessage);
        engine::Log::Error("cached copy: " + decoded.error);
    }
    return FillFromResource();
}

bool ActivityTaskTable::SyncTable(std::span<const uint8_t> bytes) {
    auto decoded = Decode(bytes);
    if (!decoded.ok) {
        engine::Log::Error(SyncFailMessage);
        engine::Log::Error(decoded.error);
        return false;
    }
    Replace(std::move(decoded.rows));
    // The compressed bytes are stored, not the rows, so a later Init decodes and checks them
    // again. Storing comes after the decode, so a refused copy never replaces the cached one.
    cache_->SetTempActivityTaskTable(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    cache_->Save();
    return true;
}

engine::DateTime ActivityTaskTable::StartTime_UTC(const std::string& id) const {
    const ActivityTaskData* row = GetData(id);
    // An unknown id gives the minimum time for start and end alike.
    if (row == nullptr) {
        return engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    }
    return CommonMethod::DateTimeParse(row->Date).WithKind(engine::DateTimeKind::Utc);
}

engine::DateTime ActivityTaskTable::EndTime_UTC(const std::string& id) const {
    const ActivityTaskData* row = GetData(id);
    if (row == nullptr) {
        return engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    }
    // Day 3 ends three days after the start. The -1 of an unlimited task gives a time before the
    // start, so IsUnlimitDay has to be asked first.
    return StartTime_UTC(id).AddDays(row->Day);
}

bool ActivityTaskTable::IsUnlimitDay(const std::string& id) const {
    const ActivityTaskData* row = GetData(id);
    return row != nullptr && row->Day == Day_Unlimit;
}

std::optional<std::string> ActivityTaskTable::RowProblem(const ActivityTaskData& row) {
    const size_t points = row.Pointidlist.size();
    if (points == 0)
        return std::string("has no points");
    const std::pair<const char*, const std::vector<int>*> challenges[] = {
        {"songlist", &row.Songlist},
        {"condmodelist", &row.Condmodelist},
        {"rarelist", &row.Rarelist},
        {"conddifflist", &row.Conddifflist}};
    // Three points with two songs answer "songlist holds 2 entries for 3 points".
    for (const auto& [name, list] : challenges) {
        if (list->size() != points)
            return std::string(name) + " holds " + std::to_string(list->size()) + " entries for " +
                   std::to_string(points) + " points";
    }
    if (row.Itemidlist.size() != row.Itemcountlist.size())
        return std::string("itemidlist and itemcountlist differ in length");
    const engine::DateTime earliest(0, engine::DateTimeKind::Utc);
    // A date that parses to tick 0 counts as unreadable.
    if (CommonMethod::DateTimeParse(row.Date).Ticks() == earliest.Ticks())
        return "date \"" + row.Date + "\" is not year/month/day";
    if (row.Day < Day_Unlimit)
        return "day " + std::to_string(row.Day) + " is below -1";
    return std::nullopt;
}

// A null cache is replaced by an in-memory one, so the other methods use cache_ without a null
// test.
void ActivityTaskTable::SetCache(std::shared_ptr<IActivityTaskTableCache> cache) {
    cache_ = cache ? std::move(cache) : std::make_shared<MemoryActivityTaskTableCache>();
}

void ActivityTaskTable::Reset() {
    ClearData();
    unusable_.clear();
    SetCache(nullptr);
}

ActivityTaskTable::DecodeResult ActivityTaskTable::Decode(std::span<const uint8_t> bytes) {
    DecodeResult result;
    auto text = engine::Gzip::DecompressText(bytes, MaxCopyBytes);
    if (!text.Ok()) {
        result.error = "not gzip: " + text.error;
        return result;
    }
    std::string parseError;
    auto json = engine::JsonText::Parse(*text.text, &parseError);
    if (!json) {
        result.error = "not JSON: " + parseError;
        return result;
    }
    if (!json->is_object()) {
        result.error = std::string("expected an object of tasks, found ") + json->type_name();
        return result;
    }
    engine::JsonReadOptions options;
    options.caseInsensitiveMembers = true;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.key().empty()) {
            result.error = "a task without a key";
            return result;
        }
        if (!it.value().is_object()) {
            result.error = "task \"" + it.key() + "\" is not an object";
            return result;
        }
        engine::JsonReadContext context(options);
        ActivityTaskData row;
        engine::JsonText::FromJson(it.value(), row, context);
        // One bad task refuses the whole copy, and only its first problem is reported. The ok flag
        // is set after the loop, so rows gathered before a failure must not be used.
        if (!context.Problems().empty()) {
            result.error = "task \"" + it.key() + "\" " + context.Problems().front();
            return result;
        }
        // The JSON member name becomes the key here, whereas resource rows are keyed by their Id.
        result.rows.emplace_back(it.key(), std::move(row));
    }
    result.ok = true;
    return result;
}

bool ActivityTaskTable::IsUsable(const std::string& id) const {
    return GetData(id) != nullptr && unusable_.count(id) == 0;
}

void ActivityTaskTable::CheckRow(const std::string& key, const ActivityTaskData& row) {
    if (const std::optional<std::string> problem = RowProblem(row)) {
        engine::Log::Warning("ActivityTaskTable: task \"" + key + "\" stays hidden: " + *problem);
        unusable_.insert(key);
    }
}

void ActivityTaskTable::Replace(DecodedRows rows) {
    ClearData();
    unusable_.clear();
    for (auto& [key, row] : rows) {
        // The check has to come before the move below, which may empty the row's lists and texts.
        CheckRow(key, row);
        AddData(key, std::move(row));
    }
}

// Does not clear the rows itself; Init has done so before calling it.
bool ActivityTaskTable::FillFromResource() {
    auto loaded = DataGroupLoader::Load<ActivityTaskData>(ResourcePath);
    if (!loaded.Ok()) {
        engine::Log::Error(std::string(TableName()) + ": " + loaded.error);
        return false;
    }
    unusable_.clear();
    for (auto& row : loaded.group->dataArray) {
        // Copied because the row is moved into the table while its key is still needed.
        std::string key = row.Id;
        CheckRow(key, row);
        if (!AddData(key, std::move(row))) {
            return false;
        }
    }
    return true;
}
