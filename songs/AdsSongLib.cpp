/*
 * Parses a tab-separated schedule once, in the constructor, and then answers which song ids belong
 * to a given day. A list's position is its day offset from StartDate, and Active is set only after
 * the whole text has parsed.
 */
#include "songs/AdsSongLib.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/text/TimeSpan.h"

namespace {

// Gives at least one part, even for empty text, and keeps empty parts. The views point into the
// caller's text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must be a number: "12a", " 12" and values beyond int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

engine::DateTime FallbackDate() {
    return *engine::DateTime::FromParts(1990, 1, 1);
}

}  // namespace

AdsSongLib::AdsSongLib(std::string_view schedule) {
    if (schedule.size() < 11 || schedule.find('\t') == std::string_view::npos)
        return;
    const std::vector<std::string_view> parts = Split(schedule, '\t');
    const std::vector<std::string_view> date = Split(parts[0], '/');
    if (date.size() < 3)
        return;
    // Drops the lists already read, so one bad id rejects the whole schedule.
    auto fail = [this] {
        StartDate = FallbackDate();
        EndDate = FallbackDate();
        AdsSongDatas.clear();
        Active = false;
        engine::Log::Error(FormatError);
    };
    const std::optional<int> year = ParseInt(date[0]);
    const std::optional<int> month = ParseInt(date[1]);
    const std::optional<int> day = ParseInt(date[2]);
    const std::optional<engine::DateTime> start =
        year && month && day ? engine::DateTime::FromParts(*year, *month, *day) : std::nullopt;
    if (!start) {
        fail();
        return;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        std::vector<int> songs;
        for (std::string_view piece : Split(parts[i], ',')) {
            // An empty field still adds an empty list, which keeps later days at their offsets.
            if (piece.empty())
                continue;
            const std::optional<int> id = ParseInt(piece);
            if (!id) {
                fail();
                return;
            }
            songs.push_back(*id);
        }
        AdsSongDatas.push_back(std::move(songs));
    }
    StartDate = *start;
    // Two lists from 1 January end at 3 January 00:00. That instant passes the range test in
    // GetAdsSong, but its offset 2 fails the size check there.
    EndDate = StartDate.Add(engine::TimeSpan::FromDays(static_cast<double>(parts.size() - 1)));
    Active = true;
}

std::vector<int> AdsSongLib::GetAdsSong(engine::DateTime now) const {
    if (!Active || now < StartDate || now > EndDate)
        return {};
    // Whole days since the start: 15:00 on the second day gives 1.
    const long long day = (now.Ticks() - StartDate.Ticks()) / engine::TimeSpan::TicksPerDay;
    if (day < 0 || day >= static_cast<long long>(AdsSongDatas.size()))
        return {};
    return AdsSongDatas[static_cast<size_t>(day)];
}
