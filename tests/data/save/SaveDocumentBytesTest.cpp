#include <gtest/gtest.h>

#include "data/save/store/SaveDocument.h"
#include "tests/data/save/StoredDocuments.h"

namespace {

// Sample, generated and mutated saves (tests/data/save/documents) read and write to the bytes the
// writer gave when they were stored.
TEST(SaveDocumentBytesTest, EveryStoredSaveWritesItsStoredBytes) {
    ExpectStoredDocumentsWriteBack(
        BRIM_TEST_DATA_DIR "/save/documents", 100,
        [](const std::string& text) { return SaveDocument::Read(text); },
        [](const SaveData& save) { return SaveDocument::Write(save); });
}

}  // namespace
