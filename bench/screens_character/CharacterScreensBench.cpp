// Opening the character sheet and the assignment popup with 50 characters on the island: from the tap
// (the popup shown, its list of pooled rows built and filled) to the end of the first frame that shows
// the whole list. Each iteration reopens the popup (its rows come back from the pool); the very first
// opening, which clones every row from its template, is the counter first_ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/support/HeadlessEngineScope.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "data/map/MapDataSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "island/base/IslandBaseSetup.h"
#include "net/api/APIManager.h"
#include "player/PlayerSetup.h"
#include "player/map/MapManager.h"
#include "screens/character/CharacterScreensSetup.h"
#include "screens/character/PopupUI_AssignCharacter.h"
#include "screens/character/PopupUI_Character.h"
#include "screens/lobby/LobbySetup.h"
#include "screens/settings/SettingsSetup.h"
#include "screens/widgets/ScreenWidgetsSetup.h"
#include "tests/net/support/EveryGameApiFactory.h"
#include "tests/player/support/QuietPlayerServices.h"
#include "tests/screens/support/QuietScreenServices.h"
#include "tests/widgets/support/QuietServices.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"
#include "widgets/WidgetsSetup.h"

namespace {

// This one count sets the table rows written, the character states initialised in the save and the
// row total a popup must report at the end, so a change here keeps the three in step.
constexpr int Characters = 50;
// A list that is not built within this many frames is an error of the benchmark.
constexpr int MaxFrames = 600;

// The sample's first character row 50 times (ids 0 … 49, usable on every island).
std::filesystem::path WriteTables(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "GData");
    // The sample is read straight from the content directory, not through engine::Resources, so
    // this step does not depend on which root is set.
    std::ifstream sample(std::filesystem::path(BRIM_CONTENT_DIR) / "GData" / "CharacterDataGroup.json");
    const std::string text((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    // The first row's object: from the first "{" after "dataArray" to its closing brace.
    const size_t array = text.find("\"dataArray\"");
    const size_t begin = text.find('{', array);
    size_t end = begin;
    // Depth counts the open braces, starting on the row's own one. For {"a":{"b":1}} it goes 1, 2,
    // 1, 0 and stops on the last brace, 12 characters after begin, so a nested object stays inside
    // the row.
    for (int depth = 0; end < text.size(); ++end) {
        depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
        if (depth == 0)
            break;
    }
    std::string row = text.substr(begin, end - begin + 1);
    // The quotes are part of the search, so "id" cannot match the tail of a longer key such as
    // "typeid". The first match is changed and a missing key leaves the row as it is. The value
    // has to be a plain number, because it is taken to end at the next comma or closing brace.
    auto replaceNumber = [&row](const std::string& key, int value) {
        const size_t at = row.find("\"" + key + "\"");
        if (at == std::string::npos)
            return;
        const size_t colon = row.find(':', at);
        const size_t stop = row.find_first_of(",}", colon);
        // With "id": 7, the colon is at 4 and the comma at 7, so the two characters from 5 are
        // replaced; for the value 12 the text becomes "id": 12, with its comma kept.
        row.replace(colon + 1, stop - colon - 1, " " + std::to_string(value));
    };
    std::ofstream out(folder / "GData" / "CharacterDataGroup.json");
    out << "{\"dataArray\": [";
    for (int id = 0; id < Characters; ++id) {
        // The same text is edited on each pass: the id written by the previous pass is the number
        // replaced now.
        replaceNumber("id", id);
        replaceNumber("map", -1);
        out << (id ? "," : "") << row;
    }
    out << "]}";
    // The stream is closed by its destructor on return, so the file is complete before the
    // constructor below loads the table from it.
    return folder;
}

// The world of one benchmark call. The base class is constructed first, so the constructor body
// can already create game objects and run frames through Engine().
class Scope : public brim::bench::HeadlessEngineScope {
public:
    Scope() {
        engine::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        WriteTables(folder_);
        engine::DataFolder::SetOverride(folder_ / "data");
        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::EventSystem>();
        engine::SceneManager::DontDestroyOnLoad(events);
        widgets_test::FillQuietServices();
        screens_test::FillScreenWidgetServices();
        net_test::RegisterEveryGameApiFactory();
        CoreSetup::Register();
        DataSetup::Register();
        UiSetup::Register();
        WidgetsSetup::Register();
        ScreenWidgetsSetup::Register();
        SettingsSetup::Register();
        LobbySetup::Register();
        player_test::FillPlayerServices();
        PlayerSetup::Register();
        IslandBaseSetup::Register();
        CharacterScreensSetup::Register();
        LocalizationManager::Initialize();
        TableManager::Init();
        // The run's folder holds the character group alone, so the other tables are loaded from
        // the sample first. The root then points here just for this one Init and goes back, since
        // later content has to come from the sample again.
        engine::Resources::SetRoot(folder_);
        TableManager::CharacterTable.Init();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        APIManager::ChooseAPI(false);
        LocalSaveDataSystem::Load();
        engine::Task<void> loaded = SaveDataSystem::Instance().Load("");
        // The load moves on as frames run. The lambda refers to the task itself, so the task has
        // to live until the wait is over.
        Until([&] { return loaded.IsCompleted(); });
        engine::Task<void> maps = MapDataSystem::Instance().InitMapData();
        Until([&] { return maps.IsCompleted(); });
        SaveDataSystem& save = SaveDataSystem::Instance();
        // The character states are initialised after the whole save has been replaced; done
        // earlier, they would belong to the save that is dropped here.
        save.Replace(SaveData{});
        save.NewDataManage();
        for (int id = 0; id < Characters; ++id)
            save.Get_CharacterValueStateData(id).Init();
        MapManager::SetNowMapID(0);
        station_ = &UiRoot::Build();
        Engine().RunFrame();
    }
    ~Scope() {
        engine::DataFolder::ClearOverride();
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    UIStation& Station() { return *station_; }
    // Runs frames until done (at most MaxFrames); the number run.
    int Until(const std::function<bool()>& done) {
        // The condition is tested before each frame: 0 means it already held, 3 that it held after
        // the third frame. A result of MaxFrames does not tell success from giving up, so a caller
        // that cares tests the condition again.
        int frames = 0;
        while (!done() && frames < MaxFrames) {
            Engine().RunFrame();
            ++frames;
        }
        return frames;
    }
    template <typename Popup>
    Popup* Make() {
        // The popup is created here, ahead of any timing, so an opening measures showing and
        // filling it but not making it.
        engine::Task<Popup*> made = station_->CallPopup<Popup>();
        Until([&] { return made.IsCompleted(); });
        return made.Result();
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("brim-bench-characters-" + std::to_string(::getpid()));
    UIStation* station_ = nullptr;
};

// One opening: shown, frames until the list is built, then one frame that draws it; hidden afterwards
// (outside the timing).
template <typename Popup>
void Openings(benchmark::State& state, Scope& world, Popup* popup, const std::function<void(Popup&)>& open,
              const std::function<bool(Popup&)>& ready, const std::function<size_t(Popup&)>& rows) {
    // The first opening clones every row from its template (the pool is empty): timed on its own.
    const auto first = std::chrono::steady_clock::now();
    // The benchmark's own timer starts with the loop below, so this opening needs a separate
    // clock.
    open(*popup);
    world.Until([&] { return ready(*popup); });
    world.Engine().RunFrame();
    const std::chrono::duration<double, std::milli> firstTime = std::chrono::steady_clock::now() - first;
    // Waiting until the popup is really hidden makes the loop's first opening start from a closed
    // popup, like the later ones.
    popup->Hide_NoCallBack();
    world.Until([&] { return popup->IsHide(); });
    long long frames = 0;
    for (auto _ : state) {
        open(*popup);
        // The extra 1 is the drawing frame on the next line: a list ready after 2 frames counts as
        // 3.
        frames += world.Until([&] { return ready(*popup); }) + 1;
        world.Engine().RunFrame();
        state.PauseTiming();
        // Hiding can take several frames, which would otherwise be added to the opening's time.
        popup->Hide_NoCallBack();
        world.Until([&] { return popup->IsHide(); });
        state.ResumeTiming();
    }
    // This runs after the last hiding, as does the row count below, so both callbacks must still
    // describe the last opening while the popup is hidden.
    if (!ready(*popup) && state.iterations() > 0)
        state.SkipWithError("the list was not built");
    // An average per opening: 90 frames over 30 iterations give 3. With no iterations the result
    // is 0 instead of a division by zero.
    state.counters["frames"] =
        state.iterations() > 0 ? static_cast<double>(frames) / state.iterations() : 0.0;
    state.counters["rows"] = static_cast<double>(rows(*popup));
    state.counters["first_ms"] = firstTime.count();
    if (rows(*popup) != static_cast<size_t>(Characters))
        state.SkipWithError("not every character was listed");
}

// The library may call this function several times while it looks for a suitable iteration count.
// Each call builds a new Scope and a new popup, so first_ms is measured anew each time.
void BM_CharacterSheetOpening(benchmark::State& state) {
    Scope world;
    auto* sheet = world.Make<PopupUI_Character>();
    // The popup type is spelled out because it cannot be deduced from lambdas passed as
    // std::function parameters.
    Openings<PopupUI_Character>(
        state, world, sheet, [](PopupUI_Character& popup) { popup.Show(nullptr); },
        [](PopupUI_Character& popup) { return popup.ListReady(); },
        [](PopupUI_Character& popup) { return popup.ElementCharacters.size(); });
}
BENCHMARK(BM_CharacterSheetOpening)->Unit(benchmark::kMillisecond);

void BM_AssignCharacterOpening(benchmark::State& state) {
    Scope world;
    auto* assign = world.Make<PopupUI_AssignCharacter>();
    Openings<PopupUI_AssignCharacter>(
        state, world, assign,
        [](PopupUI_AssignCharacter& popup) {
            // Both callbacks are empty: the benchmark opens and hides the popup and never confirms
            // an assignment.
            popup.Show_AreaExplore([](int, int, bool) {}, 10, 20, engine::TimeSpan::FromMinutes(5), 0, 2,
                                   [] {});
        },
        [](PopupUI_AssignCharacter& popup) { return popup.RosterReady(); },
        [](PopupUI_AssignCharacter& popup) { return popup.ElementAssignCharacterNews.size(); });
}
BENCHMARK(BM_AssignCharacterOpening)->Unit(benchmark::kMillisecond);

}  // namespace
