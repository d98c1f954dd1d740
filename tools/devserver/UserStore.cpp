/*
 * Loads each user's state from disk on first use, keeps it in memory and writes it back whole when
 * asked. State hands out a changeable reference and so drops the encoded reply kept beside it;
 * Store goes through State and drops it too, so a reply has to be kept after storing. The static
 * Read and Write work on the files alone and know nothing of the states in memory.
 */
#include "tools/devserver/UserStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <system_error>

#include "engine/storage/TextFile.h"
#include "net/wire/WireCodec.h"

namespace {

// Owner may read and write; group and others get nothing.
constexpr mode_t FileMode = 0600;

// The error code decides, since create_directories also returns false for a folder that is already
// there. Permissions are set on existing folders too, so one made with wider rights is narrowed to
// its owner.
bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code)
        return false;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, code);
    return !code;
}

std::filesystem::path FileOf(const std::filesystem::path& dataFolder, const std::string& userId) {
    return dataFolder / "users" / userId / UserStore::StateFileName;
}

}  // namespace

UserStore::UserStore(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::filesystem::path UserStore::StateFile(const std::string& userId) const {
    return FileOf(dataFolder_, userId);
}

std::vector<std::string> UserStore::StoredUsers() const {
    std::vector<std::string> users;
    std::error_code code;
    // A missing users folder sets the code at once, which ends the loop and gives an empty list.
    for (std::filesystem::directory_iterator it(dataFolder_ / "users", code), end; !code && it != end;
         it.increment(code)) {
        // The entry checks have an error code of their own, so one entry that cannot be examined
        // is skipped without ending the walk.
        std::error_code kind;
        if (it->is_directory(kind) && std::filesystem::is_regular_file(it->path() / StateFileName, kind))
            users.push_back(it->path().filename().string());
    }
    std::sort(users.begin(), users.end());
    return users;
}

// Two kinds of nothing are told apart: no file gives an empty state, as for a new user, while
// nullopt means a file is there but is too large, cannot be read or does not decode. State sets
// the file aside only for the second.
std::optional<DevUserState> UserStore::Read(const std::filesystem::path& dataFolder,
                                            const std::string& userId) {
    const std::filesystem::path file = FileOf(dataFolder, userId);
    std::error_code code;
    if (!std::filesystem::exists(file, code))
        return DevUserState{};
    // The size is checked before reading, so an oversized file is never brought into memory.
    const auto size = std::filesystem::file_size(file, code);
    if (code || size > MaxStateBytes)
        return std::nullopt;
    const std::optional<std::vector<uint8_t>> bytes = engine::TextFile::ReadBytes(file);
    if (!bytes)
        return std::nullopt;
    wire::DecodeResult<DevUserState> decoded = wire::Decode<DevUserState>(
        std::span(reinterpret_cast<const std::byte*>(bytes->data()), bytes->size()));
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded.value);
}

bool UserStore::Write(const std::filesystem::path& dataFolder, const std::string& userId,
                      const DevUserState& state) {
    const std::filesystem::path file = FileOf(dataFolder, userId);
    // The folders are made one level at a time because MakeFolder sets the rights of the last
    // folder only; a single call for the deepest path would leave its parents with default rights.
    if (!MakeFolder(dataFolder) || !MakeFolder(dataFolder / "users") || !MakeFolder(file.parent_path()))
        return false;
    wire::Bytes bytes = wire::Encode(state);
    if (bytes.size() > MaxStateBytes && state.Replies && !state.Replies->empty()) {
        // The oldest remembered replies give way first, so that the file still reads back.
        DevUserState trimmed = state;
        // A quarter of the replies goes in each round, so few encodings are needed: 10 replies
        // become 8, then 6, then 5. Below four the quarter rounds to 0, and the minimum of 1 keeps
        // the loop moving. The trimming is done on a copy, so the state in memory keeps all its
        // replies.
        while (bytes.size() > MaxStateBytes && !trimmed.Replies->empty()) {
            const size_t drop = std::max<size_t>(1, trimmed.Replies->size() / 4);
            trimmed.Replies->erase(trimmed.Replies->begin(),
                                   trimmed.Replies->begin() + static_cast<std::ptrdiff_t>(drop));
            bytes = wire::Encode(trimmed);
        }
        std::cerr << "devserver: the state of " << userId << " keeps its " << trimmed.Replies->size()
                  << " newest replies to stay within " << MaxStateBytes << " bytes\n";
    }
    // A state that would not read back is never written over the one that does.
    if (bytes.size() > MaxStateBytes)
        return false;
    return static_cast<bool>(engine::TextFile::WriteBytes(
        file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), FileMode));
}

const std::vector<std::byte>* UserStore::SaveReply(const std::string& userId) const {
    const auto kept = saveReplies_.find(userId);
    return kept == saveReplies_.end() ? nullptr : &kept->second;
}

void UserStore::KeepSaveReply(const std::string& userId, std::vector<std::byte> reply) {
    saveReplies_.insert_or_assign(userId, std::move(reply));
}

DevUserState& UserStore::State(const std::string& userId) {
    // This comes before the lookup because the caller may change the state through the reference,
    // after which the kept reply would no longer match it.
    saveReplies_.erase(userId);
    auto known = users_.find(userId);
    if (known != users_.end())
        return known->second;
    std::optional<DevUserState> read = Read(dataFolder_, userId);
    if (!read) {
        const std::filesystem::path file = StateFile(userId);
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        // The += appends to the file name without adding a folder, giving for example
        // state.msgpack.unreadable-1700000000 beside the original.
        std::filesystem::path aside = file;
        aside += ".unreadable-" + std::to_string(stamp);
        std::error_code code;
        std::filesystem::rename(file, aside, code);
        // The unreadable file is still in its place, so Store must refuse this user until Remove
        // clears the mark.
        if (code)
            notWritable_.insert(userId);
        std::cerr << "devserver: the state of " << userId << " does not read; "
                  << (code ? "it could not be kept aside" : "kept as " + aside.string())
                  << "; starting afresh\n";
        read = DevUserState{};
    }
    // A std::map never moves its entries, so the returned reference stays valid while other users
    // are loaded; Remove of this user ends it.
    return users_.emplace(userId, std::move(*read)).first->second;
}

bool UserStore::Store(const std::string& userId) {
    if (notWritable_.contains(userId)) {
        std::cerr << "devserver: the unreadable state of " << userId << " is not written over\n";
        return false;
    }
    const bool written = Write(dataFolder_, userId, State(userId));
    if (!written)
        std::cerr << "devserver: the state of " << userId << " could not be written\n";
    return written;
}

bool UserStore::Remove(const std::string& userId) {
    // Memory is cleared before the disk, so the user is forgotten even when the deletion fails.
    // With the mark gone too, the same id can be stored again.
    users_.erase(userId);
    saveReplies_.erase(userId);
    notWritable_.erase(userId);
    std::error_code code;
    // Deleting a folder that does not exist is no error, so removing an unknown user returns true.
    std::filesystem::remove_all(dataFolder_ / "users" / userId, code);
    if (code) {
        std::cerr << "devserver: the state of " << userId << " could not be deleted\n";
        return false;
    }
    return true;
}
