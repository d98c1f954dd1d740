/*
 * Expects a credential file with arrays nested 90,000 deep to read as an empty value with a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestFolder.h"

#include <fstream>
#include <string>

#include "data/credentials/FileCredentialStore.h"
#include "engine/base/Log.h"

namespace {

TEST(CredentialFileDepthTest, ADeeplyNestedCredentialFileReadsAsUnreadable) {
    const std::filesystem::path file =
        engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-credentials") / "Credentials.json";
    constexpr size_t levels = 90'000;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // store opens it.
    std::ofstream(file, std::ios::binary)
        << R"({"EmailPassword": "p", "Other": )" + std::string(levels, '[') + std::string(levels, ']') + "}";

    engine::LogCapture log;
    FileCredentialStore store(file);
    EXPECT_EQ(store.Get("EmailPassword"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unreadable"));
}

}  // namespace
