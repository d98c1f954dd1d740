#include <gtest/gtest.h>

#include "data/profile/LocalSaveData.h"
#include "engine/text/JsonText.h"
#include "tests/data/save/StoredDocuments.h"

namespace {

// Sample, generated and mutated profiles (tests/data/profile/documents) read and write to the bytes the
// writer gave when they were stored.
TEST(ProfileDocumentBytesTest, EveryStoredProfileWritesItsStoredBytes) {
    ExpectStoredDocumentsWriteBack(
        BRIM_TEST_DATA_DIR "/profile/documents", 50,
        [](const std::string& text) { return engine::JsonText::Read<LocalSaveData>(text); },
        [](const LocalSaveData& profile) { return engine::JsonText::Write(profile); });
}

}  // namespace
