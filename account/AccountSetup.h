#pragma once

#include <optional>
#include <string>

// What the command line chose for sign-in.
struct AccountOptions {
    // The development settings file (DevelopmentSettings) with the identity tokens' signing key.
    std::optional<std::string> developmentSettingsFile;
    // The page the connectivity check fetches, instead of the setting's.
    std::optional<std::string> connectivityUrl;
    // Without a window the device reads as offline unless connectivityUrl names a page.
    bool headless = false;
};

// Registers the account subsystem: the account managers of both modes with the game-API choice, the
// identity client (the local identity service of the data folder, signing with the development key
// when one is given), LoginManager for the start-up and the title, the title's sign-in popup, the
// account page's desktop services, and the templates of the account popups and screen. Call once at start-up, after NetSetup and before the
// first scene. False (logged) when an option is unusable.
class AccountSetup {
public:
    static bool Register(const AccountOptions& options = {});
    // The factories and the templates only (tests).
    static void RegisterManagers();
    static void RegisterTemplates();
};
