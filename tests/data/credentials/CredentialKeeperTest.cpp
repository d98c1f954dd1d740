// The keeper runs the store's calls on a thread of its own and hands their results to the main thread:
// a store that takes its time holds up no frame, what a write asks for counts at once, and a read that
// was on its way meanwhile does not undo it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "data/credentials/CredentialKeeper.h"
#include "engine/base/MainThread.h"
#include "engine/testing/HeadlessFixture.h"

namespace credential_keeper_test {
namespace {

constexpr const char* kEntry = "LocalSaveData.EmailPassword";

// Entries in memory behind a gate: while it is shut, every call waits (a keyring that stalls).
class GatedStore : public ICredentialStore {
public:
    // Waits at the gate before taking the lock for the lookup. A missing entry reads as an empty
    // string.
    std::string Get(std::string_view entry) const override {
        Wait();
        std::lock_guard lock(mutex_);
        auto found = entries_.find(std::string(entry));
        return found == entries_.end() ? std::string() : found->second;
    }
    // The refusal is looked at only after the gate, so Refuse also reaches a call that is already
    // waiting. An empty value erases the entry, which is what Remove relies on.
    bool Set(std::string_view entry, std::string_view value) override {
        Wait();
        std::lock_guard lock(mutex_);
        if (refuses_)
            return false;
        if (value.empty())
            entries_.erase(std::string(entry));
        else
            entries_[std::string(entry)] = std::string(value);
        return true;
    }
    bool Remove(std::string_view entry) override { return Set(entry, {}); }

    void Shut() {
        std::lock_guard lock(mutex_);
        shut_ = true;
    }
    void Open() {
        {
            // The flag changes under the lock, or a waiter that has just seen the gate shut could
            // miss the notification and sleep on. The lock ends before the notification so that
            // woken calls can take the mutex at once.
            std::lock_guard lock(mutex_);
            shut_ = false;
        }
        opened_.notify_all();
    }
    void Refuse() {
        std::lock_guard lock(mutex_);
        refuses_ = true;
    }
    // Goes past both the gate and the refusal, so a test can lay out the contents without being
    // held up.
    void Put(const std::string& entry, const std::string& value) {
        std::lock_guard lock(mutex_);
        entries_[entry] = value;
    }
    std::optional<std::string> Holds(const std::string& entry) const {
        std::lock_guard lock(mutex_);
        auto found = entries_.find(entry);
        return found == entries_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    void Wait() const {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so Open, Put and Holds still work while a call is stuck
        // here. The condition is tested again after each wake-up.
        opened_.wait(lock, [this] { return !shut_; });
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool shut_ = false;
    bool refuses_ = false;
    std::map<std::string, std::string> entries_;
};

class CredentialKeeperTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The test shares the store with the keeper, so it can still look into it after the keeper
        // is gone.
        store = std::make_shared<GatedStore>();
        keeper = std::make_unique<CredentialKeeper>(store);
    }
    void TearDown() override {
        // The gate has to open first: the keeper's end waits for its queued calls, and a test that
        // stopped with the gate shut would hang in the reset.
        store->Open();
        keeper.reset();
        HeadlessFixture::TearDown();
    }
    // Steps frames until the keeper's results came back.
    void Settle() {
        // The time limit turns a stuck keeper into a failed test instead of an endless loop.
        // Stepping frames lets results reach the main thread, and the short sleep leaves the
        // keeper's thread time to work.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (keeper->Pending() > 0 && std::chrono::steady_clock::now() < end) {
            StepFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A failure here leaves only Settle; the test that called it goes on.
        ASSERT_EQ(keeper->Pending(), 0u);
    }

    std::shared_ptr<GatedStore> store;
    std::unique_ptr<CredentialKeeper> keeper;
};

TEST_F(CredentialKeeperTest, AStoreThatTakesItsTimeHoldsUpNoFrameAndItsAnswerComesToTheMainThread) {
    store->Shut();
    std::optional<bool> kept;
    bool onMainThread = false;
    keeper->Write(kEntry, "Tide-Pass-42", [&](bool held) {
        kept = held;
        onMainThread = engine::MainThread::IsMainThread();
    });
    // The call came back while the store still waits; the value counts at once.
    EXPECT_EQ(keeper->Known(kEntry), "Tide-Pass-42");
    StepFrames(30);
    // Thirty frames went by with the gate shut, so the callback must not have run and the one
    // write must still count as pending.
    EXPECT_FALSE(kept.has_value());
    EXPECT_EQ(keeper->Pending(), 1u);

    store->Open();
    Settle();
    EXPECT_EQ(kept, std::optional<bool>(true));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(store->Holds(kEntry), "Tide-Pass-42");
}

TEST_F(CredentialKeeperTest, AReadOnItsWayDoesNotUndoAWriteAskedMeanwhile) {
    store->Put(kEntry, "old-pass");
    store->Shut();
    // The read is asked for first, while the store still holds old-pass. The write that follows
    // must win in the read's result, in Known and in the store.
    engine::Task<std::string> read = keeper->Read(kEntry);
    keeper->Write(kEntry, "new-pass");
    store->Open();
    Settle();
    ASSERT_TRUE(StepUntil([&] { return read.IsCompleted(); }));
    EXPECT_EQ(read.Result(), "new-pass");
    EXPECT_EQ(keeper->Known(kEntry), "new-pass");
    EXPECT_EQ(store->Holds(kEntry), "new-pass");
}

TEST_F(CredentialKeeperTest, AWriteTheStoreRefusesLeavesTheValueToBeReadAgain) {
    store->Put(kEntry, "old-pass");
    store->Refuse();
    std::optional<bool> kept;
    keeper->Write(kEntry, "new-pass", [&](bool held) { kept = held; });
    Settle();
    EXPECT_EQ(kept, std::optional<bool>(false));
    // After the refusal Known has no value instead of new-pass, so the next read asks the store
    // and gets old-pass.
    EXPECT_EQ(keeper->Known(kEntry), std::nullopt) << "not the value nobody holds";
    engine::Task<std::string> read = keeper->Read(kEntry);
    Settle();
    ASSERT_TRUE(StepUntil([&] { return read.IsCompleted(); }));
    EXPECT_EQ(read.Result(), "old-pass");
}

TEST_F(CredentialKeeperTest, AdoptingKeepsAValueTheStoreHoldsAndStoresOneWhereItHoldsNone) {
    store->Put(kEntry, "held-pass");
    std::optional<bool> kept;
    keeper->Adopt(kEntry, "legacy-pass", [&](bool held) { kept = held; });
    keeper->Adopt("other", "legacy-pass");
    Settle();
    // True means that the store holds a value for the entry, not that the given one was written:
    // held-pass is still there.
    EXPECT_EQ(kept, std::optional<bool>(true));
    EXPECT_EQ(keeper->Known(kEntry), "held-pass");
    EXPECT_EQ(store->Holds(kEntry), "held-pass");
    EXPECT_EQ(store->Holds("other"), "legacy-pass");
}

// The game ends right after a sign-in: the keeper's end waits for the calls still queued.
TEST_F(CredentialKeeperTest, TheEndRunsTheCallsStillQueued) {
    // The shut gate keeps the three writes unfinished until the keeper is being destroyed. The two
    // for the same entry must run in the order they were asked for, so that last-pass remains.
    store->Shut();
    keeper->Write(kEntry, "first-pass");
    keeper->Write(kEntry, "last-pass");
    keeper->Write("other", "other-pass");
    // The reset below blocks this thread until the queue is empty, so another thread has to open
    // the gate.
    std::thread opener([this] { store->Open(); });
    keeper.reset();
    opener.join();
    EXPECT_EQ(store->Holds(kEntry), "last-pass");
    EXPECT_EQ(store->Holds("other"), "other-pass");
    keeper = std::make_unique<CredentialKeeper>(store);
}

}  // namespace
}  // namespace credential_keeper_test
