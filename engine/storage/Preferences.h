#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/text/OrderedDictionary.h"

namespace engine {

// The device key/value store: ints, floats and strings under string keys, kept in one JSON file
// that is rewritten atomically on every change. A value remembers its type: reading a key as
// another type gives the default. Main thread only.
class Preferences {
public:
    static constexpr const char* FileName = "Preferences.json";
    // Readable by its owner only; a file found wider is narrowed.
    static constexpr unsigned FileMode = 0600;

    // Loads the file when it exists. A file that cannot be read as a preferences document is
    // logged and moved aside (KeptAside) and the store starts empty. Entries that do not read
    // (a wrong shape, invalid UTF-8, too deep or too long) are logged and dropped, the others kept;
    // the whole file is first kept aside. A file that could not be kept aside is never written over:
    // each write tries to move it aside first and fails while it cannot. Every write is reported
    // to StoreHealth.
    explicit Preferences(std::filesystem::path file);

    // The device store in the data folder; made anew when the data folder changes.
    static Preferences& Device();

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every change is already written; kept for callers that save explicitly.
    void Save() {}

    std::vector<std::string> Keys() const { return values_.Keys(); }
    const std::filesystem::path& FilePath() const { return file_; }
    // False after a write failed (logged); the values stay in memory.
    bool LastWriteSucceeded() const { return lastWriteSucceeded_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    void Load();
    // False when the text is no preferences document; entries that did not read go to problems.
    bool ReadDocument(std::string_view text, std::vector<std::string>& problems);
    void MoveAside(const std::string& reason);
    void KeepAsideWithout(const std::string& raw, const std::vector<std::string>& problems);
    void Write();

    std::filesystem::path file_;
    OrderedDictionary<std::string, Value> values_;
    bool lastWriteSucceeded_ = true;
    // The file on disk did not read and is still in place.
    bool asideBeforeWrite_ = false;
};

}  // namespace engine
