// The pattern every account operation follows: the credential, the loading popup while the identity
// service answers, the request, the popup hidden before anything else, on success AuthUser, the profile
// and its save, on failure the log, the callback and then the authentication-error message.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/identity/IdentityCredential.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/base/MainThread.h"
#include "tests/account/support/AccountFixture.h"

namespace account_test {
namespace {

constexpr const char* kEmail = "wren@isle.example";
constexpr const char* kPassword = "Tide-Pass-42";
constexpr const char* kOldEmail = "old@isle.example";
constexpr const char* kOldPassword = "Old-Pass-11";

using Callback = IAccountManager::AuthCallback;
using Request = ScriptedIdentityClient::Request;

// One operation together with what it is expected to do. The tests hold every row to the same
// steps and branch only on these fields, so a new operation is covered once it has a row in
// Operations.
struct OperationCase {
    // Also the start of the failure log line, as in "BindAccount_FB failed (12)", so it has to
    // match the name the operation logs.
    const char* name;
    // The bool asks for the loading popup. Rows whose operation has no such parameter ignore it.
    std::function<engine::Task<void>(IAccountManager&, bool, Callback)> run;
    // False: the operation always shows the loading popup.
    bool hasShowLoading;
    // The name the scripted client records for the call. Several rows share one: the Facebook,
    // Apple and Google sign-ins all use SignInWithCredential, and all the binds use
    // LinkWithCredential.
    const char* request;
    std::function<void(const Request&)> checkRequest;
    // Sets AuthUser and writes "UserID:".
    bool signsIn;
    // The profile's sign-in platform after a success; none: the profile is not written.
    std::optional<eLoginPlatform> platform;
    // True where the e-mail and password given by the player end up in the profile: the new
    // account, the e-mail sign-in and the e-mail bind. ForgetPassword takes an e-mail too but
    // stores nothing.
    bool storesEmail;
    // False only for ForgetPassword, whose failure reaches the caller through the callback and the
    // log but opens no message popup.
    bool showsMessage;
};

// Compares all five fields, including those a provider does not use, so a Facebook access token
// sent as the ID token fails here. The secret and the nonce have defaults because only the Twitter
// row passes a secret and only the Apple rows pass a nonce.
void IsCredential(const Request& request, const char* provider, const char* idToken, const char* accessToken,
                  const char* secret = "", const char* rawNonce = "") {
    EXPECT_EQ(request.credential.provider, provider);
    EXPECT_EQ(request.credential.idToken, idToken);
    EXPECT_EQ(request.credential.accessToken, accessToken);
    EXPECT_EQ(request.credential.secret, secret);
    EXPECT_EQ(request.credential.rawNonce, rawNonce);
}

// Signing in and writing the profile are separate expectations. The binds to Twitter, Facebook,
// Apple and Google set AuthUser but have no platform, so their success must leave the profile
// alone, while the e-mail bind writes it like a sign-in.
std::vector<OperationCase> Operations() {
    using C = IdentityCredential;
    return {
        {"CreateAccount",
         [](IAccountManager& a, bool, Callback cb) { return a.CreateAccount(kEmail, kPassword, cb); }, false,
         "CreateUserWithEmailAndPassword",
         [](const Request& r) {
             EXPECT_EQ(r.email, kEmail);
             EXPECT_EQ(r.password, kPassword);
         },
         true, eLoginPlatform::Email, true, true},
        {"LoginAccount_Email",
         [](IAccountManager& a, bool show, Callback cb) {
             return a.LoginAccount_Email(kEmail, kPassword, show, cb);
         },
         true, "SignInWithEmailAndPassword",
         [](const Request& r) {
             EXPECT_EQ(r.email, kEmail);
             EXPECT_EQ(r.password, kPassword);
         },
         true, eLoginPlatform::Email, true, true},
        {"LoginAccount_FB",
         [](IAccountManager& a, bool show, Callback cb) { return a.LoginAccount_FB("fb-access", show, cb); },
         true, "SignInWithCredential",
         [](const Request& r) { IsCredential(r, C::FacebookProvider, "", "fb-access"); }, true,
         eLoginPlatform::FB, false, true},
        {"LoginAccount_Apple",
         [](IAccountManager& a, bool show, Callback cb) {
             // The arguments all have different texts, so two that were swapped on the way would
             // show in the check. Their order here is ID token, raw nonce, access token, which is
             // not the order IsCredential takes.
             return a.LoginAccount_Apple("apple-id-token", "raw-nonce", "apple-access", show, cb);
         },
         true, "SignInWithCredential",
         [](const Request& r) {
             IsCredential(r, C::AppleProvider, "apple-id-token", "apple-access", "", "raw-nonce");
         },
         true, eLoginPlatform::Apple, false, true},
        {"LoginAccount_Google",
         [](IAccountManager& a, bool show, Callback cb) {
             return a.LoginAccount_Google("google-id", "google-access", show, cb);
         },
         true, "SignInWithCredential",
         [](const Request& r) { IsCredential(r, C::GoogleProvider, "google-id", "google-access"); }, true,
         eLoginPlatform::Google, false, true},
        {"LoginAccount_Anonymously",
         [](IAccountManager& a, bool show, Callback cb) { return a.LoginAccount_Anonymously(show, cb); },
         true, "SignInAnonymously", [](const Request&) {}, true, eLoginPlatform::Anonymously, false, true},
        {"BindAccount_Email",
         [](IAccountManager& a, bool, Callback cb) { return a.BindAccount_Email(kEmail, kPassword, cb); },
         false, "LinkWithCredential",
         [](const Request& r) {
             // A bind carries the address and password inside the credential, while the e-mail
             // sign-in sends them as the request's own email and password.
             EXPECT_EQ(r.credential.provider, C::EmailProvider);
             EXPECT_EQ(r.credential.email, kEmail);
             EXPECT_EQ(r.credential.password, kPassword);
         },
         true, eLoginPlatform::Email, true, true},
        {"BindAccount_Twitter",
         [](IAccountManager& a, bool, Callback cb) {
             // Twitter has no ID token: its token travels in the access-token field and its secret
             // in a field of its own.
             return a.BindAccount_Twitter("tw-token", "tw-secret", cb);
         },
         false, "LinkWithCredential",
         [](const Request& r) { IsCredential(r, C::TwitterProvider, "", "tw-token", "tw-secret"); }, true,
         std::nullopt, false, true},
        {"BindAccount_FB",
         [](IAccountManager& a, bool, Callback cb) { return a.BindAccount_FB("fb-access", cb); }, false,
         "LinkWithCredential",
         [](const Request& r) { IsCredential(r, C::FacebookProvider, "", "fb-access"); }, true, std::nullopt,
         false, true},
        {"BindAccount_Apple",
         [](IAccountManager& a, bool, Callback cb) {
             return a.BindAccount_Apple("apple-id-token", "raw", "", cb);
         },
         false, "LinkWithCredential",
         [](const Request& r) { IsCredential(r, C::AppleProvider, "apple-id-token", "", "", "raw"); }, true,
         std::nullopt, false, true},
        {"BindAccount_Google",
         [](IAccountManager& a, bool, Callback cb) {
             return a.BindAccount_Google("google-id", "google-access", cb);
         },
         false, "LinkWithCredential",
         [](const Request& r) { IsCredential(r, C::GoogleProvider, "google-id", "google-access"); }, true,
         std::nullopt, false, true},
        {"ForgetPassword", [](IAccountManager& a, bool, Callback cb) { return a.ForgetPassword(kEmail, cb); },
         false, "SendPasswordResetEmail", [](const Request& r) { EXPECT_EQ(r.email, kEmail); }, false,
         std::nullopt, false, false},
    };
}

// What held at the moment the callback ran. The popups can change right after it, so their state
// has to be taken inside the callback and not when the test gets control back.
struct Called {
    std::vector<AuthResult> results;
    bool loadingShownAtCallback = false;
    bool messageShownAtCallback = false;
    bool onMainThread = false;
};

class AccountOperationPatternTest : public AccountFixture {
protected:
    // An earlier account on the device: its id, e-mail and password, signed in with nothing.
    void SeedProfile() {
        // A new manager has no AuthUser yet, so the user of the row before cannot pass for the
        // result of this one.
        chooser->accounts = std::make_shared<AccountManager_Client>();
        LocalSaveDataSystem::SetAccountID("before");
        LocalSaveDataSystem::SetEmail(kOldEmail);
        LocalSaveDataSystem::SetEmailPassword(kOldPassword);
        LocalSaveDataSystem::SetLoginPlatform(eLoginPlatform::NONE);
        // Saved, so the stored text starts out with the earlier account, and a new user ID found
        // in it later must come from the operation's own save.
        LocalSaveDataSystem::Save();
        identity->requests.clear();
        // A failed row leaves its message open, which would otherwise count as shown in the next
        // row.
        CloseMessages();
    }
    void CloseMessages() {
        // The popup may not exist yet or may already be hidden, and in both cases there is nothing
        // to close.
        if (PopupUI_Message* message = Station().FindPopup<PopupUI_Message>(); message && !message->IsHide())
            message->Hide();
        StepSeconds(0.3);
    }
    // The callback keeps a reference to called, so the caller's object has to outlive the
    // operation. The tests keep it as a local and call Settle before it goes out of scope.
    Callback Record(Called& called) {
        return [this, &called](const AuthResult& result) {
            called.results.push_back(result);
            PopupUI_NetLoading1* loading = Station().FindPopup<PopupUI_NetLoading1>();
            // Show until its closing starts (it then fades out).
            called.loadingShownAtCallback = loading != nullptr && loading->IsShow();
            called.messageShownAtCallback = Shown<PopupUI_Message>();
            called.onMainThread = engine::MainThread::IsMainThread();
        };
    }
};

TEST_F(AccountOperationPatternTest, EveryOperationSucceedsThroughTheSixSteps) {
    int n = 0;
    for (const OperationCase& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        SeedProfile();
        // Each row gets its own user, from user-1 for CreateAccount to user-12 for ForgetPassword,
        // so the searches in the log and the stored profile cannot match what an earlier row left
        // behind.
        const std::string user = "user-" + std::to_string(++n);
        identity->script = {ScriptedIdentityClient::Answer::Success(user)};
        // Holding the answer keeps the request open long enough to see the popup waiting with it
        // and to see that the callback has not run yet.
        identity->hold = true;
        Called called;
        engine::LogCapture log;
        engine::Task<void> task = operation.run(Accounts(), true, Record(called));
        StepSeconds(0.3);
        EXPECT_TRUE(Shown<PopupUI_NetLoading1>()) << "the loading popup waits with the request";
        ASSERT_EQ(identity->requests.size(), 1u);
        EXPECT_EQ(identity->requests[0].operation, operation.request);
        operation.checkRequest(identity->requests[0]);
        EXPECT_TRUE(called.results.empty());

        identity->hold = false;
        identity->Release();
        Settle();
        EXPECT_TRUE(task.IsCompleted());
        ASSERT_EQ(called.results.size(), 1u);
        EXPECT_TRUE(called.results[0].IsSuccess);
        EXPECT_EQ(called.results[0].AuthError, 0);
        EXPECT_EQ(called.results[0].ErrorMessage, "");
        EXPECT_FALSE(called.loadingShownAtCallback) << "hidden before anything else";
        // The service answers from another thread, as the next line checks, so this shows that the
        // operation switches back to the main thread before it reports.
        EXPECT_TRUE(called.onMainThread);
        EXPECT_TRUE(identity->answeredOffMainThread.back()) << "the answer came from another thread";
        EXPECT_FALSE(Shown<PopupUI_NetLoading1>());
        EXPECT_FALSE(Shown<PopupUI_Message>());

        const std::shared_ptr<IAuthUser> authUser = Accounts().AuthUser();
        // AuthUser is null after ForgetPassword, so the ID is read only when there is a user.
        EXPECT_EQ(authUser ? authUser->UserId() : std::string(), operation.signsIn ? user : std::string());
        EXPECT_EQ(log.Contains("UserID:" + user), operation.signsIn);
        // This is the profile as it was last saved, not the values in memory, so it tells a saved
        // change from one that was only set.
        const std::string stored = PreferenceSystem::SaveLocalGameFile();
        // For BindAccount_FB the user is user-9: AuthUser and the log have it, but the account ID
        // stays "before" and the stored text does not contain it.
        if (operation.platform) {
            EXPECT_EQ(LocalSaveDataSystem::AccountID(), user);
            EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), *operation.platform);
            EXPECT_NE(stored.find(user), std::string::npos) << "the profile was saved";
        } else {
            EXPECT_EQ(LocalSaveDataSystem::AccountID(), "before");
            EXPECT_EQ(stored.find(user), std::string::npos) << "nothing written";
        }
        EXPECT_EQ(LocalSaveDataSystem::Email(), operation.storesEmail ? kEmail : kOldEmail);
        // The password can be read back here although the stored text must not contain it. This
        // check and the search two lines below belong together.
        EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), operation.storesEmail ? kPassword : kOldPassword);
        EXPECT_EQ(stored.find(kPassword), std::string::npos) << "the password never enters the profile";
        EXPECT_FALSE(log.Contains(kPassword));
    }
}

TEST_F(AccountOperationPatternTest, EveryOperationFailsWithTheInnermostCodeThenTheMessage) {
    // The code picks the text: 12 leads to the key Error_12. Taking the expected text from the
    // same table keeps the test free of the language in use.
    const std::string message = LocalizationManager::GetTranslation("AuthError", "Error_12");
    for (const OperationCase& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        SeedProfile();
        identity->script = {ScriptedIdentityClient::Answer::Failure(12, "The password is invalid.")};
        Called called;
        engine::LogCapture log;
        engine::Task<void> task = operation.run(Accounts(), true, Record(called));
        Settle();
        EXPECT_TRUE(task.IsCompleted());
        ASSERT_EQ(called.results.size(), 1u);
        EXPECT_FALSE(called.results[0].IsSuccess);
        EXPECT_EQ(called.results[0].AuthError, 12) << "the wrapped service error's code";
        EXPECT_EQ(called.results[0].ErrorMessage, "The password is invalid.");
        EXPECT_FALSE(called.loadingShownAtCallback);
        EXPECT_FALSE(called.messageShownAtCallback) << "the callback comes before the message";
        EXPECT_FALSE(Shown<PopupUI_NetLoading1>());
        EXPECT_EQ(Shown<PopupUI_Message>(), operation.showsMessage);
        if (operation.showsMessage)
            EXPECT_EQ(MessageText(), message);
        // The warning is made of the operation's name and the code, for example
        // "LoginAccount_Google failed (12)".
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(operation.name) + " failed (12)"));
        EXPECT_FALSE(log.Contains(kPassword));
        EXPECT_FALSE(log.Contains("UserID:"));
        // From here on nothing may differ from what SeedProfile left, also for the operations that
        // would have written the profile on success.
        EXPECT_EQ(Accounts().AuthUser(), nullptr);
        EXPECT_EQ(LocalSaveDataSystem::AccountID(), "before");
        EXPECT_EQ(LocalSaveDataSystem::Email(), kOldEmail);
        EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), kOldPassword);
        EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::NONE);
    }
}

TEST_F(AccountOperationPatternTest, WithoutTheLoadingFlagNoLoadingPopupOpensAndTheRestIsTheSame) {
    for (const OperationCase& operation : Operations()) {
        // This leaves the five LoginAccount rows. The others would open the popup whatever they
        // are passed.
        if (!operation.hasShowLoading)
            continue;
        SCOPED_TRACE(operation.name);
        SeedProfile();
        // No answer is scripted in this test, so the client gives its default one, a success.
        identity->hold = true;
        Called called;
        engine::Task<void> task = operation.run(Accounts(), false, Record(called));
        StepSeconds(0.3);
        identity->hold = false;
        identity->Release();
        Settle();
        // A hidden popup can still be found, as CloseMessages allows for, so null says more than a
        // failed Shown would: the popup did not open and close unseen in between.
        EXPECT_EQ(Station().FindPopup<PopupUI_NetLoading1>(), nullptr) << "never asked for";
        ASSERT_EQ(called.results.size(), 1u);
        EXPECT_TRUE(called.results[0].IsSuccess);
        // Each row that gets here has a platform. An empty optional must not be dereferenced, so a
        // new row with the flag but no platform would need a check first.
        EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), *operation.platform);
    }
}

TEST_F(AccountOperationPatternTest, ACancelledOrFailedSignInKeepsTheEarlierUserAndShowsItsCode) {
    Called first;
    Accounts().LoginAccount_Anonymously(false, Record(first)).Forget();
    Settle();
    // The guest is the earlier user who has to survive the attempt below.
    ASSERT_EQ(Accounts().AuthUser()->UserId(), "user-1");

    identity->script = {ScriptedIdentityClient::Answer::Cancel()};
    Called cancelled;
    // On success this sign-in would replace the user, the platform and the e-mail, so all three
    // are checked after the cancel.
    Accounts().LoginAccount_Email(kEmail, kPassword, true, Record(cancelled)).Forget();
    Settle();
    ASSERT_EQ(cancelled.results.size(), 1u);
    // A cancel goes the way of any failure: the callback gets code 58, then the message shows the
    // text of Error_58.
    EXPECT_EQ(cancelled.results[0].AuthError, 58);
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("AuthError", "Error_58"));
    EXPECT_EQ(Accounts().AuthUser()->UserId(), "user-1");
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
    EXPECT_EQ(LocalSaveDataSystem::Email(), "") << "the guest sign-in wrote no e-mail";
}

TEST_F(AccountOperationPatternTest, AMissingCallbackStillShowsTheMessageAndANewAccountEqualsAnEmailSignIn) {
    identity->script = {ScriptedIdentityClient::Answer::Failure(8, "in use")};
    // A null callback is allowed. The failure has to pass over it and still get to the message.
    Accounts().CreateAccount(kEmail, kPassword, nullptr).Forget();
    Settle();
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("AuthError", "Error_8"));

    // The one scripted failure is used up, so the same call now succeeds.
    Accounts().CreateAccount(kEmail, kPassword, nullptr).Forget();
    Settle();
    const std::string created = PreferenceSystem::SaveLocalGameFile();
    Accounts().LoginAccount_Email(kEmail, kPassword, true, nullptr).Forget();
    Settle();
    // The whole stored texts are compared, so nothing in the profile may tell a newly created
    // account from a later sign-in with the same address.
    EXPECT_EQ(PreferenceSystem::SaveLocalGameFile(), created);
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Email);
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), kPassword);
    EXPECT_EQ(credentials->Get(CredentialStore::EmailPasswordEntry), kPassword) << "in the credential store";
}

}  // namespace
}  // namespace account_test
