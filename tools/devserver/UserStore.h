#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/devserver/DevUserState.h"

// Each user's state in a folder of its own: <data>/users/<user id>/state.msgpack, written whole and
// atomically (owner-only folders and file). A state file that does not decode is kept aside as
// state.msgpack.unreadable-<time> and the user starts afresh (when it cannot be kept aside, nothing of
// that user is written over it). Not thread-safe: the handler locks.
class UserStore {
public:
    static constexpr size_t MaxStateBytes = 64u * 1024u * 1024u;
    static constexpr const char* StateFileName = "state.msgpack";

    explicit UserStore(std::filesystem::path dataFolder);

    // The user's state (loaded on first use); nullopt Save when the user has none yet. Whoever asks may
    // change it: the user's kept whole-save reply is dropped.
    DevUserState& State(const std::string& userId);
    // The encoded whole-save reply kept for the user, or null when none was kept since the state was
    // last asked for (so a fetch of an unchanged state is not encoded again).
    const std::vector<std::byte>* SaveReply(const std::string& userId) const;
    void KeepSaveReply(const std::string& userId, std::vector<std::byte> reply);
    // Writes the user's state; false (logged) when it could not be written.
    bool Store(const std::string& userId);
    // Forgets the user and deletes its folder; true when nothing of it is left.
    bool Remove(const std::string& userId);

    std::filesystem::path StateFile(const std::string& userId) const;
    // The users with a state file in the data folder, in name order.
    std::vector<std::string> StoredUsers() const;
    // Writes a state for a user directly (seeding a user before the server starts).
    static bool Write(const std::filesystem::path& dataFolder, const std::string& userId,
                      const DevUserState& state);
    static std::optional<DevUserState> Read(const std::filesystem::path& dataFolder,
                                            const std::string& userId);

private:
    std::filesystem::path dataFolder_;
    std::map<std::string, DevUserState> users_;
    std::map<std::string, std::vector<std::byte>> saveReplies_;
    std::set<std::string> notWritable_;
};
