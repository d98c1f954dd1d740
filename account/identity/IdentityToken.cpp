/*
 * Issues and checks signed identity tokens in the JWT layout. Issue encodes the fixed header and
 * the claims, signs that text and appends the signature. Verify goes the other way and checks the
 * signature over the received text before it parses any claims. Both share Signature and the
 * base64url helpers, and neither keeps state, so the key and the time come from the caller.
 */
#include "account/identity/IdentityToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

constexpr char UrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr const char* Header = R"({"alg":"HS256","typ":"JWT"})";
constexpr size_t MaxClaimLength = 256;

// Turns every 3 bytes into 4 characters of 6 bits each. A remainder of 1 byte gives 2 characters
// and one of 2 bytes gives 3, without padding: the single byte "M" (0x4D) becomes "TQ", and a
// 32-byte signature becomes 43 characters.
std::string EncodeUrl(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts through uint8_t keep bytes from 0x80 up from being sign-extended into the
        // neighbouring bits.
        const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) |
                           (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
        text += UrlAlphabet[(v >> 18) & 63];
        text += UrlAlphabet[(v >> 12) & 63];
        text += UrlAlphabet[(v >> 6) & 63];
        text += UrlAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        text += UrlAlphabet[(v >> 18) & 63];
        text += UrlAlphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
        text += UrlAlphabet[(v >> 18) & 63];
        text += UrlAlphabet[(v >> 12) & 63];
        text += UrlAlphabet[(v >> 6) & 63];
    }
    return text;
}

// The inverse of UrlAlphabet, so the two must change together; -1 marks a character outside it,
// including '=' padding.
int UrlValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

std::optional<std::string> DecodeUrl(std::string_view text) {
    // One left-over character carries 6 bits, too few for a byte, so no encoding has this length.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const int value = UrlValue(c);
        if (value < 0)
            return std::nullopt;
        // Old bits shift out at the top of the buffer, which does no harm, since at most 6 bits
        // are pending before each step.
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Leftover bits must be zero (one encoding per value).
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    return bytes;
}

// Returns the raw digest bytes, not text; Issue encodes them and Verify compares them with the
// decoded signature.
std::string Signature(std::string_view signedPart, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest.data(),
         &length);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

}  // namespace

int64_t IdentityToken::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string IdentityToken::Issue(const Claims& claims, std::string_view key) {
    // The ordered type writes the claims in the order they are set here.
    nlohmann::ordered_json body;
    body["iss"] = Issuer;
    body["sub"] = claims.userId;
    body["iat"] = claims.issuedAt;
    body["exp"] = claims.expiresAt;
    body["provider"] = claims.provider;
    // The replace handler substitutes invalid UTF-8 in a claim, where the default handler would
    // throw.
    const std::string signedPart =
        EncodeUrl(Header) + "." +
        EncodeUrl(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return signedPart + "." + EncodeUrl(Signature(signedPart, key));
}

std::optional<IdentityToken::Claims> IdentityToken::Verify(std::string_view token, std::string_view key,
                                                           int64_t now) {
    if (token.empty() || token.size() > MaxTokenLength || key.empty())
        return std::nullopt;
    const size_t first = token.find('.');
    // Without a first dot the second search is skipped. Exactly two dots are required: "a.b" and
    // "a.b.c.d" are both refused.
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view signedPart = token.substr(0, second);
    const std::optional<std::string> signature = DecodeUrl(token.substr(second + 1));
    const std::string expected = Signature(signedPart, key);
    // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides; its running time does not depend on where they differ.
    if (!signature || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    const std::optional<std::string> header = DecodeUrl(token.substr(0, first));
    const std::optional<std::string> body = DecodeUrl(token.substr(first + 1, second - first - 1));
    // The header must match byte for byte, so a token cannot choose another algorithm, and even
    // the same JSON with different spacing is refused.
    if (!header || *header != Header || !body)
        return std::nullopt;
    // Signed by us, so well-formed; still read defensively (flat object of short values).
    const nlohmann::json claims = nlohmann::json::parse(*body, nullptr, false);
    if (claims.is_discarded() || !claims.is_object())
        return std::nullopt;
    // Gives nothing for a claim that is missing, no string or longer than MaxClaimLength bytes;
    // Verify then refuses the whole token.
    auto text = [&claims](const char* name) -> std::optional<std::string> {
        const auto found = claims.find(name);
        if (found == claims.end() || !found->is_string() ||
            found->get_ref<const std::string&>().size() > MaxClaimLength)
            return std::nullopt;
        return found->get<std::string>();
    };
    auto number = [&claims](const char* name) -> std::optional<int64_t> {
        const auto found = claims.find(name);
        // A time written with a fraction, such as 1000.0, is no integer here and is refused.
        if (found == claims.end() || !found->is_number_integer())
            return std::nullopt;
        return found->get<int64_t>();
    };
    const auto issuer = text("iss");
    const auto subject = text("sub");
    const auto provider = text("provider");
    const auto issuedAt = number("iat");
    const auto expiresAt = number("exp");
    if (!issuer || *issuer != Issuer || !subject || subject->empty() || !provider || !issuedAt || !expiresAt)
        return std::nullopt;
    // With now at 1000, an expiry of 1000 is refused and 1001 accepted; an issue time of 1060 is
    // accepted and 1061 refused.
    if (*expiresAt <= now || *issuedAt > now + ClockSkewSeconds)
        return std::nullopt;
    return Claims{*subject, *provider, *issuedAt, *expiresAt};
}
