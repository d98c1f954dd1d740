#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// The identity service's error codes (AuthError "Error_<code>" has a text for each).
struct IdentityErrorCode {
    static constexpr int Failure = 1;
    static constexpr int InvalidCredential = 4;
    static constexpr int OperationNotAllowed = 7;
    static constexpr int EmailAlreadyInUse = 8;
    static constexpr int CredentialAlreadyInUse = 10;
    static constexpr int InvalidEmail = 11;
    static constexpr int WrongPassword = 12;
    static constexpr int TooManyRequests = 13;
    static constexpr int UserNotFound = 14;
    static constexpr int ProviderAlreadyLinked = 15;
    static constexpr int InvalidUserToken = 17;
    static constexpr int UserTokenExpired = 18;
    static constexpr int NetworkRequestFailed = 19;
    static constexpr int WeakPassword = 23;
    static constexpr int NoSignedInUser = 24;
    static constexpr int MissingEmail = 37;
    static constexpr int MissingPassword = 38;
    static constexpr int Cancelled = 58;
};

// An error the identity service answered, with its code. The client may wrap it (std::nested_exception)
// in errors of its own; the innermost error is the service's.
class IdentityException : public std::runtime_error {
public:
    IdentityException(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

// The code and message at the root of a failure: the innermost wrapped error. An error that is no
// IdentityException reads as Failure with its text; no error at all as Failure "unknown error".
struct IdentityErrorInfo {
    int code = IdentityErrorCode::Failure;
    std::string message;

    static IdentityErrorInfo RootOf(const std::exception_ptr& error);
};
