#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "data/credentials/FileCredentialStore.h"
#include "data/credentials/ICredentialStore.h"
#include "data/credentials/SecretServiceCredentialStore.h"

// The desktop's credential storage: the keyring of the Secret Service where one answers, else the
// owner-only file (a headless machine, a build machine without a session bus), told once in the log.
// Chosen at the first call; a keyring found then takes over whatever the file still holds, and the
// file no longer holds it.
class DesktopCredentialStore : public ICredentialStore {
public:
    // Without a path, the file in the current data folder.
    explicit DesktopCredentialStore(
        std::optional<std::filesystem::path> file = std::nullopt,
        std::chrono::milliseconds timeout = SecretServiceCredentialStore::DefaultTimeout);

    std::string Get(std::string_view entry) const override;
    bool Set(std::string_view entry, std::string_view value) override;
    bool Remove(std::string_view entry) override;

    // True once the keyring was chosen (it chooses on the first call if none was made yet).
    bool UsesKeyring() const;

private:
    ICredentialStore& Chosen() const;
    void MoveFileEntriesInto(ICredentialStore& keyring) const;

    std::chrono::milliseconds timeout_;
    mutable FileCredentialStore file_;
    mutable std::unique_ptr<SecretServiceCredentialStore> keyring_;
    mutable std::once_flag chosen_;
};
