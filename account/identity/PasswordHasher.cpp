/*
 * Make derives a hash from a password and a fresh salt, and Matches repeats the derivation with
 * the salt and iteration count of the stored record. Both go through Derive, so the same inputs
 * give the same 32 bytes.
 */
#include "account/identity/PasswordHasher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

#include "account/identity/SecureRandom.h"
#include "engine/text/Base64.h"

namespace {

std::vector<uint8_t> Derive(std::string_view password, const std::vector<uint8_t>& salt, int iterations) {
    std::vector<uint8_t> out(PasswordHasher::HashBytes);
    // OpenSSL returns 1 on success. A failure throws, so it is not mistaken for a wrong password.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("the password hash could not be computed");
    return out;
}

}  // namespace

PasswordHasher::Hash PasswordHasher::Make(std::string_view password, int iterations) {
    // A count out of range is replaced, not refused: 500 becomes 600000. Matches would reject a
    // record made with 500.
    if (iterations < MinIterations || iterations > MaxIterations)
        iterations = DefaultIterations;
    const std::vector<uint8_t> salt = SecureRandom::Bytes(SaltBytes);
    Hash hash;
    hash.iterations = iterations;
    hash.salt = engine::Base64::Encode(salt);
    hash.hash = engine::Base64::Encode(Derive(password, salt, iterations));
    return hash;
}

bool PasswordHasher::Matches(std::string_view password, const Hash& stored) {
    // Checked before deriving, so a damaged record cannot cause an extremely long computation.
    if (stored.kdf != Kdf || stored.iterations < MinIterations || stored.iterations > MaxIterations)
        return false;
    const auto salt = engine::Base64::Decode(stored.salt);
    const auto expected = engine::Base64::Decode(stored.hash);
    // The exact hash length also keeps the comparison below within both buffers.
    if (!salt || salt->empty() || salt->size() > 64 || !expected || expected->size() != HashBytes)
        return false;
    const std::vector<uint8_t> actual = Derive(password, *salt, stored.iterations);
    return CRYPTO_memcmp(actual.data(), expected->data(), HashBytes) == 0;
}
