/*
 * Tests typed account input in a fixed order and returns the text key of the first failure, so a
 * caller has one tip to show; an empty key means the input passed.
 */
#include "account/ui/AccountInputChecks.h"

#include "core/util/CommonMethod.h"
#include "core/util/Utf8Text.h"

bool AccountInputChecks::EmailAccepted(const std::string& email) {
    return Utf8Text::Utf16Length(email) >= MinEmailLength && CommonMethod::IsEmail(email);
}

std::string AccountInputChecks::SignInTip(const std::string& email, const std::string& password) {
    if (Utf8Text::Utf16Length(password) < MinPasswordLength)
        return "PasswordWordLimit";
    if (!EmailAccepted(email))
        return "InvalidEmailFormat";
    return {};
}

std::string AccountInputChecks::RegisterTip(const std::string& email, const std::string& password,
                                            const std::string& password2) {
    if (Utf8Text::Utf16Length(password) < MinPasswordLength)
        return "PasswordWordLimit";
    if (password != password2)
        return "InvalidPassword";
    if (!EmailAccepted(email))
        return "InvalidEmailFormat";
    return {};
}

std::string AccountInputChecks::ResetTip(const std::string& email) {
    return EmailAccepted(email) ? std::string() : std::string("InvalidEmailFormat");
}
