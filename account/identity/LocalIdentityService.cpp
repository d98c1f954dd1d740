/*
 * An identity service that keeps its accounts on this device. Each request becomes a job on the
 * worker thread of Core, where the account store is searched, changed and saved; the waiting
 * coroutine then resumes on the main thread and updates current_ there. Jobs refuse a request by
 * throwing IdentityException, which Run catches and the request methods turn into an outcome. One
 * worker runs the jobs in order, so the store needs no lock between them.
 */
#include "account/identity/LocalIdentityService.h"

#include <sys/stat.h>

#include <stdexcept>
#include <utility>

#include "account/identity/IdentityError.h"
#include "account/identity/IdentityToken.h"
#include "account/identity/IdentityWorker.h"
#include "account/identity/LocalIdentityStore.h"
#include "account/identity/SecureRandom.h"
#include "core/util/CommonMethod.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace {

using Code = IdentityErrorCode;

// What a job of the worker gives back to the main thread.
struct JobResult {
    // Tested before the other fields, which stay empty when the job was dropped or failed.
    bool cancelled = false;
    std::exception_ptr error;
    // A signed-in or linked user (empty for requests without one).
    std::string userId;
    // The sign-in provider that later tokens of this user will name.
    std::string provider;
    std::string token;
};

// The service's error, wrapped as the hosted client wraps its errors.
std::exception_ptr Wrapped(const IdentityException& error) {
    // Thrown only to be caught again: throw_with_nested stores the exception being handled at that
    // moment, so the wrapper has to be built inside a catch block. IdentityErrorInfo::RootOf gets
    // the inner error back.
    try {
        throw error;
    } catch (...) {
        try {
            std::throw_with_nested(std::runtime_error("One or more errors occurred."));
        } catch (...) {
            return std::current_exception();
        }
    }
}

// Leaves a job from any depth. Being noreturn, it can also end a function that has a result type
// without a return statement.
[[noreturn]] void Refuse(int code, const std::string& message) {
    throw IdentityException(code, message);
}

// Empty text has its own code and is tested first, so it is not reported as badly formatted.
void CheckEmail(const std::string& email) {
    if (email.empty())
        Refuse(Code::MissingEmail, "An email address must be provided.");
    if (email.size() > LocalIdentityStore::MaxEmailLength || !CommonMethod::IsEmail(email))
        Refuse(Code::InvalidEmail, "The email address is badly formatted.");
}

// For creating and linking only; sign-in does not apply the minimum length. Lengths count bytes,
// so three two-byte UTF-8 letters count as 6.
void CheckNewPassword(const std::string& password) {
    if (password.empty())
        Refuse(Code::MissingPassword, "A password must be provided.");
    if (password.size() < LocalIdentityService::MinPasswordLength)
        Refuse(Code::WeakPassword, "The password must be 6 characters long or more.");
    if (password.size() > LocalIdentityService::MaxPasswordLength)
        Refuse(Code::InvalidCredential, "The password is too long.");
}

}  // namespace

// The state that the service and its users share: the store, the signing key and the worker. The
// service and its waiting requests hold it by shared_ptr, so a request under way keeps it alive
// until it has resumed, even if the service is gone by then.
class LocalIdentityService::Core {
public:
    Core(std::filesystem::path folder, std::string key, int iterations, double lifetime)
        : store(std::move(folder)),
          signingKey(std::move(key)),
          passwordIterations(iterations),
          tokenLifetime(lifetime) {}

    // Runs `job` on the worker; the task resumes on the main thread.
    template <class Job>
    engine::Task<JobResult> Run(Job job) {
        // The completion source is copied into both actions of the job; whichever of them runs
        // completes the task.
        engine::TaskCompletionSource<JobResult> done;
        worker.Post({[this, job = std::move(job), done]() mutable {
                         JobResult result;
                         try {
                             // Nothing may escape from here, because an exception leaving the
                             // worker's thread function would end the program.
                             result = job(*this);
                         } catch (const IdentityException& error) {
                             result.error = Wrapped(error);
                         } catch (...) {
                             // Other exceptions are passed on unwrapped; RootOf reads them as
                             // Failure with their text.
                             result.error = std::current_exception();
                         }
                         done.SetResult(std::move(result));
                     },
                     [done]() mutable {
                         // Runs instead of the job when the worker is stopping, so that the
                         // waiting coroutine still resumes, with a cancelled result.
                         JobResult result;
                         result.cancelled = true;
                         done.SetResult(std::move(result));
                     }});
        co_return co_await done.Task();
    }

    // Jobs call this as their last step after a change, so a failed save ends the request as
    // Failure and not as a success.
    void Persist() {
        if (!store.Save())
            Refuse(Code::Failure, "The account could not be stored.");
    }

    // Runs inside a job, as it reads the store. The account is looked up each time, so a user
    // deleted in the meantime gets no new token.
    std::string Token(const std::string& userId, const std::string& provider) {
        if (store.FindById(userId) == nullptr)
            Refuse(Code::UserNotFound, "There is no user record corresponding to this identifier.");
        IdentityToken::Claims claims;
        claims.userId = userId;
        claims.provider = provider;
        claims.issuedAt = IdentityToken::Now();
        // The cast drops fractions: a lifetime of 90.7 seconds gives 90.
        claims.expiresAt = claims.issuedAt + static_cast<int64_t>(tokenLifetime);
        return IdentityToken::Issue(claims, signingKey);
    }

    LocalIdentityStore store;
    // These three are const because the worker and the main thread may both read them without a
    // lock.
    const std::string signingKey;
    const int passwordIterations;
    const double tokenLifetime;
    // Last: destroyed (and joined) first, while the store still exists.
    IdentityWorker worker;
};

// A signed-in user: its id, and tokens issued on request (kept in memory only).
class LocalIdentityService::User final : public IAuthUser {
public:
    // Holds Core weakly, so a user object that someone keeps does not keep the worker thread and
    // the store alive.
    User(std::weak_ptr<Core> core, std::string userId, std::string provider)
        : core_(std::move(core)), userId_(std::move(userId)), provider_(std::move(provider)) {}

    std::string UserId() const override { return userId_; }

    engine::Task<std::string> GetIdToken(bool forceRefresh) override {
        const int64_t now = IdentityToken::Now();
        // The cached token is reused only while more than the margin is left; with exactly the
        // margin left a new one is issued. At first token_ is empty, so the first call issues one.
        if (!forceRefresh && !token_.empty() && expiresAt_ - now > static_cast<int64_t>(RefreshMarginSeconds))
            co_return token_;
        // The strong reference lasts for the rest of the coroutine and keeps the worker in place
        // across the wait.
        std::shared_ptr<Core> core = core_.lock();
        if (!core)
            throw IdentityException(Code::NoSignedInUser, "The identity service has ended.");
        // The job gets its own copies and so never touches this object from the worker thread.
        const std::string userId = userId_;
        const std::string provider = provider_;
        JobResult result = co_await core->Run([userId, provider](Core& c) {
            JobResult r;
            r.token = c.Token(userId, provider);
            return r;
        });
        // This method returns a plain string, so unlike the service's requests it reports
        // cancellation and errors by throwing.
        if (result.cancelled)
            throw IdentityException(Code::Cancelled, "The request was cancelled.");
        if (result.error)
            std::rethrow_exception(result.error);
        token_ = std::move(result.token);
        // Counted from now, because the job hands back the token text without its claims.
        expiresAt_ = IdentityToken::Now() + static_cast<int64_t>(core->tokenLifetime);
        co_return token_;
    }

private:
    std::weak_ptr<Core> core_;
    std::string userId_;
    std::string provider_;
    std::string token_;
    int64_t expiresAt_ = 0;
};

LocalIdentityService::LocalIdentityService(Options options) {
    const std::filesystem::path folder =
        options.folder ? *options.folder : engine::DataFolder::Path() / FolderName;
    std::string key = std::move(options.signingKey);
    // Without a given key each service instance signs with one it draws itself, so a server that
    // holds another key does not accept its tokens.
    if (key.empty())
        key = SecureRandom::Hex(32);
    // Zero, negative and NaN lifetimes all fail the comparison and get the default.
    core_ = std::make_shared<Core>(
        folder, std::move(key), options.passwordIterations,
        options.tokenLifetimeSeconds > 0.0 ? options.tokenLifetimeSeconds : DefaultTokenLifetimeSeconds);
}

LocalIdentityService::~LocalIdentityService() = default;

std::filesystem::path LocalIdentityService::Folder() const {
    return core_->store.FilePath().parent_path();
}

// The common path of everything that ends with a signed-in user. The request runs on the worker
// and returns a user id or throws; current_ is replaced only on success, so a failed sign-in
// leaves the previous user signed in.
engine::Task<IdentityOutcome> LocalIdentityService::SignInWith(std::function<std::string(Core&)> request) {
    // A local copy that keeps Core alive while this coroutine waits.
    std::shared_ptr<Core> core = core_;
    JobResult result = co_await core->Run([request = std::move(request)](Core& c) {
        JobResult r;
        r.userId = request(c);
        // Looked up after the request has run, so a guest who has just linked an e-mail address
        // already counts as "password".
        const LocalIdentityAccount* account = c.store.FindById(r.userId);
        r.provider = account != nullptr && !account->Email.empty() ? "password" : "anonymous";
        return r;
    });
    if (result.cancelled)
        co_return IdentityOutcome::Cancelled();
    if (result.error)
        co_return IdentityOutcome::Failure(result.error);
    // A new object for each sign-in, even of the same user, so it starts without a cached token.
    current_ = std::make_shared<User>(core, result.userId, result.provider);
    co_return IdentityOutcome::Success(current_);
}

engine::Task<IdentityOutcome> LocalIdentityService::CreateUserWithEmailAndPassword(std::string email,
                                                                                   std::string password) {
    // The arguments are moved into the job because it runs later, on another thread.
    return SignInWith([email = std::move(email), password = std::move(password)](Core& c) {
        CheckEmail(email);
        CheckNewPassword(password);
        if (c.store.FindByEmail(email) != nullptr)
            Refuse(Code::EmailAlreadyInUse, "The email address is already in use by another account.");
        LocalIdentityAccount account;
        account.UserId = LocalIdentityStore::NewUserId();
        account.Email = email;
        account.Password = PasswordHasher::Make(password, c.passwordIterations);
        account.Created = IdentityToken::Now();
        // The result points into the store and is null when the account was not taken.
        LocalIdentityAccount* added = c.store.Add(std::move(account));
        if (added == nullptr)
            Refuse(Code::TooManyRequests, "No further accounts can be created.");
        // Read from the stored account, since the local one has been moved from.
        const std::string userId = added->UserId;
        c.Persist();
        return userId;
    });
}

engine::Task<IdentityOutcome> LocalIdentityService::SignInWithEmailAndPassword(std::string email,
                                                                               std::string password) {
    return SignInWith([email = std::move(email), password = std::move(password)](Core& c) {
        CheckEmail(email);
        if (password.empty())
            Refuse(Code::MissingPassword, "A password must be provided.");
        const LocalIdentityAccount* account = c.store.FindByEmail(email);
        if (account == nullptr)
            Refuse(Code::UserNotFound, "There is no user record corresponding to this identifier.");
        // The order matters: the first test guards the dereference in the last, and an overlong
        // password is refused before any hashing. All three cases give the same error.
        if (!account->Password || password.size() > MaxPasswordLength ||
            !PasswordHasher::Matches(password, *account->Password))
            Refuse(Code::WrongPassword, "The password is invalid.");
        return account->UserId;
    });
}

engine::Task<IdentityOutcome> LocalIdentityService::SignInAnonymously() {
    return SignInWith([](Core& c) {
        // The remembered id is reused only while it names an account that is still anonymous;
        // otherwise a new guest is created and remembered.
        const std::string guest = c.store.GuestUserId();
        if (const LocalIdentityAccount* account = c.store.FindById(guest);
            account != nullptr && account->Anonymous)
            return account->UserId;
        LocalIdentityAccount account;
        account.UserId = LocalIdentityStore::NewUserId();
        account.Anonymous = true;
        account.Created = IdentityToken::Now();
        LocalIdentityAccount* added = c.store.Add(std::move(account));
        if (added == nullptr)
            Refuse(Code::TooManyRequests, "No further accounts can be created.");
        const std::string userId = added->UserId;
        // Set before the save, so that the account and the reference to it are stored together.
        c.store.SetGuestUserId(userId);
        c.Persist();
        return userId;
    });
}

engine::Task<IdentityOutcome> LocalIdentityService::SignInWithCredential(IdentityCredential credential) {
    if (credential.provider == IdentityCredential::EmailProvider)
        return SignInWithEmailAndPassword(std::move(credential.email), std::move(credential.password));
    // Refused inside a job, so the caller gets a faulted outcome like any other and no exception
    // from the call itself.
    return SignInWith([provider = credential.provider](Core&) -> std::string {
        Refuse(Code::OperationNotAllowed, "The " + provider + " provider is not supported on this platform.");
    });
}

engine::Task<IdentityOutcome> LocalIdentityService::LinkWithCredential(IdentityCredential credential) {
    // current_ belongs to the calling side, so its id is copied here and the job never reads
    // current_. An empty id stands for nobody signed in and is refused in the job.
    const std::shared_ptr<IAuthUser> current = current_;
    const std::string userId = current ? current->UserId() : std::string();
    return SignInWith([userId, credential = std::move(credential)](Core& c) {
        if (userId.empty())
            Refuse(Code::NoSignedInUser, "No user is signed in.");
        LocalIdentityAccount* account = c.store.FindById(userId);
        if (account == nullptr)
            Refuse(Code::UserNotFound, "There is no user record corresponding to this identifier.");
        if (credential.provider != IdentityCredential::EmailProvider)
            Refuse(Code::OperationNotAllowed,
                   "The " + credential.provider + " provider is not supported on this platform.");
        if (!account->Email.empty())
            Refuse(Code::ProviderAlreadyLinked, "The user already has an email address.");
        CheckEmail(credential.email);
        CheckNewPassword(credential.password);
        if (c.store.FindByEmail(credential.email) != nullptr)
            Refuse(Code::EmailAlreadyInUse, "The email address is already in use by another account.");
        // Changes the stored account in place. All checks come before this point, so a refused
        // link leaves the account as it was.
        account->Email = credential.email;
        account->Password = PasswordHasher::Make(credential.password, c.passwordIterations);
        account->Anonymous = false;
        // The former guest now has a password account; forgetting the id makes the next anonymous
        // sign-in create a new guest.
        if (c.store.GuestUserId() == userId)
            c.store.SetGuestUserId(std::string());
        // On success SignInWith installs a new user object whose tokens name the "password"
        // provider; the object held before keeps its old provider.
        c.Persist();
        return userId;
    });
}

// Checks the address and logs that a mail is due, without naming the address. Neither the store
// nor the current user changes.
engine::Task<IdentityOutcome> LocalIdentityService::SendPasswordResetEmail(std::string email) {
    std::shared_ptr<Core> core = core_;
    JobResult result = co_await core->Run([email = std::move(email)](Core& c) {
        CheckEmail(email);
        if (c.store.FindByEmail(email) == nullptr)
            Refuse(Code::UserNotFound, "There is no user record corresponding to this identifier.");
        engine::Log::Message(
            "LocalIdentityService: a password-reset mail is due; this service sends no mail");
        return JobResult{};
    });
    if (result.cancelled)
        co_return IdentityOutcome::Cancelled();
    if (result.error)
        co_return IdentityOutcome::Failure(result.error);
    co_return IdentityOutcome::Success();
}

engine::Task<IdentityOutcome> LocalIdentityService::DeleteCurrentUser() {
    std::shared_ptr<Core> core = core_;
    // Kept to be compared after the wait, and to supply the id for the job.
    const std::shared_ptr<IAuthUser> current = current_;
    const std::string userId = current ? current->UserId() : std::string();
    JobResult result = co_await core->Run([userId](Core& c) {
        if (userId.empty())
            Refuse(Code::NoSignedInUser, "No user is signed in.");
        if (!c.store.Remove(userId))
            Refuse(Code::UserNotFound, "There is no user record corresponding to this identifier.");
        c.Persist();
        return JobResult{};
    });
    if (result.cancelled)
        co_return IdentityOutcome::Cancelled();
    if (result.error)
        co_return IdentityOutcome::Failure(result.error);
    // Another sign-in may have finished during the wait; only the user who was deleted is signed
    // out.
    if (current_ == current)
        current_.reset();
    co_return IdentityOutcome::Success();
}

void LocalIdentityService::SignOut() {
    // Takes effect at once, while the stored guest id is cleared later on the worker. As jobs run
    // in order, an anonymous sign-in posted after that job finds no guest and creates a new one.
    current_.reset();
    // The device's guest is given up, as the hosted service forgets an anonymous session.
    core_
        ->Run([](Core& c) {
            // Skips writing the file when there is no guest to forget.
            if (!c.store.GuestUserId().empty()) {
                c.store.SetGuestUserId(std::string());
                c.Persist();
            }
            return JobResult{};
        })
        .Forget();
}
