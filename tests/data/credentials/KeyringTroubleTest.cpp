// The sign-in password through the profile, the keeper and the desktop store against a bus and a
// keyring daemon of the test's own, when the keyring is in trouble mid-run: a locked collection, a
// Secret Service that takes items and gives none back, a daemon that stalls, a bus that goes away.
// Each time the new password is kept (in the owner-only file), the frame never waits for the keyring,
// and the later starts read the new password, never the older one the keyring held.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/credentials/CredentialStore.h"
#include "data/credentials/DesktopCredentialStore.h"
#include "data/credentials/FileCredentialStore.h"
#include "data/credentials/SecretServiceCredentialStore.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/storage/TextFile.h"
#include "tests/data/credentials/FakeSecretService.h"
#include "tests/data/credentials/PrivateKeyring.h"
#include "tests/data/profile/ProfileFixture.h"

namespace keyring_trouble_test {
namespace {

using data_test::FakeSecretService;
using data_test::PrivateKeyring;
using data_test::ScopedEnvironment;

constexpr const char* kOldPassword = "Tide-Pass-42";
constexpr const char* kNewPassword = "Reef-Pass-77";
// Long beside the few steps between a call and the check that it has not been answered yet.
constexpr std::chrono::milliseconds kTimeout{2000};

class KeyringTroubleFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        file_ = Folder() / FileCredentialStore::FileName;
        // Never the user's bus: none named, and none in the runtime folder.
        noBus_ = std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        runtime_ = std::make_unique<ScopedEnvironment>("XDG_RUNTIME_DIR", Folder().string());
        keyring_ = std::make_unique<PrivateKeyring>(Folder() / "keyring");
        ASSERT_EQ(keyring_->Failure(), "");
    }
    void TearDown() override {
        // The last calls end before the daemons do.
        CredentialStore::Install(nullptr);
        fake_.reset();
        keyring_.reset();
        ProfileFixture::TearDown();
    }

    // A start of the game: the desktop store anew, the profile loaded.
    void Start() {
        LocalSaveDataSystem::Reset();
        CredentialStore::Install(std::make_shared<DesktopCredentialStore>(file_, kTimeout));
        LocalSaveDataSystem::initialization();
    }
    // Sets the password as a sign-in does; whether protected storage kept it.
    std::optional<bool> SetPassword(const std::string& password) {
        auto kept = std::make_shared<std::optional<bool>>();
        LocalSaveDataSystem::SetEmailPassword(password, [kept](bool held) { *kept = held; });
        SettleCredentials();
        return *kept;
    }
    bool FileHolds(const std::string& text) const {
        return engine::TextFile::ReadText(file_).value_or("").find(text) != std::string::npos;
    }
    int KeyringItems() const {
        return keyring_->ItemsOf(SecretServiceCredentialStore::SchemaName,
                                 CredentialStore::EmailPasswordEntry);
    }

    std::filesystem::path file_;
    std::unique_ptr<ScopedEnvironment> noBus_;
    std::unique_ptr<ScopedEnvironment> runtime_;
    std::unique_ptr<PrivateKeyring> keyring_;
    std::unique_ptr<FakeSecretService> fake_;
};

struct TroubleCase {
    const char* name;
    // Starts the trouble in the middle of a run whose store already reached the keyring.
    std::function<void(KeyringTroubleFixture&)> begin;
    // Ends it before a later start.
    std::function<void(KeyringTroubleFixture&)> end;
    // The frame's own thread would be held up by a synchronous call.
    bool stalls = false;
};

void PrintTo(const TroubleCase& scene, std::ostream* out) {
    *out << scene.name;
}

class KeyringTroubleTest : public KeyringTroubleFixture, public ::testing::WithParamInterface<TroubleCase> {
public:
    PrivateKeyring& Keyring() { return *keyring_; }
    // A new bus and keyring daemon over the same keyring files (the old ones go first, with the
    // environment they set).
    void RestartBusAndKeyring() {
        keyring_.reset();
        keyring_ = std::make_unique<PrivateKeyring>(Folder() / "keyring");
        EXPECT_EQ(keyring_->Failure(), "");
    }
};

TEST_P(KeyringTroubleTest, TheNewPasswordIsKeptWithoutAFrameWaitingAndTheLaterStartsReadIt) {
    const TroubleCase& scene = GetParam();
    // An earlier start kept the older password in the keyring.
    Start();
    ASSERT_EQ(SetPassword(kOldPassword), true);
    ASSERT_EQ(KeyringItems(), 1);
    ASSERT_FALSE(FileHolds(kOldPassword));

    Start();
    ASSERT_EQ(ReadPassword(), kOldPassword);
    scene.begin(*this);
    ASSERT_FALSE(HasFailure());

    // A sign-in with the new password: the frame goes on at once, and the password reads back at once.
    engine::LogCapture log;
    auto kept = std::make_shared<std::optional<bool>>();
    LocalSaveDataSystem::SetEmailPassword(kNewPassword, [kept](bool held) { *kept = held; });
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), kNewPassword);
    if (scene.stalls) {
        EXPECT_FALSE(kept->has_value()) << "the keyring's answer is still on its way";
        EXPECT_FALSE(FileHolds(kNewPassword)) << "the call did not wait for the keyring";
    }
    StepFrames(3);
    SettleCredentials();
    EXPECT_EQ(*kept, std::optional<bool>(true)) << "the password is kept somewhere the next start reads";
    EXPECT_TRUE(FileHolds(kNewPassword)) << "the owner-only file holds it";
    EXPECT_FALSE(log.Contains(kNewPassword)) << "secrets are never logged";
    EXPECT_FALSE(log.Contains(kOldPassword)) << "secrets are never logged";

    scene.end(*this);
    ASSERT_FALSE(HasFailure());
    Start();
    EXPECT_EQ(ReadPassword(), kNewPassword) << "the newer password, not the keyring's older one";
    EXPECT_FALSE(FileHolds(kNewPassword)) << "it moved into the keyring";
    EXPECT_EQ(KeyringItems(), 1);
    Start();
    EXPECT_EQ(ReadPassword(), kNewPassword) << "nothing was lost on the way";
}

INSTANTIATE_TEST_SUITE_P(
    Keyring, KeyringTroubleTest,
    ::testing::Values(
        TroubleCase{"ALockedCollection",
                    [](KeyringTroubleFixture& test) {
                        EXPECT_TRUE(static_cast<KeyringTroubleTest&>(test).Keyring().LockDefaultCollection());
                    },
                    [](KeyringTroubleFixture& test) {
                        // A later session: the daemon unlocks the login keyring again.
                        EXPECT_TRUE(static_cast<KeyringTroubleTest&>(test).Keyring().StartKeyring());
                    }},
        TroubleCase{"AStalledDaemon",
                    [](KeyringTroubleFixture& test) {
                        static_cast<KeyringTroubleTest&>(test).Keyring().StallKeyring();
                    },
                    [](KeyringTroubleFixture& test) {
                        static_cast<KeyringTroubleTest&>(test).Keyring().ResumeKeyring();
                    },
                    true},
        TroubleCase{
            "ABusThatGoesAway",
            [](KeyringTroubleFixture& test) { static_cast<KeyringTroubleTest&>(test).Keyring().StopBus(); },
            [](KeyringTroubleFixture& test) {
                // A later session with a bus and the same keyring.
                static_cast<KeyringTroubleTest&>(test).RestartBusAndKeyring();
            }}),
    [](const ::testing::TestParamInfo<TroubleCase>& info) { return std::string(info.param.name); });

// A Secret Service that takes the item and gives nothing back: the file keeps the password through
// every start that meets that service, and gives it up only to a keyring that gives it back.
TEST_F(KeyringTroubleFixture, AServiceThatGivesNothingBackNeverTakesThePasswordFromTheFile) {
    Start();
    ASSERT_EQ(SetPassword(kOldPassword), true);
    keyring_->StopKeyring();
    fake_ = std::make_unique<FakeSecretService>(keyring_->Address());
    ASSERT_EQ(fake_->Failure(), "");

    Start();
    EXPECT_EQ(SetPassword(kNewPassword), true);
    EXPECT_GT(fake_->ItemsTaken(), 0) << "the service took the item";
    EXPECT_TRUE(FileHolds(kNewPassword));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Start();
        EXPECT_EQ(ReadPassword(), kNewPassword);
        EXPECT_TRUE(FileHolds(kNewPassword)) << "the file gives it up only once the keyring gives it back";
    }

    fake_.reset();
    ASSERT_TRUE(keyring_->StartKeyring());
    Start();
    EXPECT_EQ(ReadPassword(), kNewPassword) << "the newer password, not the keyring's older one";
    EXPECT_FALSE(FileHolds(kNewPassword));
    EXPECT_EQ(KeyringItems(), 1);
}

// Signing out while the bus is gone says the password stayed; the file holds its removal, and the
// first later start that reaches the keyring takes the password away there too.
TEST_F(KeyringTroubleFixture, ASignOutWithTheBusGoneSaysSoAndALaterStartRemovesThePassword) {
    Start();
    ASSERT_EQ(SetPassword(kOldPassword), true);
    Start();
    ASSERT_EQ(ReadPassword(), kOldPassword);
    keyring_->StopBus();

    LocalSaveDataSystem::Delete();
    engine::Task<bool> removed = LocalSaveDataSystem::PasswordRemoved();
    SettleCredentials();
    ASSERT_TRUE(StepUntil([&] { return removed.IsCompleted(); }));
    EXPECT_FALSE(removed.Result()) << "the sign-out says the password stayed";
    EXPECT_FALSE(FileHolds(kOldPassword));

    keyring_.reset();
    keyring_ = std::make_unique<PrivateKeyring>(Folder() / "keyring");
    ASSERT_EQ(keyring_->Failure(), "");
    ASSERT_EQ(KeyringItems(), 1) << "the keyring still held it";
    Start();
    EXPECT_EQ(ReadPassword(), "");
    EXPECT_EQ(KeyringItems(), 0);
    EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing is left to remove";
}

// A copy an earlier start could not take out of the file meets a newer password the keyring took
// since: the keyring's counts, and the file's copy goes.
TEST_F(KeyringTroubleFixture, AnOlderCopyLeftInTheFileNeverReplacesTheKeyringsPassword) {
    Start();
    ASSERT_EQ(SetPassword(kNewPassword), true);
    ASSERT_TRUE(FileCredentialStore(file_).Write(CredentialStore::EmailPasswordEntry, kOldPassword, 1));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Start();
        EXPECT_EQ(ReadPassword(), kNewPassword);
        EXPECT_FALSE(FileHolds(kOldPassword));
        EXPECT_EQ(KeyringItems(), 1);
    }
}

}  // namespace
}  // namespace keyring_trouble_test
