#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "data/credentials/ICredentialStore.h"
#include "data/credentials/IStampedCredentialStore.h"

// The desktop keyring: entries kept by the Secret Service of the session bus (libsecret), each an
// item of the game's own schema in the default collection. Every call to the bus is bounded by the
// time-out, so a bus or a service that never answers costs at most that long and reads as a store
// that cannot be read or written. A locked collection is unlocked the way the desktop does it (its
// prompt, within the same bound).
class SecretServiceCredentialStore : public ICredentialStore, public IStampedCredentialStore {
public:
    // Name of the game's item schema; each item carries its entry name in the "entry" attribute and
    // the time of its write in "written" (items of earlier versions carry none).
    static constexpr const char* SchemaName = "brim.Credential";
    static constexpr std::chrono::milliseconds DefaultTimeout{5000};

    struct Opened {
        std::unique_ptr<SecretServiceCredentialStore> store;
        // Why there is none (no session bus, no Secret Service on it, no answer in time).
        std::string reason;
    };

    // Connects to the Secret Service of the session bus named by the environment. Never starts a
    // bus of its own.
    static Opened Open(std::chrono::milliseconds timeout = DefaultTimeout);

    ~SecretServiceCredentialStore() override;
    SecretServiceCredentialStore(const SecretServiceCredentialStore&) = delete;
    SecretServiceCredentialStore& operator=(const SecretServiceCredentialStore&) = delete;

    std::string Get(std::string_view entry) const override;
    bool Set(std::string_view entry, std::string_view value) override;
    bool Remove(std::string_view entry) override;

    // The newest item of the entry; an item that stays locked reads as Unreadable.
    StampedEntry Read(std::string_view entry) const override;
    // Stores the item of this write, then drops the entry's other items. An empty value erases.
    bool Write(std::string_view entry, std::string_view value, int64_t stamp) override;
    // Drops every item of the entry.
    bool Erase(std::string_view entry) override;

    // What Open hands over; opaque outside.
    struct Connection;
    SecretServiceCredentialStore(std::unique_ptr<Connection> connection, std::chrono::milliseconds timeout);

private:
    std::unique_ptr<Connection> connection_;
    std::chrono::milliseconds timeout_;
    // One call on the bus at a time.
    mutable std::mutex mutex_;
};
