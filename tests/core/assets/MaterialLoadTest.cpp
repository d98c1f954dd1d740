/*
 * Checks that a material file is loaded with its text unchanged, and that a broken one gives null
 * and a single warning. SourceWith writes the text to disk and builds a catalogue with that one
 * entry, so each load runs through the real source and a real file.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestFolder.h"

#include <fstream>
#include <string>

#include "core/assets/CatalogueAssetSource.h"
#include "core/assets/MaterialAsset.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/testing/HeadlessFixture.h"

namespace assets_test {
namespace {

class MaterialLoadTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        root_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "core-assets");
    }

    // A catalogue of one material file holding `text`.
    CatalogueAssetSource SourceWith(const std::string& text) {
        // The stream below does not create folders. Calling this again for a folder that exists
        // does no harm.
        std::filesystem::create_directories(root_ / "Material");
        // Binary mode keeps line ends as they are, which the exact text comparison needs. The
        // temporary stream closes at the end of the statement, so the file is complete before it
        // is loaded, and a later call overwrites it.
        std::ofstream(root_ / "Material" / "Water.mat", std::ios::binary) << text;
        engine::AssetCatalogue catalogue(root_);
        catalogue.Add({"Material/Water.mat", "Material/Water.mat", "material", {"Material"}});
        return CatalogueAssetSource(std::move(catalogue));
    }

    std::filesystem::path root_;
};

TEST_F(MaterialLoadTest, AMaterialDocumentLoadsAsItStands) {
    const std::string text = "{\n  \"name\": \"Water\",\n  \"shader\": \"Sprite\"\n}\n";
    auto source = SourceWith(text);
    const auto material = source.LoadMaterial("Material/Water.mat");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "Water");
    // The whole document is kept, down to the final line break, and not a rewritten form of it.
    EXPECT_EQ(material->text, text);
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(MaterialLoadTest, ABrokenMaterialLoadsAsNothingWithOneWarning) {
    // A document cut short, valid JSON that is not an object, binary data, and 90,000 nested
    // arrays. The binary case gives its length because the string would otherwise end at the first
    // zero byte. The nested case is balanced, so its depth alone is the reason to refuse it.
    const std::string cases[] = {
        "{\"name\": \"Water\", ",
        "[1, 2]",
        std::string("\x89PNG\r\n\x1a\n\0\0", 10),
        "{\"name\": " + std::string(90'000, '[') + std::string(90'000, ']') + "}",
    };
    for (const auto& text : cases) {
        // Cleared for each case, so that the one warning counted below belongs to this text.
        Log().Clear();
        auto source = SourceWith(text);
        // Only the start of the text is shown on failure, as the nested case is over 180,000
        // characters long.
        EXPECT_EQ(source.LoadMaterial("Material/Water.mat"), nullptr) << text.substr(0, 20);
        const auto warnings = Log().Lines(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << text.substr(0, 20);
        EXPECT_NE(warnings[0].find("Material/Water.mat"), std::string::npos) << warnings[0];
    }
}

}  // namespace
}  // namespace assets_test
