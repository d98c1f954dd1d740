#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The identity tokens of the local identity service: "<header>.<claims>.<signature>", each part
// base64url without padding; the header is {"alg":"HS256","typ":"JWT"}, the claims name the issuer,
// the user ("sub"), the issue and expiry times in Unix seconds and the sign-in provider; the
// signature is HMAC-SHA256 of the first two parts with a development signing key. Never logged or
// stored by the game.
class IdentityToken {
public:
    static constexpr const char* Issuer = "brim-local-identity";
    // Keys shorter than this are refused (by the settings readers).
    static constexpr size_t MinKeyLength = 32;
    static constexpr size_t MaxTokenLength = 4096;
    // Issue times this far in the future are still accepted (clocks of two processes).
    static constexpr int64_t ClockSkewSeconds = 60;

    struct Claims {
        std::string userId;
        std::string provider;
        int64_t issuedAt = 0;
        int64_t expiresAt = 0;
    };

    static std::string Issue(const Claims& claims, std::string_view key);
    // The claims of a token this key signed, by this issuer, not expired at `now` and not issued
    // later than now + ClockSkewSeconds; nothing otherwise (also for oversized or malformed text).
    static std::optional<Claims> Verify(std::string_view token, std::string_view key, int64_t now);
    // The Unix time now.
    static int64_t Now();
};
