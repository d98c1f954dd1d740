/*
 * Measures what one item count event costs when 100 item frames show the same item. An in-memory
 * inventory is installed as the widget service and also kept by the benchmark, which raises the
 * event on it directly. The frames are created and settled before timing starts, and no engine
 * frame runs inside the loop, so the figure covers the event's listeners and not drawing.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/tables/manager/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/Templates.h"
#include "engine/storage/Resources.h"
#include "widgets/frames/ElementItemFrame2.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellTemplates.h"
#include "widgets/services/AtlasIcons.h"

namespace {

constexpr int Material = 200001;
constexpr int Frames = 100;

// Counts held in memory, with the count event the benchmark raises.
class BenchInventory : public IWidgetInventory {
public:
    // Public so that the benchmark can raise it; widgets reach it through OnItemCountChange.
    engine::Event<int, int, int> itemCount;
    engine::Event<int> money;

    int NowMapID() override { return 0; }
    // Stays 3 whatever count the event carries, so the changing number reaches listeners only as
    // the event's argument.
    int GetItemCount(int /*mapID*/, int /*itemID*/) override { return 3; }
    int MoneyCount() override { return 0; }
    int GetFakeItemCount(int /*itemID*/) override { return 0; }
    engine::Connection OnItemCountChange(std::function<void(int, int, int)> listener) override {
        return itemCount.Connect(std::move(listener));
    }
    engine::Connection OnMoneyCountChange(std::function<void(int)> listener) override {
        return money.Connect(std::move(listener));
    }
    engine::Connection OnItemCountChange_Fake(std::function<void(int, int)> listener) override {
        return fake.Connect(std::move(listener));
    }
    // Shares the money event with OnMoneyCountChange, so raising it would call both kinds of
    // listener.
    engine::Connection OnMoneyCountChange_Fake(std::function<void(int)> listener) override {
        return money.Connect(std::move(listener));
    }

private:
    engine::Event<int, int> fake;
};

// 100 material frames of one item, all following one inventory.
void BM_HundredFramesRefilledByOneEvent(benchmark::State& state) {
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    engine::Engine engine;
    engine.Init(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, engine::ScreenSize{1920, 1080}));
    TableManager::Init();
    auto inventory = std::make_shared<BenchInventory>();
    WidgetServices::SetIcons(std::make_shared<AtlasIcons>());
    WidgetServices::SetInventory(inventory);
    CellTemplates::Register();
    engine::GameObject& grid = engine::GameObject::CreateUI("Grid");
    std::vector<ElementItemFrame2*> frames;
    for (int i = 0; i < Frames; ++i) {
        auto* frame = engine::Templates::InstantiateAs<ElementItemFrame2>(CellTemplates::Group,
                                                                          "ElementItemFrame2", &grid);
        frame->SetData(Material, 5);
        frames.push_back(frame);
    }
    // Lets the new frames go through a few engine frames first, so that their initial work is not
    // timed.
    for (int i = 0; i < 5; ++i)
        engine.RunFrame();
    int count = 0;
    for (auto _ : state) {
        // Runs 1 to 9, then 0, so each event brings a different number from the one before and the
        // text has something to change.
        count = (count + 1) % 10;
        // Map 0 matches NowMapID and the item matches the one given to SetData, so the event
        // concerns all the frames.
        inventory->itemCount.Invoke(0, Material, count);
        benchmark::DoNotOptimize(frames.back()->TextNeedCount->GetText().data());
    }
    state.counters["frames"] = Frames;
    // The pointers are dropped and the service slots emptied while the engine is still up; the
    // static slots would otherwise keep the inventory and icons past this benchmark.
    frames.clear();
    WidgetServices::EmptySlots();
    engine.Shutdown();
}
BENCHMARK(BM_HundredFramesRefilledByOneEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
