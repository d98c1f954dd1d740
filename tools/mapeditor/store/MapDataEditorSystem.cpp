/*
 * Keeps one layout document in a process-wide state and moves it between memory and the numbered
 * files. ReadDocument sorts a file into one of five outcomes, and Load, Save and SaveOutput each
 * decide from that outcome whether to go on. Load passes its result to Hold, which swaps the
 * document and announces it; edits then change the held document in place. Save writes that
 * document first and SaveOutput afterwards, because the combined file is gathered from disk and
 * not from memory.
 */
#include "tools/mapeditor/store/MapDataEditorSystem.h"

#include <array>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "data/save/services/SaveDataServices.h"
#include "engine/base/FrameHooks.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "tools/mapeditor/store/MapEditorTables.h"

namespace {

// Held document, the problems of its file and the serial belong together: Hold changes all three
// before anyone is told.
struct StoreState {
    std::filesystem::path folder = ".";
    std::optional<MapData> map;
    std::vector<std::string> problems;
    long long serial = 0;
    engine::Event<> mapDataChange;
    std::array<engine::Event<>, MapEditKindCount> kindChange;
};

// Created on first use, which also registers Reset as an engine reset hook, once for the process.
// Reset itself comes back through here, so the state has to be constructed before the hook can
// run.
StoreState& State() {
    static StoreState state;
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { MapDataEditorSystem::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// Partial: a layout with members that did not read (the map holds the rest).
enum class ReadOutcome { Missing, Blank, Document, Partial, Unreadable };

struct ReadResult {
    // Stays Missing when ReadDocument returns early because no file is there.
    ReadOutcome outcome = ReadOutcome::Missing;
    std::optional<MapData> map;
    // The file's text; empty when it could not be read at all.
    std::string text;
    // Filled for Unreadable only; a Partial result explains itself through problems instead.
    std::string error;
    std::vector<std::string> problems;

    // The file holds more than a save over it would keep.
    bool NotWhole() const { return outcome == ReadOutcome::Partial || outcome == ReadOutcome::Unreadable; }
};

// Numbers beyond a float's range read as infinite and cannot be written back: they become 0.
int ReplaceNonFinite(engine::Vector2& value) {
    int replaced = 0;
    // Goes through pointers so that the zero lands in the caller's vector; each part counts by
    // itself, so an infinite x beside a finite y counts as 1 and keeps y. NaN is replaced as well.
    for (float* part : {&value.x, &value.y}) {
        if (!std::isfinite(*part)) {
            *part = 0.0f;
            ++replaced;
        }
    }
    return replaced;
}

template <typename Table>
int ReplaceNonFinitePositions(Table& table) {
    int replaced = 0;
    for (auto& [key, record] : table)
        replaced += ReplaceNonFinite(record.Pos);
    return replaced;
}

// Areas carry a Size besides the Pos that all six tables share, hence their extra loop. A new
// table with positions has to be added here, or its infinite values reach the writer.
int ReplaceNonFinite(MapData& map) {
    int replaced = 0;
    for (auto& [key, area] : map.AreaSettings)
        replaced += ReplaceNonFinite(area.Size);
    replaced += ReplaceNonFinitePositions(map.AreaSettings);
    replaced += ReplaceNonFinitePositions(map.BuildingSettings);
    replaced += ReplaceNonFinitePositions(map.HuntAreaSetting);
    replaced += ReplaceNonFinitePositions(map.DramaPointSettings);
    replaced += ReplaceNonFinitePositions(map.AreaPointSettings);
    replaced += ReplaceNonFinitePositions(map.GameTaskPointSettings);
    return replaced;
}

// One document file through the game's own layout reader, within the size bound.
ReadResult ReadDocument(const std::filesystem::path& path, int id) {
    ReadResult result;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return result;
    // Asked before reading, so that an oversized file is never pulled into memory. If the size
    // cannot be found, the read below goes ahead and reports its own error.
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > MapDataEditorSystem::MaxDocumentBytes) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = "larger than " + std::to_string(MapDataEditorSystem::MaxDocumentBytes) + " bytes";
        return result;
    }
    engine::FileReadResult read = engine::TextFile::Read(path);
    if (!read) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = read.error;
        return result;
    }
    // Stored before parsing, so that an Unreadable result still carries the text Save needs for
    // its copy. Text left empty with that outcome tells Save to move the file itself.
    result.text = engine::TextFile::TextOf(*read.bytes);
    // A blank or null document has nothing to lose: it does not count as NotWhole, so Save
    // replaces it without keeping it aside.
    if (engine::JsonText::IsBlankOrNull(result.text)) {
        result.outcome = ReadOutcome::Blank;
        return result;
    }
    MapDataParseResult parsed = MapData::Parse(result.text, id, SaveDataServices::ApplicationVersion());
    if (!parsed.map) {
        result.outcome = ReadOutcome::Unreadable;
        result.error = parsed.error;
        return result;
    }
    // Replaced numbers are only logged. They are not added to the problems, so a file with no
    // other trouble still comes out as Document.
    if (const int replaced = ReplaceNonFinite(*parsed.map); replaced > 0)
        engine::Log::Warning("Map editor: " + path.string() + " has " + std::to_string(replaced) +
                             " positions or sizes beyond any number; they read as 0");
    // Chosen before the problems are moved out below; afterwards the list could no longer be
    // relied on.
    result.outcome = parsed.problems.empty() ? ReadOutcome::Document : ReadOutcome::Partial;
    result.map = std::move(parsed.map);
    result.problems = std::move(parsed.problems);
    return result;
}

// A folder that already exists is no error, so this can run before every write.
bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("Map editor: cannot create the folder " + folder.string() + ": " +
                           error.message());
        return false;
    }
    return true;
}

}  // namespace

void MapDataEditorSystem::SetLayoutFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
}

const std::filesystem::path& MapDataEditorSystem::LayoutFolder() {
    return State().folder;
}

std::string MapDataEditorSystem::FileName(int id) {
    return "MapData_" + std::to_string(id) + ".json";
}

std::filesystem::path MapDataEditorSystem::FilePath(int id) {
    return LayoutFolder() / FileName(id);
}

std::filesystem::path MapDataEditorSystem::OutputPath() {
    return LayoutFolder() / OutputFolderName / FileName_Output;
}

bool MapDataEditorSystem::HaveData() {
    return State().map.has_value();
}

const MapData* MapDataEditorSystem::Document() {
    return Held();
}

MapData* MapDataEditorSystem::Held() {
    StoreState& state = State();
    return state.map ? &*state.map : nullptr;
}

// The operation completes the logged sentence, as in "to store". Held is the silent counterpart,
// used where having no document is an ordinary answer, as in Find.
MapData* MapDataEditorSystem::HeldOrWarn(const char* operation) {
    MapData* map = Held();
    if (map == nullptr)
        engine::Log::Warning(std::string("Map editor: no layout is loaded to ") + operation);
    return map;
}

const std::vector<std::string>& MapDataEditorSystem::DocumentProblems() {
    return State().problems;
}

long long MapDataEditorSystem::DocumentSerial() {
    return State().serial;
}

// Listeners run last, so they already see the new document, problems and serial. The assignment
// reuses the storage of a document held before, so Document() can return the same address for
// different content; the serial tells them apart. Record pointers taken earlier must not be used
// after this.
void MapDataEditorSystem::Hold(MapData map, std::vector<std::string> problems) {
    State().map = std::move(map);
    State().problems = std::move(problems);
    ++State().serial;
    OnMapDataChange().Invoke();
}

MapData MapDataEditorSystem::NewDocument(int id) {
    MapData map;
    map.ID = id;
    map.Version = SaveDataServices::ApplicationVersion();
    map.MapBackgroundID = 0;
    return map;
}

// The outcomes that give a document return from inside the switch. Only Unreadable leaves it,
// without reaching Hold, so the document, its problems and the serial stay and nothing is
// announced.
bool MapDataEditorSystem::Load(int id) {
    const std::filesystem::path path = FilePath(id);
    ReadResult read = ReadDocument(path, id);
    switch (read.outcome) {
        case ReadOutcome::Missing:
            engine::Log::Message("Map editor: " + FileName(id) + " does not exist yet; a new layout");
            Hold(NewDocument(id));
            return true;
        case ReadOutcome::Blank:
            Hold(NewDocument(id));
            return true;
        case ReadOutcome::Document:
            Hold(std::move(*read.map));
            return true;
        case ReadOutcome::Partial:
            for (const std::string& problem : read.problems)
                engine::Log::Warning("Map editor: " + path.string() + " " + problem);
            engine::Log::Warning("Map editor: " + path.string() + " has " +
                                 std::to_string(read.problems.size()) +
                                 " members that do not read; they are left out, and a save over it keeps "
                                 "the file aside first");
            Hold(std::move(*read.map), std::move(read.problems));
            return true;
        case ReadOutcome::Unreadable:
            break;
    }
    engine::Log::Error("Map editor: " + path.string() + " is not a layout document (" + read.error +
                       "); the layout held before stays");
    return false;
}

bool MapDataEditorSystem::Save(int id) {
    if (!EnsureFolder(LayoutFolder()))
        return false;
    if (!HaveData()) {
        // Set directly and not through Hold: the serial moves on, but OnMapDataChange is not
        // raised.
        State().map = NewDocument(id);
        ++State().serial;
    }
    MapData& map = *Held();
    // Changes the held document itself, before anything is written, so the new number and version
    // remain even if a later step fails.
    map.ID = id;
    map.Version = SaveDataServices::ApplicationVersion();
    FixSave();

    const std::filesystem::path path = FilePath(id);
    // What is replaced and did not read wholly is kept aside, never lost: a copy of its text, or
    // the file itself when not even its text could be read.
    ReadResult previous = ReadDocument(path, id);
    if (previous.NotWhole()) {
        const engine::KeptAsideResult kept = previous.text.empty()
                                                 ? engine::KeptAside::MoveAside(path)
                                                 : engine::KeptAside::Keep(path, previous.text);
        if (!kept) {
            engine::Log::Error("Map editor: " + path.string() + " does not read and cannot be kept aside (" +
                               kept.error + "); not replaced");
            return false;
        }
        engine::Log::Warning("Map editor: " + path.string() + " did not read; kept as " + kept.path.string());
    }
    // Reached only once an unwhole predecessor has been kept aside, since this write replaces it.
    const engine::FileWriteResult written = engine::TextFile::WriteText(path, engine::JsonText::Write(map));
    if (!written) {
        engine::Log::Error("Map editor: cannot write " + path.string() + ": " + written.error);
        return false;
    }
    // What is written is whole, whatever the document read from.
    State().problems.clear();
    return SaveOutput();
}

void MapDataEditorSystem::FixSave() {
    MapData* map = Held();
    if (map == nullptr)
        return;
    // Without the table a valid item cannot be told from an unknown one, and filtering against it
    // could strip needs that are right.
    if (!MapEditorTables::ItemsLoaded()) {
        engine::Log::Warning("Map editor: the item table did not read; unlock items are kept unchecked");
        return;
    }
    const ItemTable& items = MapEditorTables::Items();
    // Needs for items 3 and 99, with only 3 in the table, shrink to 3; the area itself stays even
    // when its list ends up empty.
    for (auto& [key, area] : map->AreaSettings)
        std::erase_if(area.NeedItems,
                      [&](const ItemValueStateData& need) { return !items.Contain(need.ID); });
}

// Reads all twenty files before writing, so one bad document leaves the previous combined file
// untouched. Unsaved edits do not take part, and neither does a document numbered outside the
// range, such as -3.
bool MapDataEditorSystem::SaveOutput() {
    MapDataGroup group;
    for (int id = OutputFirstID; id <= OutputLastID; ++id) {
        ReadResult read = ReadDocument(FilePath(id), id);
        if (read.NotWhole()) {
            // Partial is given only with at least one problem, so front() has an element.
            const std::string why = read.outcome == ReadOutcome::Partial ? read.problems.front() : read.error;
            engine::Log::Error("Map editor: " + FilePath(id).string() + " is not a layout document (" + why +
                               "); " + FileName_Output + " is not written");
            return false;
        }
        // Missing and blank numbers are skipped without a placeholder: with only documents 0 and 3
        // on disk, 3 sits at index 1, so an index in the array is not a document number.
        if (read.outcome == ReadOutcome::Document)
            group.dataArray.push_back(std::move(*read.map));
    }
    const std::filesystem::path output = OutputPath();
    if (!EnsureFolder(output.parent_path()))
        return false;
    const engine::FileWriteResult written =
        engine::TextFile::WriteText(output, engine::JsonText::Write(group));
    if (!written) {
        engine::Log::Error("Map editor: cannot write " + output.string() + ": " + written.error);
        return false;
    }
    return true;
}

engine::Event<>& MapDataEditorSystem::OnMapDataChange() {
    return State().mapDataChange;
}

// All six per-kind accessors, and Set and Remove, come through here, so KindIndex has to stay
// below MapEditKindCount for every kind.
engine::Event<>& MapDataEditorSystem::OnKindChange(eMapEditKind kind) {
    return State().kindChange[static_cast<size_t>(KindIndex(kind))];
}

int MapDataEditorSystem::Get_MapBackgroundID() {
    const MapData* map = Held();
    return map != nullptr ? map->MapBackgroundID : 0;
}

// Announces even when the number is unchanged. The serial stays, since it is still the same
// document.
void MapDataEditorSystem::Set_MapBackgroundID(int id) {
    MapData* map = HeldOrWarn("set the background");
    if (map == nullptr)
        return;
    map->MapBackgroundID = id;
    OnMapDataChange().Invoke();
}

// Raises no event: listeners are dropped, not told. The serial starts again at 0, so one
// remembered from before can match a later document.
void MapDataEditorSystem::Reset() {
    StoreState& state = State();
    state.folder = ".";
    state.map.reset();
    state.problems.clear();
    state.serial = 0;
    state.mapDataChange.Clear();
    for (engine::Event<>& event : state.kindChange)
        event.Clear();
}
