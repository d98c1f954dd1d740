#pragma once

#include <string_view>

// How a device signs in; stored as an int in the device-local profile.
enum class eLoginPlatform : int {
    NONE = -1,
    Anonymously = 0,
    Email = 1,
    FB = 2,
    Apple = 3,
    Google = 4,
};

// The member name ("Email"); unknown values read "NONE".
constexpr std::string_view LoginPlatformName(eLoginPlatform platform) {
    switch (platform) {
        case eLoginPlatform::Anonymously:
            return "Anonymously";
        case eLoginPlatform::Email:
            return "Email";
        case eLoginPlatform::FB:
            return "FB";
        case eLoginPlatform::Apple:
            return "Apple";
        case eLoginPlatform::Google:
            return "Google";
        case eLoginPlatform::NONE:
            break;
    }
    return "NONE";
}
