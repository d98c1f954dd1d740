#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/credentials/ICredentialStore.h"
#include "data/credentials/IStampedCredentialStore.h"
#include "data/credentials/SecretServiceCredentialStore.h"

// The desktop's credential storage: the keyring of the Secret Service where one answers, else the
// owner-only file (a headless machine, a build machine without a session bus), told once in the log.
// The keyring is looked for at the first call. Each value carries the time of its write and of the two
// stores the newer one counts, so a value never gives way to an older one:
// - a value goes to the keyring when it answers and gives the value back, else to the file;
// - a value the file holds beside a newer one in the keyring is dropped from the file; one newer than
//   the keyring's moves into the keyring, and leaves the file only once the keyring gives it back;
// - a removal the keyring does not take is held in the file, and the keyring's older value goes at a
//   later start that reaches it.
// Calls block for as long as the keyring takes (each bounded by the time-out): run them off the main
// thread (CredentialKeeper).
class DesktopCredentialStore : public ICredentialStore {
public:
    // Opens the keyring; null and why not when none answers.
    using KeyringOpener = std::function<std::unique_ptr<IStampedCredentialStore>(std::string& reason)>;
    using Clock = std::function<int64_t()>;

    // Without a path, the file in the data folder as it is now.
    explicit DesktopCredentialStore(
        std::optional<std::filesystem::path> file = std::nullopt,
        std::chrono::milliseconds timeout = SecretServiceCredentialStore::DefaultTimeout);
    // Over stores of the caller's (tests).
    DesktopCredentialStore(std::unique_ptr<IStampedCredentialStore> file, KeyringOpener keyring,
                           Clock clock = CredentialStampNow);

    std::string Get(std::string_view entry) const override;
    // True once the keyring or the file holds the value.
    bool Set(std::string_view entry, std::string_view value) override;
    // True once neither store holds a value (as far as a keyring that answers this run can tell).
    bool Remove(std::string_view entry) override;

    // True once the keyring was chosen (it chooses on the first call if none was made yet).
    bool UsesKeyring() const;

private:
    // What the two stores hold for an entry.
    struct Views {
        StampedEntry keyring;
        StampedEntry file;
        // The one that counts.
        StampedEntry newest;
        // The file's value went into the keyring just now.
        bool moved = false;
    };

    IStampedCredentialStore* Keyring() const;
    // Reads both stores and brings them in line where the keyring answers.
    Views Resolve(const std::string& entry) const;
    bool MoveIntoKeyring(const std::string& entry, const StampedEntry& held) const;
    bool KeyringGivesBack(const std::string& entry, const StampedEntry& expected) const;
    int64_t NextStamp() const;
    void Note(const StampedEntry& entry) const;

    std::unique_ptr<IStampedCredentialStore> file_;
    KeyringOpener open_;
    Clock clock_;
    mutable std::unique_ptr<IStampedCredentialStore> keyring_;
    mutable bool chosen_ = false;
    mutable int64_t lastStamp_ = 0;
    // One call at a time.
    mutable std::recursive_mutex mutex_;
};
