// Sign in with Apple through a scripted device plugin: the nonce whose hash the request carries is the
// raw nonce of the credential, a credential without an identity token signs nobody in, the credential's
// texts are forgotten once used and at sign-out; and the platforms without a plugin.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "account/identity/IdentityCredential.h"
#include "account/login/AppleSignInBase.h"
#include "account/login/LoginManager.h"
#include "account/ui/PopupUI_AccountLogin.h"
#include "tests/account/support/AccountFixture.h"

namespace account_test {
namespace {

// Driven by hand: a login request is recorded and its callback parked, and the sign-in goes no
// further until a test calls Answer. That gap lets a test look at the request and the nonce before
// the credential arrives. Start runs the full LoginManager path over this plugin, while some tests
// call AppleSignInBase::SignInWithApple directly to fill the stored texts without signing anybody
// in.
class ScriptedApplePlugin final : public IAppleAuthPlugin {
public:
    bool IsSupported() const override { return supported; }
    void LoginWithAppleId(AppleAuthorizationRequest request,
                          std::function<void(AppleAuthorizationAnswer)> answer) override {
        requests.push_back(std::move(request));
        // There is one slot, so a second request replaces an unanswered first one.
        pending = std::move(answer);
    }
    void Answer(AppleAuthorizationAnswer answer) {
        // The callback is taken out of the member before it runs, so a callback that starts
        // another request can park its new one without losing it when this call returns.
        auto callback = std::move(pending);
        // A moved-from std::function is left in an unspecified state. The explicit null makes a
        // second Answer without a new request fail the assertion below.
        pending = nullptr;
        ASSERT_TRUE(callback);
        callback(std::move(answer));
    }

    bool supported = true;
    std::vector<AppleAuthorizationRequest> requests;
    std::function<void(AppleAuthorizationAnswer)> pending;
};

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Without a token only identityToken stays unset. The user identifier, the authorization code and
// the e-mail are filled either way, so the token alone decides how the sign-in ends.
AppleIdCredential Credential(std::optional<std::string> token) {
    AppleIdCredential credential;
    credential.userIdentifier = "apple-user";
    if (token)
        credential.identityToken = Bytes(*token);
    credential.authorizationCode = Bytes("auth-code");
    credential.email = "wren@privaterelay.example";
    return credential;
}

class AppleSignInTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // A new plugin per test, so no request or parked callback carries over. The pointer kept
        // here is how a test answers a request or changes supported.
        plugin = std::make_shared<ScriptedApplePlugin>();
        AppleSignInBase::SetPlugin(plugin);
    }
    // Both callbacks append to the fixture's vectors, which keep growing when a test calls Start
    // more than once. That is why the later checks read infos.back().
    void Start() {
        LoginManager::DoAppleLogin([this](const AuthResult& r) { results.push_back(r); },
                                   [this](const std::string& text) { infos.push_back(text); });
    }

    std::shared_ptr<ScriptedApplePlugin> plugin;
    std::vector<AuthResult> results;
    std::vector<std::string> infos;
};

TEST_F(AppleSignInTest, TheRequestCarriesTheHashOfTheRawNonceTheCredentialGetsAndTheTextsAreForgotten) {
    Start();
    ASSERT_EQ(plugin->requests.size(), 1u);
    // This refers into a vector that the second Start appends to, so it must not be read after
    // that call.
    const AppleAuthorizationRequest& request = plugin->requests[0];
    EXPECT_TRUE(request.fullName);
    EXPECT_TRUE(request.email);
    EXPECT_FALSE(request.state);
    // Copied while the request is still unanswered, since the stored nonce is cleared once the
    // credential has been used. The later comparisons rest on this copy.
    const std::string raw = AppleSignInBase::GetRawNonce();
    EXPECT_EQ(raw.size(), 32u);
    ASSERT_TRUE(request.nonce);
    EXPECT_EQ(*request.nonce, AppleSignInBase::GenerateSHA256NonceFromRawNonce(raw));
    EXPECT_EQ(infos, std::vector<std::string>{"Apple 登入認證中..."});

    plugin->Answer(Credential("apple-identity-token"));
    Settle();
    EXPECT_EQ(infos.back(), "帳號登入中...");
    ASSERT_EQ(identity->requests.size(), 1u);
    const IdentityCredential& sent = identity->requests[0].credential;
    EXPECT_EQ(sent.provider, IdentityCredential::AppleProvider);
    EXPECT_EQ(sent.idToken, "apple-identity-token");
    EXPECT_EQ(sent.rawNonce, raw) << "the raw value whose hash the request carried";
    EXPECT_EQ(sent.accessToken, "");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Apple);
    EXPECT_TRUE(AppleSignInBase::CertificationCompleted());
    EXPECT_EQ(AppleSignInBase::GetAppleidToken(), "") << "forgotten once used";
    EXPECT_EQ(AppleSignInBase::GetAppleAuthorizationCode(), "");
    EXPECT_EQ(AppleSignInBase::GetRawNonce(), "");

    Start();
    EXPECT_NE(AppleSignInBase::GetRawNonce(), raw) << "a fresh nonce for each request";
}

TEST_F(AppleSignInTest, ACredentialWithoutAnIdentityTokenSignsNobodyInNotEvenWithAnEarlierToken) {
    // An earlier credential's texts, kept by a request of our own.
    AppleSignInBase::AppleSignInInit();
    // This callback ignores the outcome and LoginManager is not involved, so nothing uses the
    // token up and it stays stored for the next step.
    AppleSignInBase::SignInWithApple([](bool) {});
    plugin->Answer(Credential("first-token"));
    ASSERT_EQ(AppleSignInBase::GetAppleidToken(), "first-token");

    engine::LogCapture log;
    // The second request goes through LoginManager with first-token still stored. The credential
    // without a token has to clear it, or the old one could be sent to the identity service.
    Start();
    plugin->Answer(Credential(std::nullopt));
    Settle();
    EXPECT_TRUE(identity->requests.empty()) << "no sign-in with a stale token";
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(AppleSignInBase::GetAppleidToken(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sign in with Apple failed "));
    // The token is a secret, so the warning about the failure must not print it.
    EXPECT_FALSE(log.Contains("first-token"));
}

TEST_F(AppleSignInTest, ErrorsAndOtherCredentialsEndTheSignInQuietly) {
    engine::LogCapture log;
    Start();
    plugin->Answer(AppleAuthorizationError{"Canceled", "The user cancelled."});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Sign in with Apple failed Canceled The user cancelled."));
    Start();
    // A password credential names a user but has no identity token. Its user ID is stored all the
    // same, as the last check shows, yet no sign-in follows.
    plugin->Answer(ApplePasswordCredential{"apple-user"});
    Settle();
    // Neither ending reaches the login callback, so a caller cannot wait on that callback to learn
    // that the player cancelled.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(identity->requests.empty());
    EXPECT_EQ(infos.back(), "Apple 登入認證中...") << "the last progress text stays";
    EXPECT_EQ(AppleSignInBase::GetAppleUserId(), "apple-user");
}

TEST_F(AppleSignInTest, SignOutForgetsTheCredentialsTexts) {
    AppleSignInBase::AppleSignInInit();
    AppleSignInBase::SignInWithApple([](bool) {});
    plugin->Answer(Credential("apple-identity-token"));
    ASSERT_FALSE(AppleSignInBase::GetAppleidToken().empty());
    // The sign-out goes through the account manager, not through AppleSignInBase, and still has to
    // reach these texts. The checks follow without a Settle, so the clearing must be done by the
    // time the call returns.
    Accounts().LogoutAccout(nullptr).Forget();
    EXPECT_EQ(AppleSignInBase::GetAppleidToken(), "");
    EXPECT_EQ(AppleSignInBase::GetAppleUserId(), "");
    EXPECT_EQ(AppleSignInBase::GetAppleEmail(), "");
    EXPECT_EQ(AppleSignInBase::GetAppleAuthorizationCode(), "");
}

TEST_F(AppleSignInTest, WithoutAPluginTheProvidersKeepTheirCallbacksAndReportTheyAreNotSupported) {
    // The missing plugin is played by one that is installed but reports no support.
    plugin->supported = false;
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(plugin->requests.empty());
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(LoginManager::LoginCallBack);
    EXPECT_TRUE(log.Contains("Sign in with Apple is not supported on this platform"));
    // A null login callback still replaces the one the Apple login stored, because both logins
    // share the same static slot. The info callback is set by the same call.
    LoginManager::DoFBLogin(nullptr, [](const std::string&) {});
    EXPECT_FALSE(LoginManager::LoginCallBack) << "replaced";
    EXPECT_TRUE(LoginManager::LoginInInfoCallBack);
    LoginManager::DoGoogleLogin([](const AuthResult&) {}, nullptr);
    EXPECT_TRUE(log.Contains("Facebook sign-in is not supported on this platform"));
    EXPECT_TRUE(log.Contains("Google sign-in is not supported on this platform"));
    Settle();
    EXPECT_TRUE(identity->requests.empty());

    // The sign-in choice offers Apple only where the plugin supports it.
    PopupUI_AccountLogin* popup = Popup<PopupUI_AccountLogin>();
    popup->Show(nullptr, nullptr);
    EXPECT_FALSE(popup->ButtonBind_Apple->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonBind_FB->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonBind_Google->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ButtonBind_Twitter->GetGameObject().ActiveSelf());
    // The changed support is looked at through a new Show, so the popup is hidden and given 0.3 s
    // to close first.
    popup->Hide();
    StepSeconds(0.3);
    plugin->supported = true;
    popup->Show(nullptr, nullptr);
    EXPECT_TRUE(popup->ButtonBind_Apple->GetGameObject().ActiveSelf());
}

TEST_F(AppleSignInTest, NoncesAreDrawnFromTheAlphabetAndHashedToLowerCaseHex) {
    const std::string alphabet = AppleSignInBase::Alphabet;
    EXPECT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string::npos);
    EXPECT_EQ(alphabet[63], '_');
    std::set<char> seen;
    // 50 strings of 10 give 500 draws. With 64 equally likely characters, one stays unseen with a
    // chance of about (63/64)^500, or 0.0004, so nearly all of them should turn up. The bound of
    // 40 leaves ample room and still catches a generator stuck on part of the alphabet.
    for (int i = 0; i < 50; ++i) {
        const std::string text = AppleSignInBase::GenerateRandomString(10);
        ASSERT_EQ(text.size(), 10u);
        for (char c : text) {
            EXPECT_NE(alphabet.find(c), std::string::npos) << c;
            seen.insert(c);
        }
    }
    EXPECT_GT(seen.size(), 40u) << "spread over the alphabet";
    EXPECT_EQ(AppleSignInBase::GenerateRandomString(1).size(), 1u);
    // Zero and a negative length both have to throw, and the length 1 above is the smallest one
    // accepted. ADD_FAILURE is reached only if the call returned.
    for (int length : {0, -3}) {
        try {
            AppleSignInBase::GenerateRandomString(length);
            ADD_FAILURE() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
    }
    EXPECT_EQ(AppleSignInBase::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The well-known SHA-256 digest of these three bytes, 32 bytes written as 64 hex digits. The
    // request test compares two results of the same function, so only a fixed value like this one
    // can show a wrong hash or upper-case digits.
    EXPECT_EQ(AppleSignInBase::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace account_test
