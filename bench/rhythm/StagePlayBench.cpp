// The rhythm stage in a headless engine: one play frame with 60 notes on screen and fingers on the
// field (its heap allocations counted), and a whole automatic play of the densest sample chart with
// its game-logic frame rate, its worst frame and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "core/settings/MGSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/storage/Resources.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/GameScene.h"
#include "rhythm/LaneLayout.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/TouchJudgement.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer): otherwise the runtime's own, whose blocks the
// replaced delete could not free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A headless engine with the game scene's stage.
struct StageRun {
    engine::Engine engine;
    BRIMMainGame* stage = nullptr;
    std::unique_ptr<engine::AudioSource> music;

    StageRun() {
        engine::Time::Reset();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine.Init(std::make_unique<engine::HeadlessBackend>());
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
    MGSysteam::SpeedNoteDatas.clear();
    MGSysteam::BPMNoteDatas.clear();
    MGSysteam::BaseScoreReset(1000);
    run.stage->PatternLoad();
    MGSysteam::Pause = false;
    auto& clock = MGControlSystem::Instance();
    clock.MGUpdate = true;
    clock.GameTimer = 10.0;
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
        const long long before = allocations.load();
        run.stage->CheckArea->Judgement().TouchDown(7, {-1500.0f, 0.0f, 500.0f});
        run.engine.RunFrame();
        allocated += allocations.load() - before;
        ++frames;
    }
    state.counters["notes"] =
        static_cast<double>(clock.ActiveNoteList.size() + clock.ActiveFallNoteList.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

// A whole automatic play of the densest sample chart at 144 frames a second of game time.
void BM_WholeAutomaticPlayOfTheDensestChart(benchmark::State& state) {
    for (auto _ : state) {
        StageRun run;
        MGControlSystem::SetFrameTimeSource([] { return 1.0 / 144.0; });
        static_cast<engine::HeadlessBackend&>(run.engine.GetBackend()).SetFrameDelta(1.0 / 144.0);
        MGSetting::AutoPlay = true;
        if (MGSysteam::LoadChart(3, 1, 5) != ChartLoadStatus::Loaded) {
            state.SkipWithError("the chart of song 3 difficulty 5 is missing");
            return;
        }
        run.stage->PatternLoad();
        run.music->SetClip(
            engine::AudioClip::LoadFile(std::string(BRIM_CONTENT_DIR) + "/Music/Song/Music_003.ogg"));
        int results = -10;
        engine::ScopedConnection ended = MGSysteam::GameEndEvent.Connect([&results](int r) { results = r; });
        run.stage->StartGame();
        long long frames = 0;
        double worst = 0.0;
        long long worstFrame = 0;
        // From the music's start: the frames a player plays in.
        double worstPlaying = 0.0;
        const auto start = std::chrono::steady_clock::now();
        while (results == -10 && frames < 200000) {
            const auto before = std::chrono::steady_clock::now();
            run.engine.RunFrame();
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            if (run.stage->MusicStarted())
                worstPlaying = std::max(worstPlaying, took);
            if (took > worst) {
                worst = took;
                worstFrame = frames;
            }
            ++frames;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["logic_fps"] = static_cast<double>(frames) / seconds;
        state.counters["worst_frame_ms"] = worst;
        state.counters["worst_frame_at"] = static_cast<double>(worstFrame);
        state.counters["worst_play_frame_ms"] = worstPlaying;
        state.counters["result"] = results;
        state.counters["notes"] = MGSysteam::NoteTotal;
        state.counters["peak_MB"] = PeakMegabytes();
    }
}

BENCHMARK(BM_StagePlayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeAutomaticPlayOfTheDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
