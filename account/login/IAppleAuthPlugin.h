#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The Sign in with Apple device plugin.
struct AppleIdCredential {
    std::string userIdentifier;
    std::optional<std::vector<uint8_t>> identityToken;
    std::optional<std::vector<uint8_t>> authorizationCode;
    std::optional<std::string> email;
    std::optional<std::string> fullName;
};
struct ApplePasswordCredential {
    std::string user;
};
// A credential of a kind the game does not know.
struct AppleOtherCredential {
    std::string user;
};
struct AppleAuthorizationError {
    // The name of the authorisation error code ("Canceled", "Failed", "NotHandled", ...).
    std::string code;
    std::string description;
};
using AppleAuthorizationAnswer =
    std::variant<AppleIdCredential, ApplePasswordCredential, AppleOtherCredential, AppleAuthorizationError>;

struct AppleAuthorizationRequest {
    bool fullName = false;
    bool email = false;
    std::optional<std::string> nonce;
    std::optional<std::string> state;
};

class IAppleAuthPlugin {
public:
    virtual ~IAppleAuthPlugin() = default;
    virtual bool IsSupported() const = 0;
    // One request; `answer` is called once, on the main thread.
    virtual void LoginWithAppleId(AppleAuthorizationRequest request,
                                  std::function<void(AppleAuthorizationAnswer)> answer) = 0;
};

// Platforms without Sign in with Apple (the desktop): not supported, and a request is answered with
// the error "NotHandled".
class UnsupportedAppleAuthPlugin final : public IAppleAuthPlugin {
public:
    bool IsSupported() const override { return false; }
    void LoginWithAppleId(AppleAuthorizationRequest,
                          std::function<void(AppleAuthorizationAnswer)> answer) override {
        if (answer)
            answer(AppleAuthorizationError{"NotHandled",
                                           "Sign in with Apple is not supported on this platform"});
    }
};
