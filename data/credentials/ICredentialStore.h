#pragma once

#include <string>
#include <string_view>

// The platform's protected credential storage: secrets by entry name, kept apart from every
// document and preference.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    // "" when the entry is absent or the store cannot be read.
    virtual std::string Get(std::string_view entry) const = 0;
    // An empty value removes the entry. False when the store could not be written.
    virtual bool Set(std::string_view entry, std::string_view value) = 0;
    virtual bool Remove(std::string_view entry) = 0;
};
