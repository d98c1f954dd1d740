/*
 * Turns a SongLibRecord into indented JSON text and back. Write builds an ordered document member
 * by member, so the order of its append calls is the order in the text. Read checks size and depth
 * first, then parses, and only then lets Reader fill the record. Reader's helpers return a usable
 * value even for a bad member and note the trouble through Problem; in strict mode the first note
 * sets failed_, which the loops test to stop early and Read turns into a refusal.
 */
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "engine/text/FloatText.h"
#include "engine/text/JsonCodec.h"
#include "engine/text/JsonText.h"
#include "songs/SongLibRecord.h"

namespace {

using engine::OrderedJson;
using Json = OrderedJson;

Json IntArray(const std::array<int, SongRecordData::ChartCount>& values) {
    Json array = Json::array();
    for (int value : values)
        array.push_back(value);
    return array;
}

// Reads a document member by member, noting what does not fit; a strict read stops at the first.
class Reader {
public:
    explicit Reader(SongLibRecordJson::Mode mode) : strict_(mode == SongLibRecordJson::Mode::Strict) {}

    bool Failed() const { return failed_; }
    std::string Error() const { return error_; }
    // Moves the notes out, so it is called once, after the document has been read.
    std::vector<std::string> TakeProblems() { return std::move(problems_); }

    void Document(const Json& json, SongLibRecord& record) {
        // Members with other names are passed over without a note, in strict mode too. A member
        // missing from the text keeps the value the record came with.
        for (const auto& [name, value] : json.items()) {
            if (failed_)
                return;
            if (name == "songRecordDatas")
                Songs(value, record.songRecordDatas);
            else if (name == "NewRatingTop")
                Recent(value, record.NewRatingTop);
            else if (name == "NewRatingIndex")
                record.NewRatingIndex = Int(value, "NewRatingIndex", 0, INT32_MAX);
            else if (name == "HighestRating")
                record.HighestRating = Rating(value, "HighestRating");
        }
    }

private:
    void Problem(const std::string& where, const std::string& what) {
        // Only the first problem becomes the error of a strict read. The caller still goes on to
        // return a value, so the loops have to test failed_ themselves.
        if (strict_ && !failed_) {
            failed_ = true;
            error_ = where + ": " + what;
        }
        problems_.push_back(where + ": " + what);
    }

    int Int(const Json& json, const std::string& where, int low, int high) {
        // A number written with a fraction, such as 5.0, does not count as an integer and gives 0.
        if (!json.is_number_integer()) {
            Problem(where, "not a whole number");
            return 0;
        }
        // An unsigned number can exceed long long, so it is capped at INT64_MAX before the cast:
        // 18446744073709551615 would otherwise become -1 and be brought to low instead of high.
        const long long value =
            json.is_number_unsigned()
                ? static_cast<long long>(std::min<unsigned long long>(
                      json.get<unsigned long long>(), static_cast<unsigned long long>(INT64_MAX)))
                : json.get<long long>();
        if (value < low || value > high) {
            Problem(where, "out of range");
            return static_cast<int>(value < low ? low : high);
        }
        return static_cast<int>(value);
    }

    float Rating(const Json& json, const std::string& where) {
        if (!json.is_number()) {
            Problem(where, "not a number");
            return 0.0f;
        }
        const double value = json.get<double>();
        // Tested as a double, before narrowing to float: 25.5 gives 20, while -1 and a value that
        // is not finite give 0.
        if (!std::isfinite(value) || value < 0.0 || value > SongLibRecordJson::MaxRating) {
            Problem(where, "out of range");
            return std::isfinite(value) && value > 0.0 ? SongLibRecordJson::MaxRating : 0.0f;
        }
        return static_cast<float>(value);
    }

    void Recent(const Json& json, std::vector<float>& recent) {
        if (!json.is_array()) {
            Problem("NewRatingTop", "not an array");
            return;
        }
        if (json.size() > SongLibRecordJson::RecentCount)
            Problem("NewRatingTop", "more than 30 entries");
        recent.clear();
        for (const Json& entry : json) {
            if (failed_ || recent.size() == SongLibRecordJson::RecentCount)
                break;
            // An entry that does not fit still takes its place, as 0 or the maximum, so the
            // entries after it keep their positions.
            recent.push_back(Rating(entry, "NewRatingTop"));
        }
    }

    void Chart(const Json& json, const std::string& where,
               std::array<int, SongRecordData::ChartCount>& values, int low, int high) {
        if (!json.is_array()) {
            Problem(where, "not an array");
            return;
        }
        if (json.size() != values.size())
            Problem(where, "not five entries");
        // With two entries in the JSON, charts 1 and 2 are set and the other three keep what
        // values held; with seven, the last two are ignored. A strict read has already failed on
        // the length and sets nothing.
        for (size_t i = 0; i < values.size() && i < json.size() && !failed_; ++i)
            values[i] = Int(json[i], where, low, high);
    }

    void Songs(const Json& json, SongRecordMap& songs) {
        if (!json.is_object()) {
            Problem("songRecordDatas", "not an object");
            return;
        }
        // A lenient read notes the excess and goes on; the loop below then stops once MaxSongs
        // entries have been stored. Skipped entries do not count toward that limit.
        if (json.size() > SongLibRecordJson::MaxSongs) {
            Problem("songRecordDatas", "more than " + std::to_string(SongLibRecordJson::MaxSongs) + " songs");
            if (failed_)
                return;
        }
        songs.clear();
        for (const auto& [key, value] : json.items()) {
            if (failed_ || songs.size() == SongLibRecordJson::MaxSongs)
                return;
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            const std::string where = "songRecordDatas." + key;
            // The whole key has to be consumed: "12a" stops at the "a" and is refused, as is a
            // number too large for int. "-3" passes, since the sign of an id is not checked.
            if (error != std::errc() || end != key.data() + key.size() || key.empty()) {
                Problem(where, "not a song id");
                continue;
            }
            if (!value.is_object()) {
                Problem(where, "not an object");
                continue;
            }
            // Ids are compared as numbers, so the distinct keys "7" and "007" name the same song;
            // the one read first stays.
            if (songs.Contains(id)) {
                Problem(where, "a second entry of the song");
                continue;
            }
            // Starts from a fresh entry, so a chart array missing from the JSON keeps its default.
            auto data = std::make_shared<SongRecordData>();
            for (const auto& [name, member] : value.items()) {
                if (name == "Score")
                    Chart(member, where + ".Score", data->Score, 0, SongLibRecordJson::MaxScore);
                else if (name == "PlayTag")
                    Chart(member, where + ".PlayTag", data->PlayTag, SongLibRecordJson::MinPlayTag,
                          SongLibRecordJson::MaxPlayTag);
                else if (name == "Perfect_P")
                    Chart(member, where + ".Perfect_P", data->Perfect_P, 0, SongLibRecordJson::MaxPerfect);
            }
            songs.Set(id, std::move(data));
        }
    }

    bool strict_;
    bool failed_ = false;
    std::string error_;
    std::vector<std::string> problems_;
};

}  // namespace

std::string SongLibRecordJson::Write(const SongLibRecord& record) {
    Json songs = Json::object();
    for (int id : record.songRecordDatas.Order()) {
        const std::shared_ptr<SongRecordData> data = record.songRecordDatas.Find(id);
        const SongRecordData empty;
        // An id without stored results is written with the defaults of SongRecordData, so it still
        // appears in the text.
        const SongRecordData& entry = data ? *data : empty;
        Json song = Json::object();
        engine::json_detail::AppendMember(song, "Score", IntArray(entry.Score));
        engine::json_detail::AppendMember(song, "PlayTag", IntArray(entry.PlayTag));
        engine::json_detail::AppendMember(song, "Perfect_P", IntArray(entry.Perfect_P));
        engine::json_detail::AppendMember(songs, std::to_string(id), std::move(song));
    }
    Json recent = Json::array();
    for (float rating : record.NewRatingTop)
        recent.push_back(engine::FloatText::ToJsonNumber(rating));
    Json document = Json::object();
    engine::json_detail::AppendMember(document, "songRecordDatas", std::move(songs));
    engine::json_detail::AppendMember(document, "NewRatingTop", std::move(recent));
    engine::json_detail::AppendMember(document, "NewRatingIndex", record.NewRatingIndex);
    engine::json_detail::AppendMember(document, "HighestRating",
                                      engine::FloatText::ToJsonNumber(record.HighestRating));
    return engine::JsonText::Dump(document, engine::JsonStyle::Indented);
}

SongLibRecordJson::ReadResult SongLibRecordJson::Read(std::string_view text, Mode mode) {
    ReadResult result;
    // The result still has its initial status Empty here, which lets callers tell a missing
    // document from a damaged one.
    if (engine::JsonText::IsBlankOrNull(text))
        return result;
    // Set once for the early returns below; only the last lines change it to Ok.
    result.status = Status::Invalid;
    if (text.size() > MaxTextBytes) {
        result.error = "longer than " + std::to_string(MaxTextBytes) + " bytes";
        return result;
    }
    // Measured before parsing, so the parser is not given deeper text. A regular document needs
    // four levels: the document, the songs, one song and its chart array.
    if (engine::JsonText::NestingDepth(text, MaxDepth) > MaxDepth) {
        result.error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return result;
    }
    std::string error;
    std::optional<Json> json = engine::JsonText::Parse(text, &error);
    if (!json) {
        result.error = error.empty() ? "not JSON" : error;
        return result;
    }
    if (!json->is_object()) {
        result.error = "not an object";
        return result;
    }
    Reader reader(mode);
    reader.Document(*json, result.record);
    if (reader.Failed()) {
        result.error = reader.Error();
        // The members read before the failure are already in the record; it is emptied so that a
        // refused document hands over no part of itself.
        result.record = SongLibRecord{};
        return result;
    }
    // Only a lenient read can have notes here, and it still answers Ok; callers that care about
    // changed values look at problems.
    result.problems = reader.TakeProblems();
    result.status = Status::Ok;
    return result;
}
