// The story's hot paths: one frame of the per-character reveal of a 300-character line (one timeline
// for the whole line: no tween per character, no allocation per character per frame), and the
// scheduler's pass over an island at level 20 with every area unlocked and every building up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "anim/UIAnimation.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/HeadlessEngineScope.h"
#include "core/localization/LocalizationManager.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "story/scheduler/DialogueManagerBase.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/widgets/support/QuietServices.h"

namespace {

// The engine with the log kept quiet.
// The engine with a data folder of its own: the preferences the story reads never touch the user's.
class EngineScope : public brim::bench::HeadlessEngineScope {
public:
    EngineScope() {
        engine::Log::SetEchoToStderr(false);
        widgets_test::FillQuietServices();
        PlayerServices::SetIsland(std::make_shared<player_test::SaveIslandRules>());
        std::filesystem::create_directories(folder_);
        engine::DataFolder::SetOverride(folder_);
    }
    ~EngineScope() {
        engine::DataFolder::ClearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("brim-bench-story-" + std::to_string(::getpid()));
};

// A line of 300 characters revealing at the Chinese interval (6 s in all); each iteration is one frame.
// A line that has fully appeared starts again (outside the timing).
void Reveal300Characters_OneFrame(benchmark::State& state) {
    EngineScope scope;
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& label = engine::GameObject::CreateUI("Line", &canvas);
    label.GetRectTransform()->SetSizeDelta({1400, 400});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(40);
    std::string line;
    while (line.size() < 300)
        line += "The wind carries a faint tune. ";
    line.resize(300);
    text.SetText(line);
    engine::Sequence reveal = UIAnimation::TextProIn(text, 0.04f, 0);
    scope.Engine().RunFrame();
    long long frames = 0;
    long long allocated = 0;
    int tweens = 0;
    for (auto _ : state) {
        if (!reveal.IsActive()) {
            state.PauseTiming();
            reveal = UIAnimation::TextProIn(text, 0.04f, 0);
            scope.Engine().RunFrame();
            state.ResumeTiming();
        }
        const long long before = brim::bench::Allocations();
        scope.Engine().RunFrame();
        allocated += brim::bench::Allocations() - before;
        ++frames;
        tweens = std::max(tweens, engine::Tweens::ActiveCount());
    }
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocated) / frames : 0.0;
    state.counters["tweens"] = tweens;
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(Reveal300Characters_OneFrame)->Unit(benchmark::kMicrosecond);

// The same frame with nothing revealing: the engine's own per-frame allocations, for comparison.
void EmptyFrame(benchmark::State& state) {
    EngineScope scope;
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    scope.Engine().RunFrame();
    long long allocated = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = brim::bench::Allocations();
        scope.Engine().RunFrame();
        allocated += brim::bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames > 0 ? static_cast<double>(allocated) / frames : 0.0;
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

// Shows nothing: the scheduler's pass alone.
class SilentPopup : public IDialoguePopup {
public:
    void Show(const std::string&, bool, bool, std::function<void()>) override {}
};

// The sample island at level 20, every area unlocked and every building at level 2, nothing read:
// the pass over levels 0 to 20, the areas and the buildings, the sort, and the first show.
void CheckAllDailogue_Level20(benchmark::State& state) {
    EngineScope scope;
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    LocalizationManager::Initialize();
    if (!TableManager::Init()) {
        state.SkipWithError("the tables do not load");
        return;
    }
    const std::optional<std::string> text = engine::Resources::LoadText("TextAsset/MapData_0.json");
    MapDataParseResult parsed = MapData::Parse(text.value_or(""), 0, "1.0.1");
    if (!parsed.map) {
        state.SkipWithError("the layout does not load");
        return;
    }
    MapDataSystem::Instance().MapDatas.Set(0, *parsed.map);
    ProfileServices::SetDialoguePopup(std::make_shared<SilentPopup>());
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Replace(SaveData{});
    MapValueStateData& island = save.Get_MapValueStateData(0);
    island.Level = 20;
    for (const auto& [id, area] : parsed.map->AreaSettings)
        save.Get_AreaValueStateData(0, id).State = eAreaState::Unlock;
    for (const auto& [id, building] : parsed.map->BuildingSettings)
        save.Get_BuildingValueStateData(0, id).Level = 2;
    size_t queued = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DialogueManagerBase::Reset();
        save.Get_MapValueStateData(0).MainStoryProgress = 0;
        state.ResumeTiming();
        DialogueManagerBase::CheckAllDailogue(0);
        queued = DialogueManagerBase::WaitDailogueList().size() + 1;
    }
    state.counters["dialogues_due"] = static_cast<double>(queued);
}
BENCHMARK(CheckAllDailogue_Level20)->Unit(benchmark::kMicrosecond);

}  // namespace
