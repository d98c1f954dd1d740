#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/HeadlessFixture.h"
#include "engine/testing/TestFolder.h"
#include "tools/dev/chart/ChartTextFolder.h"
#include "tools/dev/chart/PlacedNote.h"

namespace devtools_test {

inline PlacedNote NoteOf(float time, float x, NoteType type, int id = 0) {
    PlacedNote note;
    note.musicTimeOrg = time;
    note.x = x;
    note.MyNoteType = type;
    note.ID = id;
    return note;
}

// One note of every kind the older texts write, with their values: drag, normal, EX, arrow (angle
// 135), hold (1.25 s), big, and both show notes (0.5 s, special value 7 and 3), and a kind the texts
// write as normal (6).
inline std::vector<PlacedNote> EveryKind() {
    std::vector<PlacedNote> notes{
        NoteOf(0.5f, -100.0f, NoteType::DragNote, 1), NoteOf(1.0f, -80.0f, NoteType::Normal, 2),
        NoteOf(1.5f, -60.0f, NoteType::Double, 3),    NoteOf(2.0f, -40.0f, NoteType::ArrowNote, 4),
        NoteOf(2.25f, -20.0f, NoteType::HoldNote, 5), NoteOf(4.0f, 0.0f, NoteType::BigNote, 6),
        NoteOf(5.0f, 20.0f, NoteType::ShowNote1, 7),  NoteOf(6.125f, 40.0f, NoteType::ShowNote2, 8),
    };
    notes[3].ArrowNoteAngle = 135;
    notes[4].HoldLength = 1.25f;
    notes[6].HoldLength = 0.5f;
    notes[6].SPValue = {7, 1, 2};
    notes[7].HoldLength = 2.0f;
    notes[7].SPValue = {3, 0, 0};
    return notes;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The engine headless, with a streaming-assets folder of the test's own.
class ChartFolderFixture : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "devtools");
        ChartTextFolder::SetStreamingAssets(folder);
    }
    void TearDown() override {
        ChartTextFolder::SetStreamingAssets({});
        engine::HeadlessFixture::TearDown();
    }

    std::filesystem::path folder;
};

}  // namespace devtools_test
