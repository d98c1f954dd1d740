#include "data/credentials/DesktopCredentialStore.h"

#include <system_error>
#include <utility>

#include "engine/base/Log.h"

DesktopCredentialStore::DesktopCredentialStore(std::optional<std::filesystem::path> file,
                                               std::chrono::milliseconds timeout)
    : timeout_(timeout), file_(std::move(file)) {}

ICredentialStore& DesktopCredentialStore::Chosen() const {
    std::call_once(chosen_, [this] {
        SecretServiceCredentialStore::Opened opened = SecretServiceCredentialStore::Open(timeout_);
        if (!opened.store) {
            engine::Log::Message("DesktopCredentialStore: " + opened.reason +
                                 "; the sign-in password stays in " +
                                 std::string(FileCredentialStore::FileName) + ", readable by its owner only");
            return;
        }
        keyring_ = std::move(opened.store);
        MoveFileEntriesInto(*keyring_);
    });
    return keyring_ ? static_cast<ICredentialStore&>(*keyring_) : static_cast<ICredentialStore&>(file_);
}

void DesktopCredentialStore::MoveFileEntriesInto(ICredentialStore& keyring) const {
    const std::vector<std::string> names = file_.EntryNames();
    if (names.empty())
        return;
    size_t moved = 0;
    for (const std::string& name : names) {
        const std::string value = file_.Get(name);
        // The file gives an entry up only once the keyring gives it back.
        if (value.empty() || !keyring.Set(name, value) || keyring.Get(name) != value) {
            engine::Log::Warning("DesktopCredentialStore: the entry " + name +
                                 " could not be moved into the keyring; it stays in " +
                                 std::string(FileCredentialStore::FileName));
            continue;
        }
        if (file_.Remove(name))
            ++moved;
    }
    if (moved == 0)
        return;
    if (file_.EntryNames().empty()) {
        std::error_code error;
        std::filesystem::remove(file_.FilePath(), error);
    }
    engine::Log::Message("DesktopCredentialStore: moved " + std::to_string(moved) + " entr" +
                         (moved == 1 ? "y" : "ies") + " from " + std::string(FileCredentialStore::FileName) +
                         " into the keyring");
}

bool DesktopCredentialStore::UsesKeyring() const {
    (void)Chosen();
    return keyring_ != nullptr;
}

std::string DesktopCredentialStore::Get(std::string_view entry) const {
    return Chosen().Get(entry);
}

bool DesktopCredentialStore::Set(std::string_view entry, std::string_view value) {
    return Chosen().Set(entry, value);
}

bool DesktopCredentialStore::Remove(std::string_view entry) {
    return Chosen().Remove(entry);
}
