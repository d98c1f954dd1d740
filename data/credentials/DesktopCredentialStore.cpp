#include "data/credentials/DesktopCredentialStore.h"

#include <algorithm>
#include <utility>

#include "data/credentials/FileCredentialStore.h"
#include "engine/base/Log.h"

namespace {

using State = StampedEntry::State;

const std::string kFileName = FileCredentialStore::FileName;

}  // namespace

DesktopCredentialStore::DesktopCredentialStore(std::optional<std::filesystem::path> file,
                                               std::chrono::milliseconds timeout)
    : DesktopCredentialStore(std::make_unique<FileCredentialStore>(std::move(file)),
                             [timeout](std::string& reason) -> std::unique_ptr<IStampedCredentialStore> {
                                 SecretServiceCredentialStore::Opened opened =
                                     SecretServiceCredentialStore::Open(timeout);
                                 reason = std::move(opened.reason);
                                 return std::move(opened.store);
                             }) {}

DesktopCredentialStore::DesktopCredentialStore(std::unique_ptr<IStampedCredentialStore> file,
                                               KeyringOpener keyring, Clock clock)
    : file_(std::move(file)), open_(std::move(keyring)), clock_(std::move(clock)) {}

IStampedCredentialStore* DesktopCredentialStore::Keyring() const {
    std::lock_guard lock(mutex_);
    if (chosen_)
        return keyring_.get();
    chosen_ = true;
    std::string reason;
    keyring_ = open_ ? open_(reason) : nullptr;
    if (!keyring_) {
        engine::Log::Message("DesktopCredentialStore: " + reason + "; the sign-in password stays in " +
                             kFileName + ", readable by its owner only");
        return nullptr;
    }
    // What earlier starts left in the file meets the keyring now.
    auto* file = dynamic_cast<FileCredentialStore*>(file_.get());
    const std::vector<std::string> names = file != nullptr ? file->HeldNames() : std::vector<std::string>{};
    size_t moved = 0;
    for (const std::string& name : names) {
        if (Resolve(name).moved)
            ++moved;
    }
    if (moved > 0)
        engine::Log::Message("DesktopCredentialStore: moved " + std::to_string(moved) + " entr" +
                             (moved == 1 ? "y" : "ies") + " from " + kFileName + " into the keyring");
    return keyring_.get();
}

bool DesktopCredentialStore::UsesKeyring() const {
    return Keyring() != nullptr;
}

void DesktopCredentialStore::Note(const StampedEntry& entry) const {
    if (entry.Holds())
        lastStamp_ = std::max(lastStamp_, entry.stamp);
}

int64_t DesktopCredentialStore::NextStamp() const {
    // Later than anything either store holds, even when the clock went back.
    lastStamp_ = std::max(clock_(), lastStamp_ + 1);
    return lastStamp_;
}

bool DesktopCredentialStore::KeyringGivesBack(const std::string& entry, const StampedEntry& expected) const {
    const StampedEntry back = keyring_->Read(entry);
    if (expected.state == State::Held)
        return back.state == State::Held && back.value == expected.value && back.stamp == expected.stamp;
    return back.state == State::Absent;
}

bool DesktopCredentialStore::MoveIntoKeyring(const std::string& entry, const StampedEntry& held) const {
    const bool written =
        held.state == State::Held ? keyring_->Write(entry, held.value, held.stamp) : keyring_->Erase(entry);
    // The file gives the entry up only once the keyring gives it back.
    if (!written || !KeyringGivesBack(entry, held)) {
        engine::Log::Warning("DesktopCredentialStore: the entry " + entry +
                             " could not be moved into the keyring; it stays in " + kFileName);
        return false;
    }
    if (!file_->Erase(entry)) {
        engine::Log::Warning("DesktopCredentialStore: the entry " + entry + " is in the keyring, but " +
                             kFileName + " still holds its copy");
        return false;
    }
    return true;
}

DesktopCredentialStore::Views DesktopCredentialStore::Resolve(const std::string& entry) const {
    std::lock_guard lock(mutex_);
    Views views;
    IStampedCredentialStore* keyring = Keyring();
    views.keyring = keyring != nullptr ? keyring->Read(entry) : StampedEntry::Unread();
    views.file = file_->Read(entry);
    Note(views.keyring);
    Note(views.file);
    if (views.keyring.state == State::Unreadable) {
        // Without a keyring that answers, the file is all there is.
        views.newest = views.file;
        return views;
    }
    if (!views.file.Holds()) {
        views.newest = views.keyring;
        return views;
    }
    // Both answered and the file holds something. An equal time (entries of earlier versions carry
    // none) goes to the keyring: those versions wrote to the file only what the keyring did not take.
    const bool fileNewer = views.keyring.state == State::Absent || views.file.stamp > views.keyring.stamp;
    if (fileNewer) {
        views.newest = views.file;
        if (views.file.state == State::Removed && views.keyring.state == State::Absent) {
            // A removal the keyring already has.
            if (file_->Erase(entry))
                views.file = {};
        } else if (MoveIntoKeyring(entry, views.file)) {
            views.moved = views.file.state == State::Held;
            views.keyring = views.moved ? views.file : StampedEntry{};
            views.file = {};
        }
        return views;
    }
    views.newest = views.keyring;
    // The keyring gave its value back just now: the file's older copy goes.
    if (!file_->Erase(entry))
        engine::Log::Warning("DesktopCredentialStore: the older copy of the entry " + entry + " in " +
                             kFileName + " could not be deleted; the keyring's counts");
    else
        views.file = {};
    return views;
}

std::string DesktopCredentialStore::Get(std::string_view entry) const {
    const Views views = Resolve(std::string(entry));
    return views.newest.state == State::Held ? views.newest.value : std::string();
}

bool DesktopCredentialStore::Set(std::string_view entry, std::string_view value) {
    if (value.empty())
        return Remove(entry);
    std::lock_guard lock(mutex_);
    const std::string name(entry);
    const Views views = Resolve(name);
    const StampedEntry written{State::Held, std::string(value), NextStamp()};
    if (keyring_ && views.keyring.state != State::Unreadable) {
        if (keyring_->Write(name, written.value, written.stamp) && KeyringGivesBack(name, written)) {
            // An older copy left in the file loses to this one even if it stays.
            if (views.file.Holds() && !file_->Erase(name))
                engine::Log::Warning("DesktopCredentialStore: the older copy of the entry " + name + " in " +
                                     kFileName + " could not be deleted; the keyring's counts");
            return true;
        }
        engine::Log::Warning("DesktopCredentialStore: the keyring did not keep the entry " + name +
                             "; it goes to " + kFileName + ", readable by its owner only");
    } else if (keyring_) {
        engine::Log::Warning("DesktopCredentialStore: the keyring cannot be read; the entry " + name +
                             " goes to " + kFileName + ", readable by its owner only");
    }
    const StampedEntry back =
        file_->Write(name, written.value, written.stamp) ? file_->Read(name) : StampedEntry{};
    if (back.state == State::Held && back.value == written.value && back.stamp == written.stamp)
        return true;
    engine::Log::Error("DesktopCredentialStore: the entry " + name + " could not be stored in " +
                       (keyring_ ? "the keyring or in " : "") + kFileName);
    return false;
}

bool DesktopCredentialStore::Remove(std::string_view entry) {
    std::lock_guard lock(mutex_);
    const std::string name(entry);
    const Views views = Resolve(name);
    bool keyringClear = false;
    if (keyring_ && views.keyring.state == State::Absent) {
        keyringClear = true;
    } else if (keyring_ && views.keyring.state == State::Held) {
        keyringClear = keyring_->Erase(name) && KeyringGivesBack(name, StampedEntry{});
    }
    if (keyringClear) {
        if (!views.file.Holds() || file_->Erase(name))
            return true;
        if (views.file.state == State::Removed)
            return true;
        engine::Log::Error("DesktopCredentialStore: the entry " + name + " could not be removed from " +
                           kFileName);
        return false;
    }
    // A keyring that did not answer may still hold an older value: the file holds the removal, so that
    // a later start that reaches the keyring takes it away there too.
    const bool held = file_->Write(name, {}, NextStamp()) && file_->Read(name).state == State::Removed;
    if (!keyring_) {
        if (!held)
            engine::Log::Error("DesktopCredentialStore: the entry " + name + " could not be removed from " +
                               kFileName);
        return held;
    }
    engine::Log::Error("DesktopCredentialStore: the entry " + name +
                       " could not be removed from the keyring" +
                       (held ? "; a later start removes it there" : "; nor could its removal be kept"));
    return false;
}
