#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "data/map/MapData.h"
#include "data/tables/base/DataGroup.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/text/OrderedDictionary.h"
#include "tools/mapeditor/store/eMapEditKind.h"

// Which table of the layout document holds a record type, and which change event announces it.
template <typename Record>
struct MapEditRecordKind;

template <>
struct MapEditRecordKind<AreaSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::Area;
    static auto& Table(MapData& map) { return map.AreaSettings; }
};
template <>
struct MapEditRecordKind<BuildingSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::Building;
    static auto& Table(MapData& map) { return map.BuildingSettings; }
};
template <>
struct MapEditRecordKind<HuntAreaSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::HuntArea;
    static auto& Table(MapData& map) { return map.HuntAreaSetting; }
};
template <>
struct MapEditRecordKind<DramaPointSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::DramaPoint;
    static auto& Table(MapData& map) { return map.DramaPointSettings; }
};
template <>
struct MapEditRecordKind<AreaPointSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::AreaPoint;
    static auto& Table(MapData& map) { return map.AreaPointSettings; }
};
template <>
struct MapEditRecordKind<GameTaskPointSetting> {
    static constexpr eMapEditKind Kind = eMapEditKind::GameTaskPoint;
    static auto& Table(MapData& map) { return map.GameTaskPointSettings; }
};

// The map editor's one holder of the layout document being edited. Loads a document by its file
// number from the layout folder, hands out its six element tables, stores and removes elements while
// announcing each change, writes the document back (atomically) and then the combined file
// "GdataJson/MapDataGroup.json" of every document 0 to 19 in the same folder. Every screen, marker,
// panel and popup of the editor reads and writes the document only through here.
//
// Tables are the document's own dictionaries in their order (insertion order; a removed entry's place
// is not reused, a new one goes last). Announcements call every listener before the operation
// returns. Main thread only.
class MapDataEditorSystem {
public:
    static constexpr const char* FileNameFromat = "MapData_{0}.json";
    static constexpr const char* FileName_Output = "MapDataGroup.json";
    static constexpr const char* OutputFolderName = "GdataJson";
    static constexpr int OutputFirstID = 0;
    static constexpr int OutputLastID = 19;
    // A layout document larger than this is refused unread (the sample one is a few kilobytes).
    static constexpr size_t MaxDocumentBytes = size_t{16} * 1024 * 1024;
    using MapDataGroup = DataGroup<MapData>;

    // The folder of the documents (and of "GdataJson"); the current folder until set.
    static void SetLayoutFolder(std::filesystem::path folder);
    static const std::filesystem::path& LayoutFolder();
    // The document of number `id` ("MapData_-3.json" for -3).
    static std::filesystem::path FilePath(int id);
    static std::string FileName(int id);
    static std::filesystem::path OutputPath();

    // A document is held (after the first Load or Save).
    static bool HaveData();
    static const MapData* Document();
    // Counts the documents held so far: changes with every Load (and a Save without a document).
    static long long DocumentSerial();
    // The members of the held document's file that did not read (each with its path), until it is
    // saved; empty for a whole document.
    static const std::vector<std::string>& DocumentProblems();

    // Replaces the held document by number `id` and announces OnMapDataChange. A missing file gives a
    // fresh document of that number (nothing is written); a file with members that do not read gives
    // the rest, each problem logged (DocumentProblems); a file that does not read as a layout
    // document (no permission, over the size bound, no JSON object) keeps the held one, is logged
    // and gives false.
    static bool Load(int id);
    // Writes the held document (a fresh one when none is held) as number `id`, its ID set to `id` and
    // its Version to the application's, then the combined file. A file it replaces that did not read
    // wholly, whatever the reason, is kept aside first (its text, or the file itself moved aside when
    // its text cannot be read); when it cannot be, nothing is written. False, logged, when a write
    // failed.
    static bool Save(int id);
    // Drops from every area's NeedItems the entries whose item is not in the item table (nothing
    // when the table cannot be read). Announces nothing.
    static void FixSave();
    // Gathers the documents 0 to 19 on disk into the combined file; false (and nothing written) when
    // one of them does not read.
    static bool SaveOutput();

    static engine::Event<>& OnMapDataChange();
    static engine::Event<>& OnAreaChange() { return OnKindChange(eMapEditKind::Area); }
    static engine::Event<>& OnBuildingChange() { return OnKindChange(eMapEditKind::Building); }
    static engine::Event<>& OnHuntAreaChange() { return OnKindChange(eMapEditKind::HuntArea); }
    static engine::Event<>& OnDramaPointChange() { return OnKindChange(eMapEditKind::DramaPoint); }
    static engine::Event<>& OnAreaPointChange() { return OnKindChange(eMapEditKind::AreaPoint); }
    static engine::Event<>& OnGameTaskPointChange() { return OnKindChange(eMapEditKind::GameTaskPoint); }
    static engine::Event<>& OnKindChange(eMapEditKind kind);

    // The kind's live table; null (logged) while no document is held.
    template <typename Record>
    static engine::OrderedDictionary<int, Record>* Table() {
        MapData* map = HeldOrWarn("read");
        return map != nullptr ? &MapEditRecordKind<Record>::Table(*map) : nullptr;
    }
    // The record under `id`, or null.
    template <typename Record>
    static Record* Find(int id) {
        MapData* map = Held();
        return map != nullptr ? MapEditRecordKind<Record>::Table(*map).Find(id) : nullptr;
    }
    // Replaces the record under `id` or adds it last, then announces the kind's change. The record's
    // own ID is not read.
    template <typename Record>
    static void Set(int id, const Record& record) {
        MapData* map = HeldOrWarn("store");
        if (map == nullptr)
            return;
        MapEditRecordKind<Record>::Table(*map).Set(id, record);
        OnKindChange(MapEditRecordKind<Record>::Kind).Invoke();
    }
    // False, announcing nothing, when `id` is absent; otherwise removes it and announces.
    template <typename Record>
    static bool Remove(int id) {
        MapData* map = HeldOrWarn("remove");
        if (map == nullptr || !MapEditRecordKind<Record>::Table(*map).Remove(id))
            return false;
        OnKindChange(MapEditRecordKind<Record>::Kind).Invoke();
        return true;
    }

    static auto* Get_AreaSettings() { return Table<AreaSetting>(); }
    static auto* Get_BuildingSettings() { return Table<BuildingSetting>(); }
    static auto* Get_HuntAreaSettings() { return Table<HuntAreaSetting>(); }
    static auto* Get_DramaPointSettings() { return Table<DramaPointSetting>(); }
    static auto* Get_AreaPointSettings() { return Table<AreaPointSetting>(); }
    static auto* Get_GameTaskPointSettings() { return Table<GameTaskPointSetting>(); }
    static void Set_AreaSettings(int id, const AreaSetting& record) { Set(id, record); }
    static void Set_BuildingSettings(int id, const BuildingSetting& record) { Set(id, record); }
    static void Set_HuntAreaSettings(int id, const HuntAreaSetting& record) { Set(id, record); }
    static void Set_DramaPointSettings(int id, const DramaPointSetting& record) { Set(id, record); }
    static void Set_AreaPointSettings(int id, const AreaPointSetting& record) { Set(id, record); }
    static void Set_GameTaskPointSettings(int id, const GameTaskPointSetting& record) { Set(id, record); }
    static bool Remove_AreaSettings(int id) { return Remove<AreaSetting>(id); }
    static bool Remove_BuildingSettings(int id) { return Remove<BuildingSetting>(id); }
    static bool Remove_HuntAreaSettings(int id) { return Remove<HuntAreaSetting>(id); }
    static bool Remove_DramaPointSettings(int id) { return Remove<DramaPointSetting>(id); }
    static bool Remove_AreaPointSettings(int id) { return Remove<AreaPointSetting>(id); }
    static bool Remove_GameTaskPointSettings(int id) { return Remove<GameTaskPointSetting>(id); }

    // 0 while no document is held.
    static int Get_MapBackgroundID();
    // Sets the background picture number and announces OnMapDataChange.
    static void Set_MapBackgroundID(int id);

    // A fresh document of number `id`: the application's version, background 0, six empty tables.
    static MapData NewDocument(int id);
    // Drops the document, the folder and every listener (tests, and between editor runs).
    static void Reset();

private:
    static MapData* Held();
    static MapData* HeldOrWarn(const char* operation);
    static void Hold(MapData map, std::vector<std::string> problems = {});
};
