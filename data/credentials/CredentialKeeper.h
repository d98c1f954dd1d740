#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "data/credentials/ICredentialStore.h"
#include "engine/tasks/Task.h"

// The main thread's side of a credential store. The store's calls run on a thread of the keeper's own,
// one at a time in the order they were asked, and their results come back to the main thread, so a
// keyring that is slow to answer (a stalled daemon, an unlock prompt) costs no frame. What a write
// asks for counts at once for the reads that follow it on the main thread; a read that was on its way
// meanwhile does not undo it. Main thread only, but for the store's own calls.
class CredentialKeeper {
public:
    using Done = std::function<void(bool)>;

    explicit CredentialKeeper(std::shared_ptr<ICredentialStore> store);
    // Runs the calls still queued (each bounded by the store), then stops its thread: what the player
    // asked for just before the game ended is stored. Their results are no longer handed back.
    ~CredentialKeeper();
    CredentialKeeper(const CredentialKeeper&) = delete;
    CredentialKeeper& operator=(const CredentialKeeper&) = delete;

    // The entry's value as the store gave it or the last write asked; nothing before it is known.
    std::optional<std::string> Known(const std::string& entry) const;
    // Starts reading the entry unless its value is known or a read is on its way.
    void StartRead(const std::string& entry);
    // The entry's value once it is known ("" when none is held).
    engine::Task<std::string> Read(std::string entry);
    // Replaces the entry's value (an empty value removes it); `done` gets, on the main thread, whether
    // the store now holds the value (or, for a removal, holds none).
    void Write(const std::string& entry, std::string value, Done done = {});
    // Stores the value only where the store holds none for the entry; `done` gets whether one is held.
    void Adopt(const std::string& entry, std::string value, Done done = {});

    // Calls asked for whose result has not come back to the main thread yet.
    size_t Pending() const { return shared_->pending; }
    // The store itself (its thread's calls, and tests).
    ICredentialStore& Store() { return *store_; }

private:
    struct Outcome {
        bool ok = false;
        // What the store holds for the entry now, when the call tells.
        std::optional<std::string> held;
    };
    // What the main thread knows; shared with the results on their way back.
    struct Shared {
        std::map<std::string, std::string> known;
        // Per entry: how many writes were asked, and which of them a read on its way started after.
        std::map<std::string, uint64_t> writes;
        std::map<std::string, uint64_t> reading;
        std::map<std::string, std::vector<std::function<void()>>> readers;
        size_t pending = 0;
    };
    using Call = std::function<Outcome(ICredentialStore&)>;
    using Then = std::function<void(Shared&, const Outcome&)>;

    void Post(Call call, Then then);
    void Loop();
    static void EndRead(Shared& shared, const std::string& entry);

    std::shared_ptr<ICredentialStore> store_;
    std::shared_ptr<Shared> shared_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
