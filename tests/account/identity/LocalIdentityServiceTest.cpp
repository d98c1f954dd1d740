// The desktop stand-in for the identity service: accounts of the data folder with salted slow hashes,
// the device's guest, links, the service's error codes, signed tokens with an expiry, and a document
// that holds no password and no token.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "account/identity/IdentityError.h"
#include "account/identity/IdentityToken.h"
#include "account/identity/LocalIdentityService.h"
#include "account/identity/LocalIdentityStore.h"
#include "engine/base/MainThread.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "tests/net/support/NetFixture.h"

namespace account_test {
namespace {

constexpr const char* kIdentityKey = "development-signing-key-0123456789abcdef";
// Mixed case on purpose: the tests sign in with other spellings of it and expect the same account.
constexpr const char* kIdentityEmail = "Wren@Isle.example";
constexpr const char* kIdentityPassword = "Tide-Pass-42";

// Each test gets a fresh folder and one service on it. What must survive Restart can only come
// from that folder, since the service object is replaced.
class LocalIdentityServiceTest : public net_test::NetFixture {
protected:
    void SetUp() override {
        net_test::NetFixture::SetUp();
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "account-identity");
        Restart();
    }
    // A new service on the same folder, as at the next start.
    void Restart() {
        // The old service is destroyed first. Assigning the new one alone would construct it while
        // the old one still exists, and two services would share the folder.
        service.reset();
        LocalIdentityService::Options options;
        options.folder = folder;
        options.signingKey = kIdentityKey;
        options.passwordIterations = 1000;
        service = std::make_unique<LocalIdentityService>(options);
    }
    // Takes the temporary task a service call returns and gives it a name, so it can be passed on
    // to Await. It also checks that the waiting code continues on the main thread.
    IdentityOutcome Wait(engine::Task<IdentityOutcome>&& task) {
        IdentityOutcome outcome = Await(task);
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        return outcome;
    }
    // 0 stands for success, which lets the tables below list successes and failures in one column.
    // A failure is unwrapped first, because the service's errors arrive inside another exception.
    static int CodeOf(const IdentityOutcome& outcome) {
        return outcome.Succeeded() ? 0 : IdentityErrorInfo::RootOf(outcome.error).code;
    }
    std::string UserIdOf(const IdentityOutcome& outcome) {
        return outcome.user ? outcome.user->UserId() : "";
    }
    // The stored file as raw text, so a test can search it for secrets without relying on the
    // service's own parsing. A file that cannot be read gives an empty text.
    std::string Document() {
        return engine::TextFile::ReadText(folder / LocalIdentityStore::FileName).value_or("");
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalIdentityService> service;
};

TEST_F(LocalIdentityServiceTest, AccountsAreCreatedAndSignedInByEmailWithTheServicesCodes) {
    const IdentityOutcome created =
        Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    ASSERT_TRUE(created.Succeeded());
    const std::string id = UserIdOf(created);
    EXPECT_EQ(id.size(), 28u);
    // Creating an account also signs it in: the current user is the very object the outcome
    // carries.
    EXPECT_EQ(service->CurrentUser(), created.user);

    struct Case {
        const char* what;
        std::string email;
        std::string password;
        int code;
    };
    // An empty address or password has its own code, apart from a malformed address or a wrong
    // password. The first row differs from the registered address only in its letter case.
    const std::vector<Case> signIns = {
        {"the same account, any case", "wren@isle.EXAMPLE", kIdentityPassword, 0},
        {"a wrong password", kIdentityEmail, "Tide-Pass-43", IdentityErrorCode::WrongPassword},
        {"no such user", "ash@isle.example", kIdentityPassword, IdentityErrorCode::UserNotFound},
        {"no address", "", kIdentityPassword, IdentityErrorCode::MissingEmail},
        {"a bad address", "wren-at-isle", kIdentityPassword, IdentityErrorCode::InvalidEmail},
        {"no password", kIdentityEmail, "", IdentityErrorCode::MissingPassword},
    };
    // The sign-ins run on a new service, so the account has to come from the document and not from
    // memory.
    Restart();
    for (const Case& c : signIns) {
        const IdentityOutcome outcome = Wait(service->SignInWithEmailAndPassword(c.email, c.password));
        EXPECT_EQ(CodeOf(outcome), c.code) << c.what;
        if (c.code == 0)
            EXPECT_EQ(UserIdOf(outcome), id) << c.what;
    }
    const std::vector<Case> creations = {
        {"an address in use", "WREN@isle.example", "Other-Pass-1", IdentityErrorCode::EmailAlreadyInUse},
        {"a weak password", "ash@isle.example", "12345", IdentityErrorCode::WeakPassword},
        {"a bad address", "ash@isle", "Other-Pass-1", IdentityErrorCode::InvalidEmail},
    };
    for (const Case& c : creations)
        EXPECT_EQ(CodeOf(Wait(service->CreateUserWithEmailAndPassword(c.email, c.password))), c.code)
            << c.what;
}

TEST_F(LocalIdentityServiceTest, TheDocumentIsTheOwnersAndHoldsASaltedSlowHashButNoPasswordOrToken) {
    const IdentityOutcome first =
        Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    const IdentityOutcome second =
        Wait(service->CreateUserWithEmailAndPassword("ash@isle.example", kIdentityPassword));
    // The token is requested before the document is read; otherwise its absence from the file
    // would prove nothing.
    engine::Task<std::string> request = first.user->GetIdToken(false);
    const std::string token = Await(request);
    const std::string text = Document();
    EXPECT_EQ(text.find(kIdentityPassword), std::string::npos);
    EXPECT_EQ(text.find(token), std::string::npos);
    EXPECT_NE(text.find("PBKDF2-HMAC-SHA256"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((folder / LocalIdentityStore::FileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // One password, two salts: two different hashes.
    const auto hashAt = [&text](size_t from) {
        // Cuts 60 characters from the next "Hash" key on, enough to include the start of its
        // value. If there is no such key, substr throws and the test fails.
        const size_t at = text.find("\"Hash\"", from);
        return std::make_pair(text.substr(at, 60), at);
    };
    const auto [hash1, at1] = hashAt(0);
    // Starting one past the first match finds the second account's key instead of the same one
    // again.
    const auto [hash2, at2] = hashAt(at1 + 1);
    EXPECT_NE(hash1, hash2);
    EXPECT_NE(UserIdOf(first), UserIdOf(second));
}

// Follows one guest through a restart, the binding of an address and another restart, then a
// second guest through a sign-out. The user id shows at each step whether it is still the same
// account.
TEST_F(LocalIdentityServiceTest, TheDevicesGuestSurvivesARestartUntilSignOutAndCanBindAnEmail) {
    const std::string guest = UserIdOf(Wait(service->SignInAnonymously()));
    // Without this check, two failed sign-ins would compare as equal below, both with an empty id.
    ASSERT_FALSE(guest.empty());
    Restart();
    EXPECT_EQ(UserIdOf(Wait(service->SignInAnonymously())), guest) << "the session of this device";

    const IdentityOutcome linked =
        Wait(service->LinkWithCredential(IdentityCredential::Email(kIdentityEmail, kIdentityPassword)));
    ASSERT_TRUE(linked.Succeeded());
    EXPECT_EQ(UserIdOf(linked), guest) << "the guest's own account";
    // The address is free, but the account already has an e-mail link, and a second one is
    // refused.
    EXPECT_EQ(CodeOf(Wait(service->LinkWithCredential(
                  IdentityCredential::Email("ash@isle.example", kIdentityPassword)))),
              IdentityErrorCode::ProviderAlreadyLinked);
    Restart();
    // The link was stored: after the restart the address leads to the id that began as the
    // guest's.
    EXPECT_EQ(UserIdOf(Wait(service->SignInWithEmailAndPassword(kIdentityEmail, kIdentityPassword))), guest);
    EXPECT_NE(UserIdOf(Wait(service->SignInAnonymously())), guest) << "a bound guest is no guest any more";

    // The guest made by the sign-in just above, which is now the current user.
    const std::string second = service->CurrentUser()->UserId();
    service->SignOut();
    EXPECT_EQ(service->CurrentUser(), nullptr);
    EXPECT_NE(UserIdOf(Wait(service->SignInAnonymously())), second) << "sign-out gave the guest up";
}

TEST_F(LocalIdentityServiceTest, LinksNeedASignedInUserAFreeAddressAndAnEmailCredential) {
    // Nobody has signed in yet and the address is free, so the missing user is the reason for the
    // refusal.
    EXPECT_EQ(CodeOf(Wait(
                  service->LinkWithCredential(IdentityCredential::Email(kIdentityEmail, kIdentityPassword)))),
              IdentityErrorCode::NoSignedInUser);
    Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    // Makes a guest the current user. The account that owns the address would already have an
    // e-mail link, and the check below is about an address held by someone else.
    Wait(service->SignInAnonymously());
    EXPECT_EQ(
        CodeOf(Wait(service->LinkWithCredential(IdentityCredential::Email(kIdentityEmail, "Other-Pass-1")))),
        IdentityErrorCode::EmailAlreadyInUse);
    // The values in these credentials are arbitrary: linking and signing in are both refused for
    // the provider, with the same code.
    for (const IdentityCredential& provider :
         {IdentityCredential::Facebook("t"), IdentityCredential::Google("i", "a"),
          IdentityCredential::Twitter("t", "s"),
          IdentityCredential::OAuth(IdentityCredential::AppleProvider, "i", "n", "")}) {
        EXPECT_EQ(CodeOf(Wait(service->LinkWithCredential(provider))), IdentityErrorCode::OperationNotAllowed)
            << provider.provider;
        EXPECT_EQ(CodeOf(Wait(service->SignInWithCredential(provider))),
                  IdentityErrorCode::OperationNotAllowed)
            << provider.provider;
    }
}

TEST_F(LocalIdentityServiceTest, TokensAreSignedWithTheKeyExpireAndEndWithTheAccount) {
    const IdentityOutcome created =
        Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    engine::Task<std::string> request = created.user->GetIdToken(false);
    const std::string token = Await(request);
    // Verified with the key alone and without the service, as another holder of the key would do
    // it.
    const auto claims = IdentityToken::Verify(token, kIdentityKey, IdentityToken::Now());
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->userId, UserIdOf(created));
    EXPECT_EQ(claims->expiresAt - claims->issuedAt, 3600);
    // The expiry is exclusive: a token issued at 1000 expires at 4600, is good at 4599 and is
    // refused at 4600.
    EXPECT_FALSE(IdentityToken::Verify(token, kIdentityKey, claims->expiresAt)) << "expired";
    EXPECT_FALSE(IdentityToken::Verify(token, "another-signing-key-0123456789abcdef", IdentityToken::Now()));
    engine::Task<std::string> again = created.user->GetIdToken(false);
    EXPECT_EQ(Await(again), token) << "a current token is not issued anew";

    ASSERT_TRUE(Wait(service->DeleteCurrentUser()).Succeeded());
    EXPECT_EQ(service->CurrentUser(), nullptr);
    // The outcome still holds the user object after the deletion. Passing true asks for a new
    // token, so the one issued earlier cannot serve as the answer.
    engine::Task<std::string> refreshed = created.user->GetIdToken(true);
    EXPECT_THROW(Await(refreshed), std::exception) << "no token for a deleted account";
    // The right password now gives UserNotFound and not WrongPassword, so the record itself is
    // gone.
    EXPECT_EQ(CodeOf(Wait(service->SignInWithEmailAndPassword(kIdentityEmail, kIdentityPassword))),
              IdentityErrorCode::UserNotFound);
    EXPECT_EQ(CodeOf(Wait(service->DeleteCurrentUser())), IdentityErrorCode::NoSignedInUser);
}

TEST_F(LocalIdentityServiceTest, AResetMailIsAnsweredLikeTheHostedServiceAndSendsNothing) {
    Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    // Capturing starts after the registration, so the check at the end covers the reset requests
    // alone.
    engine::LogCapture log;
    EXPECT_TRUE(Wait(service->SendPasswordResetEmail(kIdentityEmail)).Succeeded());
    EXPECT_EQ(CodeOf(Wait(service->SendPasswordResetEmail("ash@isle.example"))),
              IdentityErrorCode::UserNotFound);
    EXPECT_EQ(CodeOf(Wait(service->SendPasswordResetEmail("ash"))), IdentityErrorCode::InvalidEmail);
    EXPECT_FALSE(log.Contains("Isle.example")) << "no address in the log";
}

TEST_F(LocalIdentityServiceTest, AnUnreadableDocumentIsKeptAsideAndTheServiceStartsEmpty) {
    Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    const std::filesystem::path file = folder / LocalIdentityStore::FileName;
    // Valid JSON, but the user id is a number, so it is the content that is refused and not the
    // syntax. The temporary stream closes at the end of this statement, which puts the text on
    // disk before the restart reads it.
    std::ofstream(file, std::ios::trunc) << R"({"Users": [{"UserId": 5}]})";
    Restart();
    EXPECT_EQ(CodeOf(Wait(service->SignInWithEmailAndPassword(kIdentityEmail, kIdentityPassword))),
              IdentityErrorCode::UserNotFound);
    // The refused text is kept exactly as it was, so it can still be recovered by hand.
    EXPECT_EQ(engine::KeptAside::Newest(file), R"({"Users": [{"UserId": 5}]})");
    // The address counts as free again, because the service started without the old accounts.
    EXPECT_TRUE(Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword)).Succeeded());
}

TEST_F(LocalIdentityServiceTest, ADocumentFoundReadableByOthersIsNarrowedAtTheNextStart) {
    Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    const std::filesystem::path file = folder / LocalIdentityStore::FileName;
    // Opens the file and the folder to other users, as a copy or a restored backup might leave
    // them.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    Restart();
    EXPECT_TRUE(Wait(service->SignInWithEmailAndPassword(kIdentityEmail, kIdentityPassword)).Succeeded());
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // Only the group and other bits must be clear. The 0755 set above would leave 055 here, while
    // 0700 leaves 0.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

// Renamed aside whole: the next account written would otherwise replace every account in it.
TEST_F(LocalIdentityServiceTest, ADocumentThatCannotBeReadIsKeptAsideBeforeTheNextWrite) {
    Wait(service->CreateUserWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    const std::filesystem::path file = folder / LocalIdentityStore::FileName;
    // Read before the fault is set, because Document goes through TextFile as well and would come
    // back empty.
    const std::string before = Document();
    // Only reads of this one file fail, with EACCES. Every other operation gets 0, meaning no
    // fault, so the move aside and the new write can succeed.
    engine::TextFile::SetFault([file](engine::TextFile::Operation op, const std::filesystem::path& path) {
        return op == engine::TextFile::Operation::Read && path == file ? EACCES : 0;
    });
    Restart();
    // The result is kept until the fault is removed, since the kept copy is inspected afterwards
    // and the fault must not reach later tests.
    const bool created =
        Wait(service->CreateUserWithEmailAndPassword("ash@isle.example", kIdentityPassword)).Succeeded();
    engine::TextFile::SetFault(nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(engine::KeptAside::Newest(file), before);
}

TEST_F(LocalIdentityServiceTest, WrappedErrorsReadAsTheirInnermostServiceError) {
    // No account exists in the fresh folder, so this sign-in is a simple way to get a service
    // error.
    const IdentityOutcome wrong =
        Wait(service->SignInWithEmailAndPassword(kIdentityEmail, kIdentityPassword));
    try {
        // Handlers are tried in order, so the one for a bare service error stands before the
        // general one; only a wrapped error gets past it.
        std::rethrow_exception(wrong.error);
    } catch (const IdentityException&) {
        FAIL() << "the service's error comes wrapped";
    } catch (const std::exception&) {
    }
    EXPECT_EQ(IdentityErrorInfo::RootOf(wrong.error).code, IdentityErrorCode::UserNotFound);
    // An exception that did not come from the service maps to the general Failure code and keeps
    // its own message.
    EXPECT_EQ(IdentityErrorInfo::RootOf(std::make_exception_ptr(std::runtime_error("plain"))).code,
              IdentityErrorCode::Failure);
    EXPECT_EQ(IdentityErrorInfo::RootOf(std::make_exception_ptr(std::runtime_error("plain"))).message,
              "plain");
    // A null pointer must be handled before any rethrow, because rethrowing a null exception_ptr
    // is undefined behaviour.
    EXPECT_EQ(IdentityErrorInfo::RootOf(nullptr).code, IdentityErrorCode::Failure);
}

}  // namespace
}  // namespace account_test
