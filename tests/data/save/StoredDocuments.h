#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

// The stored documents of a folder of tests/data: each input NAME.json with NAME.written.json, the bytes
// the writer gave for it when they were stored.
struct StoredDocument {
    std::string name;
    std::string input;
    std::string written;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<StoredDocument> StoredDocuments(const std::filesystem::path& folder) {
    std::vector<StoredDocument> documents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".json") || file.ends_with(".written.json"))
            continue;
        const std::string name = file.substr(0, file.size() - 5);
        documents.push_back(
            {name, ReadWholeFile(entry.path()), ReadWholeFile(folder / (name + ".written.json"))});
    }
    std::sort(documents.begin(), documents.end(),
              [](const StoredDocument& a, const StoredDocument& b) { return a.name < b.name; });
    return documents;
}

// The stored documents were written with the device eight hours east of UTC.
class StoredDocumentZone {
public:
    StoredDocumentZone() { engine::DateTime::SetLocalOffsetOverride(engine::TimeSpan::FromHours(8)); }
    ~StoredDocumentZone() { engine::DateTime::SetLocalOffsetOverride(std::nullopt); }
    StoredDocumentZone(const StoredDocumentZone&) = delete;
    StoredDocumentZone& operator=(const StoredDocumentZone&) = delete;
};

// Every stored input of the folder (at least `fewest`) reads and writes to its stored bytes.
template <typename Read, typename Write>
void ExpectStoredDocumentsWriteBack(const std::filesystem::path& folder, size_t fewest, Read read,
                                    Write write) {
    const StoredDocumentZone zone;
    const auto documents = StoredDocuments(folder);
    ASSERT_GE(documents.size(), fewest);
    for (const StoredDocument& document : documents) {
        SCOPED_TRACE(document.name);
        const auto result = read(document.input);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(write(result.value), document.written);
    }
}
