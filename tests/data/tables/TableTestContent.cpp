/*
 * Builds a temporary content folder and points the engine's resources at it until the object is
 * destroyed. The root is process-wide, so two of these objects alive at once would compete: the
 * newer one takes the root, and the first to go hands it back to the sample content.
 */
#include "tests/data/tables/TableTestContent.h"

#include <fstream>

#include "engine/storage/Resources.h"
#include "engine/testing/TestFolder.h"

TableTestContent::TableTestContent(std::string_view name)
    : root_(engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "datatables", name)) {
    std::filesystem::create_directories(root_ / "GData");
    engine::Resources::SetRoot(root_);
}

TableTestContent::~TableTestContent() {
    engine::Resources::SetRoot(SampleRoot());
    // The overload with an error code reports failure without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TableTestContent::WriteGroup(std::string_view asset, std::string_view worksheet,
                                  std::string_view rowsJson) {
    // The rows go in unescaped and unchecked, which lets a test write "[]" or even a plain string
    // in their place.
    std::string text = "{\"SheetName\": \"TestSheets\", \"WorksheetName\": \"";
    text += worksheet;
    text += "\", \"dataArray\": ";
    text += rowsJson;
    text += "}";
    WriteFile("GData/" + std::string(asset) + ".json", text);
}

void TableTestContent::WriteFile(std::string_view relativePath, std::string_view text) {
    const auto path = root_ / std::string(relativePath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void TableTestContent::CopySampleGroups() {
    // Overwrites files of the same name, so call it before making changes to a group, not after.
    std::filesystem::copy(
        SampleRoot() / "GData", root_ / "GData",
        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

void TableTestContent::Remove(std::string_view relativePath) {
    // A file that is not there is no error, so callers may remove before they write.
    std::filesystem::remove(root_ / std::string(relativePath));
}

std::filesystem::path TableTestContent::SampleRoot() {
    return BRIM_CONTENT_DIR;
}
