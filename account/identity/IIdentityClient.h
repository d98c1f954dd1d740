#pragma once

#include <exception>
#include <memory>
#include <string>

#include "account/identity/IdentityCredential.h"
#include "core/services/IAuthUser.h"
#include "engine/tasks/Task.h"

// How one request to the identity service ended. A task of the client never fails: it completes,
// on the main thread, with the outcome.
struct IdentityOutcome {
    enum class Status { Succeeded, Faulted, Cancelled };

    Status status = Status::Faulted;
    // The user of a sign-in, creation or link.
    std::shared_ptr<IAuthUser> user;
    // Faulted: the error, possibly wrapping the service's IdentityException.
    std::exception_ptr error;

    bool Succeeded() const { return status == Status::Succeeded; }

    static IdentityOutcome Success(std::shared_ptr<IAuthUser> user = nullptr);
    static IdentityOutcome Failure(std::exception_ptr error);
    static IdentityOutcome Cancelled();
};

// The client of the hosted identity service: accounts by e-mail and password, guests, provider
// credentials, links, password-reset mail, the current user and sign-out. Requests run off the main
// thread; each task resumes on the main thread once the request ended, after CurrentUser changed.
class IIdentityClient {
public:
    virtual ~IIdentityClient() = default;

    // A new account, signed in.
    virtual engine::Task<IdentityOutcome> CreateUserWithEmailAndPassword(std::string email,
                                                                         std::string password) = 0;
    virtual engine::Task<IdentityOutcome> SignInWithEmailAndPassword(std::string email,
                                                                     std::string password) = 0;
    // The device's guest, created on first use.
    virtual engine::Task<IdentityOutcome> SignInAnonymously() = 0;
    virtual engine::Task<IdentityOutcome> SignInWithCredential(IdentityCredential credential) = 0;
    // Links the credential to the current user; the outcome's user is the linked user.
    virtual engine::Task<IdentityOutcome> LinkWithCredential(IdentityCredential credential) = 0;
    virtual engine::Task<IdentityOutcome> SendPasswordResetEmail(std::string email) = 0;
    // Deletes the current user's account and signs out.
    virtual engine::Task<IdentityOutcome> DeleteCurrentUser() = 0;
    // Null when nobody is signed in.
    virtual std::shared_ptr<IAuthUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;
};
