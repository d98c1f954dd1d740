#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/identity/PasswordHasher.h"

// One account of the local identity service.
struct LocalIdentityAccount {
    std::string UserId;
    // Empty for a guest that has no e-mail bound.
    std::string Email;
    std::optional<PasswordHasher::Hash> Password;
    bool Anonymous = false;
    int64_t Created = 0;
};

// The local identity service's accounts in one JSON document readable by its owner only (mode
// 0600), written atomically: users with their e-mail and salted password hash, and the guest that
// this device signed in last (kept until sign-out, as a hosted service keeps its session). Holds no
// password and no token. A document that does not read is kept aside and the store starts empty;
// one found readable by others is narrowed.
// Not thread-safe: the service's worker alone uses it.
class LocalIdentityStore {
public:
    static constexpr const char* FileName = "Accounts.json";
    static constexpr unsigned FileMode = 0600;
    static constexpr size_t MaxFileBytes = 8u * 1024u * 1024u;
    static constexpr size_t MaxUsers = 20000;
    static constexpr size_t MaxEmailLength = 320;

    explicit LocalIdentityStore(std::filesystem::path folder);

    // Loaded on first use.
    LocalIdentityAccount* FindById(std::string_view userId);
    // Compared without regard to the case of ASCII letters.
    LocalIdentityAccount* FindByEmail(std::string_view email);
    // A new user with a fresh id; false when the store is full.
    LocalIdentityAccount* Add(LocalIdentityAccount account);
    bool Remove(std::string_view userId);
    std::string GuestUserId();
    void SetGuestUserId(std::string userId);
    // Writes the document; false (logged) when it could not be written.
    bool Save();

    std::filesystem::path FilePath() const { return folder_ / FileName; }
    // 28 letters and digits.
    static std::string NewUserId();

private:
    void EnsureLoaded();
    // The folder to 0700 and the file to FileMode where they are wider.
    void NarrowMode(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    bool loaded_ = false;
    std::vector<LocalIdentityAccount> users_;
    std::string guestUserId_;
};
