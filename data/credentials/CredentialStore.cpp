#include "data/credentials/CredentialStore.h"

#include "core/base/SingletonReset.h"
#include "data/credentials/FileCredentialStore.h"

namespace {

std::shared_ptr<ICredentialStore>& Slot() {
    static std::shared_ptr<ICredentialStore> slot;
    static const bool registered = [] {
        SingletonReset::Register([] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

ICredentialStore& CredentialStore::Current() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_shared<FileCredentialStore>();
    return *slot;
}

void CredentialStore::Install(std::shared_ptr<ICredentialStore> store) {
    Slot() = std::move(store);
}
