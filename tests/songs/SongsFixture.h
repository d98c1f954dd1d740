#pragma once

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SongSheet.h"
#include "rhythm/MGSysteam.h"
#include "songs/ISongOwnership.h"
#include "songs/ISongUnlockPresentation.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"
#include "songs/SongServices.h"
#include "songs/SongsSetup.h"
#include "tests/player/PlayerFixture.h"

namespace songs_test {

// What the player owns, set by the test.
class FakeOwnership final : public ISongOwnership {
public:
    bool Have_SongUnlock(int songId) const override { return songs.contains(songId); }
    bool Have_ChartUnlock(int songId, int difficulty) const override {
        return charts.contains({songId, difficulty});
    }
    bool Have_ChartUnlockMap(int songId, int difficulty) const override {
        return mapCharts.contains({songId, difficulty});
    }
    bool Have_EventUnlock(const std::string& eventId) const override { return events.contains(eventId); }
    bool Songtest() const override { return songtest; }

    std::set<int> songs;
    std::set<std::pair<int, int>> charts;
    std::set<std::pair<int, int>> mapCharts;
    std::set<std::string> events;
    bool songtest = false;
};

// The song screens' unlock announcements as a list ("song <id>", "chart <id> <difficulty>"); each
// closes at once.
class RecordedUnlocks final : public ISongUnlockPresentation {
public:
    void ShowSongUnlock(int songId, std::function<void()> callback) override {
        shown.push_back("song " + std::to_string(songId));
        if (callback)
            callback();
    }
    void ShowChartUnlock(int songId, int difficulty, std::function<void()> callback) override {
        shown.push_back("chart " + std::to_string(songId) + " " + std::to_string(difficulty));
        if (callback)
            callback();
    }

    std::vector<std::string> shown;
};

// Chart codes of charts 2 to 5 that leave every chart open.
inline const std::array<std::string, 4> Open = {"0", "0", "0", "0"};

// A song-sheet row: difficulty values of charts 1 to 5 (negative: no chart) and codes of charts 2 to 5.
inline SongSheet Row(int id, std::array<float, 5> diffs = {1, 2, 3, 4, 5},
                     std::array<std::string, 4> codes = {"0", "0", "0", "0"}, int unlockType = 0,
                     std::string unlockValue = "") {
    SongSheet row;
    row.Index = std::to_string(id);
    row.Id = id;
    row.Sort = id;
    row.Sortsong = id;
    row.Sortartist = id;
    row.Songname = "Song " + std::to_string(id);
    row.Songartist = "Artist " + std::to_string(id);
    row.Bpm = "120";
    row.Diff1 = diffs[0];
    row.Diff2 = diffs[1];
    row.Diff3 = diffs[2];
    row.Diff4 = diffs[3];
    row.Diff5 = diffs[4];
    row.D2unlock = codes[0];
    row.D3unlock = codes[1];
    row.D4unlock = codes[2];
    row.D5unlock = codes[3];
    row.Unlocktype = unlockType;
    row.Unlockvalue = std::move(unlockValue);
    return row;
}

// The song logic on the player fixture (sample tables, local mode, a store of the test's own), with a
// catalogue built from the test's rows and an ownership the test sets.
class SongsFixture : public player_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SongsSetup::Register();
        ownership = std::make_shared<FakeOwnership>();
        SongLib::SetOwnership(ownership);
        unlocks = std::make_shared<RecordedUnlocks>();
        SongServices::SetUnlockPresentation(unlocks);
        SongRecordManager::initialization();
    }

    void TearDown() override {
        SongLib::SetOwnership(nullptr);
        PlayerFixture::TearDown();
    }

    // Builds the catalogue from rows and its lists, as the start-up does.
    static void BuildCatalogue(const std::vector<SongSheet>& rows) {
        SongLib::Build(rows, {});
        SongLib::isInitialized = true;
        SongLib::ResetSorting();
        SongRecordManager::SongDataLibStats();
    }

    static std::vector<int> Ids(const SongLib::SongList& list) {
        std::vector<int> ids;
        for (const SongLib::SongPtr& song : list)
            ids.push_back(song->SongID);
        return ids;
    }

    std::shared_ptr<FakeOwnership> ownership;
    std::shared_ptr<RecordedUnlocks> unlocks;
};

}  // namespace songs_test
