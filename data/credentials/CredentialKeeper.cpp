/*
 * Keeps blocking credential store calls off the main thread and remembers their results. Post
 * queues a call, the worker in Loop runs the calls one at a time in order, and each outcome
 * returns through MainThread::Post to a continuation that updates Shared. The mutex guards only
 * the queue and the stop flag; Shared has no lock, so the public methods belong on the main
 * thread. A write counter per entry keeps a late result from replacing a newer value.
 */
#include "data/credentials/CredentialKeeper.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/tasks/TaskCompletionSource.h"

// The thread enters Loop at once, so the members Loop uses must be initialised before it.
CredentialKeeper::CredentialKeeper(std::shared_ptr<ICredentialStore> store)
    : store_(std::move(store)), shared_(std::make_shared<Shared>()), thread_([this] { Loop(); }) {}

CredentialKeeper::~CredentialKeeper() {
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between its
        // test and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Blocks until the queued jobs have run. Their continuations may run later still, which is why
    // they hold Shared and not the keeper.
    thread_.join();
}

void CredentialKeeper::Loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The calls asked for before the end still run.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so a slow store call does not hold up Post.
        job();
    }
}

void CredentialKeeper::Post(Call call, Then then) {
    ++shared_->pending;
    auto job = [store = store_, shared = shared_, call = std::move(call), then = std::move(then)] {
        Outcome outcome;
        // After a caught exception the continuation still runs, with a default Outcome, so waiting
        // readers and `done` callbacks are not left hanging.
        try {
            outcome = call(*store);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("CredentialKeeper: the credential store failed: ") +
                                 error.what());
        }
        engine::MainThread::Post([shared, then, outcome] {
            // The count drops before `then` runs, so the callback no longer sees its own call as
            // pending.
            --shared->pending;
            then(*shared, outcome);
        });
    };
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// No value means "not known yet"; an empty string is a known answer, as after a removal.
std::optional<std::string> CredentialKeeper::Known(const std::string& entry) const {
    auto found = shared_->known.find(entry);
    if (found == shared_->known.end())
        return std::nullopt;
    return found->second;
}

void CredentialKeeper::EndRead(Shared& shared, const std::string& entry) {
    shared.reading.erase(entry);
    // The list is taken out before the readers run, so one that reads the same entry again adds to
    // a new list and not to the one being walked.
    auto readers = shared.readers.extract(entry);
    if (readers.empty())
        return;
    for (auto& reader : readers.mapped())
        reader();
}

void CredentialKeeper::StartRead(const std::string& entry) {
    Shared& shared = *shared_;
    // One store call serves all readers that ask while it is on its way.
    if (shared.known.contains(entry) || shared.reading.contains(entry))
        return;
    const uint64_t writes = shared.writes[entry];
    shared.reading[entry] = writes;
    Post(
        [entry](ICredentialStore& store) {
            return Outcome{true, store.Get(entry)};
        },
        [entry, writes](Shared& shared, const Outcome& outcome) {
            // A write asked while the read was on its way is newer than what the read found.
            if (shared.writes[entry] == writes && outcome.held)
                shared.known[entry] = *outcome.held;
            EndRead(shared, entry);
        });
}

engine::Task<std::string> CredentialKeeper::Read(std::string entry) {
    // The state outlives the keeper: a read that ends after it is gone reads nothing of it.
    std::shared_ptr<Shared> shared = shared_;
    if (auto known = Known(entry))
        co_return *known;
    StartRead(entry);
    engine::TaskCompletionSource<> ended;
    shared->readers[entry].push_back([ended]() mutable { ended.SetResult(); });
    co_await ended.Task();
    // The cache is read only after waking, so a write made meanwhile wins; if the read failed and
    // nothing was written, the result is empty.
    auto found = shared->known.find(entry);
    co_return found != shared->known.end() ? found->second : std::string();
}

void CredentialKeeper::Write(const std::string& entry, std::string value, Done done) {
    Shared& shared = *shared_;
    // Counter and cache change before the store does, so reads see the new value at once. If write
    // 1 fails after write 2 was asked, the counter is 2, not 1, and the newer value stays cached.
    const uint64_t writes = ++shared.writes[entry];
    shared.known[entry] = value;
    Post(
        [entry, value](ICredentialStore& store) {
            // An empty value removes the entry.
            const bool ok = value.empty() ? store.Remove(entry) : store.Set(entry, value);
            return Outcome{ok, ok ? std::optional<std::string>(value) : std::nullopt};
        },
        [entry, writes, done = std::move(done)](Shared& shared, const Outcome& outcome) {
            // The store may hold anything now: the next read asks it.
            if (!outcome.ok && shared.writes[entry] == writes)
                shared.known.erase(entry);
            if (done)
                done(outcome.ok);
        });
}

void CredentialKeeper::Adopt(const std::string& entry, std::string value, Done done) {
    // The counter is only noted, not raised: a later Write takes precedence in the cache over what
    // this call finds.
    const uint64_t writes = shared_->writes[entry];
    Post(
        [entry, value](ICredentialStore& store) {
            // Looking and storing form one job on the single worker, so no other call of this
            // keeper comes between them. An existing value is kept, cached and reported as
            // success.
            std::string held = store.Get(entry);
            if (!held.empty())
                return Outcome{true, std::move(held)};
            const bool ok = store.Set(entry, value);
            return Outcome{ok, ok ? std::optional<std::string>(value) : std::nullopt};
        },
        [entry, writes, done = std::move(done)](Shared& shared, const Outcome& outcome) {
            if (shared.writes[entry] == writes && outcome.held)
                shared.known[entry] = *outcome.held;
            if (done)
                done(outcome.ok);
        });
}
