#pragma once

#include <string>
#include <string_view>

#include "data/credentials/ICredentialStore.h"

namespace data_test {

// Protected storage that reads what it was given and takes nothing more: a keyring and a file that
// both refuse (a full disk, a locked keyring on a read-only data folder).
class RefusingCredentialStore : public ICredentialStore {
public:
    explicit RefusingCredentialStore(std::string held = {}) : held_(std::move(held)) {}
    std::string Get(std::string_view) const override { return held_; }
    bool Set(std::string_view, std::string_view) override { return false; }
    bool Remove(std::string_view) override { return false; }

private:
    std::string held_;
};

}  // namespace data_test
