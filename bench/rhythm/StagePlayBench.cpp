// The rhythm stage in a headless engine: one play frame with 60 notes on screen and fingers on the
// field (its heap allocations counted), a whole automatic play of the densest sample chart and one of
// a chart dense enough for 60 notes on screen: allocations per play frame, frame times, the game-logic
// frame rate and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/AllocationCount.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/base/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/GameScene.h"
#include "rhythm/LaneLayout.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/TouchJudgement.h"
#include "tests/core/support/RecordedCoreServices.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A headless engine with the game scene's stage, and a preference store of its own (the speed
// levels are set) in a fresh temporary folder.
struct StageRun {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brim_stage_bench";
    std::unique_ptr<engine::Preferences> preferences;
    engine::Engine engine;
    BRIMMainGame* stage = nullptr;
    std::unique_ptr<engine::AudioSource> music;

    StageRun() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        preferences = std::make_unique<engine::Preferences>(folder / "Preferences.json");
        PreferenceSystem::SetStore(preferences.get());
        engine::Time::Reset();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine.Init(std::make_unique<engine::HeadlessBackend>());
        core_test::FillCoreServices(std::make_shared<core_test::ServiceJournal>());
        stage = GameScene::Build(false).stage;
        music = std::make_unique<engine::AudioSource>();
        stage->BGMPlayer = music.get();
        engine.RunFrame();
    }
    ~StageRun() {
        stage->BGMPlayer = nullptr;
        music.reset();
        MGControlSystem::SetFrameTimeSource(nullptr);
        MGSetting::AutoPlay = false;
        engine.Shutdown();
        engine::SceneManager::Reset();
        engine::Templates::Clear();
        PreferenceSystem::SetStore(nullptr);
        std::filesystem::remove_all(folder);
    }
};

GameNoteData Row(int lane, float time, int type, engine::Vector3 pos, float value = 0.0f) {
    GameNoteData row;
    row.trackPos = lane;
    row.time = time;
    row.Type = type;
    row.Pos = pos;
    row.NoteValue = value;
    row.word = "ka";
    return row;
}

void BM_StagePlayFrame(benchmark::State& state) {
    StageRun run;
    // The clock stands still (no frame time, no music): the same 60 notes stay on screen.
    MGControlSystem::SetFrameTimeSource([] { return 0.0; });
    using T = TrackType;
    MGTrackSetting::SetLayout(
        LaneLayout({T::NoTip, T::MainTrack, T::Track, T::Fall, T::Fall, T::Fall, T::Fall}));
    std::vector<GameNoteData> rows;
    const int kinds[5] = {1, 2, 0, 3, 4};
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row(i < 4 ? -80 : -100, 10.2f + 0.015f * static_cast<float>(i), kinds[i % 5],
                           {-100.0f + 5.0f * static_cast<float>(i), 0.0f, (i % 2) ? 30.0f : -30.0f},
                           kinds[i % 5] == 4 ? 1.0f : 90.0f));
    for (int i = 0; i < 20; ++i)
        rows.push_back(Row(-40 + 20 * (i % 4), 10.3f + 0.02f * static_cast<float>(i), i % 5 == 4 ? 4 : 1, {},
                           i % 5 == 4 ? 1.0f : 0.0f));
    MGSysteam::GameNoteDatas = rows;
    MGSysteam::SpeedNoteDatas->clear();
    MGSysteam::BPMNoteDatas->clear();
    MGSysteam::BaseScoreReset(1000);
    run.stage->PatternLoad();
    MGSysteam::Pause = false;
    auto& clock = MGControlSystem::Instance();
    clock.MGUpdate = true;
    clock.SetTime(10.0);
    // Release every row (one chord a frame), then two fingers rest on the field.
    for (int i = 0; i < 80; ++i)
        run.engine.RunFrame();
    // Two fingers rest at the field's top edge, clear of the notes.
    engine::Input::Inject(engine::InputEvent::TouchBegan(3, {960.0f, 1060.0f}));
    engine::Input::Inject(engine::InputEvent::TouchBegan(4, {1800.0f, 1060.0f}));
    for (int i = 0; i < 10; ++i)
        run.engine.RunFrame();
    long long allocated = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = brim::bench::Allocations();
        run.stage->CheckArea->Judgement().TouchDown(7, {-1500.0f, 0.0f, 500.0f});
        run.engine.RunFrame();
        allocated += brim::bench::Allocations() - before;
        ++frames;
    }
    state.counters["notes"] = static_cast<double>(run.stage->Field.ActiveNoteList.size() +
                                                  run.stage->Field.ActiveFallNoteList.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

// What a whole automatic play measured: its play frames from the lead-in's start to the end of play,
// the allocations of every play frame after the first (which starts the lead-in and the music), and
// the frame times (all, the worst, and those of the frames with 60 notes or more on screen).
struct PlayFigures {
    long long frames = 0;
    long long playFrames = 0;
    long long allocated = 0;
    long long framesAllocating = 0;
    long long framesAt60 = 0;
    double timeAt60 = 0.0;
    double playTime = 0.0;
    double worstPlaying = 0.0;
    size_t mostNotes = 0;
    int results = -10;
    double seconds = 0.0;

    void Report(benchmark::State& state) const {
        const double counted = static_cast<double>(std::max(playFrames - 1, 1LL));
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["play_frames"] = static_cast<double>(playFrames);
        state.counters["logic_fps"] = static_cast<double>(frames) / seconds;
        state.counters["allocs_per_play_frame"] = static_cast<double>(allocated) / counted;
        state.counters["play_frames_allocating"] = static_cast<double>(framesAllocating);
        state.counters["mean_play_frame_ms"] = playTime / counted;
        state.counters["frames_with_60_notes"] = static_cast<double>(framesAt60);
        state.counters["mean_frame_ms_at_60_notes"] =
            framesAt60 > 0 ? timeAt60 / static_cast<double>(framesAt60) : 0.0;
        state.counters["most_notes_on_screen"] = static_cast<double>(mostNotes);
        state.counters["worst_play_frame_ms"] = worstPlaying;
        state.counters["result"] = results;
        state.counters["notes"] = static_cast<double>(MGSysteam::NoteTotal());
        state.counters["perfect_plus"] = MGSysteam::Perfect_P();
        state.counters["peak_MB"] = PeakMegabytes();
    }
};

// Starts the stage's loaded chart by automatic play at 144 frames a second and runs it to its end.
PlayFigures PlayToTheEnd(StageRun& run) {
    PlayFigures figures;
    engine::ScopedConnection ended =
        MGSysteam::GameEndEvent.Connect([&figures](int r) { figures.results = r; });
    run.stage->StartGame();
    const auto start = std::chrono::steady_clock::now();
    while (figures.results == -10 && figures.frames < 200000) {
        const bool playing = run.stage->LeadInRunning() || run.stage->MusicStarted();
        const long long allocationsBefore = brim::bench::Allocations();
        const auto before = std::chrono::steady_clock::now();
        run.engine.RunFrame();
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        const long long made = brim::bench::Allocations() - allocationsBefore;
        ++figures.frames;
        if (!playing || ++figures.playFrames == 1)
            continue;
        figures.allocated += made;
        figures.framesAllocating += made > 0 ? 1 : 0;
        figures.playTime += took;
        figures.worstPlaying = std::max(figures.worstPlaying, took);
        const size_t notes =
            run.stage->Field.ActiveNoteList.size() + run.stage->Field.ActiveFallNoteList.size();
        figures.mostNotes = std::max(figures.mostNotes, notes);
        if (notes >= 60) {
            ++figures.framesAt60;
            figures.timeAt60 += took;
        }
    }
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return figures;
}

// A run at 144 frames a second by automatic play with the slowest speed levels (the most notes on
// screen).
void PrepareAutomaticPlay(StageRun& run) {
    static_cast<engine::HeadlessBackend&>(run.engine.GetBackend()).SetFrameDelta(1.0 / 144.0);
    MGSetting::AutoPlay = true;
    MGSysteam::SetWordSpeedLv(1.0f);
    MGSysteam::SetFallSpeedLv(1.0f);
}

// A whole automatic play of the densest sample chart with its music: allocations per play frame,
// frame times, the process's peak memory.
void BM_WholeAutomaticPlayOfTheDensestChart(benchmark::State& state) {
    for (auto _ : state) {
        StageRun run;
        PrepareAutomaticPlay(run);
        if (MGSysteam::LoadChart(3, 1, 5) != ChartLoadStatus::Loaded) {
            state.SkipWithError("the chart of song 3 difficulty 5 is missing");
            return;
        }
        run.stage->PatternLoad();
        run.music->SetClip(
            engine::AudioClip::LoadFile(std::string(BRIM_CONTENT_DIR) + "/Music/Song/Music_003.ogg"));
        PlayToTheEnd(run).Report(state);
    }
}

// A whole automatic play of a chart made dense enough for 60 notes on screen and more: word notes of
// every kind over the word plane and falling notes on the four lanes, 40 a second for 20 s, with
// music. Every frame runs the clock, spawns, judgements, hit effects and the notes' looks.
void BM_DenseAutomaticPlayAt60Notes(benchmark::State& state) {
    for (auto _ : state) {
        StageRun run;
        PrepareAutomaticPlay(run);
        using T = TrackType;
        MGTrackSetting::SetLayout(
            LaneLayout({T::NoTip, T::MainTrack, T::Track, T::Fall, T::Fall, T::Fall, T::Fall}));
        std::vector<GameNoteData> rows;
        const int wordKinds[6] = {1, 2, 0, 3, 4, 5};
        const int fallKinds[5] = {1, 1, 2, 3, 4};
        for (int i = 0; i < 400; ++i) {
            const float time = 2.0f + 0.05f * static_cast<float>(i);
            const int kind = wordKinds[i % 6];
            const engine::Vector3 pos{-90.0f + 15.0f * static_cast<float>(i % 13), 0.0f,
                                      -40.0f + 20.0f * static_cast<float>(i % 5)};
            rows.push_back(Row(-100, time, kind, pos, kind == 4 ? 0.4f : 90.0f));
            const int fall = fallKinds[i % 5];
            rows.push_back(Row(-40 + 20 * (i % 4), time + 0.025f, fall, {}, fall == 4 ? 0.4f : 0.0f));
        }
        MGSysteam::GameNoteDatas = rows;
        MGSysteam::SpeedNoteDatas->clear();
        MGSysteam::BPMNoteDatas->clear();
        MGSysteam::CalNoteTotal();
        MGSysteam::BaseScoreReset(MGSysteam::NoteTotal);
        run.stage->PatternLoad();
        engine::PcmBuffer silence;
        silence.channels = 1;
        silence.frequency = 8000;
        silence.samples.assign(static_cast<size_t>(26 * silence.frequency), 0.0f);
        run.music->SetClip(engine::AudioClip::FromPcm("silence", std::move(silence)));
        PlayToTheEnd(run).Report(state);
    }
}

BENCHMARK(BM_StagePlayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeAutomaticPlayOfTheDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DenseAutomaticPlayAt60Notes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
