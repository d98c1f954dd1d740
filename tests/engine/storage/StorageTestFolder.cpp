/*
 * Gives the storage tests an empty folder and direct access to file bytes through the standard
 * streams, so that they can plant and inspect content without the storage classes.
 */
#include "StorageTestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/TestFolder.h"

namespace engine::testing {

std::filesystem::path FreshTestFolder() {
    return FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "engine_storage");
}

void WriteRaw(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode and the explicit length keep line ends and null bytes as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace engine::testing
