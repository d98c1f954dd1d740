#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/MGSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/base/Platform.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/GameScene.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/NoteArt.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {

// How the frames of a play come: steady at a rate, or varying either way by a jitter (named for the
// test's parameter).
struct Frames {
    const char* name;
    double delta;
    double jitter;
};

inline std::string FramesName(const ::testing::TestParamInfo<Frames>& info) {
    return info.param.name;
}

// The game scene's stage without its play screen, with a music source of its own: the test plays
// the host (loads a chart, starts, pauses, retries, ends) and steps frames. The play clock and the
// engine run on the same fixed frame time.
class StageFixture : public RhythmFixture {
protected:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;

    void SetUp() override {
        RhythmFixture::SetUp();
        Backend().SetScreen({Width, Height});
        engine::Platform::SetScreen(Width, Height);
        NoteArt::Clear();
        SetStep(1.0 / 60.0);
        BuildStage();
    }
    void TearDown() override {
        MGSetting::AutoPlay = false;
        if (stage != nullptr)
            stage->BGMPlayer = nullptr;
        music.reset();
        NoteArt::Clear();
        RhythmFixture::TearDown();
    }

    // Before the stage is built (a screenshot test installs its device first).
    virtual void BuildStage() {
        stage = GameScene::Build(false).stage;
        ASSERT_NE(stage, nullptr);
        music = std::make_unique<engine::AudioSource>();
        stage->BGMPlayer = music.get();
        endConnection_ =
            MGSysteam::GameEndEvent.Connect([this](int results) { endResults.push_back(results); });
        StepFrame();
    }

    void SetStep(double seconds) {
        SetFrameDelta(seconds);
        SetFrameTime(seconds);
    }

    // A silent clip of `seconds` (cheap: a low rate, one channel).
    static std::shared_ptr<engine::AudioClip> SilentClip(double seconds) {
        engine::PcmBuffer pcm;
        pcm.channels = 1;
        pcm.frequency = 8000;
        pcm.samples.assign(static_cast<size_t>(seconds * pcm.frequency), 0.0f);
        return engine::AudioClip::FromPcm("silence", std::move(pcm));
    }

    // Loads a sample chart into the play state and the stage, with silent music `tail` seconds
    // longer than its last row.
    void LoadSample(int song, int difficulty, double tail = 2.0) {
        ASSERT_EQ(MGSysteam::LoadChart(song, 1, difficulty), ChartLoadStatus::Loaded);
        stage->PatternLoad();
        music->SetClip(SilentClip(stage->MaxTime + tail));
    }

    // Loads rows as the chart of the play (lanes as the sample charts have them).
    void LoadRows(std::vector<GameNoteData> rows, int noteTotal, double musicSeconds) {
        MGTrackSetting::SetLayout(LaneLayout(Lanes()));
        MGSysteam::GameNoteDatas = std::move(rows);
        MGSysteam::SpeedNoteDatas->clear();
        MGSysteam::BPMNoteDatas->clear();
        MGSysteam::NoteTotal = noteTotal;
        MGSysteam::BaseScoreReset(noteTotal);
        stage->PatternLoad();
        music->SetClip(SilentClip(musicSeconds));
    }

    // The lanes of the fixtures: coordinates -100 (NoTip), -80 (MainTrack), -60, -40, -20 (Track),
    // 0 (FreeTrack), 20 (BigWord), 40 (BgWord), 60 (BgWordB), 80..140 (Fall x4), 160 (CheckLine),
    // 180 (Camera), 200 (Speed), 220 (BPM), 240 (ShowTrack).
    static std::vector<TrackType> Lanes() {
        using T = TrackType;
        return {T::NoTip,   T::MainTrack, T::Track,   T::Track, T::Track, T::FreeTrack,
                T::BigWord, T::BgWord,    T::BgWordB, T::Fall,  T::Fall,  T::Fall,
                T::Fall,    T::CheckLine, T::Camera,  T::Speed, T::BPM,   T::ShowTrack};
    }
    static constexpr int NoTipLane = -100;
    static constexpr int MainLane = -80;
    static constexpr int TrackLane = -60;
    static constexpr int FreeLane = 0;
    static constexpr int BigWordLane = 20;
    static constexpr int BgWordLane = 40;
    static constexpr int BgWordBLane = 60;
    static constexpr int FallLane = 80;
    static constexpr int CheckLineLane = 160;
    static constexpr int CameraLane = 180;
    static constexpr int SpeedLane = 200;

    static GameNoteData Row(int lane, float time, int type = 1, engine::Vector3 pos = {},
                            float value = 0.0f) {
        GameNoteData row;
        row.trackPos = lane;
        row.time = time;
        row.Type = type;
        row.Pos = pos;
        row.NoteValue = value;
        return row;
    }

    // Steps until the ready count has ended and the lead-in runs (or the music plays).
    bool StepUntilLeadIn(int maxFrames = 600) {
        return StepUntil([this] { return stage->LeadInRunning() || stage->MusicStarted(); }, maxFrames);
    }
    bool StepUntilMusic(int maxFrames = 1200) {
        return StepUntil([this] { return stage->MusicStarted(); }, maxFrames);
    }
    bool StepUntilEnd(int maxFrames) {
        return StepUntil([this] { return !endResults.empty(); }, maxFrames);
    }

    size_t NotesOnScreen() { return Field().ActiveNoteList.size() + Field().ActiveFallNoteList.size(); }
    NoteField& Field() { return stage->Field; }

    BRIMMainGame* stage = nullptr;
    std::unique_ptr<engine::AudioSource> music;
    std::vector<int> endResults;

private:
    engine::ScopedConnection endConnection_;
};

}  // namespace rhythm_test
