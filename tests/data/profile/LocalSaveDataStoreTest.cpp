/*
 * Checks how the profile is kept in the preferences under LocalSaveFile: what a fresh install
 * reads, the exact text of a save, and what becomes of documents that cannot be read in full.
 * Tests put a document into Prefs(), call initialization and compare the values with the stored
 * text; Reset followed by initialization plays a second start. Passwords go through the credential
 * store instead, and its work has to be settled before a test looks into it. A document that is
 * broken or has members of the wrong type is kept aside in a file of its own before a save can
 * replace it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "data/credentials/FileCredentialStore.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/storage/KeptAside.h"
#include "tests/data/profile/ProfileFixture.h"

namespace profile_test {
namespace {

class LocalSaveDataStoreTest : public ProfileFixture {};

// Keeps only the nine permission bits and drops the file type. If stat fails, info is still
// zeroed, so the result is 0 and cannot pass for 0600.
unsigned SaveFileModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777;
}

// A file that cannot be opened reads as empty text.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The save is compared with this character for character, so member order and indentation count as
// well as values. Members the test does not set appear with their defaults, and no password or
// token member appears. A member renamed in the format would be read from older documents as an
// unknown one and fall back to its default.
constexpr const char* ExpectedProfile = R"({
  "accountData": {
    "AccountID": "uid-7",
    "Email": "player@example.org",
    "AnnouncementIDSeen": [
      3,
      7
    ],
    "LoginPlatform": 1
  },
  "PlayerInfoData": {
    "NickName": "Ann",
    "PlayerHeadId": 2,
    "PurchasedIDList": [],
    "PlayerHeadList": [],
    "SongUnlockList": [],
    "ChartNUnlockList": [],
    "ChartHUnlockList": [],
    "ChartMUnlockList": [],
    "ChartSPUnlockList": [],
    "SearchPointUnlockList": [],
    "DialogueUnlcokList": [],
    "FinishGameTaskList": [],
    "SearchPointFinishTimes": {},
    "ItemInfoStateDatas": {},
    "MainProgress": 0,
    "DailyMusicCoin": 0,
    "DailyMusicCoinLv": 0,
    "Ads_CfSkip": 0,
    "Ads_MPSkip": 0,
    "Ads_DMCReset": 0,
    "M_DMCReset": 0
  },
  "TempTable": {
    "ActivityTaskTable": "AQID"
  },
  "LocalIAPDatas": [
    {
      "ProductID": "gem_1",
      "TransactionID": "",
      "IsSuccess": true,
      "FailCode": 0,
      "MapID": 0
    }
  ]
})";

TEST_F(LocalSaveDataStoreTest, AFreshInstallReadsAsANewProfileAndTheUnloadedOneAsEmpty) {
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::NONE);
    // Before initialization there is no profile to change, so the setter has no effect and the
    // getter gives an empty string.
    LocalSaveDataSystem::SetAccountID("ignored");
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "");

    LocalSaveDataSystem::initialization();

    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
    EXPECT_TRUE(LocalSaveDataSystem::AnnouncementIDSeen().empty());
    EXPECT_TRUE(LocalSaveDataSystem::GetTempActivityTaskTable().empty());
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "");
    // Reading a fresh install writes nothing and, as the next check shows, does not warn about the
    // missing document.
    EXPECT_FALSE(Prefs().HasKey("LocalSaveFile"));
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LocalSaveDataStoreTest, SaveWritesTheMembersInOrderAndLoadReadsThemBack) {
    LocalSaveDataSystem::initialization();
    LocalSaveDataSystem::SetAccountID("uid-7");
    LocalSaveDataSystem::SetEmail("player@example.org");
    LocalSaveDataSystem::SetLoginPlatform(eLoginPlatform::Email);
    // The getter returns a reference, so this assignment changes the profile itself.
    LocalSaveDataSystem::AnnouncementIDSeen() = {3, 7};
    LocalSaveDataSystem::SetTempActivityTaskTable({1, 2, 3});
    LocalSaveDataSystem::SetNickName("Ann");
    LocalSaveDataSystem::SetPlayerHeadId(2);
    EXPECT_FALSE(Prefs().HasKey("LocalSaveFile")) << "setters do not save";
    // The one call in this test that writes: adding a payment saves the whole profile, including
    // what the setters above changed in memory.
    LocalSaveDataSystem::Add_LocalIapData(IAP_Result{"gem_1", "", true, 0, 0});

    EXPECT_EQ(StoredProfile(), ExpectedProfile);

    // With the memory dropped, the values below can only come from the stored text.
    LocalSaveDataSystem::Reset();
    LocalSaveDataSystem::initialization();
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "uid-7");
    EXPECT_EQ(LocalSaveDataSystem::Email(), "player@example.org");
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Email);
    EXPECT_EQ(LocalSaveDataSystem::AnnouncementIDSeen(), (std::vector<int>{3, 7}));
    EXPECT_EQ(LocalSaveDataSystem::GetTempActivityTaskTable(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Ann");
    EXPECT_EQ(LocalSaveDataSystem::Get_LocalIAPData_Last().ProductID, "gem_1");
}

TEST_F(LocalSaveDataStoreTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    // Has one known member and one unknown one; the unknown one must not stop the known one from
    // being read.
    Prefs().SetString("LocalSaveFile", R"({"accountData": {"AccountID": "u"}, "Extra": 5})");
    LocalSaveDataSystem::initialization();
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "u");
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
    EXPECT_EQ(LocalSaveDataSystem::Email(), "");
}

TEST_F(LocalSaveDataStoreTest, BrokenTextWarnsIsKeptAsideAndBehavesAsAFreshInstall) {
    // Cut off after the password, with both closing braces missing, so the text does not parse.
    const std::string broken = R"({"accountData": {"AccountID": "u1", "EmailPassword": "hunter2-pass")";
    Prefs().SetString("LocalSaveFile", broken);

    EXPECT_NO_THROW(LocalSaveDataSystem::initialization());

    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "格式錯誤"));
    // Even the account, which stands complete before the cut, is not taken: broken text is refused
    // as a whole.
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "");
    EXPECT_EQ(LocalSaveDataSystem::LoginPlatform(), eLoginPlatform::Anonymously);
    EXPECT_EQ(StoredProfile(), broken) << "nothing is written before Save";
    const auto copies = engine::KeptAside::Copies(Folder() / "LocalSaveFile");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), broken);
    EXPECT_EQ(SaveFileModeOf(copies[0]), 0600u) << "the copy carries a password";
    // The warning names the copy's path, so the kept text can be found again.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, copies[0].string()));

    LocalSaveDataSystem::Save();
    // From here on the copy is the only place that still holds the broken text.
    EXPECT_NE(StoredProfile(), broken);
    EXPECT_EQ(FileText(copies[0]), broken) << "the copy outlives the save";
    EXPECT_EQ(FileText(Prefs().FilePath()).find("hunter2-pass"), std::string::npos)
        << "no copy in the preference file, which others may read";
}

TEST_F(LocalSaveDataStoreTest, ACopyKeptInThePreferenceFileByAnEarlierVersionMovesToAnOwnerOnlyFile) {
    const std::string broken = R"({"accountData": {"EmailPassword": "hunter2-pass")";
    // Only the old key is set, not LocalSaveFile, so the copy found below can come from nowhere
    // else.
    Prefs().SetString(LocalSaveDataSystem::OldUnreadableKey, broken);

    LocalSaveDataSystem::initialization();

    EXPECT_FALSE(Prefs().HasKey(LocalSaveDataSystem::OldUnreadableKey));
    // Reads the file on disk and not just the key, since removing the key in memory alone would
    // leave the password readable there.
    EXPECT_EQ(FileText(Prefs().FilePath()).find("hunter2-pass"), std::string::npos);
    // The moved copy is listed under the same base name as a copy made from a broken
    // LocalSaveFile.
    const auto copies = engine::KeptAside::Copies(Folder() / "LocalSaveFile");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), broken);
    EXPECT_EQ(SaveFileModeOf(copies[0]), 0600u);
}

// Members of the wrong type keep their defaults; what they held must survive the next write.
TEST_F(LocalSaveDataStoreTest, MembersOfTheWrongTypeAreLoggedAndTheDocumentKeptAside) {
    // Three members have the wrong type: a number for Email, an object for the AnnouncementIDSeen
    // list and text for MainProgress. AccountID and NickName next to them are right and must still
    // load.
    const std::string stored =
        R"({"accountData": {"AccountID": "u1", "Email": 5, "AnnouncementIDSeen": {"a": 1}},)"
        R"( "PlayerInfoData": {"NickName": "Ann", "MainProgress": "six"}})";
    Prefs().SetString("LocalSaveFile", stored);

    LocalSaveDataSystem::initialization();

    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "u1");
    EXPECT_EQ(LocalSaveDataSystem::NickName(), "Ann");
    // Each warning names the member with its section, so the same name in two sections can be told
    // apart.
    for (const char* member :
         {"accountData.Email", "accountData.AnnouncementIDSeen", "PlayerInfoData.MainProgress"})
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, member)) << member;
    const auto copies = engine::KeptAside::Copies(Folder() / "LocalSaveFile");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(FileText(copies[0]), stored);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, copies[0].string()));

    // The save writes defaults where the wrong values were, so afterwards only the copy still has
    // the 5, the object and "six".
    LocalSaveDataSystem::Save();
    EXPECT_EQ(FileText(copies[0]), stored);
}

TEST_F(LocalSaveDataStoreTest, ALegacyPasswordMovesToTheOwnerOnlyCredentialFileAndLeavesTheProfile) {
    auto file = std::make_shared<FileCredentialStore>();
    // Installed before initialization, because that is where the move out of the profile starts.
    CredentialStore::Install(file);
    Prefs().SetString(
        "LocalSaveFile",
        R"({"accountData": {"AccountID": "u1", "Email": "a@b.cd", "EmailPassword": "hunter2-pass",)"
        R"( "Token": "tok-123", "LoginPlatform": 1}})");

    LocalSaveDataSystem::initialization();
    SettleCredentials();

    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "hunter2-pass");
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "u1");
    const std::string stored = StoredProfile();
    // Member names are looked for as well as values, so an emptied "EmailPassword" left in the
    // document would also fail.
    EXPECT_EQ(stored.find("EmailPassword"), std::string::npos);
    EXPECT_EQ(stored.find("hunter2-pass"), std::string::npos);
    EXPECT_EQ(stored.find("Token"), std::string::npos);
    EXPECT_EQ(stored.find("tok-123"), std::string::npos);
    // StoredProfile covers one entry; this covers the whole preference file, including whatever is
    // stored under other keys.
    EXPECT_EQ(FileText(Prefs().FilePath()).find("hunter2-pass"), std::string::npos);

    const auto credentialFile = file->FilePath();
    // An empty parent would mean a bare file name, placed in whatever the working directory
    // happens to be.
    EXPECT_NE(credentialFile.parent_path(), std::filesystem::path());
    EXPECT_NE(FileText(credentialFile).find("hunter2-pass"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(credentialFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A later run still finds the password for the automatic e-mail sign-in.
    LocalSaveDataSystem::Reset();
    // A new store object has nothing in memory from the first run, so the password has to come
    // from the file.
    CredentialStore::Install(std::make_shared<FileCredentialStore>());
    LocalSaveDataSystem::initialization();
    EXPECT_EQ(ReadPassword(), "hunter2-pass");
}

TEST_F(LocalSaveDataStoreTest, SettingAnEmptyPasswordRemovesItAndDeleteRemovesProfileAndPassword) {
    LocalSaveDataSystem::initialization();
    LocalSaveDataSystem::SetEmailPassword("pw-1");
    SettleCredentials();
    EXPECT_EQ(credentials_->Get(CredentialStore::EmailPasswordEntry), "pw-1");
    // An empty password means removal: the store ends with no entry at all, not with an entry
    // holding empty text.
    LocalSaveDataSystem::SetEmailPassword("");
    SettleCredentials();
    EXPECT_EQ(credentials_->Size(), 0u);

    LocalSaveDataSystem::SetEmailPassword("pw-2");
    LocalSaveDataSystem::SetAccountID("u2");
    LocalSaveDataSystem::Save();
    // Delete removes the stored text and the password but leaves the other values in memory, so
    // the Save below writes the profile again.
    LocalSaveDataSystem::Delete();
    SettleCredentials();

    EXPECT_FALSE(Prefs().HasKey("LocalSaveFile"));
    EXPECT_EQ(LocalSaveDataSystem::EmailPassword(), "");
    EXPECT_EQ(LocalSaveDataSystem::AccountID(), "u2") << "the profile in memory stays";
    LocalSaveDataSystem::Save();
    EXPECT_TRUE(Prefs().HasKey("LocalSaveFile"));
}

TEST_F(LocalSaveDataStoreTest, PendingPaymentsKeepTheirOrderAndEveryChangeIsWritten) {
    LocalSaveDataSystem::initialization();
    // With no payments the last one reads as a default IAP_Result, and removing the last one does
    // nothing.
    EXPECT_EQ(LocalSaveDataSystem::Get_LocalIAPData_Last(), IAP_Result{});
    LocalSaveDataSystem::Remove_LocalIapData_Last();

    LocalSaveDataSystem::Add_LocalIapData(IAP_Result{"p1", "t1", true, 0, 1});
    LocalSaveDataSystem::Add_LocalIapData(IAP_Result{"p2", "t2", true, 0, 2});
    EXPECT_EQ(LocalSaveDataSystem::Get_LocalIAPData_Last().ProductID, "p2");
    // The quotes are part of the search, so only a complete JSON string matches. No Save is called
    // in this test; each change writes itself.
    EXPECT_NE(StoredProfile().find("\"p2\""), std::string::npos);

    // Takes the payment added last: p2 goes and p1 stays, in memory and in the stored text.
    LocalSaveDataSystem::Remove_LocalIapData_Last();
    EXPECT_EQ(LocalSaveDataSystem::GetList_LocalIAPData().size(), 1u);
    EXPECT_EQ(StoredProfile().find("\"p2\""), std::string::npos);
    EXPECT_NE(StoredProfile().find("\"p1\""), std::string::npos);

    LocalSaveDataSystem::Clear_LocalIapData();
    EXPECT_TRUE(LocalSaveDataSystem::GetList_LocalIAPData().empty());
    EXPECT_EQ(StoredProfile().find("\"p1\""), std::string::npos);
}

}  // namespace
}  // namespace profile_test
