/*
 * Replaces the services the title and lobby flow talks to with fakes that answer at once. The
 * fakes that record share one Journal, so a test can compare the order of calls across services as
 * well as count them. Handlers that the flow would leave waiting on a player are stored, and the
 * test runs them itself to play that part. Results are plain public fields, to be set before the
 * flow makes the call that reads them.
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
#include "ui/services/UiServices.h"

// Recording stand-ins for the services of higher folders that the flow calls.
namespace flow_fakes {

// Calls made within one frame carry the same number, so their order shows only in their place in
// the journal.
struct Call {
    std::string name;
    long long frame = 0;
};

class Journal {
public:
    void Add(std::string name) { calls.push_back({std::move(name), engine::Time::FrameCount()}); }
    // Compares whole names, flags included: "daily refresh repeat" does not count towards "daily
    // refresh".
    int Count(const std::string& name) const {
        int count = 0;
        for (const Call& call : calls)
            count += call.name == name ? 1 : 0;
        return count;
    }
    // Gives the first match, or null if there is none. The pointer leads into the vector, so a
    // later Add may invalidate it.
    const Call* Find(const std::string& name) const {
        for (const Call& call : calls)
            if (call.name == name)
                return &call;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }
    std::vector<Call> calls;
};
using JournalPtr = std::shared_ptr<Journal>;

class FakeLoginManager : public ILoginManager {
public:
    explicit FakeLoginManager(JournalPtr journal) : journal_(std::move(journal)) {}
    bool online = true;
    // The callback has already run with the current value of online when the caller receives the
    // finished task.
    engine::Task<void> CheckInternetConnection(std::function<void(bool)> callback) override {
        journal_->Add("network check");
        if (callback)
            callback(online);
        return engine::CompletedTask();
    }
    // The three platform logins neither record nor answer, so a flow that waits for their
    // callbacks stays waiting.
    void DoFBLogin(AuthCallback, StatusCallback) override {}
    void DoAppleLogin(AuthCallback, StatusCallback) override {}
    void DoGoogleLogin(AuthCallback, StatusCallback) override {}

private:
    JournalPtr journal_;
};

// Keeps what the title handed to the sign-in popup so the test can act as the player.
class FakeAccountLoginPopup : public IAccountLoginPopup {
public:
    explicit FakeAccountLoginPopup(JournalPtr journal) : journal_(std::move(journal)) {}
    void Show(AccountCallback accountCallback, std::function<void()> cancel) override {
        journal_->Add("sign-in popup");
        // Nothing is called here. A second Show replaces both handlers of the first.
        account = std::move(accountCallback);
        dismiss = std::move(cancel);
    }
    AccountCallback account;
    std::function<void()> dismiss;

private:
    JournalPtr journal_;
};

class FakeUser : public IAuthUser {
public:
    explicit FakeUser(std::string id) : id_(std::move(id)) {}
    std::string UserId() const override { return id_; }
    engine::Task<std::string> GetIdToken(bool) override { return engine::FromResult(std::string("token")); }

private:
    std::string id_;
};

class FakeAccountManager : public IAccountManager {
public:
    // Null means signed out, which is the state a test starts from; the login result below follows
    // this field.
    std::shared_ptr<IAuthUser> user;
    std::shared_ptr<IAuthUser> AuthUser() const override { return user; }
    engine::Task<void> LoginAccount_Anonymously(bool, AuthCallback callback) override {
        if (callback)
            callback(AuthResult{user != nullptr, 0, {}});
        return engine::CompletedTask();
    }
    engine::Task<void> LoginAccount_Email(std::string, std::string, bool, AuthCallback callback) override {
        // Address and password are ignored, so an email login succeeds exactly when the anonymous
        // one does: when user is set.
        return LoginAccount_Anonymously(false, std::move(callback));
    }
};

class FakeBaseManager : public IBaseManager {
public:
    explicit FakeBaseManager(JournalPtr journal) : journal_(std::move(journal)) {}
    // Takes precedence over fetchResults and stays in force until the test clears it; queued
    // results are not used up meanwhile.
    bool fetchThrows = false;
    // Answered one per fetch before success.
    std::vector<ServerAPIResult> fetchResults;
    ServerAPIResult dailyRefreshResult = ServerAPIResult::Success();

    engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                               bool isRepeatApi) override {
        // With both flags set for player p1 the entry reads "fetch [p1] loading repeat". It is
        // written before the throw, so failed attempts are counted too.
        journal_->Add("fetch [" + userID + "]" + (showLoading ? " loading" : "") +
                      (isRepeatApi ? " repeat" : ""));
        if (fetchThrows)
            throw std::runtime_error("connection reset");
        if (!fetchResults.empty()) {
            // Copied out first, because the erase destroys the front element. With two failures
            // queued, the first and second fetch fail and the third succeeds.
            const ServerAPIResult next = fetchResults.front();
            fetchResults.erase(fetchResults.begin());
            co_return next;
        }
        co_return ServerAPIResult::Success();
    }
    // Unlike the fetch results, dailyRefreshResult is not used up: each call gets the same answer
    // until the test changes it.
    engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) override {
        journal_->Add(std::string("daily refresh") + (isTest ? " test" : "") +
                      (isRepeatApi ? " repeat" : ""));
        return engine::FromResult(dailyRefreshResult);
    }

private:
    JournalPtr journal_;
};

class FakeGameApiChooser : public IGameApiChooser {
public:
    // The journal is copied into both members rather than moved, since base is initialised first
    // and a move there would leave journal_ empty.
    explicit FakeGameApiChooser(JournalPtr journal) : base(journal), journal_(journal) {}
    void ChooseAPI(bool) override {}
    IAccountManager& AccountManager() override { return account; }
    IBaseManager& BaseManager() override { return base; }
    // The failure message stays up until the test answers: Repeat() or GiveUp().
    void DoError(int failCode, const std::string&, std::function<void()> repeat,
                 std::function<void()> continuation) override {
        // The code alone goes into the entry, and neither handler runs until the test picks one.
        journal_->Add("failure " + std::to_string(failCode));
        repeat_ = std::move(repeat);
        continuation_ = std::move(continuation);
    }
    // The member is emptied before the handler runs, so a new failure raised inside the handler
    // can store its own pair without losing it. With nothing stored, the call throws
    // std::bad_function_call. The handler not chosen stays stored.
    void Repeat() { std::exchange(repeat_, nullptr)(); }
    void GiveUp() { std::exchange(continuation_, nullptr)(); }

    FakeAccountManager account;
    FakeBaseManager base;

private:
    JournalPtr journal_;
    std::function<void()> repeat_;
    std::function<void()> continuation_;
};

class FakeSave : public ISaveDataSystem {
public:
    explicit FakeSave(JournalPtr journal) : journal_(std::move(journal)) {}
    engine::Task<void> Load(std::string userID) override {
        // The brackets keep an empty id visible, as "load save []".
        journal_->Add("load save [" + userID + "]");
        return engine::CompletedTask();
    }

private:
    JournalPtr journal_;
};

class FakeMaps : public IMapDataSystem {
public:
    explicit FakeMaps(JournalPtr journal) : journal_(std::move(journal)) {}
    engine::Task<void> InitMapData() override {
        journal_->Add("maps");
        return engine::CompletedTask();
    }

private:
    JournalPtr journal_;
};

class FakeSongs : public ISongLibrary {
public:
    explicit FakeSongs(JournalPtr journal) : journal_(std::move(journal)) {}
    void InitializeSongRecords() override {}
    void InitializeSongCatalogue() override {}
    void InitializeSingerData() override {}
    // Progress is reported once, with the finishing key, before the finished task is returned.
    engine::Task<void> PullSongLibRecord(ProgressCallback progress) override {
        journal_->Add("pull records");
        if (progress)
            progress("MusicRecordSyncFinish");
        return engine::CompletedTask();
    }

private:
    JournalPtr journal_;
};

// Keeps no journal: the test describes the stored account through the two public fields, and the
// defaults give an empty id with an anonymous login.
class FakeProfile : public ILocalSaveDataSystem {
public:
    std::string accountId;
    eLoginPlatform platform = eLoginPlatform::Anonymously;
    void initialization() override {}
    std::string AccountID() const override { return accountId; }
    std::string Email() const override { return {}; }
    engine::Task<std::string> EmailPassword() const override { co_return std::string(); }
    eLoginPlatform LoginPlatform() const override { return platform; }
};

class FakeLobbyServices : public ILobbyServices {
public:
    explicit FakeLobbyServices(JournalPtr journal) : journal_(std::move(journal)) {}
    void CharacterStaminaInit() override { journal_->Add("stamina"); }
    void PlayerMissionInit() override { journal_->Add("missions"); }
    void ReportProgress_StoryClear() override { journal_->Add("story clear"); }

private:
    JournalPtr journal_;
};

class FakeMessages : public IMessageCatalogue {
public:
    explicit FakeMessages(JournalPtr journal) : journal_(std::move(journal)) {}
    // The callback is dropped, as are the actions of the next three messages, so the flow gets no
    // answer through them.
    void DataTransmissionFailed(std::function<void(int)>) override { journal_->Add("transmission failed"); }
    void ConflictRequest(Action) override { journal_->Add("conflict"); }
    engine::Task<void> PoorConnection(Action) override {
        journal_->Add("poor connection");
        return engine::CompletedTask();
    }
    engine::Task<void> CallFailed(int failCode, Action) override {
        journal_->Add("call failed " + std::to_string(failCode));
        return engine::CompletedTask();
    }
    // This message and Notice share the close field, so the later of the two replaces the handler
    // of the earlier.
    void GameUpdateInfo(Action onClose) override {
        journal_->Add("update info");
        close = std::move(onClose);
    }
    void Notice(const std::string&, const std::string& key, Action onClose) override {
        // The table name is left out of the entry, so equal keys from two tables look the same
        // here.
        journal_->Add("notice " + key);
        close = std::move(onClose);
    }
    std::function<void()> close;

private:
    JournalPtr journal_;
};

}  // namespace flow_fakes
