#pragma once

#include <string>

// The input checks of the account popups. Each gives the "Account" string-table key of the first
// check that fails, or "" when the input passes. Lengths count UTF-16 units; there is no upper limit.
class AccountInputChecks {
public:
    static constexpr size_t MinPasswordLength = 6;
    static constexpr size_t MinEmailLength = 6;

    static bool EmailAccepted(const std::string& email);
    // The password's length, then the e-mail.
    static std::string SignInTip(const std::string& email, const std::string& password);
    // The password's length, the two passwords alike, then the e-mail.
    static std::string RegisterTip(const std::string& email, const std::string& password,
                                   const std::string& password2);
    static std::string ResetTip(const std::string& email);
};
