/*
 * Answers identity requests from a test's script instead of a real service. Each request is
 * recorded, paired with the next scripted answer and suspended until that answer is set. Run is
 * the path the task-returning operations share; they differ in the request they build and in
 * whether a success signs a user in, and DeleteCurrentUser also clears the user. Send sets an
 * answer from a new thread, either at once or when Release empties the held list. The mutex guards
 * the thread list while Send extends it and the record of answering threads.
 */
#include "tests/account/support/ScriptedIdentityClient.h"

#include <stdexcept>
#include <utility>

#include "account/identity/IdentityError.h"
#include "engine/base/MainThread.h"

namespace account_test {

// The threads use mutex_ and answeredOffMainThread, so they must finish before the members go;
// destroying a joinable std::thread would also terminate the process.
ScriptedIdentityClient::~ScriptedIdentityClient() {
    for (std::thread& thread : threads_)
        thread.join();
}

void ScriptedIdentityClient::Send(Pending pending) {
    std::lock_guard lock(mutex_);
    // The new thread needs the same mutex for its record, so it sets no answer before emplace_back
    // has finished and Send has let go of the lock.
    threads_.emplace_back([this, pending]() mutable {
        const bool off = !engine::MainThread::IsMainThread();
        {
            std::lock_guard inner(mutex_);
            answeredOffMainThread.push_back(off);
        }
        pending.done.SetResult(pending.answer);
    });
}

void ScriptedIdentityClient::Release() {
    std::vector<Pending> held;
    // Swapping first leaves held_ empty, so Held() is 0 by the time the answers go out.
    held.swap(held_);
    for (Pending& pending : held)
        Send(std::move(pending));
}

size_t ScriptedIdentityClient::Held() const {
    return held_.size();
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::Run(Request request, bool signsIn) {
    requests.push_back(request);
    ++inFlight_;
    // The answer is fixed when the request is made, so changing the script later does not alter a
    // held request.
    Answer answer = Answer::Success(defaultUser);
    if (!script.empty()) {
        answer = script.front();
        script.pop_front();
    }
    Pending pending{engine::TaskCompletionSource<Answer>(), answer};
    // Copied before pending is moved away; both copies complete the same task.
    engine::TaskCompletionSource<Answer> done = pending.done;
    if (hold)
        held_.push_back(std::move(pending));
    else
        Send(std::move(pending));
    const Answer answered = co_await done.Task();
    --inFlight_;
    switch (answered.kind) {
        case Answer::Kind::Cancel:
            co_return IdentityOutcome::Cancelled();
        case Answer::Kind::Failure: {
            std::exception_ptr error;
            // std::throw_with_nested attaches the exception being handled, so it has to run inside
            // the inner catch. The outcome then carries a runtime_error with the
            // IdentityException, and its code, nested inside.
            try {
                try {
                    throw IdentityException(answered.code, answered.message);
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("One or more errors occurred."));
                }
            } catch (...) {
                error = std::current_exception();
            }
            co_return IdentityOutcome::Failure(error);
        }
        case Answer::Kind::Success:
            break;
    }
    if (!signsIn)
        co_return IdentityOutcome::Success();
    // A default success gives user "user-1" with the token "token-of-user-1".
    current = std::make_shared<ScriptedUser>(answered.userId, "token-of-" + answered.userId);
    co_return IdentityOutcome::Success(current);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::CreateUserWithEmailAndPassword(std::string email,
                                                                                     std::string password) {
    return Run({"CreateUserWithEmailAndPassword", std::move(email), std::move(password), {}}, true);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::SignInWithEmailAndPassword(std::string email,
                                                                                 std::string password) {
    return Run({"SignInWithEmailAndPassword", std::move(email), std::move(password), {}}, true);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::SignInAnonymously() {
    return Run({"SignInAnonymously", {}, {}, {}}, true);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::SignInWithCredential(IdentityCredential credential) {
    return Run({"SignInWithCredential", {}, {}, std::move(credential)}, true);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::LinkWithCredential(IdentityCredential credential) {
    return Run({"LinkWithCredential", {}, {}, std::move(credential)}, true);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::SendPasswordResetEmail(std::string email) {
    return Run({"SendPasswordResetEmail", std::move(email), {}, {}}, false);
}

engine::Task<IdentityOutcome> ScriptedIdentityClient::DeleteCurrentUser() {
    engine::Task<IdentityOutcome> deletion = Run({"DeleteCurrentUser", {}, {}, {}}, false);
    IdentityOutcome outcome = co_await std::move(deletion);
    // A failed or cancelled deletion leaves the user signed in.
    if (outcome.Succeeded())
        current.reset();
    co_return outcome;
}

void ScriptedIdentityClient::SignOut() {
    ++signOuts;
    current.reset();
}

}  // namespace account_test
