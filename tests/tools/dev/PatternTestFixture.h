/*
 * Gives tests of the chart test scene a chart folder of their own and short ways to drive the
 * scene. SetUp fills the folder and points the scene's static base folder at it; a test may then
 * overwrite the copied files. Open has to come next, because Test() uses what it built, and Load
 * follows to bring in the song. TearDown takes back the static settings, which outlive a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/localization/StringTables.h"
#include "core/settings/MGSetting.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"
#include "rhythm/MGSysteam.h"
#include "tests/rhythm/RhythmFixture.h"
#include "tools/dev/patterntest/Main_PatternTest.h"
#include "tools/dev/patterntest/PatternTestScene.h"
#include "tools/dev/patterntest/UIAccuracySet.h"

namespace devtools_test {

// The chart test scene over a chart folder of the test's own that holds the sample music and chart of
// song 1 (Traditional Chinese texts).
class PatternTestFixture : public rhythm_test::RhythmFixture {
protected:
    static constexpr int Song = 1;

    void SetUp() override {
        RhythmFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        StringTables::Select(0);
        chartFolder = Folder() / "charts";
        const std::filesystem::path content = BRIM_CONTENT_DIR;
        std::filesystem::create_directories(chartFolder / "BGM");
        std::filesystem::create_directories(chartFolder / "BRIMTrack");
        std::filesystem::copy_file(content / "Music/Song/Music_001.ogg", chartFolder / "BGM/Music_001.ogg");
        std::filesystem::copy_file(content / "BRIMTrack/BRIMTrack01_Ch1_D1.txt",
                                   chartFolder / "BRIMTrack/BRIMTrack01_Ch1_D1.txt");
        YuxMusicGameEditor::Main_PatternTest::SetBaseFolder(chartFolder);
        MGSysteam::SongID = Song;
    }
    void TearDown() override {
        YuxMusicGameEditor::Main_PatternTest::SetBaseFolder({});
        // Tests switch this on to let a run play itself, and the next test must not inherit it.
        MGSetting::AutoPlay = false;
        RhythmFixture::TearDown();
    }

    // Builds the scene and lets it start.
    void Open() {
        built = YuxMusicGameEditor::PatternTestScene::Build();
        ASSERT_NE(built.controller, nullptr);
        StepFrames(3);
    }
    YuxMusicGameEditor::Main_PatternTest& Test() { return *built.controller; }
    // Loads the selected song and waits for it.
    void Load() {
        Test().LoadSong();
        // Loading goes on over several frames, so the scene is stepped until it reports the end.
        ASSERT_TRUE(StepUntil([this] { return !Test().Loading(); }));
        StepFrame();
    }
    std::string Shown(engine::ObjRef<engine::ui::Text>& label) {
        StepFrame();
        // An empty label reference gives an empty text, so the comparison fails instead of the
        // program.
        return label ? label->GetText() : std::string();
    }

    std::filesystem::path chartFolder;
    YuxMusicGameEditor::PatternTestScene::Built built;
};

}  // namespace devtools_test
