#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/credentials/ICredentialStore.h"
#include "data/credentials/IStampedCredentialStore.h"
#include "engine/text/JsonCodec.h"

// The desktop stand-in for the key store: one JSON file readable by its owner only (mode 0600,
// narrowed to it whenever the file is read or written), written atomically. Each entry is a text
// member; the member "WrittenAt" holds when each was written (and, for an entry without text, when it
// was removed). An unreadable file is kept aside before it is overwritten; a file left with nothing
// is deleted. It keeps secrets out of the profile and the preferences; it does not encrypt them.
class FileCredentialStore : public ICredentialStore, public IStampedCredentialStore {
public:
    static constexpr const char* FileName = "Credentials.json";
    static constexpr const char* WrittenAtMember = "WrittenAt";
    static constexpr unsigned FileMode = 0600;

    // Without a path, the file in the data folder as it is now (looked up here, so that the calls may
    // run on another thread).
    explicit FileCredentialStore(std::optional<std::filesystem::path> file = std::nullopt);

    std::string Get(std::string_view entry) const override;
    bool Set(std::string_view entry, std::string_view value) override;
    bool Remove(std::string_view entry) override;

    StampedEntry Read(std::string_view entry) const override;
    bool Write(std::string_view entry, std::string_view value, int64_t stamp) override;
    bool Erase(std::string_view entry) override;

    std::filesystem::path FilePath() const;
    // The entries holding text, in the file's order; none when the file is missing or unreadable.
    std::vector<std::string> EntryNames() const;
    // The entries holding text or a removal.
    std::vector<std::string> HeldNames() const;

private:
    struct Entries {
        engine::OrderedJson json;
        // The text of a file that is no credential document.
        std::optional<std::string> unreadable;
        // The file is there but could not be read.
        bool failed = false;
    };

    Entries ReadEntries() const;
    bool WriteEntries(const Entries& entries);

    std::filesystem::path file_;
};
