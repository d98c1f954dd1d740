#pragma once

#include <optional>
#include <string>
#include <string_view>

// Salted password hashes with a slow key-derivation function (PBKDF2-HMAC-SHA256 of OpenSSL).
class PasswordHasher {
public:
    static constexpr const char* Kdf = "PBKDF2-HMAC-SHA256";
    static constexpr int DefaultIterations = 600000;
    // A stored record outside these bounds is not trusted (and not worked through).
    static constexpr int MinIterations = 1000;
    static constexpr int MaxIterations = 10000000;
    static constexpr size_t SaltBytes = 16;
    static constexpr size_t HashBytes = 32;

    struct Hash {
        std::string kdf = Kdf;
        int iterations = DefaultIterations;
        // Base64.
        std::string salt;
        std::string hash;
    };

    // A new random salt and the password's hash.
    static Hash Make(std::string_view password, int iterations = DefaultIterations);
    // Whether the password gives the stored hash (compared in constant time); false for a record of
    // another function, bounds outside the limits or undecodable fields.
    static bool Matches(std::string_view password, const Hash& stored);
};
