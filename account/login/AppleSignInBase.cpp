/*
 * Runs a sign-in through a replaceable plugin and keeps its outcome in one process-wide state that
 * the getters read. AppleSignInInit must run before SignInWithApple, since it sets the manager
 * that requests go through. Each request stores a raw nonce and sends only its hash; Answer then
 * stores the credential's texts and reports to the callback. Only a credential with a non-empty
 * identity token counts as success.
 */
#include "account/login/AppleSignInBase.h"

#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "account/identity/SecureRandom.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/text/Hex.h"

namespace {

struct State {
    std::shared_ptr<IAppleAuthPlugin> plugin;
    // The plugin manager, once initialised on a platform that supports it.
    std::shared_ptr<IAppleAuthPlugin> manager;
    std::string appleUserId;
    std::string appleIdToken;
    std::string appleEmail;
    std::string appleAuthorizationCode;
    std::string rawNonce;
    bool certificationCompleted = false;
    bool initialized = false;
    std::function<void(bool)> authCallback;
    // Answers of requests other than the latest are dropped.
    int request = 0;
};

// The reset hook is registered once, on first use, together with the state it clears.
State& TheState() {
    static State state;
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { AppleSignInBase::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

// Installs the unsupported plugin when none was set, so callers need no null check.
IAppleAuthPlugin& Plugin() {
    State& state = TheState();
    if (!state.plugin)
        state.plugin = std::make_shared<UnsupportedAppleAuthPlugin>();
    return *state.plugin;
}

// An absent value and an empty one both become an empty string, so Answer handles them alike.
std::string Utf8Text(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace

void AppleSignInBase::AppleSignInInit() {
    State& state = TheState();
    if (state.initialized)
        return;
    state.initialized = true;
    // Called for its effect: it makes sure that state.plugin is set before it is dereferenced
    // below.
    Plugin();
    if (state.plugin->IsSupported())
        state.manager = state.plugin;
}

bool AppleSignInBase::IsSupported() {
    return Plugin().IsSupported();
}

void AppleSignInBase::SignInWithApple(std::function<void(bool)> callback) {
    State& state = TheState();
    state.authCallback = std::move(callback);
    // Without a manager the callback stays stored but is not called, and no nonce is made.
    if (!state.manager) {
        engine::Log::Warning("Sign in with Apple is not supported on this platform");
        return;
    }
    // Nonce and request number are set before the plugin is called, so they are in place even if
    // it answers within that call.
    state.rawNonce = GenerateRandomString(NonceLength);
    AppleAuthorizationRequest request;
    request.fullName = true;
    request.email = true;
    request.nonce = GenerateSHA256NonceFromRawNonce(state.rawNonce);
    // If request 2 starts while request 1 is open, the answer to 1 finds the number 2 in the state
    // and is dropped.
    const int id = ++state.request;
    state.manager->LoginWithAppleId(std::move(request), [id](AppleAuthorizationAnswer answer) {
        if (id == TheState().request)
            Answer(std::move(answer));
    });
}

// Password and other credentials update the user id but still report false, as they bring no
// identity token.
void AppleSignInBase::Answer(AppleAuthorizationAnswer answer) {
    State& state = TheState();
    bool success = false;
    if (auto* credential = std::get_if<AppleIdCredential>(&answer)) {
        state.appleUserId = credential->userIdentifier;
        state.appleIdToken = Utf8Text(credential->identityToken);
        state.appleAuthorizationCode = Utf8Text(credential->authorizationCode);
        state.appleEmail = credential->email.value_or(std::string());
        if (state.appleIdToken.empty()) {
            // Nothing of an earlier sign-in may stand in for the missing token.
            engine::Log::Warning(std::string(FailedWarning) +
                                 "NoIdentityToken the credential carries no identity token");
            ClearCredentialTexts();
        } else {
            state.certificationCompleted = true;
            success = true;
        }
    } else if (auto* password = std::get_if<ApplePasswordCredential>(&answer)) {
        state.appleUserId = password->user;
    } else if (auto* other = std::get_if<AppleOtherCredential>(&answer)) {
        state.appleUserId = other->user;
    } else if (auto* error = std::get_if<AppleAuthorizationError>(&answer)) {
        engine::Log::Warning(std::string(FailedWarning) + error->code + " " + error->description);
    }
    // The raw nonce is of use only with the token requested under it, so it goes when no token
    // came.
    if (!success)
        state.rawNonce.clear();
    if (state.authCallback) {
        // Called through a copy, because the callback may start another sign-in or reset the
        // state, which would replace the stored function while it runs.
        std::function<void(bool)> callback = state.authCallback;
        callback(success);
    }
}

// Draws batches of 16 bytes until enough of them are usable; what is left of the last batch is
// discarded. The alphabet must not be empty, or the loop would not end.
std::string AppleSignInBase::GenerateRandomString(int length) {
    if (length < 1)
        throw std::invalid_argument("Expected nonce to have positive length");
    const std::string alphabet = Alphabet;
    std::string text;
    int remaining = length;
    while (remaining > 0) {
        std::array<uint8_t, 16> batch{};
        for (uint8_t& value : batch)
            value = SecureRandom::Byte();
        for (uint8_t value : batch) {
            if (remaining == 0)
                break;
            // Bytes beyond the alphabet are dropped, not wrapped with a modulo, which could favour
            // its first characters.
            if (value < alphabet.size()) {
                text += alphabet[value];
                --remaining;
            }
        }
    }
    return text;
}

// The 32 digest bytes become 64 hexadecimal characters.
std::string AppleSignInBase::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size(), digest.data());
    return engine::Hex::OfBytes(std::as_bytes(std::span(digest)));
}

std::string AppleSignInBase::GetAppleUserId() {
    return TheState().appleUserId;
}
std::string AppleSignInBase::GetAppleidToken() {
    return TheState().appleIdToken;
}
std::string AppleSignInBase::GetAppleEmail() {
    return TheState().appleEmail;
}
std::string AppleSignInBase::GetAppleAuthorizationCode() {
    return TheState().appleAuthorizationCode;
}
std::string AppleSignInBase::GetRawNonce() {
    return TheState().rawNonce;
}
bool AppleSignInBase::CertificationCompleted() {
    return TheState().certificationCompleted;
}

void AppleSignInBase::ClearCredentialTexts() {
    State& state = TheState();
    state.appleUserId.clear();
    state.appleIdToken.clear();
    state.appleEmail.clear();
    state.appleAuthorizationCode.clear();
    state.rawNonce.clear();
}

// Dropping the manager and the flag means AppleSignInInit must run again before the new plugin is
// used for a sign-in. The stored credential texts are left as they are.
void AppleSignInBase::SetPlugin(std::shared_ptr<IAppleAuthPlugin> plugin) {
    State& state = TheState();
    state.plugin = std::move(plugin);
    state.manager.reset();
    state.initialized = false;
}

// Drops the plugin and the callback too, so SetPlugin and AppleSignInInit are needed again;
// without SetPlugin the unsupported plugin takes over.
void AppleSignInBase::Reset() {
    State& state = TheState();
    state = State{};
}
