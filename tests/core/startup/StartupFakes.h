/*
 * Provides scripted services for the sign-in path: a test sets public fields to choose each
 * outcome, runs the start-up, then reads the journal and the last-seen arguments. SignInFakes
 * builds the set around one journal and Install() puts it into the CoreServices slots. The API
 * chooser owns the account and base managers and hands them out by reference, so those two are
 * reached through it and not through slots of their own. Results are given at once, except for a
 * sign-in that is held at its gate.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/CoreServices.h"
#include "engine/base/Time.h"
#include "engine/tasks/TaskCombinators.h"
#include "engine/tasks/TaskCompletionSource.h"

// Recording stand-ins for the services the start-up calls. Every call lands in one shared journal
// (with the frame time it happened at), so a test can read the order across services.
namespace startup_fakes {

struct JournalEntry {
    std::string call;
    double time = 0.0;
};

class Journal {
public:
    // The time is read when the call is recorded, so an entry marks when an operation was asked
    // for, not when it finished.
    void Add(std::string call) { entries.push_back({std::move(call), engine::Time::TimeSinceStart()}); }
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& entry : entries)
            calls.push_back(entry.call);
        return calls;
    }
    // Returns the first entry whose text matches exactly, or null when there is none. The pointer
    // leads into `entries`, so a later Add() may leave it dangling; read what is needed before the
    // engine steps on.
    const JournalEntry* Find(const std::string& call) const {
        for (const auto& entry : entries) {
            if (entry.call == call)
                return &entry;
        }
        return nullptr;
    }
    std::vector<JournalEntry> entries;
};

using JournalPtr = std::shared_ptr<Journal>;

class FakeUser : public IAuthUser {
public:
    explicit FakeUser(std::string id) : id_(std::move(id)) {}
    std::string UserId() const override { return id_; }
    // Answers at once with a fixed token, whether or not a refresh is forced.
    engine::Task<std::string> GetIdToken(bool /*forceRefresh*/) override {
        return engine::FromResult(std::string("t"));
    }

private:
    std::string id_;
};

// Signs in when `succeeds`; with `holdSignIn` the sign-in waits until Release().
class FakeAccountManager : public IAccountManager {
public:
    explicit FakeAccountManager(JournalPtr journal) : journal_(std::move(journal)) {}

    bool succeeds = true;
    bool holdSignIn = false;
    std::string userId = "user-1";
    std::string lastEmail;
    std::string lastPassword;
    // Starts as true so that a start-up passing false can be told from one that never signed in.
    bool lastShowLoading = true;

    void Release() { gate_.SetResult(); }

    std::shared_ptr<IAuthUser> AuthUser() const override { return user_; }
    engine::Task<void> LoginAccount_Anonymously(bool showLoading, AuthCallback callback) override {
        // Recorded before the gate, so a held sign-in is already in the journal while it waits.
        journal_->Add("guest sign-in");
        lastShowLoading = showLoading;
        return SignIn(std::move(callback));
    }
    engine::Task<void> LoginAccount_Email(std::string email, std::string password, bool showLoading,
                                          AuthCallback callback) override {
        journal_->Add("email sign-in");
        lastEmail = std::move(email);
        lastPassword = std::move(password);
        lastShowLoading = showLoading;
        return SignIn(std::move(callback));
    }

private:
    // Shared end of both sign-in methods. The callback is taken by value because the coroutine may
    // be suspended at the gate long after the caller's own copy is gone.
    engine::Task<void> SignIn(AuthCallback callback) {
        if (holdSignIn)
            co_await gate_.Task();
        // The outcome and the user id are read after the wait, so a test may still change them
        // before Release(). The user is set ahead of the callback, which can therefore already
        // read AuthUser(). A failed sign-in leaves an earlier user in place.
        if (succeeds)
            user_ = std::make_shared<FakeUser>(userId);
        // Success gives code 0 and an empty message; failure gives 17 and "wrong password",
        // whichever sign-in was used.
        AuthResult result{succeeds, succeeds ? 0 : 17, succeeds ? "" : "wrong password"};
        if (callback)
            callback(result);
    }

    JournalPtr journal_;
    std::shared_ptr<IAuthUser> user_;
    engine::TaskCompletionSource<> gate_;
};

class FakeBaseManager : public IBaseManager {
public:
    explicit FakeBaseManager(JournalPtr journal) : journal_(std::move(journal)) {}
    ServerAPIResult fetchResult = ServerAPIResult::Success();
    // Answered first, one per fetch, before fetchResult.
    std::vector<ServerAPIResult> fetchResults;
    // Both flags start as true, so a test expecting false cannot pass on the starting value.
    bool lastShowLoading = true;
    bool lastIsRepeatApi = true;

    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                               bool isRepeatApi) override {
        // For user-1 the entry reads "fetch [user-1]", with " repeat" added when the repeat flag
        // is set; an empty id shows as "fetch []".
        journal_->Add("fetch [" + userID + "]" + (isRepeatApi ? " repeat" : ""));
        lastShowLoading = showLoading;
        lastIsRepeatApi = isRepeatApi;
        if (!fetchResults.empty()) {
            // Copied, not referenced, because the erase below destroys the front element. With one
            // queued failure, the first fetch returns it and the second falls back to fetchResult.
            const ServerAPIResult next = fetchResults.front();
            fetchResults.erase(fetchResults.begin());
            return engine::FromResult(next);
        }
        return engine::FromResult(fetchResult);
    }
    // Leaves no journal entry, so a test cannot see from the journal whether it ran.
    engine::Task<ServerAPIResult> DailyRefresh(bool, bool) override {
        return engine::FromResult(ServerAPIResult::Success());
    }

private:
    JournalPtr journal_;
};

class FakeGameApiChooser : public IGameApiChooser {
public:
    // The journal is copied three times and not moved, since the chooser and both managers write
    // to the same one.
    explicit FakeGameApiChooser(JournalPtr journal)
        : journal_(journal),
          account(std::make_shared<FakeAccountManager>(journal)),
          base(std::make_shared<FakeBaseManager>(journal)) {}
    void ChooseAPI(bool useServerAPI) override {
        journal_->Add(useServerAPI ? "choose server" : "choose local");
    }
    IAccountManager& AccountManager() override { return *account; }
    IBaseManager& BaseManager() override { return *base; }
    // The player's answers to the failure messages, in order: true repeats; none left gives up.
    void DoError(int failCode, const std::string&, std::function<void()> repeat,
                 std::function<void()> continuation) override {
        journal_->Add("failure " + std::to_string(failCode));
        // With repeats holding a single true, the first failure runs `repeat` and the second,
        // finding the list empty, runs `continuation`.
        const bool again = !repeats.empty() && repeats.front();
        // The answer is removed before the chosen function runs, because that function may fail
        // again and come back into DoError(), which must then see the next answer.
        if (!repeats.empty())
            repeats.erase(repeats.begin());
        const std::function<void()>& chosen = again ? repeat : continuation;
        if (chosen)
            chosen();
    }

    std::vector<bool> repeats;
    JournalPtr journal_;
    std::shared_ptr<FakeAccountManager> account;
    std::shared_ptr<FakeBaseManager> base;
};

// The stored profile is whatever the test writes into the public fields; initialization() only
// records the call and does not change them.
class FakeProfile : public ILocalSaveDataSystem {
public:
    explicit FakeProfile(JournalPtr journal) : journal_(std::move(journal)) {}
    std::string accountId;
    std::string email;
    std::string password;
    eLoginPlatform platform = eLoginPlatform::Anonymously;

    void initialization() override { journal_->Add("profile"); }
    std::string AccountID() const override { return accountId; }
    std::string Email() const override { return email; }
    engine::Task<std::string> EmailPassword() const override { co_return password; }
    eLoginPlatform LoginPlatform() const override { return platform; }

private:
    JournalPtr journal_;
};

class FakeSave : public ISaveDataSystem {
public:
    explicit FakeSave(JournalPtr journal) : journal_(std::move(journal)) {}
    // The id is part of the entry, so a test can tell which user's save was asked for.
    engine::Task<void> Load(std::string userID) override {
        journal_->Add("load save [" + userID + "]");
        return engine::CompletedTask();
    }

private:
    JournalPtr journal_;
};

class FakeLoginManager : public ILoginManager {
public:
    explicit FakeLoginManager(JournalPtr journal) : journal_(std::move(journal)) {}
    bool online = true;

    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override {
        journal_->Add("connectivity");
        // Runs before the method returns and without a check for an empty function, so the caller
        // must pass a real callback.
        callback(online);
        return engine::CompletedTask();
    }
    // The platform sign-ins record the request and drop both callbacks, so code that waits for an
    // answer from them gets none.
    void DoFBLogin(AuthCallback, StatusCallback) override { journal_->Add("FB sign-in"); }
    void DoAppleLogin(AuthCallback, StatusCallback) override { journal_->Add("Apple sign-in"); }
    void DoGoogleLogin(AuthCallback, StatusCallback) override { journal_->Add("Google sign-in"); }

private:
    JournalPtr journal_;
};

class FakeMaps : public IMapDataSystem {
public:
    explicit FakeMaps(JournalPtr journal) : journal_(std::move(journal)) {}
    bool fails = false;
    engine::Task<void> InitMapData() override {
        // Recorded ahead of the throw, so a failed attempt still shows in the journal.
        journal_->Add("maps");
        if (fails)
            throw std::runtime_error("layout broken");
        co_return;
    }

private:
    JournalPtr journal_;
};

class FakeSongs : public ISongLibrary {
public:
    explicit FakeSongs(JournalPtr journal) : journal_(std::move(journal)) {}
    std::vector<std::string> progressTexts = {"MusicRecordLoading", "MusicRecordSync",
                                              "MusicRecordSyncFinish"};

    void InitializeSongRecords() override { journal_->Add("song records"); }
    void InitializeSongCatalogue() override { journal_->Add("song catalogue"); }
    void InitializeSingerData() override { journal_->Add("singers"); }
    engine::Task<void> PullSongLibRecord(ProgressCallback progress) override {
        journal_->Add("pull records");
        // Reports each text in order before the method returns, and needs a non-empty callback
        // unless progressTexts has been emptied.
        for (const auto& text : progressTexts)
            progress(text);
        return engine::CompletedTask();
    }

private:
    JournalPtr journal_;
};

// Installs the fakes of the sign-in path and keeps handles to them.
struct SignInFakes {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the fakes below copy this pointer as they are built.
    JournalPtr journal = std::make_shared<Journal>();
    std::shared_ptr<FakeGameApiChooser> api = std::make_shared<FakeGameApiChooser>(journal);
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>(journal);
    std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>(journal);
    std::shared_ptr<FakeLoginManager> login = std::make_shared<FakeLoginManager>(journal);
    std::shared_ptr<FakeMaps> maps = std::make_shared<FakeMaps>(journal);
    std::shared_ptr<FakeSongs> songs = std::make_shared<FakeSongs>(journal);

    // Only the slots named here are replaced; the others keep what an earlier fixture put there.
    // The struct shares ownership with the slots, so a test can still change a fake's fields after
    // installing it.
    void Install() const {
        CoreServices::SetGameApiChooser(api);
        CoreServices::SetLocalSaveDataSystem(profile);
        CoreServices::SetSaveDataSystem(save);
        CoreServices::SetLoginManager(login);
        CoreServices::SetMapDataSystem(maps);
        CoreServices::SetSongLibrary(songs);
    }
};

}  // namespace startup_fakes
