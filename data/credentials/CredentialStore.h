#pragma once

#include <memory>

#include "data/credentials/ICredentialStore.h"

// Where the game finds its protected credential storage: the 0600 file in the data folder until
// something else is installed (tests install a MemoryCredentialStore). Reset between engine runs.
class CredentialStore {
public:
    // Entry of the password for the automatic e-mail sign-in.
    static constexpr const char* EmailPasswordEntry = "LocalSaveData.EmailPassword";

    static ICredentialStore& Current();
    // Null puts the file store back.
    static void Install(std::shared_ptr<ICredentialStore> store);
};
