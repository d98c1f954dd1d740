/*
 * Load copies the song sheet into songs_ in row order, and the queries scan that list, so they
 * find nothing before it has run. Shown is the base of the questions about a difficulty, and the
 * unlocked answers are the shown ones. CheckSongId and SetToDefSongId work on the selection held
 * in MGSysteam.
 */
#include "rhythm/SampleSongCatalogue.h"

#include <algorithm>

#include "data/tables/base/DataGroupLoader.h"
#include "data/tables/songs/SongSheet.h"
#include "engine/base/Log.h"
#include "rhythm/MGSysteam.h"

void SampleSongCatalogue::Load() {
    // Cleared before loading, so a failed load leaves no old songs and a repeated one does not
    // double them.
    songs_.clear();
    auto loaded = DataGroupLoader::Load<SongSheet>(SongSheetResourcePath);
    if (!loaded.Ok()) {
        engine::Log::Warning("Song catalogue: " + loaded.error);
        return;
    }
    for (const SongSheet& row : loaded.group->dataArray) {
        if (row.IsCommentRow() || row.Id <= 0)
            continue;
        Song song;
        song.id = row.Id;
        song.name = row.Songname;
        // Position d - 1 holds difficulty d: values 3, -1, 0, -1, 7 give charts {1, 3, 5}, as zero
        // still counts.
        const float values[5] = {row.Diff1, row.Diff2, row.Diff3, row.Diff4, row.Diff5};
        for (int d = 1; d <= 5; ++d)
            if (values[d - 1] >= 0.0f)
                song.charts.push_back(d);
        songs_.push_back(std::move(song));
    }
}

// The pointer leads into songs_ and is valid only until the next Load. With a repeated id the
// first row wins.
const SampleSongCatalogue::Song* SampleSongCatalogue::Find(int songId) const {
    for (const Song& song : songs_)
        if (song.id == songId)
            return &song;
    return nullptr;
}

std::vector<int> SampleSongCatalogue::Shown(int difficulty) const {
    std::vector<int> ids;
    for (const Song& song : songs_)
        if (std::find(song.charts.begin(), song.charts.end(), difficulty) != song.charts.end())
            ids.push_back(song.id);
    return ids;
}

bool SampleSongCatalogue::HasSong(int songId) const {
    return Find(songId) != nullptr;
}

int SampleSongCatalogue::ShownCount(int difficulty) const {
    return static_cast<int>(Shown(difficulty).size());
}

bool SampleSongCatalogue::CheckSongId() const {
    const auto shown = Shown(MGSysteam::Difficulty);
    return std::find(shown.begin(), shown.end(), MGSysteam::SongID) != shown.end();
}

void SampleSongCatalogue::SetToDefSongId() {
    MGSysteam::SortingID = 0;
    if (Shown(MGSysteam::Difficulty).empty())
        MGSysteam::Difficulty = 2;
    // Asked again because Difficulty may just have changed to 2. If that shows nothing either,
    // SongID keeps its value.
    const auto shown = Shown(MGSysteam::Difficulty);
    if (!shown.empty())
        MGSysteam::SongID = shown.front();
}

int SampleSongCatalogue::UnlockedCount(int difficulty) const {
    return ShownCount(difficulty);
}

int SampleSongCatalogue::UnlockedSongId(int difficulty, int index) const {
    const auto shown = Shown(difficulty);
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(shown.size()))
        return -1;
    return shown[static_cast<size_t>(index)];
}

bool SampleSongCatalogue::IsChartUnlocked(int songId, int difficulty) const {
    const Song* song = Find(songId);
    return song != nullptr &&
           std::find(song->charts.begin(), song->charts.end(), difficulty) != song->charts.end();
}

std::vector<int> SampleSongCatalogue::SongIds() const {
    std::vector<int> ids;
    for (const Song& song : songs_)
        ids.push_back(song.id);
    return ids;
}

std::string SampleSongCatalogue::DisplayName(int songId) const {
    const Song* song = Find(songId);
    return song != nullptr ? song->name : std::string();
}
