#pragma once

#include <string>
#include <utility>

// What every sign-in callback receives.
struct AuthResult {
    bool IsSuccess = false;
    // The identity service's error code; 0 on success.
    int AuthError = 0;
    std::string ErrorMessage;

    static AuthResult Success() { return AuthResult{true, 0, {}}; }
    static AuthResult Fail(int code, std::string message) {
        return AuthResult{false, code, std::move(message)};
    }
};
