// Identity tokens and password hashes: what verifies and what does not.
#include <gtest/gtest.h>

#include <string>

#include "account/identity/DevelopmentSettings.h"
#include "account/identity/IdentityToken.h"
#include "account/identity/PasswordHasher.h"

namespace {

constexpr const char* kKey = "development-signing-key-0123456789abcdef";

// Claims issued at `now` that end 3600 later, so a test moves the whole validity window by passing
// another `now`.
IdentityToken::Claims Claims(int64_t now) {
    return IdentityToken::Claims{"user-1", "password", now, now + 3600};
}

// Starts from one good token and spoils one thing at a time, with a fixed `now` so that the result
// does not depend on the clock.
TEST(IdentityTokenTest, OnlyAnUnchangedUnexpiredTokenOfTheKeyVerifies) {
    const int64_t now = 1'800'000'000;
    const std::string token = IdentityToken::Issue(Claims(now), kKey);
    EXPECT_TRUE(token.starts_with("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."));
    const auto claims = IdentityToken::Verify(token, kKey, now + 10);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->userId, "user-1");
    EXPECT_EQ(claims->provider, "password");

    std::string changedClaims = token;
    // The fifth character of the claims part. Flipping its lowest bit always gives another
    // character, while the signature stays as issued.
    changedClaims[token.find('.') + 5] ^= 1;
    std::string changedSignature = token;
    changedSignature.back() = changedSignature.back() == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string token;
        int64_t now;
    };
    // The first case checks at exactly the expiry, now + 3600, so that moment already counts as
    // expired. The second is issued 600 ahead, beyond the skew that the last check of this test
    // allows with 30.
    const std::vector<Case> refused = {
        {"expired", token, now + 3600},
        {"issued in the future", IdentityToken::Issue(Claims(now + 600), kKey), now},
        {"changed claims", changedClaims, now},
        {"changed signature", changedSignature, now},
        {"another key", IdentityToken::Issue(Claims(now), "another-signing-key-0123456789abcdef"), now},
        {"no signature", token.substr(0, token.rfind('.')), now},
        {"four parts", token + ".x", now},
        {"empty", "", now},
        {"oversized", std::string(5000, 'a'), now},
        {"not base64url", "a*b.c*d.e*f", now},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(IdentityToken::Verify(c.token, kKey, c.now)) << c.what;
    EXPECT_TRUE(IdentityToken::Verify(IdentityToken::Issue(Claims(now + 30), kKey), kKey, now))
        << "a little clock skew is fine";
}

TEST(IdentityTokenTest, PasswordHashesAreSaltedAndOnlyTheirPasswordMatches) {
    const PasswordHasher::Hash a = PasswordHasher::Make("Tide-Pass-42", 1000);
    const PasswordHasher::Hash b = PasswordHasher::Make("Tide-Pass-42", 1000);
    // The same password and iteration count must still give different records, so a hash cannot be
    // compared with another to find equal passwords.
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(PasswordHasher::Matches("Tide-Pass-42", a));
    EXPECT_FALSE(PasswordHasher::Matches("Tide-Pass-43", a));
    EXPECT_EQ(PasswordHasher::Make("x").iterations, PasswordHasher::DefaultIterations);
    // Each change starts from a fresh copy of `a` and uses the right password, so the one altered
    // field is what causes the refusal.
    PasswordHasher::Hash tampered = a;
    tampered.iterations = PasswordHasher::MaxIterations + 1;
    EXPECT_FALSE(PasswordHasher::Matches("Tide-Pass-42", tampered)) << "bounds of a stored record";
    tampered = a;
    tampered.kdf = "MD5";
    EXPECT_FALSE(PasswordHasher::Matches("Tide-Pass-42", tampered));
    tampered = a;
    // Text that cannot be decoded has to end in a plain false; an exception would fail the test.
    tampered.hash = "not base64!";
    EXPECT_FALSE(PasswordHasher::Matches("Tide-Pass-42", tampered));
}

// The refused texts are a key that is too short, a key with spaces, a key under another name, JSON
// that is no object, and JSON that is cut off.
TEST(IdentityTokenTest, TheDevelopmentSettingsNeedAKeyOfPrintableAscii) {
    struct Case {
        const char* text;
        bool usable;
    };
    const Case cases[] = {
        {R"({"IdentityKey": "development-signing-key-0123456789abcdef"})", true},
        {R"({"IdentityKey": "short"})", false},
        {R"({"IdentityKey": "development signing key 0123456789abcdef"})", false},
        {R"({"Key": "development-signing-key-0123456789abcdef"})", false},
        {"[]", false},
        {"{", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DevelopmentSettings::Parse(c.text, &error).has_value(), c.usable) << c.text << error;
    }
}

}  // namespace
