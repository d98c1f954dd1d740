/*
 * Exercises the static layout store by loading, editing and saving numbered documents in a test
 * folder, then checking the held document, the files on disk, the log and the announced events.
 * The store holds one document at a time, and edits act on that one, so the tests load before they
 * edit or save; one test covers the state before any load. Event counters start only when a test
 * calls Count, which usually follows the load so that the load's own announcement stays out of the
 * totals. A save writes the numbered file and then rebuilds the combined file, and its result
 * covers both. Unreadable files are made either from bad text or by a fault hook that makes chosen
 * file operations fail.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/services/SaveDataServices.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapDataEditorSystemTest : public StoreFixture {
protected:
    // The fault hook is static and would outlive a test that stops at a failed ASSERT. It is
    // lifted before the base teardown, so that no file work there can be refused.
    void TearDown() override {
        engine::TextFile::SetFault(nullptr);
        StoreFixture::TearDown();
    }
    // Counts the announcements of the document event and of every kind's event.
    void Count() {
        connections.emplace_back(Store::OnMapDataChange().Connect([this] { ++documentEvents; }));
        // The kind is captured by value because the loop variable is gone when the event fires;
        // KindIndex turns it into the counter's slot.
        for (eMapEditKind kind : AllMapEditKinds)
            connections.emplace_back(Store::OnKindChange(kind).Connect(
                [this, kind] { ++kindEvents[static_cast<size_t>(KindIndex(kind))]; }));
    }
    int KindEvents(eMapEditKind kind) const { return kindEvents[static_cast<size_t>(KindIndex(kind))]; }
    int AllKindEvents() const {
        int total = 0;
        for (int events : kindEvents)
            total += events;
        return total;
    }

    int documentEvents = 0;
    std::array<int, MapEditKindCount> kindEvents{};
    // The callbacks hold this and write the counters. Declared last, the connections are destroyed
    // first, before the counters they write to.
    std::vector<engine::ScopedConnection> connections;
};

// Stores, replaces and removes an element of one kind through the store's named operations.
struct KindCase {
    // Becomes the suffix of the generated test's name, so it must be unique among the cases and
    // hold only letters, digits and underscores.
    const char* name;
    eMapEditKind kind;
    std::function<void(int id, float x)> set;
    std::function<bool(int id)> remove;
    std::function<std::vector<int>()> keys;
    // The id must be present, since the lookup's result is dereferenced unchecked.
    std::function<float(int id)> x;
};

// Adapts the store's typed functions for one record type to the untyped KindCase. The function
// pointers are captured by value, and get is called afresh on each use, so a case built before any
// document exists reads the one held when it runs. A document must be loaded by then, because get
// gives null without one.
template <typename Record>
KindCase CaseOf(const char* name, void (*set)(int, const Record&), bool (*remove)(int),
                engine::OrderedDictionary<int, Record>* (*get)()) {
    return {name,
            MapEditRecordKind<Record>::Kind,
            [set](int id, float x) {
                Record record;
                record.ID = id;
                // Only x varies, which makes it the mark that tells a replacement from the record
                // stored first.
                record.Pos = {x, 0.0f};
                set(id, record);
            },
            remove,
            [get] { return get()->Keys(); },
            [get](int id) { return get()->Find(id)->Pos.x; }};
}

class StoreKindTest : public MapDataEditorSystemTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(StoreKindTest, StoreReplacesOrAddsLastAndRemoveTellsWhetherItRemovedEachAnnouncingTheKindOnce) {
    const KindCase& kind = GetParam();
    // Layout 7 has no file, so the test starts from empty tables.
    ASSERT_TRUE(Store::Load(7));
    Count();
    kind.set(3, 1.0f);
    kind.set(1, 2.0f);
    EXPECT_EQ(KindEvents(kind.kind), 2);
    kind.set(3, 5.0f);
    EXPECT_EQ(KindEvents(kind.kind), 3) << "a replacement announces once";
    // Ids 3, 1, 3 were stored in that order. The second 3 keeps the first one's place, and the
    // keys are not sorted.
    EXPECT_EQ(kind.keys(), (std::vector<int>{3, 1})) << "replaced in place, added last";
    EXPECT_EQ(kind.x(3), 5.0f);
    EXPECT_FALSE(kind.remove(9));
    EXPECT_EQ(KindEvents(kind.kind), 3) << "removing an absent id announces nothing";
    EXPECT_TRUE(kind.remove(3));
    EXPECT_EQ(KindEvents(kind.kind), 4);
    kind.set(3, 6.0f);
    // Removal gave up the place of 3, so storing it again puts it after 1.
    EXPECT_EQ(kind.keys(), (std::vector<int>{1, 3}));
    // The sum over the kinds equals this kind's own count only if the others stayed at zero.
    EXPECT_EQ(AllKindEvents(), KindEvents(kind.kind)) << "no other kind's event";
    EXPECT_EQ(documentEvents, 0);
}

// The last argument names the tests after the case, so a failure shows the kind instead of an
// index.
INSTANTIATE_TEST_SUITE_P(
    SixKinds, StoreKindTest,
    ::testing::Values(CaseOf<AreaSetting>("Area", &Store::Set_AreaSettings, &Store::Remove_AreaSettings,
                                          &Store::Get_AreaSettings),
                      CaseOf<BuildingSetting>("Building", &Store::Set_BuildingSettings,
                                              &Store::Remove_BuildingSettings, &Store::Get_BuildingSettings),
                      CaseOf<HuntAreaSetting>("HuntArea", &Store::Set_HuntAreaSettings,
                                              &Store::Remove_HuntAreaSettings, &Store::Get_HuntAreaSettings),
                      CaseOf<DramaPointSetting>("DramaPoint", &Store::Set_DramaPointSettings,
                                                &Store::Remove_DramaPointSettings,
                                                &Store::Get_DramaPointSettings),
                      CaseOf<AreaPointSetting>("AreaPoint", &Store::Set_AreaPointSettings,
                                               &Store::Remove_AreaPointSettings,
                                               &Store::Get_AreaPointSettings),
                      CaseOf<GameTaskPointSetting>("GameTaskPoint", &Store::Set_GameTaskPointSettings,
                                                   &Store::Remove_GameTaskPointSettings,
                                                   &Store::Get_GameTaskPointSettings)),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Without a document the getter gives null, a removal reports false, and neither setter brings a
// document into being; the refusal shows in the log as a warning.
TEST_F(MapDataEditorSystemTest, BeforeAnyDocumentTheOperationsChangeNothingAndSayWhy) {
    EXPECT_FALSE(Store::HaveData());
    EXPECT_EQ(Store::Get_BuildingSettings(), nullptr);
    Store::Set_BuildingSettings(1, BuildingSetting{});
    EXPECT_FALSE(Store::Remove_BuildingSettings(1));
    Store::Set_MapBackgroundID(3);
    EXPECT_FALSE(Store::HaveData());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "no layout is loaded"));
}

TEST_F(MapDataEditorSystemTest, LoadingAMissingNumberGivesAFreshDocumentAndWritesNothing) {
    // Counting starts before the load here, because the load's own announcement is what is tested.
    Count();
    ASSERT_TRUE(Store::Load(12));
    EXPECT_EQ(documentEvents, 1);
    const MapData& map = *Store::Document();
    EXPECT_EQ(map.ID, 12);
    EXPECT_EQ(map.Version, SaveDataServices::ApplicationVersion());
    EXPECT_EQ(map.MapBackgroundID, 0);
    EXPECT_TRUE(map.AreaSettings.empty() && map.BuildingSettings.empty() && map.HuntAreaSetting.empty() &&
                map.DramaPointSettings.empty() && map.AreaPointSettings.empty() &&
                map.GameTaskPointSettings.empty());
    EXPECT_FALSE(std::filesystem::exists(Store::FilePath(12))) << "a load never creates a file";
    EXPECT_FALSE(std::filesystem::exists(Store::LayoutFolder())) << "nor its folder";
}

TEST_F(MapDataEditorSystemTest, BlankTextsReadAsAFreshDocument) {
    // "null" is valid JSON but carries no layout, so it counts as blank like the empty and
    // whitespace texts. The ID then comes from the number asked for.
    for (const char* text : {"", "  \n\t ", "null"}) {
        WriteFile(Store::FilePath(4), text);
        ASSERT_TRUE(Store::Load(4)) << "'" << text << "'";
        EXPECT_EQ(Store::Document()->ID, 4);
        EXPECT_TRUE(Store::Document()->AreaSettings.empty());
    }
}

TEST_F(MapDataEditorSystemTest, ATextThatIsNoLayoutKeepsTheDocumentHeldAndAnnouncesNothing) {
    CopySample(0);
    ASSERT_TRUE(Store::Load(0));
    Count();
    // The last two texts are valid JSON but not objects, so parsing alone is not enough for a load
    // to succeed.
    for (const char* text : {"{ broken", "[1, 2]", "12"}) {
        WriteFile(Store::FilePath(1), text);
        EXPECT_FALSE(Store::Load(1)) << text;
    }
    EXPECT_EQ(documentEvents, 0);
    EXPECT_EQ(Store::Document()->ID, 0);
    EXPECT_FALSE(Store::Document()->BuildingSettings.empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "is not a layout document"));
}

// The largest float is about 3.4e38, so 1e40 and -1e300 both fall outside it. Each becomes 0 on
// its own, while the y of 3 beside it is kept. JSON has no notation for infinity, so a value left
// infinite could not be written back.
TEST_F(MapDataEditorSystemTest, NumbersBeyondAFloatReadAsZeroAndTheDocumentStillSaves) {
    WriteFile(Store::FilePath(2),
              R"({"AreaSettings": {"1": {"Pos": {"x": 1e40, "y": 3}, "Size": {"x": -1e300}}}})");
    ASSERT_TRUE(Store::Load(2));
    const AreaSetting& area = *Store::Get_AreaSettings()->Find(1);
    EXPECT_EQ(area.Pos, (engine::Vector2{0.0f, 3.0f}));
    EXPECT_EQ(area.Size.x, 0.0f);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "beyond any number"));
    ASSERT_TRUE(Store::Save(2));
    EXPECT_EQ(MapData::Parse(ReadFile(Store::FilePath(2)), 2, "").map->AreaSettings.Find(1)->Pos.y, 3.0f);
}

TEST_F(MapDataEditorSystemTest, SaveAsGivesTheCopyTheNumberItIsSavedUnder) {
    CopySample(0);
    ASSERT_TRUE(Store::Load(0));
    ASSERT_TRUE(Store::Save(3));
    // Parsed with -1 as the number, so the 3 expected below can only come from the file's own
    // text.
    const auto copy = MapData::Parse(ReadFile(Store::FilePath(3)), -1, "");
    ASSERT_TRUE(copy.map.has_value());
    EXPECT_EQ(copy.map->ID, 3) << "no two islands with one ID in the combined file";
    EXPECT_EQ(Store::Document()->ID, 3);
    EXPECT_EQ(copy.map->Version, SaveDataServices::ApplicationVersion());
    const auto group = engine::JsonText::Read<Store::MapDataGroup>(ReadFile(Store::OutputPath()));
    ASSERT_TRUE(group.Ok());
    // The sample copied in as layout 0 and the new copy 3 are the documents found.
    ASSERT_EQ(group.value.dataArray.size(), 2u);
    EXPECT_EQ(group.value.dataArray[0].ID, 0);
    EXPECT_EQ(group.value.dataArray[1].ID, 3);
}

TEST_F(MapDataEditorSystemTest, TheCombinedFileGathersTheDocuments0To19InOrderInAFolderItCreates) {
    // Written out of order, so the ascending result below shows that the gathering goes by number.
    for (int id : {3, 0, 2})
        WriteFile(Store::FilePath(id), R"({"ID": )" + std::to_string(id) + "}");
    WriteFile(Store::FilePath(20), R"({"ID": 20})");
    ASSERT_TRUE(Store::Load(25));
    // Layout 25 is not gathered itself, yet saving it still rebuilds the combined file.
    ASSERT_TRUE(Store::Save(25));
    EXPECT_TRUE(std::filesystem::exists(Store::FilePath(25)));
    const std::string text = ReadFile(Store::OutputPath());
    EXPECT_TRUE(
        text.starts_with("{\n  \"SheetName\": \"\",\n  \"WorksheetName\": \"\",\n  \"dataArray\": ["));
    const auto group = engine::JsonText::Read<Store::MapDataGroup>(text);
    ASSERT_TRUE(group.Ok());
    std::vector<int> ids;
    for (const MapData& map : group.value.dataArray)
        ids.push_back(map.ID);
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 3})) << "25 and 20 are outside 0 to 19; 1 is missing";
}

// Save returns false although layout 0 reached the disk, because the combined file could not be
// built. A false result therefore does not mean that the document was not written.
TEST_F(MapDataEditorSystemTest, AnUnreadableDocumentAmongThemStopsTheCombinedFileButNotTheSave) {
    WriteFile(Store::FilePath(5), "{ broken");
    ASSERT_TRUE(Store::Load(0));
    EXPECT_FALSE(Store::Save(0));
    EXPECT_TRUE(std::filesystem::exists(Store::FilePath(0)));
    EXPECT_FALSE(std::filesystem::exists(Store::OutputPath()));
}

TEST_F(MapDataEditorSystemTest, ADocumentThatDidNotReadIsKeptAsideBeforeASaveReplacesIt) {
    WriteFile(Store::FilePath(2), "{ not a layout");
    // Holds a fresh document under another number, so the save replaces a file 2 that was never
    // read into the store.
    ASSERT_TRUE(Store::Load(9));
    ASSERT_TRUE(Store::Save(2));
    EXPECT_EQ(engine::KeptAside::Newest(Store::FilePath(2)), std::optional<std::string>("{ not a layout"));
    const auto copies = engine::KeptAside::Copies(Store::FilePath(2));
    ASSERT_EQ(copies.size(), 1u);
    // The mask leaves the nine permission bits; the copy must be readable and writable by its
    // owner alone.
    EXPECT_EQ(std::filesystem::status(copies[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(MapData::Parse(ReadFile(Store::FilePath(2)), 2, "").map.has_value());
}

struct UnreadLayoutCase {
    const char* name;
    std::string text;
    // Makes the document unreadable as it stands; nothing for a text that reads in part.
    std::function<void(const std::filesystem::path&)> spoil;
};

// Whatever kept a layout from reading whole, a save over it keeps its bytes first.
TEST_F(MapDataEditorSystemTest, ALayoutThatDidNotReadWhollyIsKeptAsideBeforeASaveWhateverTheReason) {
    const std::string sample = ReadFile(std::filesystem::path(BRIM_CONTENT_DIR) / "TextAsset/MapData_0.json");
    const UnreadLayoutCase cases[] = {
        {"no read permission", sample,
         [](const std::filesystem::path& file) {
             // Refused to the load and to the save's look at what it replaces, as a mode-000 file is.
             auto reads = std::make_shared<int>(0);
             // The hook outlives this lambda and may be copied, so the count sits behind a shared
             // pointer that all copies use.
             engine::TextFile::SetFault(
                 [file, reads](engine::TextFile::Operation operation, const auto& path) {
                     // The count is tested last, so only reads of this file use it up: the first
                     // two fail with EACCES, and from the third on they go through.
                     return operation == engine::TextFile::Operation::Read && path == file && (*reads)++ < 2
                                ? EACCES
                                : 0;
                 });
         }},
        {"over the size bound", sample,
         [](const std::filesystem::path& file) {
             // Growing the file pads it with zero bytes to one byte past the bound.
             std::filesystem::resize_file(file, Store::MaxDocumentBytes + 1);
         }},
        {"a member of the wrong kind",
         R"({"ID": 2, "BuildingSettings": [], "AreaSettings": {"1": {"ID": 1}}})", nullptr},
        {"a building's position as text", R"({"BuildingSettings": {"3": {"ID": 3, "Pos": "here"}}})",
         nullptr},
        {"every member wrong",
         R"({"ID": "x", "Version": 1, "MapBackgroundID": [], "AreaSettings": "text", "BuildingSettings": [],
             "HuntAreaSetting": 5, "DramaPointSettings": true, "AreaPointSettings": 1.5,
             "GameTaskPointSettings": "no"})",
         nullptr},
    };
    for (const UnreadLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so its files cannot add to the one copy expected
        // below.
        std::filesystem::remove_all(Store::LayoutFolder());
        WriteFile(Store::FilePath(2), c.text);
        if (c.spoil)
            c.spoil(Store::FilePath(2));
        // Taken after the spoiling, so for the oversized case the expected bytes include the
        // padding.
        const std::string stored = ReadFile(Store::FilePath(2));
        // A text that reads in part loads and is saved over itself. When the load fails, the fresh
        // layout 9 is held instead, and its load does not touch the count of refused reads for
        // file 2.
        if (!Store::Load(2))
            ASSERT_TRUE(Store::Load(9)) << "a held document to save";
        ASSERT_TRUE(Store::Save(2));
        engine::TextFile::SetFault(nullptr);
        const auto copies = engine::KeptAside::Copies(Store::FilePath(2));
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), stored) << "the original bytes";
        // Whole asks for more than a parse that gave a map: the new file must have no member that
        // failed to read.
        EXPECT_TRUE(MapData::Parse(ReadFile(Store::FilePath(2)), 2, "").Whole());
    }
}

TEST_F(MapDataEditorSystemTest, ALayoutThatCannotBeKeptAsideIsNotWrittenOver) {
    const std::string partly = R"({"BuildingSettings": {"3": {"ID": 3, "Pos": "here"}}})";
    WriteFile(Store::FilePath(2), partly);
    ASSERT_TRUE(Store::Load(2));
    // The wrong position is recorded as a problem, but the load still succeeds with the rest.
    EXPECT_EQ(Store::DocumentProblems().size(), 1u);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "BuildingSettings.3.Pos"));
    // Refuses everything but reads on names that begin with MapData_2, which covers the document
    // and any neighbour whose name extends its own. Reading still works, so the save fails at
    // keeping the copy and not at looking at the old file.
    engine::TextFile::SetFault([](engine::TextFile::Operation operation, const std::filesystem::path& path) {
        return operation != engine::TextFile::Operation::Read &&
                       path.filename().string().starts_with("MapData_2")
                   ? EROFS
                   : 0;
    });
    EXPECT_FALSE(Store::Save(2));
    engine::TextFile::SetFault(nullptr);
    EXPECT_EQ(ReadFile(Store::FilePath(2)), partly);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "cannot be kept aside"));
}

TEST_F(MapDataEditorSystemTest, SavesAreWholeDocumentsWrittenThroughATemporaryFile) {
    CopySample(0);
    ASSERT_TRUE(Store::Load(0));
    ASSERT_TRUE(Store::Save(0));
    // A temporary file must not remain beside the document once the save has succeeded.
    for (const auto& entry : std::filesystem::directory_iterator(Store::LayoutFolder()))
        EXPECT_FALSE(entry.path().filename().string().find(".tmp") != std::string::npos) << entry.path();
    const std::string text = ReadFile(Store::FilePath(0));
    const auto reread = MapData::Parse(text, 0, "");
    ASSERT_TRUE(reread.map.has_value());
    // Compared as written text, which covers all that the writer puts out without naming the
    // members.
    EXPECT_EQ(engine::JsonText::Write(*reread.map), engine::JsonText::Write(*Store::Document()));
}

TEST_F(MapDataEditorSystemTest, AnEmptyTableIsWrittenAsAnEmptyObject) {
    ASSERT_TRUE(Store::Load(6));
    ASSERT_TRUE(Store::Save(6));
    // An empty table stays in the file as {}, neither left out nor written as null.
    const std::string text = ReadFile(Store::FilePath(6));
    EXPECT_NE(text.find("\"AreaSettings\": {}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"HuntAreaSetting\": {}"), std::string::npos) << text;
}

TEST_F(MapDataEditorSystemTest, FixSaveDropsNeedsOfItemsTheTableDoesNotHoldInMemoryAndOnDisk) {
    ASSERT_TRUE(Store::Load(1));
    AreaSetting area;
    area.ID = 1;
    // Only 999999 is missing from the item table. The need for 200001 has an amount of 0 and is
    // still kept, so the id decides and not the amount.
    area.NeedItems = {{100000, 3}, {999999, 1}, {200001, 0}};
    Store::Set_AreaSettings(1, area);
    // Counting starts after the edit, which announces its kind, so the zero below speaks for the
    // save alone.
    Count();
    ASSERT_TRUE(Store::Save(1));
    const std::vector<ItemValueStateData> kept{{100000, 3}, {200001, 0}};
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems, kept);
    EXPECT_EQ(MapData::Parse(ReadFile(Store::FilePath(1)), 1, "").map->AreaSettings.Find(1)->NeedItems, kept);
    EXPECT_EQ(AllKindEvents() + documentEvents, 0) << "a save announces nothing";
}

TEST_F(MapDataEditorSystemTest, TheBackgroundNumberIsADocumentChange) {
    ASSERT_TRUE(Store::Load(1));
    Count();
    Store::Set_MapBackgroundID(3);
    EXPECT_EQ(Store::Get_MapBackgroundID(), 3);
    // The background belongs to the document as a whole, so the document event fires and no kind's
    // event does.
    EXPECT_EQ(documentEvents, 1);
    EXPECT_EQ(AllKindEvents(), 0);
}

TEST_F(MapDataEditorSystemTest, FileNamesCarryTheNumberAsWritten) {
    // A negative number keeps its sign, and 12 gets no padding. The combined file lies one folder
    // below the layouts.
    EXPECT_EQ(Store::FileName(-3), "MapData_-3.json");
    EXPECT_EQ(Store::FilePath(12).filename(), "MapData_12.json");
    EXPECT_EQ(Store::OutputPath(), Store::LayoutFolder() / "GdataJson" / "MapDataGroup.json");
}

}  // namespace
}  // namespace mapeditor_test
