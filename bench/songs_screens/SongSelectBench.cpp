// Opening the song selection on a catalogue of 500 generated songs: the sort of the ten lists, and the
// carousel taking the sorted list, selecting a song in the middle and drawing its first frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingScroller.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/eSongSort.h"
#include "songs/screens/SongScrollView.h"
#include "songs/ISongOwnership.h"

namespace {

constexpr int Songs = 500;

// Builds the rows with arithmetic on the id alone, no randomness, so every run sorts the same
// data. Ids start at 1 and end at Songs.
std::vector<SongSheet> Catalogue() {
    std::vector<SongSheet> rows;
    for (int id = 1; id <= Songs; ++id) {
        SongSheet row;
        row.Index = std::to_string(id);
        row.Id = id;
        // 7919, 104729 and 1299709 share no factor with 500, so each of the three keys takes every
        // value from 0 to 499 exactly once, in a different shuffle. Id 1 gets 419, 229 and 209; id
        // 2 gets 338, 458 and 418. A Songs value divisible by one of the multipliers would bring
        // ties, and ids above 1652 would overflow int in the third product.
        row.Sort = (id * 7919) % Songs;
        row.Sortsong = (id * 104729) % Songs;
        row.Sortartist = (id * 1299709) % Songs;
        row.Songname = "Song " + std::to_string(id);
        row.Songartist = "Artist " + std::to_string(id % 37);
        row.Bpm = "128";
        row.Diff1 = 1.0f + static_cast<float>(id % 5);
        row.Diff2 = 4.0f + static_cast<float>(id % 4);
        row.Diff3 = 7.0f + static_cast<float>(id % 5) * 0.3f;
        // Multiples of 3 carry 10.6 here and multiples of 7 carry 13.0 below; other rows hold -1.
        // Id 21 has both, id 22 neither.
        row.Diff4 = id % 3 == 0 ? 10.6f : -1.0f;
        row.Diff5 = id % 7 == 0 ? 13.0f : -1.0f;
        row.D2unlock = "0";
        row.D3unlock = id % 4 == 0 ? "C3" : "0";
        row.D4unlock = "C5";
        row.D5unlock = "-1";
        row.Unlocktype = 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Boots a headless engine, fills the static SongLib and puts one carousel on a canvas. Each
// benchmark makes its own before its timed loop, so none of this is measured.
class Scope {
public:
    Scope() {
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        engine_.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
        SongLib::SetOwnership(std::make_shared<ProfileSongOwnership>());
        SongLib::Build(Catalogue(), {});
        SongLib::isInitialized = true;
        MGSysteam::Difficulty = 2;
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& strip = engine::GameObject::CreateUI("SongScrollView", &canvas);
        strip.GetRectTransform()->SetSizeDelta({660.0f, 740.0f});
        auto& group = strip.AddComponent<engine::ui::CanvasGroup>();
        auto& scroller = strip.AddComponent<engine::ui::RecyclingScroller>();
        scroller.SetAxis(engine::ui::RecyclingScroller::Axis::Vertical);
        scroller.SetSpacing(SongScrollView::CellStride - 130.0f);
        view_ = &strip.AddComponent<SongScrollView>();
        view_->Scroller = scroller;
        view_->ContentRoot = group;
        // Runs a first frame here, so that start-up work of the new objects stays out of the
        // timing.
        engine_.RunFrame();
    }
    // SongLib is static and outlives the scope, so it is emptied here for the next benchmark to
    // build its own catalogue.
    ~Scope() {
        SongLib::Reset();
        engine_.Shutdown();
    }
    engine::Engine& Engine() { return engine_; }
    SongScrollView& View() { return *view_; }

private:
    engine::Engine engine_;
    // Not owned: points at the component added to the strip in the constructor.
    SongScrollView* view_ = nullptr;
};

// The ten lists sorted in the next order, as a sort press does.
void BM_SortOf500Songs(benchmark::State& state) {
    Scope scope;
    int sort = 0;
    for (auto _ : state) {
        // Steps before use, so the first pass sorts by 1 and the order wraps to 0 after
        // eSongSortCount - 1. Changing it each time keeps the sort from being handed the order it
        // has just produced.
        sort = (sort + 1) % eSongSortCount;
        SongLib::SetSortSelect(static_cast<eSongSort>(sort));
        SongLib::ResetSorting();
        benchmark::DoNotOptimize(SongLib::List(2).data());
    }
}
BENCHMARK(BM_SortOf500Songs)->Unit(benchmark::kMicrosecond);

// The opening's list work: the sort, the carousel taking the list and selecting the kept song, and
// the first frame with the visible cells drawn.
void BM_OpenSongSelectionOf500Songs(benchmark::State& state) {
    Scope scope;
    for (auto _ : state) {
        SongLib::ResetSorting();
        const SongLib::SongList& list = SongLib::List(2);
        scope.View().UpdateData(list);
        // Takes the song in the middle of the sorted list (position 250 if it holds 500) and asks
        // the view for its index, so the list must not be empty.
        scope.View().SelectElement(scope.View().FindIndex(list[list.size() / 2]));
        scope.Engine().RunFrame();
        benchmark::DoNotOptimize(scope.View().GetNowElementSongData().get());
    }
    // Read once after the loop: the cells shown, to set against the size of the catalogue.
    state.counters["cells"] = static_cast<double>(scope.View().Scroller->VisibleCellCount());
}
BENCHMARK(BM_OpenSongSelectionOf500Songs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
