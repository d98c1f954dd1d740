/*
 * Runs AssetCatalogue against a real content folder that is rebuilt for each test. The fixture
 * writes a manifest and most of the files it names, loads them into one catalogue, and the tests
 * then query that catalogue by address and by label. Other tests build catalogues of their own to
 * cover refused paths, broken manifests and the shared main catalogue. Warnings are counted
 * through a LogCapture, which has to exist before the calls it observes.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Each entry sets up one case: a file found at its own address, a file stored under another path,
// a listed file that SetUp does not write, and a repeated address. The second folder swaps its
// prefix, so Templates/x is addressed as Prefabs/x.
constexpr const char* Manifest = R"({
  "entries": [
    { "address": "Music/Sound/SE_Click1.wav", "kind": "audio", "labels": ["Sound"] },
    { "address": "TextAsset/MapData_0.json", "file": "layouts/island0.json", "kind": "text",
      "labels": ["TextAsset"] },
    { "address": "Music/Sound/SE_Gone.wav", "kind": "audio", "labels": ["Sound"] },
    { "address": "Music/Sound/SE_Click1.wav", "file": "duplicate.wav", "kind": "audio", "labels": ["Other"] }
  ],
  "folders": [
    { "folder": "Art/BgAtlas", "kind": "texture", "labels": ["BgAtlas", "Art"] },
    { "folder": "Templates", "address": "Prefabs/", "kind": "template", "labels": ["MainUI"] }
  ],
  "comment": "unknown members are ignored"
})";

class AssetCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testing::FreshTestFolder();
        testing::WriteRaw(root_ / "catalogue.json", Manifest);
        testing::WriteRaw(root_ / "Music" / "Sound" / "SE_Click1.wav", "RIFF");
        testing::WriteRaw(root_ / "layouts" / "island0.json", "{\"ID\": 0}");
        // Written in reverse name order, so a listing in creation order would not match the sorted
        // one the label test expects.
        testing::WriteRaw(root_ / "Art" / "BgAtlas" / "BgAtlas01.jpg", "b1");
        testing::WriteRaw(root_ / "Art" / "BgAtlas" / "BgAtlas00.jpg", "b0");
        testing::WriteRaw(root_ / "Art" / "BgAtlas" / "story" / "Forest.jpg", "f");
        // The label test expects exactly three BgAtlas addresses, so this dot file must stay out
        // of the catalogue.
        testing::WriteRaw(root_ / "Art" / "BgAtlas" / ".hidden", "h");
        testing::WriteRaw(root_ / "Templates" / "MainUI_MainLobby.tpl", "t");
        auto loaded = AssetCatalogue::Load(root_);
        // A fatal failure here leaves SetUp and skips the test body, so the optional is
        // dereferenced only when it holds a catalogue.
        ASSERT_TRUE(loaded.catalogue.has_value()) << loaded.error;
        catalogue_ = std::move(*loaded.catalogue);
    }
    std::filesystem::path root_;
    AssetCatalogue catalogue_;
};

TEST_F(AssetCatalogueTest, FindsEntriesByAddressWithTheirFiles) {
    const AssetEntry* layout = catalogue_.Find("TextAsset/MapData_0.json");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->kind, "text");
    EXPECT_EQ(layout->Name(), "MapData_0");
    EXPECT_EQ(catalogue_.LoadText("TextAsset/MapData_0.json"), "{\"ID\": 0}");
    EXPECT_EQ(catalogue_.ResolvePath("Music/Sound/SE_Click1.wav"), root_ / "Music/Sound/SE_Click1.wav");
    // The bytes come from Templates/MainUI_MainLobby.tpl, whose content "t" is one byte long.
    EXPECT_EQ(catalogue_.LoadBytes("Prefabs/MainUI_MainLobby.tpl")->size(), 1u);
    // The first entry of an address wins.
    EXPECT_EQ(catalogue_.Find("Music/Sound/SE_Click1.wav")->file, "Music/Sound/SE_Click1.wav");
    // The repeated entry is dropped whole, so its label "Other" is not merged into the first one.
    EXPECT_TRUE(catalogue_.EntriesWithLabel("Other").empty());
}

TEST_F(AssetCatalogueTest, LabelsListTheirAddressesInCatalogueOrder) {
    EXPECT_EQ(catalogue_.AddressesWithLabel("BgAtlas"),
              (std::vector<std::string>{"Art/BgAtlas/BgAtlas00.jpg", "Art/BgAtlas/BgAtlas01.jpg",
                                        "Art/BgAtlas/story/Forest.jpg"}));
    EXPECT_EQ(catalogue_.AddressesWithLabel("Art"), catalogue_.AddressesWithLabel("BgAtlas"));
    // SE_Gone.wav is listed although it has no file: labels follow the manifest, not the disk.
    EXPECT_EQ(catalogue_.AddressesWithLabel("Sound"),
              (std::vector<std::string>{"Music/Sound/SE_Click1.wav", "Music/Sound/SE_Gone.wav"}));
    EXPECT_TRUE(catalogue_.AddressesWithLabel("NoSuchLabel").empty());
    // Index 2 is Art/BgAtlas/story/Forest.jpg; Name() drops both the folders and the extension.
    EXPECT_EQ(catalogue_.EntriesWithLabel("BgAtlas")[2]->Name(), "Forest");
}

TEST_F(AssetCatalogueTest, MissingAssetLoadsAsNothingWithOneWarningPerAddress) {
    LogCapture log;
    // Nine failed calls touch two addresses, so two warnings are expected. LoadBytes and LoadText
    // therefore have to share the record of what was already reported.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(catalogue_.LoadBytes("Music/Sound/SE_Unknown.wav").has_value());
        EXPECT_FALSE(catalogue_.LoadText("Music/Sound/SE_Unknown.wav").has_value());
        EXPECT_FALSE(catalogue_.ResolvePath("Music/Sound/SE_Gone.wav").has_value());  // listed, no file
    }
    EXPECT_TRUE(catalogue_.Contains("Music/Sound/SE_Gone.wav"));
    EXPECT_FALSE(catalogue_.Contains("Music/Sound/SE_Unknown.wav"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SE_Unknown.wav"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SE_Gone.wav"));
}

TEST_F(AssetCatalogueTest, UpdateCheckAnswersNoUpdate) {
    EXPECT_TRUE(catalogue_.CheckForCatalogueUpdates().empty());
}

TEST_F(AssetCatalogueTest, EntryFilesCannotLeaveTheContentFolder) {
    // The target really exists, so the failed load below comes from the path leaving the root and
    // not from an absent file.
    testing::WriteRaw(root_.parent_path() / "outside.txt", "secret");
    AssetCatalogue catalogue(root_);
    // Add accepts the entry; the refusal comes at load time, with one warning.
    ASSERT_TRUE(catalogue.Add({"escape", "../outside.txt", "text", {}}));
    LogCapture log;
    EXPECT_FALSE(catalogue.LoadText("escape").has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    testing::WriteRaw(root_ / "bad.json", R"({"folders": [{"folder": "../", "labels": ["x"]}]})");
    // A folder outside the root fails the whole load, where a listed file that is absent does not.
    EXPECT_FALSE(AssetCatalogue::Load(root_, "bad.json").catalogue.has_value());
}

TEST_F(AssetCatalogueTest, BrokenOrMissingManifestIsAnError) {
    testing::WriteRaw(root_ / "broken.json", "{\"entries\": [");
    const auto broken = AssetCatalogue::Load(root_, "broken.json");
    EXPECT_FALSE(broken.catalogue.has_value());
    EXPECT_FALSE(broken.error.empty());
    EXPECT_FALSE(AssetCatalogue::Load(root_, "absent.json").catalogue.has_value());
}

TEST_F(AssetCatalogueTest, MainCatalogueComesFromTheResourcesRoot) {
    Resources::SetRoot(root_);
    // The main catalogue outlives a test, so it is dropped first to make Main() load from the root
    // just set.
    AssetCatalogue::ResetMain();
    EXPECT_TRUE(AssetCatalogue::Main().Contains("Art/BgAtlas/BgAtlas00.jpg"));
    // A catalogue built from a root alone reads no manifest, hence the size of 0 although
    // catalogue.json is there.
    AssetCatalogue::SetMain(AssetCatalogue(root_));
    EXPECT_EQ(AssetCatalogue::Main().Size(), 0u);
    // Keeps the empty catalogue from reaching later tests in the same process.
    AssetCatalogue::ResetMain();
}

}  // namespace
}  // namespace engine
