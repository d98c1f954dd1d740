#pragma once

#include <cstdint>
#include <string_view>

#include "data/credentials/StampedEntry.h"

// A credential store that keeps the time of each write, so that of two stores the newer value wins.
class IStampedCredentialStore {
public:
    virtual ~IStampedCredentialStore() = default;

    virtual StampedEntry Read(std::string_view entry) const = 0;
    // Replaces what the store holds for the entry; an empty value holds a removal at `stamp`
    // (stores that cannot hold a removal erase the entry instead). False when it was not written.
    virtual bool Write(std::string_view entry, std::string_view value, int64_t stamp) = 0;
    // Forgets the entry and its time. False when it could not.
    virtual bool Erase(std::string_view entry) = 0;
};
