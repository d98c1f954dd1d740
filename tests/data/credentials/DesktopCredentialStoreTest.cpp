/*
 * Checks where DesktopCredentialStore keeps a password, once in scenes where no Secret Service can
 * be used and once beside a private keyring daemon. The base fixture supplies a fresh folder and
 * turns XDG_RUNTIME_DIR towards it; a scene or the keyring fixture then prepares the bus before
 * the store under test is built. What that store writes is read back through a separate store over
 * the same file or keyring, so a value held only in its memory would not pass.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "data/credentials/CredentialStore.h"
#include "data/credentials/DesktopCredentialStore.h"
#include "data/credentials/FileCredentialStore.h"
#include "data/credentials/SecretServiceCredentialStore.h"
#include "engine/base/Log.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "tests/data/credentials/PrivateKeyring.h"

namespace desktop_credentials_test {
namespace {

using data_test::PrivateKeyring;
using data_test::ScopedEnvironment;

constexpr const char* kPassword = "Tide-Pass-42";
// The scene with the silent bus expects "no answer within 500 ms" in the log, so this value and
// that text must change together.
constexpr std::chrono::milliseconds kShortTimeout{500};

unsigned ModeOf(const std::filesystem::path& file) {
    // Zeroed first, so a failed stat records a test failure and the function returns 0 rather than
    // stray memory.
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    // Drops the file type bits: a regular file with st_mode 0100600 gives 0600, which can be
    // compared with a plain mode.
    return info.st_mode & 0777;
}

// Counts log entries, not occurrences: an entry that has the text twice adds one.
size_t LinesWith(const engine::LogCapture& log, const std::string& text) {
    size_t count = 0;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.text.find(text) != std::string::npos)
            ++count;
    return count;
}

class DesktopCredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "data-credentials-desktop");
        file_ = folder_ / FileCredentialStore::FileName;
        // No bus of the user's through the runtime folder either.
        runtime_ = std::make_unique<ScopedEnvironment>("XDG_RUNTIME_DIR", folder_.string());
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
    // A member rather than a local of SetUp, so that it lives through the test body.
    std::unique_ptr<ScopedEnvironment> runtime_;
};

// A listening socket that takes connections and never says a word: a bus that hangs.
class SilentSocket {
public:
    SilentSocket() {
        // SOCK_CLOEXEC keeps the descriptor out of programs the test process starts; a copy held
        // there would keep the socket alive after the destructor.
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The process id keeps test processes that run at the same time from binding the same
        // name.
        name_ = "/brim-test-silent-" + std::to_string(::getpid());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Abstract: the first byte of the path is zero.
        std::memcpy(address.sun_path + 1, name_.data(), name_.size());
        // In an abstract address every byte within the length belongs to the name, so the length
        // must end with the last character. For process 1234 the name has 22 characters and the
        // length is 2 + 1 + 22 = 25 on Linux; passing the size of the whole struct would bind a
        // name padded with zeros, which no client using Address() would find.
        const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name_.size());
        // Nothing ever calls accept: the kernel completes connections into the backlog, so a
        // client connects successfully and then waits for a reply.
        ready_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 ::listen(fd_, 8) == 0;
    }
    // An abstract name vanishes with its last descriptor, so there is no socket file to delete.
    ~SilentSocket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Ready() const { return ready_; }
    // Gives the name without its leading zero byte, which the "unix:abstract=" form implies.
    std::string Address() const { return "unix:abstract=" + name_; }

private:
    int fd_ = -1;
    std::string name_;
    bool ready_ = false;
};

// Where no Secret Service answers, the entries go to the owner-only file as before, and the log
// tells why once, however many calls follow.
struct NoKeyringCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Sets the scene up; returns what the reason in the log names.
    std::function<std::string(const std::filesystem::path& folder, std::unique_ptr<ScopedEnvironment>& bus,
                              std::unique_ptr<PrivateKeyring>& keyring,
                              std::unique_ptr<SilentSocket>& silent)>
        arrange;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NoKeyringCase; otherwise a failing test would show the parameter as raw bytes.
void PrintTo(const NoKeyringCase& scene, std::ostream* out) {
    *out << scene.name;
}

class DesktopCredentialStoreWithoutKeyringTest : public DesktopCredentialStoreTest,
                                                 public ::testing::WithParamInterface<NoKeyringCase> {};

TEST_P(DesktopCredentialStoreWithoutKeyringTest, KeepsTheOwnerOnlyFileAndTellsWhyOnce) {
    // These three are declared before the store, so they are destroyed after it and the scene
    // stands for as long as the store can use it.
    std::unique_ptr<ScopedEnvironment> bus;
    std::unique_ptr<PrivateKeyring> keyring;
    std::unique_ptr<SilentSocket> silent;
    const std::string reason = GetParam().arrange(folder_, bus, keyring, silent);
    // A failed EXPECT inside arrange does not end the test by itself; this stops it before results
    // from a half-built scene are judged.
    ASSERT_FALSE(HasFailure());

    // Starts before the store exists, so a reason logged during construction is counted as well.
    engine::LogCapture log;
    DesktopCredentialStore store(file_, kShortTimeout);
    EXPECT_FALSE(store.UsesKeyring());
    ASSERT_TRUE(store.Set(CredentialStore::EmailPasswordEntry, kPassword));
    EXPECT_EQ(store.Get(CredentialStore::EmailPasswordEntry), kPassword);
    // A new FileCredentialStore has to take the value from disk, which proves that it was written
    // and not just remembered.
    EXPECT_EQ(FileCredentialStore(file_).Get(CredentialStore::EmailPasswordEntry), kPassword);
    EXPECT_EQ(ModeOf(file_), FileCredentialStore::FileMode);
    ASSERT_TRUE(store.Remove(CredentialStore::EmailPasswordEntry));
    EXPECT_EQ(store.Get(CredentialStore::EmailPasswordEntry), "");

    // Five calls on the store have gone by at this point, and the line count must still be one.
    EXPECT_EQ(LinesWith(log, "DesktopCredentialStore: "), 1u);
    EXPECT_TRUE(log.Contains(reason)) << "the reason: " << reason;
    EXPECT_TRUE(log.Contains(std::string("stays in ") + FileCredentialStore::FileName));
    EXPECT_FALSE(log.Contains(kPassword)) << "secrets are never logged";
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopCredentialStoreWithoutKeyringTest,
    ::testing::Values(NoKeyringCase{"NoBusNamed",
                                    [](const auto&, auto& bus, auto&, auto&) {
                                        // With no address in the variable and the runtime folder
                                        // turned to the test's own, there is no bus left to find.
                                        bus = std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS",
                                                                                  std::nullopt);
                                        return std::string("no session bus");
                                    }},
                      NoKeyringCase{"NobodyListens",
                                    [](const auto&, auto& bus, auto&, auto&) {
                                        // No socket is bound to this name, so the connection is
                                        // refused at once instead of running into the timeout;
                                        // that separates this scene from the next.
                                        bus = std::make_unique<ScopedEnvironment>(
                                            "DBUS_SESSION_BUS_ADDRESS",
                                            "unix:abstract=/brim-test-nobody-" + std::to_string(::getpid()));
                                        return std::string("the session bus cannot be reached");
                                    }},
                      NoKeyringCase{"TheBusNeverAnswers",
                                    [](const auto&, auto& bus, auto&, auto& silent) {
                                        // The socket must be listening before its address is
                                        // published, or the scene would turn into the one above.
                                        silent = std::make_unique<SilentSocket>();
                                        EXPECT_TRUE(silent->Ready());
                                        bus = std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS",
                                                                                  silent->Address());
                                        return std::string("no answer within 500 ms");
                                    }},
                      NoKeyringCase{"ABusWithoutASecretService",
                                    [](const std::filesystem::path& folder, auto&, auto& keyring, auto&) {
                                        // Here the bus itself works and only the service is
                                        // absent, so the expected reason differs from that of an
                                        // unreachable bus. The bus parameter is left empty.
                                        keyring = std::make_unique<PrivateKeyring>(
                                            folder / "bus", PrivateKeyring::Service::None);
                                        EXPECT_EQ(keyring->Failure(), "");
                                        return std::string("no Secret Service answers on the session bus");
                                    }}),
    [](const ::testing::TestParamInfo<NoKeyringCase>& info) { return std::string(info.param.name); });

class DesktopCredentialStoreWithKeyringTest : public DesktopCredentialStoreTest {
protected:
    void SetUp() override {
        // Goes first because the keyring is placed inside folder_, which the base creates.
        DesktopCredentialStoreTest::SetUp();
        keyring_ = std::make_unique<PrivateKeyring>(folder_ / "keyring");
        ASSERT_EQ(keyring_->Failure(), "");
    }
    // Runs after the test body, whose local stores are gone by then, so the daemon outlives its
    // clients.
    void TearDown() override { keyring_.reset(); }

    // Asks the keyring directly, past DesktopCredentialStore. An entry that is not there and a
    // keyring that cannot be opened both give an empty string, but the second also records a
    // failure with its reason.
    std::string KeyringHolds(const std::string& entry) {
        SecretServiceCredentialStore::Opened opened = SecretServiceCredentialStore::Open();
        EXPECT_NE(opened.store, nullptr) << opened.reason;
        // EXPECT_NE lets the function continue, so a null store still has to be handled here.
        return opened.store ? opened.store->Get(entry) : std::string();
    }

    std::unique_ptr<PrivateKeyring> keyring_;
};

TEST_F(DesktopCredentialStoreWithKeyringTest, KeepsThePasswordInTheKeyringAndWritesNoFile) {
    DesktopCredentialStore store(file_);
    ASSERT_TRUE(store.Set(CredentialStore::EmailPasswordEntry, kPassword));
    EXPECT_TRUE(store.UsesKeyring());
    EXPECT_EQ(store.Get(CredentialStore::EmailPasswordEntry), kPassword);
    // A correct read alone would not show where the value lives; the absent file rules out a
    // second copy on disk.
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_EQ(KeyringHolds(CredentialStore::EmailPasswordEntry), kPassword);
    ASSERT_TRUE(store.Remove(CredentialStore::EmailPasswordEntry));
    EXPECT_EQ(KeyringHolds(CredentialStore::EmailPasswordEntry), "");
}

// A password that an earlier start left in the file moves into the keyring at the first start that
// finds one; the file no longer holds it, and the later starts find it in the keyring.
TEST_F(DesktopCredentialStoreWithKeyringTest, TheFirstStartWithAKeyringMovesThePasswordOutOfTheFile) {
    ASSERT_TRUE(FileCredentialStore(file_).Set(CredentialStore::EmailPasswordEntry, kPassword));
    // A second entry shows that the move covers more than the password, and it makes the expected
    // count in the log 2.
    ASSERT_TRUE(FileCredentialStore(file_).Set("other", "other-value"));
    {
        // The block ends this store and its log capture before the file is examined and the later
        // start begins.
        engine::LogCapture log;
        DesktopCredentialStore store(file_);
        EXPECT_EQ(store.Get(CredentialStore::EmailPasswordEntry), kPassword);
        EXPECT_TRUE(store.UsesKeyring());
        EXPECT_EQ(store.Get("other"), "other-value");
        EXPECT_TRUE(log.Contains("moved 2 entries from Credentials.json into the keyring"));
        EXPECT_FALSE(log.Contains(kPassword)) << "secrets are never logged";
    }
    // Accepts either outcome of the move: the file is gone, or it remains without the password.
    // The existence check comes first, so a missing file is not read at all.
    EXPECT_FALSE(std::filesystem::exists(file_) &&
                 engine::TextFile::ReadText(file_).value_or("").find(kPassword) != std::string::npos)
        << "the file no longer holds the password";
    EXPECT_EQ(FileCredentialStore(file_).Get(CredentialStore::EmailPasswordEntry), "");
    EXPECT_EQ(KeyringHolds(CredentialStore::EmailPasswordEntry), kPassword);

    // A new capture, so the "moved" line of the first start cannot be mistaken for one from this
    // start.
    engine::LogCapture log;
    DesktopCredentialStore later(file_);
    EXPECT_EQ(later.Get(CredentialStore::EmailPasswordEntry), kPassword);
    EXPECT_FALSE(log.Contains("moved")) << "nothing is left to move";
}

// A keyring that is gone by the first call takes nothing: the file keeps the password as it was.
TEST_F(DesktopCredentialStoreWithKeyringTest, AServiceGoneFromTheBusLeavesThePasswordInTheFile) {
    ASSERT_TRUE(FileCredentialStore(file_).Set(CredentialStore::EmailPasswordEntry, kPassword));
    // Comes after the file is filled and before the store is built, so the store meets a bus that
    // has lost its service.
    keyring_->StopKeyring();
    // The service is gone from the bus: the desktop store keeps the file.
    DesktopCredentialStore store(file_, kShortTimeout);
    EXPECT_FALSE(store.UsesKeyring());
    EXPECT_EQ(store.Get(CredentialStore::EmailPasswordEntry), kPassword);
    // Reads the file itself, since a right answer from the store would not prove that the entry is
    // still on disk.
    EXPECT_EQ(FileCredentialStore(file_).Get(CredentialStore::EmailPasswordEntry), kPassword);
}

}  // namespace
}  // namespace desktop_credentials_test
