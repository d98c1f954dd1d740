// The pending unlocks of event songs and event charts, and the presentation of an unlock.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "songs/ISongOwnership.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongServices.h"

namespace {

// Adds the entry unless the event id already has one (which is kept, with a warning).
template <typename Value>
void AddPending(std::map<std::string, Value>& table, const std::string& eventId, Value value) {
    // emplace leaves an existing entry untouched, so for an id used twice the song that comes
    // first in songs_ wins, and within a song the lower difficulty.
    if (!table.emplace(eventId, std::move(value)).second)
        engine::Log::Warning(SongLib::DuplicateEventWarning + eventId);
}

}  // namespace

// Rebuilds the three tables from the catalogue and the ownership, so both have to be in place
// before the call.
void SongLib::UnlockEventReset() {
    UnlockSongEvent.clear();
    UnlockChartEvent.clear();
    DisableEvents_Chart.clear();
    const ISongOwnership& owner = Ownership();
    for (const SongPtr& song : songs_) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        const bool unlocked = song->isUnlocked();
        // An event id counts only from four characters on; shorter values are treated as no event.
        if (song->UnlockType() == 3 && !unlocked && song->UnlockValue().size() > 3)
            AddPending(UnlockSongEvent, song->UnlockValue(), song->SongID);
        // Chart 1 is not looked at, so it never waits for an event.
        for (int difficulty = 2; difficulty <= SongData::ChartCount; ++difficulty) {
            const std::string id = song->GetChartUnlockEvent(difficulty);
            if (id.size() <= 3 || owner.Have_EventUnlock(id) ||
                owner.Have_ChartUnlock(song->SongID, difficulty))
                continue;
            // The song's lock decides the table. For a locked song only its id is kept, so two of
            // its charts sharing an event id collide and the second brings the warning.
            if (unlocked)
                AddPending(UnlockChartEvent, id, std::make_pair(song->SongID, difficulty));
            else
                AddPending(DisableEvents_Chart, id, song->SongID);
        }
    }
}

// Drops entries that have been settled since the tables were built. It adds none: a chart leaving
// DisableEvents_Chart is not entered in UnlockChartEvent here.
void SongLib::UnlockEventReplace() {
    const ISongOwnership& owner = Ownership();
    // Ids are gathered first and erased afterwards, because erasing the current element would
    // invalidate the iterator of the running loop.
    std::vector<std::string> gone;
    for (const auto& [eventId, songId] : DisableEvents_Chart) {
        const SongPtr song = Find(songId);
        if (song && song->isUnlocked())
            gone.push_back(eventId);
    }
    for (const std::string& eventId : gone)
        DisableEvents_Chart.erase(eventId);
    // One event id can stand in several tables, so the list is emptied before the next one;
    // leftovers would erase entries there that are still pending.
    gone.clear();
    for (const auto& [eventId, songId] : UnlockSongEvent) {
        if (owner.Have_EventUnlock(eventId) || owner.Have_SongUnlock(songId))
            gone.push_back(eventId);
    }
    for (const std::string& eventId : gone)
        UnlockSongEvent.erase(eventId);
    gone.clear();
    for (const auto& [eventId, chart] : UnlockChartEvent) {
        if (owner.Have_EventUnlock(eventId) || owner.Have_ChartUnlock(chart.first, chart.second))
            gone.push_back(eventId);
    }
    for (const std::string& eventId : gone)
        UnlockChartEvent.erase(eventId);
}

bool SongLib::CheckDisableEvents(const std::string& eventId) {
    return DisableEvents_Chart.contains(eventId);
}

void SongLib::ClearUnlockEvent(const std::string& eventId, bool isShowUnlock,
                               std::function<void()> callback) {
    std::optional<int> song;
    std::optional<std::pair<int, int>> chart;
    // The value is copied out before the erase, which destroys the map's element. Both tables are
    // searched, as one event may unlock a song and a chart.
    if (const auto found = UnlockSongEvent.find(eventId); found != UnlockSongEvent.end()) {
        song = found->second;
        UnlockSongEvent.erase(found);
    }
    if (const auto found = UnlockChartEvent.find(eventId); found != UnlockChartEvent.end()) {
        chart = found->second;
        UnlockChartEvent.erase(found);
    }
    // The entries are gone by now even when nothing is shown; the callback is not called in this
    // case.
    if (!isShowUnlock)
        return;
    auto done = [callback = std::move(callback)] {
        if (callback)
            callback();
    };
    if (song && chart) {
        const std::pair<int, int> second = *chart;
        // The chart's presentation starts from the song's callback, so the two follow one another
        // and the caller's callback runs after the second. The pair is captured by value because
        // the lambda may outlive this call.
        ShowSongUnlock(*song, [second, done] { ShowChartUnlock(second.first, second.second, done); });
    } else if (song) {
        ShowSongUnlock(*song, done);
    } else if (chart) {
        ShowChartUnlock(chart->first, chart->second, done);
    } else {
        done();
    }
}

void SongLib::ShowSongUnlock(int songId, std::function<void()> callback) {
    // A song that is not open skips its presentation but still calls back, so a chart waiting
    // behind it gets its turn.
    if (!CheckIsSongOpen(songId)) {
        if (callback)
            callback();
        return;
    }
    SongServices::UnlockPresentation()->ShowSongUnlock(songId, std::move(callback));
}

void SongLib::ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) {
    // Only the song is checked, not whether this chart is open.
    if (!CheckIsSongOpen(songId)) {
        if (callback)
            callback();
        return;
    }
    SongServices::UnlockPresentation()->ShowChartUnlock(songId, difficulty, std::move(callback));
}
