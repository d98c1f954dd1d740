#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/login/IAppleAuthPlugin.h"

// The wrapper of the Sign in with Apple plugin: one authorisation request at a time (full name and
// e-mail, with the SHA-256 of a fresh raw nonce), and the texts of the last Apple ID credential kept
// in memory for the identity sign-in that follows. Each credential replaces all four texts (a value it
// lacks reads empty); they and the raw nonce are forgotten once the sign-in took them and at
// sign-out, and are never logged or stored. Main thread only.
class AppleSignInBase {
public:
    static constexpr const char* Alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr int NonceLength = 32;
    static constexpr const char* FailedWarning = "Sign in with Apple failed ";

    // First call only: creates the plugin manager where the platform supports Sign in with Apple.
    static void AppleSignInInit();
    // Whether the plugin of this platform supports it.
    static bool IsSupported();
    // Stores `callback` (replacing an earlier one) and sends one request. The callback gets true once
    // an Apple ID credential with an identity token arrived, false for any other answer.
    static void SignInWithApple(std::function<void(bool)> callback);

    // `length` characters of Alphabet, each uniform (16 random bytes at a time, values of 64 or more
    // skipped); throws std::invalid_argument "Expected nonce to have positive length" below 1.
    static std::string GenerateRandomString(int length);
    // Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

    static std::string GetAppleUserId();
    static std::string GetAppleidToken();
    static std::string GetAppleEmail();
    static std::string GetAppleAuthorizationCode();
    // The raw nonce of the request in progress (its hash went into the request).
    static std::string GetRawNonce();
    static bool CertificationCompleted();
    // Forgets the credential texts and the raw nonce.
    static void ClearCredentialTexts();

    // The plugin (tests install scripted ones); null puts the platform's back.
    static void SetPlugin(std::shared_ptr<IAppleAuthPlugin> plugin);
    // Every field back to its initial value (engine resets call it too).
    static void Reset();

private:
    static void Answer(AppleAuthorizationAnswer answer);
};
