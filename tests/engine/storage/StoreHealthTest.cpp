/*
 * Follows documents through failing and recovering in the shared health list, while a listener
 * records the announcements. The list holds the latest error per document; the event fires when a
 * document goes from working to failing.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "engine/storage/StoreHealth.h"

namespace engine {
namespace {

TEST(StoreHealthTest, ADocumentFailsUntilItsNextWriteAndIsAnnouncedWhenItBeginsToFail) {
    // The list is shared by the process, so entries left by earlier tests would upset the counts.
    StoreHealth::Clear();
    std::vector<StoreHealth::Failure> announced;
    // Declared after the vector its listener fills, so it is destroyed before the vector is.
    ScopedConnection connection = StoreHealth::FailedEvent().Connect(
        [&announced](const StoreHealth::Failure& failure) { announced.push_back(failure); });

    StoreHealth::ReportWritten("/data/Preferences.json");
    EXPECT_FALSE(StoreHealth::AnyFailing());
    StoreHealth::ReportFailed("/data/BRIM_Save.json", "cannot create: No space left on device", ENOSPC);
    // The document is failing already: its stored error changes from ENOSPC to EROFS, but nothing
    // is announced. Three reports therefore give two announcements.
    StoreHealth::ReportFailed("/data/BRIM_Save.json", "cannot create: Read-only file system", EROFS);
    StoreHealth::ReportFailed("/data/Preferences.json", "cannot create", EROFS);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].errorNumber, ENOSPC);
    ASSERT_EQ(StoreHealth::Failing().size(), 2u);
    EXPECT_EQ(StoreHealth::Failing()[0].document, "/data/BRIM_Save.json");
    EXPECT_EQ(StoreHealth::Failing()[0].errorNumber, EROFS);

    StoreHealth::ReportWritten("/data/BRIM_Save.json");
    ASSERT_EQ(StoreHealth::Failing().size(), 1u);
    EXPECT_EQ(StoreHealth::Failing()[0].document, "/data/Preferences.json");
    StoreHealth::ReportWritten("/data/Preferences.json");
    EXPECT_FALSE(StoreHealth::AnyFailing());
    // Failing again is a new failure.
    StoreHealth::ReportFailed("/data/BRIM_Save.json", "again", EIO);
    EXPECT_EQ(announced.size(), 3u);
    StoreHealth::Clear();
}

}  // namespace
}  // namespace engine
