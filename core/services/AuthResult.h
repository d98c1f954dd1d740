#pragma once

#include <string>

// What every sign-in callback receives.
struct AuthResult {
    bool IsSuccess = false;
    // The identity service's error code; 0 on success.
    int AuthError = 0;
    std::string ErrorMessage;
};
