#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "account/identity/IIdentityClient.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace account_test {

class ScriptedUser final : public IAuthUser {
public:
    ScriptedUser(std::string id, std::string token) : id_(std::move(id)), token_(std::move(token)) {}
    std::string UserId() const override { return id_; }
    engine::Task<std::string> GetIdToken(bool forceRefresh) override {
        ++tokenRequests;
        lastForceRefresh = forceRefresh;
        co_return token_;
    }
    int tokenRequests = 0;
    bool lastForceRefresh = true;

private:
    std::string id_;
    std::string token_;
};

// An identity client for tests: records every request, and answers each from its script (success with
// a user, a failure with a code, wrapped as the hosted client wraps it, or a cancellation) on a thread
// of its own; with `hold` set the answers wait for Release().
class ScriptedIdentityClient final : public IIdentityClient {
public:
    struct Request {
        std::string operation;
        std::string email;
        std::string password;
        IdentityCredential credential;
    };
    struct Answer {
        enum class Kind { Success, Failure, Cancel };
        Kind kind = Kind::Success;
        std::string userId = "user-1";
        int code = 0;
        std::string message;

        static Answer Success(std::string userId = "user-1") {
            return {Kind::Success, std::move(userId), 0, {}};
        }
        static Answer Failure(int code, std::string message) {
            return {Kind::Failure, {}, code, std::move(message)};
        }
        static Answer Cancel() { return {Kind::Cancel, {}, 0, {}}; }
    };

    ~ScriptedIdentityClient() override;

    engine::Task<IdentityOutcome> CreateUserWithEmailAndPassword(std::string email,
                                                                 std::string password) override;
    engine::Task<IdentityOutcome> SignInWithEmailAndPassword(std::string email,
                                                             std::string password) override;
    engine::Task<IdentityOutcome> SignInAnonymously() override;
    engine::Task<IdentityOutcome> SignInWithCredential(IdentityCredential credential) override;
    engine::Task<IdentityOutcome> LinkWithCredential(IdentityCredential credential) override;
    engine::Task<IdentityOutcome> SendPasswordResetEmail(std::string email) override;
    engine::Task<IdentityOutcome> DeleteCurrentUser() override;
    std::shared_ptr<IAuthUser> CurrentUser() const override { return current; }
    void SignOut() override;

    // Answers every held request (in order).
    void Release();
    size_t Held() const;
    // Requests whose answer has not been handed back to the main thread yet.
    int InFlight() const { return inFlight_; }

    // Answers in order; when empty, a success as `defaultUser`.
    std::deque<Answer> script;
    std::string defaultUser = "user-1";
    bool hold = false;
    std::vector<Request> requests;
    int signOuts = 0;
    std::shared_ptr<IAuthUser> current;
    // Whether each answer was set off the main thread.
    std::vector<bool> answeredOffMainThread;

private:
    struct Pending {
        engine::TaskCompletionSource<Answer> done;
        Answer answer;
    };
    engine::Task<IdentityOutcome> Run(Request request, bool signsIn);
    void Send(Pending pending);

    int inFlight_ = 0;
    std::vector<Pending> held_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
};

}  // namespace account_test
