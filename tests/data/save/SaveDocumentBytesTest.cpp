#include <gtest/gtest.h>

#include "data/save/store/SaveDocument.h"
#include "tests/data/save/StoredDocuments.h"

namespace {

// Sample, generated and mutated saves (tests/data/save/documents) read and write to the bytes the
// writer gave when they were stored.
TEST(SaveDocumentBytesTest, EveryStoredSaveWritesItsStoredBytes) {
    const StoredDocumentZone zone;
    const auto documents = StoredDocuments(BRIM_TEST_DATA_DIR "/save/documents");
    ASSERT_GE(documents.size(), 100u);
    for (const StoredDocument& document : documents) {
        SCOPED_TRACE(document.name);
        const auto read = SaveDocument::Read(document.input);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(SaveDocument::Write(read.value), document.written);
    }
}

}  // namespace
