/*
 * Checks SecretServiceCredentialStore against a running Secret Service daemon. SetUp starts a
 * PrivateKeyring, whose constructor points the process's session bus variable at its own bus, so
 * the tests open their stores after it. They write and read through the store and also look at the
 * outcome from outside: ItemsOf asks the daemon over another connection, KeyringFilesHold reads
 * the daemon's files and a log capture catches messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/credentials/CredentialStore.h"
#include "data/credentials/SecretServiceCredentialStore.h"
#include "engine/base/Log.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "tests/data/credentials/PrivateKeyring.h"

namespace keyring_credentials_test {
namespace {

// Looked for in the log later, so it must be text that no message would hold by chance.
constexpr const char* kPassword = "Tide-Pass-42";

// The keyring form against a keyring daemon of the test's own, on a bus of its own.
class SecretServiceCredentialStoreTest : public ::testing::Test {
protected:
    // A missing or silent daemon fails the test here with its reason in the output, and the ASSERT
    // keeps the test body from running.
    void SetUp() override {
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-credentials-keyring");
        keyring_ = std::make_unique<data_test::PrivateKeyring>(folder_);
        ASSERT_EQ(keyring_->Failure(), "");
    }
    void TearDown() override { keyring_.reset(); }

    // May return null: the EXPECT records a failed open without stopping the test, so callers
    // assert on the result before using it.
    std::unique_ptr<SecretServiceCredentialStore> Open() {
        SecretServiceCredentialStore::Opened opened = SecretServiceCredentialStore::Open();
        EXPECT_NE(opened.store, nullptr) << opened.reason;
        return std::move(opened.store);
    }
    // Whether some keyring file of the daemon holds the text as it stands.
    bool KeyringFilesHold(const std::string& text) const {
        // Looks at the folder's direct entries; a file that cannot be read counts as empty and so
        // as no match.
        for (const auto& file : std::filesystem::directory_iterator(keyring_->KeyringFolder()))
            if (engine::TextFile::ReadText(file.path()).value_or("").find(text) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<data_test::PrivateKeyring> keyring_;
};

TEST_F(SecretServiceCredentialStoreTest, KeepsEachEntryAsAnItemOfTheGamesSchemaUntilItIsRemoved) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get(CredentialStore::EmailPasswordEntry), "");
    ASSERT_TRUE(store->Set(CredentialStore::EmailPasswordEntry, kPassword));
    ASSERT_TRUE(store->Set("other", "other-value"));
    EXPECT_EQ(store->Get(CredentialStore::EmailPasswordEntry), kPassword);
    // A second entry has just been written, so a count of 1 shows that the two are told apart.
    EXPECT_EQ(
        keyring_->ItemsOf(SecretServiceCredentialStore::SchemaName, CredentialStore::EmailPasswordEntry), 1);

    // A later start reads what the keyring kept; a new value replaces the item, never adds one.
    store.reset();
    auto later = Open();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Get(CredentialStore::EmailPasswordEntry), kPassword);
    ASSERT_TRUE(later->Set(CredentialStore::EmailPasswordEntry, "Second-Pass-7"));
    EXPECT_EQ(later->Get(CredentialStore::EmailPasswordEntry), "Second-Pass-7");
    EXPECT_EQ(
        keyring_->ItemsOf(SecretServiceCredentialStore::SchemaName, CredentialStore::EmailPasswordEntry), 1);
    EXPECT_FALSE(KeyringFilesHold("Second-Pass-7")) << "the daemon keeps its keyring encrypted";

    // Removal, and an empty value, take the item away; removing what is not there succeeds.
    ASSERT_TRUE(later->Remove(CredentialStore::EmailPasswordEntry));
    EXPECT_EQ(later->Get(CredentialStore::EmailPasswordEntry), "");
    // Zero, not -1: the service answered and holds no such item.
    EXPECT_EQ(
        keyring_->ItemsOf(SecretServiceCredentialStore::SchemaName, CredentialStore::EmailPasswordEntry), 0);
    EXPECT_TRUE(later->Remove(CredentialStore::EmailPasswordEntry));
    ASSERT_TRUE(later->Set("other", ""));
    EXPECT_EQ(later->Get("other"), "");
}

TEST_F(SecretServiceCredentialStoreTest, AKeyringThatGoesAwayReadsAsNoEntryAndRefusesWritesInBoundedTime) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Set(CredentialStore::EmailPasswordEntry, kPassword));
    // The bus stays up but has no service activation, so nothing brings the daemon back during the
    // calls below.
    keyring_->StopKeyring();
    engine::LogCapture log;
    // An unreachable keyring reads the same as a missing entry; the warning checked below tells
    // them apart.
    EXPECT_EQ(store->Get(CredentialStore::EmailPasswordEntry), "");
    EXPECT_FALSE(store->Set(CredentialStore::EmailPasswordEntry, "new-pass"));
    EXPECT_FALSE(store->Remove(CredentialStore::EmailPasswordEntry));
    // Also shows that the capture receives messages, without which the two checks for absent
    // secrets would prove nothing.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be read"));
    EXPECT_FALSE(log.Contains(kPassword)) << "secrets are never logged";
    EXPECT_FALSE(log.Contains("new-pass")) << "secrets are never logged";
}

}  // namespace
}  // namespace keyring_credentials_test
