#include "data/credentials/CredentialStore.h"

#include "core/base/SingletonReset.h"
#include "data/credentials/FileCredentialStore.h"

namespace {

struct Slot {
    std::shared_ptr<ICredentialStore> store;
    std::unique_ptr<CredentialKeeper> keeper;
};

Slot& TheSlot() {
    static Slot slot;
    static const bool registered = [] {
        SingletonReset::Register([] {
            // The keeper first: its last calls still use the store.
            TheSlot().keeper.reset();
            TheSlot().store.reset();
        });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

ICredentialStore& CredentialStore::Current() {
    Slot& slot = TheSlot();
    // The file store looks the data folder up here, on the main thread, not on the keeper's.
    if (!slot.store)
        slot.store = std::make_shared<FileCredentialStore>();
    return *slot.store;
}

CredentialKeeper& CredentialStore::Keeper() {
    Slot& slot = TheSlot();
    if (!slot.keeper) {
        (void)Current();
        slot.keeper = std::make_unique<CredentialKeeper>(slot.store);
    }
    return *slot.keeper;
}

void CredentialStore::Install(std::shared_ptr<ICredentialStore> store) {
    Slot& slot = TheSlot();
    slot.keeper.reset();
    slot.store = std::move(store);
}
