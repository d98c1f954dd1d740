// The game run as a program three times on one data folder: the first start registers an e-mail
// account through the title's sign-in popup and reaches the lobby, the restart signs in again by itself,
// and the third run signs out from the account screen. After each run the password is only in the
// owner-only credential file, and no identity token is in any file or in the game's output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "engine/testing/TestFolder.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/net/e2e/ChildProcess.h"
#include "tests/net/e2e/RunLogs.h"

namespace {

using net_test::kRunLimit;
using net_test::Slurp;
using net_test::UserIdIn;

constexpr const char* kPassword = "SecretPass-7";
constexpr const char* kEmail = "wren@isle.example";
// The encoded header every identity token starts with.
constexpr const char* kTokenStart = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9";

// The files under `folder` whose bytes hold `text`.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && Slurp(entry.path()).find(text) != std::string::npos)
            found.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    return found;
}

class AccountRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::testing::FreshFolderFor(BRIM_TEST_OUTPUT_DIR, "account-e2e");
        page = std::make_unique<net_test::LoopbackHttpServer>(
            [](const std::string&) { return net_test::LoopbackHttpServer::Respond(204, ""); });
    }

    // A run of the game on the test's data folder, headless or in a window (SDL's offscreen driver, a
    // silent audio device); `locale` is the device's language at a first start.
    int Run(const std::string& name, const std::string& script, const std::string& locale = "en_US.UTF-8",
            bool window = false) {
        std::vector<std::string> arguments = {BRIM_GAME_PATH, "--frames",       "200000",
                                              "--content",    BRIM_CONTENT_DIR, "--script",
                                              script,         "--connectivity", page->Url("/generate_204")};
        std::vector<std::pair<std::string, std::string>> environment = {
            {"XDG_DATA_HOME", (folder / "game-data").string()}, {"LC_ALL", locale}, {"LANG", locale}};
        if (window) {
            environment.emplace_back("SDL_VIDEODRIVER", "offscreen");
            environment.emplace_back("SDL_AUDIODRIVER", "dummy");
        } else {
            arguments.insert(arguments.begin() + 1, "--headless");
        }
        net_test::ChildProcess game(arguments, environment, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(kRunLimit);
        return code ? *code : game.Stop();
    }
    std::filesystem::path Data() const { return folder / "game-data" / "brim"; }
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }

    // The password only in the credential file (or nowhere), no token anywhere.
    void ExpectSecretsKept(const std::string& run, bool passwordStored) {
        SCOPED_TRACE(run);
        const std::vector<std::string> holding = FilesHolding(Data(), kPassword);
        EXPECT_EQ(holding,
                  passwordStored ? std::vector<std::string>{"Credentials.json"} : std::vector<std::string>{});
        EXPECT_TRUE(FilesHolding(Data(), kTokenStart).empty());
        EXPECT_EQ(Log(run).find(kPassword), std::string::npos) << "the password is never logged";
        EXPECT_EQ(Log(run).find(kTokenStart), std::string::npos) << "no token is logged";
        struct stat info {};
        if (::stat((Data() / "Credentials.json").c_str(), &info) == 0)
            EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    nlohmann::json Profile() {
        const nlohmann::json preferences =
            nlohmann::json::parse(Slurp(Data() / "Preferences.json"), nullptr, false);
        if (!preferences.is_object() || !preferences.contains("LocalSaveFile"))
            return nullptr;
        const nlohmann::json& entry = preferences["LocalSaveFile"];
        const std::string text = entry.is_object() && entry.contains("string")
                                     ? entry["string"].get<std::string>()
                                 : entry.is_string() ? entry.get<std::string>()
                                                     : std::string();
        return nlohmann::json::parse(text, nullptr, false);
    }

    std::filesystem::path folder;
    std::unique_ptr<net_test::LoopbackHttpServer> page;
};

TEST_F(AccountRunTest,
       AnEmailAccountIsRegisteredSignedInAgainAndSignedOutWithThePasswordOnlyInTheCredentialFile) {
    ASSERT_EQ(Run("register", BRIM_REGISTER_SCRIPT), 0) << Log("register");
    const std::string user = UserIdIn(Log("register"));
    ASSERT_EQ(user.size(), 28u) << Log("register");
    EXPECT_NE(Log("register").find("Script: popup PopupUI_AccountLogin reached"), std::string::npos);
    const nlohmann::json profile = Profile();
    ASSERT_TRUE(profile.is_object()) << Slurp(Data() / "Preferences.json");
    EXPECT_EQ(profile.dump().find(user) != std::string::npos, true);
    EXPECT_NE(profile.dump().find(kEmail), std::string::npos);
    EXPECT_EQ(
        nlohmann::json::parse(Slurp(Data() / "Credentials.json")).value("LocalSaveData.EmailPassword", ""),
        kPassword);
    ExpectSecretsKept("register", true);
    EXPECT_GT(page->Connections(), 0) << "the connectivity check asked the page";

    ASSERT_EQ(Run("restart", BRIM_RESTART_SCRIPT), 0) << Log("restart");
    EXPECT_NE(Log("restart").find("AutoLogin LoginPlatform Email"), std::string::npos);
    EXPECT_EQ(UserIdIn(Log("restart")), user) << "the same account";
    EXPECT_EQ(Log("restart").find("popup PopupUI_AccountLogin"), std::string::npos);
    ExpectSecretsKept("restart", true);

    ASSERT_EQ(Run("sign-out", BRIM_SIGN_OUT_SCRIPT), 0) << Log("sign-out");
    EXPECT_NE(Log("sign-out").find("PagePlayerAccount: signed out; the game ends"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Data() / "BRIM_Save.json")) << "the save went with the sign-out";
    EXPECT_TRUE(Profile().is_discarded() || Profile().is_null()) << "so did the profile";
    ExpectSecretsKept("sign-out", false);
}

// The same registration in a window, where the script's taps come through SDL's event queue and its
// typed address and passwords reach the focused fields.
TEST_F(AccountRunTest, AnEmailAccountIsRegisteredInAWindow) {
    ASSERT_EQ(Run("register", BRIM_REGISTER_SCRIPT, "en_US.UTF-8", true), 0) << Log("register");
    EXPECT_NE(Log("register").find("SdlBackend: "), std::string::npos) << "a window run";
    EXPECT_EQ(UserIdIn(Log("register")).size(), 28u) << Log("register");
    EXPECT_NE(Profile().dump().find(kEmail), std::string::npos);
    ExpectSecretsKept("register", true);
}

// A registered player's Copy on the account page puts the player id on the device's clipboard (the
// script waits until the clipboard holds the id the page shows) and says so, photographed.
TEST_F(AccountRunTest, TheAccountPagesCopyPutsThePlayerIdOnTheClipboard) {
    ASSERT_EQ(Run("register", BRIM_REGISTER_SCRIPT), 0) << Log("register");
    const std::string user = UserIdIn(Log("register"));
    ASSERT_EQ(user.size(), 28u) << Log("register");
    std::string script = Slurp(BRIM_COPY_ID_SCRIPT);
    const std::string picture = "copied_player_id.png";
    script.replace(script.rfind(picture), picture.size(), (folder / picture).string());
    ASSERT_TRUE(engine::TextFile::WriteText(folder / "copy.script", script));
    ASSERT_EQ(Run("copy", (folder / "copy.script").string()), 0) << Log("copy");
    EXPECT_NE(Log("copy").find("AccountPage: the player id is on the clipboard"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / picture));
}

// The account deletion's question in English and in Japanese, photographed (it names the player's id,
// the one the account page shows); closing it deletes nothing.
TEST_F(AccountRunTest, TheDeletionQuestionNamesThePlayersIdInEachLanguage) {
    for (const char* locale : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
        SCOPED_TRACE(locale);
        const std::string language = std::string(locale).substr(0, 2);
        std::filesystem::remove_all(folder / "game-data");
        ASSERT_EQ(Run("register-" + language, BRIM_REGISTER_SCRIPT, locale), 0)
            << Log("register-" + language);
        const std::string user = UserIdIn(Log("register-" + language));
        ASSERT_EQ(user.size(), 28u) << Log("register-" + language);
        std::string script = Slurp(BRIM_DELETE_QUESTION_SCRIPT);
        const std::string picture = "delete_question.png";
        const std::filesystem::path shot = folder / ("delete_question_" + language + ".png");
        script.replace(script.rfind(picture), picture.size(), shot.string());
        ASSERT_TRUE(engine::TextFile::WriteText(folder / "delete.script", script));
        ASSERT_EQ(Run("delete-" + language, (folder / "delete.script").string(), locale), 0)
            << Log("delete-" + language);
        EXPECT_TRUE(std::filesystem::exists(shot));
        EXPECT_TRUE(std::filesystem::exists(Data() / "BRIM_Save.json")) << "nothing was deleted";
    }
}

}  // namespace
