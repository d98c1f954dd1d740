#include <gtest/gtest.h>

#include "data/profile/LocalSaveData.h"
#include "engine/text/JsonText.h"
#include "tests/data/save/StoredDocuments.h"

namespace {

// Sample, generated and mutated profiles (tests/data/profile/documents) read and write to the bytes the
// writer gave when they were stored.
TEST(ProfileDocumentBytesTest, EveryStoredProfileWritesItsStoredBytes) {
    const StoredDocumentZone zone;
    const auto documents = StoredDocuments(BRIM_TEST_DATA_DIR "/profile/documents");
    ASSERT_GE(documents.size(), 50u);
    for (const StoredDocument& document : documents) {
        SCOPED_TRACE(document.name);
        const auto read = engine::JsonText::Read<LocalSaveData>(document.input);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(engine::JsonText::Write(read.value), document.written);
    }
}

}  // namespace
