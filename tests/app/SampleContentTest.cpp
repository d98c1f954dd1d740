/*
 * Walks the loaded tables and the shipped JSON files and checks that the texts and pictures they
 * lead to exist. SetUp points the resource root at the content folder and loads the tables, which
 * the test bodies then read through TableManager. A typical test takes ids from a table, builds
 * keys and paths with Format, and hands them to ExpectTexts and ExpectDrawn. Those helpers mostly
 * record failures without stopping, so one run can report many gaps. Several tests also pin a
 * count, because a loop over too few rows would otherwise pass.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/assets/PlaceholderArt.h"
#include "core/localization/StringTables.h"
#include "core/settings/BaseSetting.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/character/PopupUI_AreaExploreInfo.h"
#include "screens/character/PopupUI_MissionArea.h"
#include "screens/character/PopupUI_MissionArea_Challenge.h"

namespace {

// The sample content as the game ships it: every table row a first session reaches has its texts in
// the four languages and its drawn pictures, and nothing the art generator drew is a stand-in.
class SampleContentTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads tables
        // that failed to load.
        ASSERT_TRUE(TableManager::Init());
    }

    // The arguments always go in the order int, int, string, so a format using %s needs two
    // integer fields before it. Unused trailing arguments are ignored. "Art/Tutorial/T%d_%d%s.png"
    // with 100, 2 and "_en" gives "Art/Tutorial/T100_2_en.png". Results longer than 127 characters
    // are cut.
    static std::string Format(const char* format, int a, int b = 0, const char* c = "") {
        char text[128];
        std::snprintf(text, sizeof text, format, a, b, c);
        return text;
    }
    // The text of the key in each of the four languages; empty where one is missing.
    static std::vector<std::string> Texts(const std::string& table, const std::string& key) {
        std::vector<std::string> texts;
        // A missing text still takes its slot as an empty string, so the position in the result
        // stays the locale index.
        for (size_t locale = 0; locale < StringTables::AvailableLocales().size(); ++locale)
            texts.push_back(StringTables::Find(static_cast<int>(locale), table, key).value_or(""));
        return texts;
    }
    static void ExpectTexts(const std::string& table, const std::string& key) {
        // Without the count, a build with fewer locales would pass the loop below. The assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(StringTables::AvailableLocales().size(), 4u);
        for (const std::string& text : Texts(table, key))
            EXPECT_FALSE(text.empty()) << table << " " << key;
    }
    // Existence alone is not enough: a picture can be present and still be listed as a
    // placeholder.
    static void ExpectDrawn(const std::string& path) {
        EXPECT_TRUE(engine::Resources::Exists(path)) << path;
        EXPECT_FALSE(PlaceholderArt::IsPlaceholder(path)) << path;
    }
    static void ExpectItemIcon(int itemID) {
        // Read once, on the first call, which comes from a test body after SetUp has set the root.
        // An unreadable atlas becomes an empty string, so the sprite search fails for each item.
        static const std::string atlas =
            engine::Resources::LoadText("Art/SpriteAtlas/ItemAtlas.json").value_or("");
        const std::string sprite = Format("Item_%06d", itemID);
        // The quotes make the whole name match: without the closing one, Item_100000 would also be
        // found inside Item_1000001.
        EXPECT_NE(atlas.find("\"" + sprite + "\""), std::string::npos) << sprite;
        EXPECT_FALSE(PlaceholderArt::IsPlaceholder("ItemAtlas/" + sprite)) << sprite;
        // The text key uses the plain number while the sprite is padded: item 7 needs "ItemName_7"
        // but "Item_000007".
        ExpectTexts("Item", Format("ItemName_%d", itemID));
    }
    static nlohmann::json Json(const std::string& path) {
        // With exceptions off, malformed JSON gives a discarded value, and a missing file parses
        // as null. contains() is false for both, so callers assert on a key before they index.
        return nlohmann::json::parse(engine::Resources::LoadText(path).value_or("null"), nullptr, false);
    }
};

TEST_F(SampleContentTest, EveryTutorialAPlayerOpensIsDrawnAndWrittenInTheFourLanguages) {
    // A set, so an id shared by several popups is checked and counted once.
    std::set<int> tutorials = {PopupUI_MissionArea::TutorialID, PopupUI_MissionArea_Challenge::TutorialID,
                               PopupUI_AreaExploreInfo::TutorialID};
    // Every building kind whose popup has a tutorial button.
    for (int type = 0; type <= 11; ++type)
        if (std::optional<int> id = BuildingPopupBase::TutorialID(type))
            tutorials.insert(*id);
    EXPECT_EQ(tutorials.size(), 13u);
    for (int id : tutorials) {
        SCOPED_TRACE(id);
        const TutorialData* row = TableManager::TutorialTable.GetData(id);
        // Fatal, because the row is dereferenced next; the trace above adds the id to the failure.
        ASSERT_NE(row, nullptr) << "no tutorial row";
        EXPECT_GE(row->Page, 2);
        // Pages count from 1 up to and including Page: a two-page tutorial needs four text keys
        // and eight pictures.
        for (int page = 1; page <= row->Page; ++page) {
            ExpectTexts("Tutorial", Format("Title_%d_P%d", id, page));
            ExpectTexts("Tutorial", Format("Context_%d_P%d", id, page));
            for (const char* language : {"", "_en", "_cn", "_jp"})
                ExpectDrawn(Format("Art/Tutorial/T%d_%d%s.png", id, page, language));
        }
    }
}

TEST_F(SampleContentTest, HowToPlayCoversTapsFallsTimingHoldsFlicksAndDrags) {
    constexpr int GameTutorial = 100;
    const TutorialData* row = TableManager::TutorialTable.GetData(GameTutorial);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Page, 6);
    for (int page = 1; page <= row->Page; ++page) {
        ExpectTexts("Tutorial", Format("Title_%d_P%d", GameTutorial, page));
        ExpectTexts("Tutorial", Format("Context_%d_P%d", GameTutorial, page));
        // One picture serves all languages here, so the path has no language suffix.
        ExpectDrawn(Format("Art/Tutorial/T%d_%d.png", GameTutorial, page));
    }
    // Index 2 is the English slot of the locale list.
    const std::vector<std::string> english = {Texts("Tutorial", "Title_100_P4")[2],
                                              Texts("Tutorial", "Title_100_P5")[2],
                                              Texts("Tutorial", "Title_100_P6")[2]};
    EXPECT_EQ(english, (std::vector<std::string>{"Hold notes", "Flick notes", "Drag notes"}));
}

TEST_F(SampleContentTest, TheHouseMakesSomethingAtEveryLevelAndEveryProductHasItsNameAndPicture) {
    int houses = 0;
    for (int id : TableManager::BuildingTable.ListID()) {
        const BuildingData* row = TableManager::BuildingTable.GetData(id);
        // Only building type 0 from level 1 up is held to the production rule.
        if (row->Typeid != 0 || row->Level < 1)
            continue;
        ++houses;
        EXPECT_NE(row->Productionid1, -1) << "house " << id;
    }
    // Keeps the loop above from passing when no row matches.
    EXPECT_GE(houses, 3);
    // Covers every production row, not just those the houses name.
    for (int id : TableManager::BuildingProductionTable.ListID()) {
        SCOPED_TRACE(id);
        const BuildingProductionData* row = TableManager::BuildingProductionTable.GetData(id);
        ExpectTexts("Building", row->Localname);
        ExpectItemIcon(row->Reward_Item_Id);
    }
}

TEST_F(SampleContentTest, EveryResearchNamesItsLevelAndItsEffectWithTheOneValueEachIsGiven) {
    ASSERT_GT(TableManager::ResearchTable.Count(), 0u);
    for (int id : TableManager::ResearchTable.ListID()) {
        const ResearchData* row = TableManager::ResearchTable.GetData(id);
        for (const std::string& key : {row->Localname, row->Localdesc})
            for (const std::string& text : Texts("Research", key)) {
                // A missing text arrives as an empty string and fails here too. "Level {0}" passes
                // both checks, while "{0} of {1}" fails the second because only one value is
                // supplied.
                EXPECT_NE(text.find("{0}"), std::string::npos) << key << ": " << text;
                EXPECT_EQ(text.find("{1}"), std::string::npos) << key << ": " << text;
            }
    }
}

TEST_F(SampleContentTest, EveryFestivalAndSearchPointHasItsPictureAndItsTexts) {
    for (int id : TableManager::FestivalTable.ListID()) {
        const FestivalData* row = TableManager::FestivalTable.GetData(id);
        ExpectTexts("Festival", row->Localname);
        ExpectTexts("Festival", row->Localdesc);
        ExpectDrawn(Format("Art/Festival/Festival_%06d.png", id));
        ExpectDrawn(Format("Art/Festival/FestivalIcon_%06d.jpg", id));
    }
    // A .jpg checked apart from the .png pictures built from the row ids.
    ExpectDrawn("Art/Festival/Festival_400000.jpg");
    EXPECT_GE(TableManager::SearchPointTable.Count(), 20u);
    for (int id : TableManager::SearchPointTable.ListID()) {
        ExpectTexts("SearchPoint", TableManager::SearchPointTable.GetData(id)->Localname);
        ExpectDrawn(Format("Art/SearchPointUI/SearchPoint_%d.png", id));
    }
}

TEST_F(SampleContentTest, EverySongShowsTheTempoItsMusicPlays) {
    const nlohmann::json tempo = Json("Music/SongTempo.json");
    ASSERT_TRUE(tempo.contains("songs"));
    const nlohmann::json sheet = Json("GData/SongSheetGroup.json");
    ASSERT_TRUE(sheet.contains("dataArray"));
    int songs = 0;
    for (const nlohmann::json& song : tempo["songs"]) {
        const int id = song["songId"].get<int>();
        for (const nlohmann::json& row : sheet["dataArray"]) {
            if (row["id"].get<int>() != id)
                continue;
            // Counts matching rows, so a song without a sheet row or with two of them shifts the
            // total checked at the end.
            ++songs;
            // The sheet stores the tempo as text and the music list as a number, whose fraction is
            // dropped before comparing: 127.9 must appear as "127".
            EXPECT_EQ(row["bpm"].get<std::string>(),
                      std::to_string(static_cast<int>(song["bpm"].get<double>())))
                << "song " << id;
        }
    }
    EXPECT_EQ(songs, 6);
}

TEST_F(SampleContentTest, MissionsAreasAndIslandsAreCalledByTheirNames) {
    // These ids are strings, so the key is joined directly instead of through Format. A text equal
    // to its id counts as unnamed.
    for (const std::string& id : TableManager::AchievementTable.ListID())
        for (const std::string& text : Texts("Achievement", "AchName_" + id))
            EXPECT_FALSE(text.empty() || text == id) << id;
    for (int island = 0; island < 2; ++island) {
        const nlohmann::json layout = Json(Format("TextAsset/MapData_%d.json", island));
        ASSERT_TRUE(layout.contains("AreaSettings"));
        for (const auto& [key, area] : layout["AreaSettings"].items())
            ExpectTexts("UI", Format("AreaName_%d_%d", island, area["ID"].get<int>()));
    }
    // A digit anywhere in a name fails, as in "Island 3". The cast matters because isdigit is
    // undefined for negative values, which UTF-8 bytes can be as plain char.
    for (int island = 1; island <= 8; ++island)
        for (const std::string& name : Texts("Character", Format("Clan%d", island)))
            for (char c : name)
                EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(c))) << name;
}

TEST_F(SampleContentTest, TheArtGeneratorDrewNothingAsAStandIn) {
    const nlohmann::json list = Json(PlaceholderArt::ListFile);
    ASSERT_TRUE(list.contains("placeholders"));
    EXPECT_EQ(list["placeholders"], nlohmann::json::array()) << list["placeholders"].dump(1);
}

}  // namespace
