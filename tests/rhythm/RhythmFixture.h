#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/PreferenceSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "rhythm/BasisNote.h"
#include "rhythm/ISongCatalogue.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteField.h"
#include "tests/core/support/RecordedCoreServices.h"

namespace rhythm_test {

// A note with a fixed place that records how it ended.
class TestNote : public BasisNote {
public:
    TestNote(NoteType type = NoteType::Normal, NoteMoveType move = NoteMoveType::WordNote) {
        MyNoteType = type;
        MyMoveType = move;
    }
    void DelNote(int FXID) override {
        endings.push_back(FXID);
        BasisNote::DelNote(FXID);
    }
    // Spawns from a row of the note's own kind at a time, standing at `position`.
    void Spawn(float time, engine::Vector3 position = {}, float noteValue = 0.0f) {
        GameNoteData row;
        row.time = time;
        row.Type = static_cast<int>(MyNoteType);
        row.NoteValue = noteValue;
        SetWorldPosition(position);
        RestNote(row);
    }

    std::vector<int> endings;
};

// A catalogue of songs, each with its shown difficulties and unlocked charts.
class FakeSongCatalogue : public ISongCatalogue {
public:
    struct Song {
        int id = 0;
        std::vector<int> shown;     // difficulties shown
        std::vector<int> unlocked;  // charts unlocked
    };
    std::vector<Song> songs;
    int defaultCalls = 0;

    const Song* Find(int id) const {
        for (const auto& song : songs)
            if (song.id == id)
                return &song;
        return nullptr;
    }
    static bool Has(const std::vector<int>& list, int value) {
        for (int v : list)
            if (v == value)
                return true;
        return false;
    }
    std::vector<int> Shown(int difficulty) const {
        std::vector<int> ids;
        for (const auto& song : songs)
            if (Has(song.shown, difficulty))
                ids.push_back(song.id);
        return ids;
    }
    bool HasSong(int songId) const override { return Find(songId) != nullptr; }
    int ShownCount(int difficulty) const override { return static_cast<int>(Shown(difficulty).size()); }
    bool CheckSongId() const override {
        const auto shown = Shown(MGSysteam::Difficulty);
        return !shown.empty() && Has(shown, MGSysteam::SongID);
    }
    void SetToDefSongId() override {
        ++defaultCalls;
        MGSysteam::SortingID = 0;
        if (Shown(MGSysteam::Difficulty).empty())
            MGSysteam::Difficulty = 2;
        const auto shown = Shown(MGSysteam::Difficulty);
        if (!shown.empty())
            MGSysteam::SongID = shown.front();
    }
    int UnlockedCount(int difficulty) const override { return static_cast<int>(Shown(difficulty).size()); }
    int UnlockedSongId(int difficulty, int index) const override {
        return Shown(difficulty)[static_cast<size_t>(index)];
    }
    bool IsChartUnlocked(int songId, int difficulty) const override {
        const Song* song = Find(songId);
        return song != nullptr && Has(song->unlocked, difficulty);
    }
    std::vector<int> SongIds() const override {
        std::vector<int> ids;
        for (const auto& song : songs)
            ids.push_back(song.id);
        return ids;
    }
};

// A headless engine with a preference store of the test's own and a play clock whose frame time the
// test sets.
class RhythmFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        core_test::FillCoreServices(std::make_shared<core_test::ServiceJournal>());
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "rhythm");
        store_ = std::make_unique<engine::Preferences>(folder_ / "Preferences.json");
        PreferenceSystem::SetStore(store_.get());
        MGControlSystem::SetFrameTimeSource([this] { return frameTime_; });
    }
    void TearDown() override {
        MGControlSystem::SetFrameTimeSource(nullptr);
        PreferenceSystem::SetStore(nullptr);
        HeadlessFixture::TearDown();
        store_.reset();
    }

    void SetFrameTime(double seconds) { frameTime_ = seconds; }
    static MGControlSystem& Clock() { return MGControlSystem::Instance(); }
    // Puts the play clock at a time.
    static void SetClock(double time) { Clock().SetTime(time); }
    // The notes on screen of the test's play (a stage test's are the stage's).
    NoteField& Field() { return field_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Counts of the play as {Perfect+, Perfect, Great, Good, Miss}.
    static std::vector<int> Counts() {
        return {MGSysteam::Perfect_P(), MGSysteam::Perfect(), MGSysteam::Great(), MGSysteam::Good(),
                MGSysteam::Miss()};
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
    NoteField field_;
    double frameTime_ = 1.0 / 60.0;
};

}  // namespace rhythm_test
