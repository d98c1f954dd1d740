#pragma once

#include <memory>

#include "data/credentials/CredentialKeeper.h"
#include "data/credentials/ICredentialStore.h"

// Where the game finds its protected credential storage: the 0600 file in the data folder (as it is
// when first asked for) until something else is installed (tests install a MemoryCredentialStore), reached
// from the main thread through its keeper. Reset between engine runs.
class CredentialStore {
public:
    // Entry of the password for the automatic e-mail sign-in.
    static constexpr const char* EmailPasswordEntry = "LocalSaveData.EmailPassword";

    // The store itself: its calls block. The keeper's thread and tests only.
    static ICredentialStore& Current();
    // The main thread's way to the store.
    static CredentialKeeper& Keeper();
    // Null puts the file store back. The keeper of the store replaced first runs what it was asked.
    static void Install(std::shared_ptr<ICredentialStore> store);
};
