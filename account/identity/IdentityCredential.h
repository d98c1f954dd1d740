#pragma once

#include <string>

// A credential of a sign-in provider, as the identity service takes it for a sign-in or a link.
// It carries secrets (passwords, provider tokens): never logged or stored.
struct IdentityCredential {
    static constexpr const char* EmailProvider = "password";
    static constexpr const char* FacebookProvider = "facebook.com";
    static constexpr const char* GoogleProvider = "google.com";
    static constexpr const char* TwitterProvider = "twitter.com";
    static constexpr const char* AppleProvider = "apple.com";

    std::string provider;
    std::string email;
    std::string password;
    std::string idToken;
    std::string accessToken;
    std::string secret;
    std::string rawNonce;

    static IdentityCredential Email(std::string email, std::string password);
    static IdentityCredential Facebook(std::string accessToken);
    static IdentityCredential Google(std::string idToken, std::string accessToken);
    static IdentityCredential Twitter(std::string token, std::string secret);
    // An OAuth credential of the provider (Apple: AppleProvider) from an identity token, the raw nonce
    // whose hash the provider's request carried, and an access token (may be empty).
    static IdentityCredential OAuth(std::string providerId, std::string idToken, std::string rawNonce,
                                    std::string accessToken);
};
