// The main of every test executable: each test process gets a data folder of its own, so tests
// that run in parallel never share preference or save files, and nothing lands in the user's
// real data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::error_code error;
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path(error) / ("brim-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataFolder, error);
    std::filesystem::create_directories(dataFolder, error);
    engine::DataFolder::SetOverride(dataFolder);
#ifdef BRIM_CONTENT_DIR
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
#endif
    int result = RUN_ALL_TESTS();
    engine::DataFolder::ClearOverride();
    std::filesystem::remove_all(dataFolder, error);
    return result;
}
