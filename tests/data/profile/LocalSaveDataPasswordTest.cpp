// The profile's password in protected storage when that storage refuses: an older profile keeps its
// password in the document until protected storage holds it, never over a newer one held there, and
// a password nothing could keep or remove is said so.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/credentials/CredentialStore.h"
#include "data/credentials/MemoryCredentialStore.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "tests/data/profile/ProfileFixture.h"
#include "tests/data/support/RefusingCredentialStore.h"

namespace profile_test {
namespace {

// Holds both a password and a token, because the two are treated differently: the password has to
// reach protected storage, while the token is dropped.
constexpr const char* kLegacyProfile =
    R"({"accountData": {"AccountID": "u1", "Email": "a@b.cd", "EmailPassword": "hunter2-pass",)"
    R"( "Token": "tok-123", "LoginPlatform": 1}})";

using RefusingStore = data_test::RefusingCredentialStore;

class LocalSaveDataPasswordTest : public ProfileFixture {
protected:
    // Plays a new start of the program. Reset drops the profile in memory while the preferences
    // keep their text, and the store has to be in place before initialization, which begins moving
    // an old password into it.
    void StartWith(std::shared_ptr<ICredentialStore> store) {
        LocalSaveDataSystem::Reset();
        CredentialStore::Install(std::move(store));
        LocalSaveDataSystem::initialization();
        SettleCredentials();
    }
};

TEST_F(LocalSaveDataPasswordTest, AnOlderProfileKeepsItsPasswordUntilProtectedStorageHoldsIt) {
    Prefs().SetString("LocalSaveFile", kLegacyProfile);
    StartWith(std::make_shared<RefusingStore>());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "could not be moved into protected storage"));
    EXPECT_NE(StoredProfile().find("hunter2-pass"), std::string::npos) << "the document keeps it";
    LocalSaveDataSystem::SetNickName("Wren");
    // Save writes the document anew, so the password survives only if the write carries it along
    // while storage refuses it.
    LocalSaveDataSystem::Save();
    EXPECT_NE(StoredProfile().find("hunter2-pass"), std::string::npos) << "through every write of the run";
    EXPECT_EQ(StoredProfile().find("tok-123"), std::string::npos) << "the token is not kept";

    // A later start whose storage takes it: in storage, out of the document.
    auto store = std::make_shared<MemoryCredentialStore>();
    // The preferences still hold the document saved above, so this start gets a second chance to
    // move the password.
    StartWith(store);
    EXPECT_EQ(store->Get(CredentialStore::EmailPasswordEntry), "hunter2-pass");
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "hunter2-pass");
    EXPECT_EQ(StoredProfile().find("hunter2-pass"), std::string::npos);
    EXPECT_EQ(StoredProfile().find("EmailPassword"), std::string::npos);
    // The legacy text has no nickname, so this value proves that the second start read the
    // rewritten document.
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Wren");
}

TEST_F(LocalSaveDataPasswordTest, AnOlderProfilesPasswordNeverReplacesOneProtectedStorageHolds) {
    Prefs().SetString("LocalSaveFile", kLegacyProfile);
    auto store = std::make_shared<MemoryCredentialStore>();
    // Stored before the start, so that initialization meets an entry that is already there.
    ASSERT_TRUE(store->Set(CredentialStore::EmailPasswordEntry, "newer-pass"));
    StartWith(store);
    EXPECT_EQ(store->Get(CredentialStore::EmailPasswordEntry), "newer-pass");
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "newer-pass");
    // The older password leaves the document although it was not moved: storage already holds a
    // password.
    EXPECT_EQ(StoredProfile().find("hunter2-pass"), std::string::npos);
}

TEST_F(LocalSaveDataPasswordTest, APasswordNothingKeepsOrRemovesIsSaidSo) {
    StartWith(std::make_shared<RefusingStore>("held-pass"));
    // Empty until the callback runs, which tells an answer of false from no answer.
    std::optional<bool> kept;
    LocalSaveDataSystem::SetEmailPassword("new-pass", [&](bool held) { kept = held; });
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "new-pass") << "the value asked for counts at once";
    SettleCredentials();
    EXPECT_EQ(kept, std::optional<bool>(false));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "could not be stored"));
    // The new password is visible only while the write is pending; once the store has refused it,
    // the profile stops reporting it.
    EXPECT_NE(LocalSaveDataSystem::EmailPassword(), "new-pass") << "not once nothing holds it";

    LocalSaveDataSystem::Delete();
    // Delete itself gives no result here; this task tells whether the password went. A refusal
    // completes it with false, so Result can be read.
    engine::Task<bool> removed = LocalSaveDataSystem::PasswordRemoved();
    SettleCredentials();
    ASSERT_TRUE(StepUntil([&] { return removed.IsCompleted(); }));
    EXPECT_FALSE(removed.Result());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "could not be removed"));
    EXPECT_FALSE(Log().Contains("held-pass")) << "secrets are never logged";
    EXPECT_FALSE(Log().Contains("new-pass")) << "secrets are never logged";
}

}  // namespace
}  // namespace profile_test
