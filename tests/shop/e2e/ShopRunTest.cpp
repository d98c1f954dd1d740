// The game run as a program in each mode: a first start registers an account and reaches the lobby;
// gems are then put in the player's save (the device's in local mode, the server's in server mode); a
// later start goes from the lobby to the shop and buys the first song pack, at once and with no question
// (photographed), and the song it unlocks starts a play from the song selection; one short of music
// coins meets the item-shortage popup alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TextFile.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::kRunLimit;
using net_test::Slurp;
using net_test::UserIdIn;

constexpr int kGems = 500;
// The first song pack: 120 gems for songs 4 and 5.
constexpr int kPackPrice = 120;
constexpr int kFreeGem = 100001;

class ShopRunTest : public net_test::ServerModeFixture {
protected:
    void SetUp() override { SetUpIn("shop-e2e"); }

    // One headless run of the game in local mode (the identity service still signs the account in).
    int RunLocal(const std::string& name, const std::string& script) {
        net_test::ChildProcess game(
            OnTheClock({BRIM_GAME_PATH, "--headless", "--frames", "200000", "--content", BRIM_CONTENT_DIR,
                        "--script", script, "--connectivity", page->Url("/generate_204")}),
            {{"XDG_DATA_HOME", (folder / "game-data").string()}}, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(kRunLimit);
        return code ? *code : game.Stop();
    }
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }

    // The device's save (local mode).
    std::filesystem::path SaveFile() const { return folder / "game-data" / "brim" / "BRIM_Save.json"; }
    nlohmann::json DeviceSave() const { return nlohmann::json::parse(Slurp(SaveFile()), nullptr, false); }
    void SeedDeviceGems() {
        nlohmann::json save = DeviceSave();
        ASSERT_TRUE(save.is_object()) << "the first run wrote the save";
        save["ItemValueStateDatas"][std::to_string(kFreeGem)] = {{"ID", kFreeGem}, {"Cnt", kGems}};
        ASSERT_TRUE(engine::TextFile::WriteText(SaveFile(), save.dump(2), 0600));
    }
    static int DeviceGems(const nlohmann::json& save) {
        const std::string id = std::to_string(kFreeGem);
        if (!save.contains("ItemValueStateDatas") || !save["ItemValueStateDatas"].contains(id))
            return 0;
        return save["ItemValueStateDatas"][id]["Cnt"].get<int>();
    }
    static std::vector<int> DeviceSongs(const nlohmann::json& save) {
        return save["PlayerInfoData"]["SongUnlockList"].get<std::vector<int>>();
    }
    // What a purchase changes on the device: the items (those held: a start adds the currencies at
    // none), the profile, the islands, the characters.
    static nlohmann::json Holdings(const nlohmann::json& save) {
        nlohmann::json holdings;
        for (const char* part : {"PlayerInfoData", "MapValueStateDatas", "CharacterValueStateDatas"})
            holdings[part] = save.contains(part) ? save[part] : nlohmann::json();
        nlohmann::json& items = holdings["ItemValueStateDatas"] = nlohmann::json::object();
        if (save.contains("ItemValueStateDatas")) {
            for (const auto& [id, item] : save["ItemValueStateDatas"].items()) {
                if (item["Cnt"] != 0)
                    items[id] = item;
            }
        }
        return holdings;
    }

    // The user's state on the server (server mode).
    DevUserState ServerState(const std::string& user) {
        std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
        EXPECT_TRUE(state.has_value() && state->Save.has_value()) << "the server keeps the user's save";
        return state.value_or(DevUserState{});
    }
    void SeedServerGems(const std::string& user) {
        DevUserState state = ServerState(user);
        ASSERT_TRUE(state.Save.has_value());
        if (!state.Save->ItemValueStateDatas)
            state.Save->ItemValueStateDatas.emplace();
        (*state.Save->ItemValueStateDatas)[std::to_string(kFreeGem)] =
            wire::ItemValueStateData{kFreeGem, kGems};
        ASSERT_TRUE(UserStore::Write(folder / "server", user, state));
    }
    static int ServerGems(const DevUserState& state) {
        if (!state.Save || !state.Save->ItemValueStateDatas)
            return 0;
        const std::optional<wire::ItemValueStateData>* found =
            state.Save->ItemValueStateDatas->Find(std::to_string(kFreeGem));
        return found != nullptr && *found ? (*found)->Cnt : 0;
    }
    static std::vector<int> ServerSongs(const DevUserState& state) {
        if (!state.Save || !state.Save->PlayerInfoData || !state.Save->PlayerInfoData->SongUnlockList)
            return {};
        return *state.Save->PlayerInfoData->SongUnlockList;
    }
    static size_t Transactions(const DevUserState& state) {
        return state.Transactions ? state.Transactions->size() : 0;
    }

    // A server-mode first run: an account registered; the server then holds gems for it.
    std::string RegisterOnServer() {
        StartServer("server-1.log");
        EXPECT_EQ(RunGame("first-run", BRIM_REGISTER_SCRIPT), 0) << Log("first-run");
        const std::string user = UserIdIn(Log("first-run"));
        EXPECT_FALSE(user.empty()) << Log("first-run");
        EXPECT_EQ(server->Stop(), 0);
        SeedServerGems(user);
        return user;
    }

    // The purchase script with its photograph in this test's folder.
    std::string BuyScript() {
        std::string script = Slurp(BRIM_BUY_SCRIPT);
        script.replace(script.rfind(kBoughtPicture), std::string(kBoughtPicture).size(),
                       (folder / kBoughtPicture).string());
        EXPECT_TRUE(engine::TextFile::WriteText(folder / "buy.script", script));
        return (folder / "buy.script").string();
    }
    static constexpr const char* kBoughtPicture = "bought_at_once.png";

    static bool Holds(const std::vector<int>& songs, int song) {
        return std::find(songs.begin(), songs.end(), song) != songs.end();
    }
};

TEST_F(ShopRunTest, LocalModeABoughtSongPacksSongPlaysFromTheSongSelection) {
    ASSERT_EQ(RunLocal("first-run", BRIM_REGISTER_SCRIPT), 0) << Log("first-run");
    SeedDeviceGems();
    ASSERT_FALSE(Holds(DeviceSongs(DeviceSave()), 4));

    ASSERT_EQ(RunLocal("buy", BuyScript()), 0) << Log("buy");
    EXPECT_TRUE(std::filesystem::exists(folder / kBoughtPicture));
    const std::string log = Log("buy");
    EXPECT_NE(log.find("ChangeSong1:Kite over Reef"), std::string::npos) << "song 4 was chosen";
    const nlohmann::json save = DeviceSave();
    EXPECT_EQ(DeviceGems(save), kGems - kPackPrice);
    EXPECT_TRUE(Holds(DeviceSongs(save), 4));
    EXPECT_TRUE(Holds(DeviceSongs(save), 5));
}

TEST_F(ShopRunTest, ServerModeABoughtSongPacksSongPlaysFromTheSongSelection) {
    const std::string user = RegisterOnServer();
    ASSERT_FALSE(user.empty());
    StartServer("server-2.log");
    ASSERT_EQ(RunGame("buy", BuyScript()), 0) << Log("buy");
    EXPECT_TRUE(std::filesystem::exists(folder / kBoughtPicture));
    EXPECT_EQ(server->Stop(), 0);
    EXPECT_NE(Log("buy").find("ChangeSong1:Kite over Reef"), std::string::npos) << "song 4 was chosen";

    // The server applied the purchase once, under its transaction id.
    const DevUserState state = ServerState(user);
    EXPECT_EQ(ServerGems(state), kGems - kPackPrice);
    EXPECT_TRUE(Holds(ServerSongs(state), 4));
    EXPECT_TRUE(Holds(ServerSongs(state), 5));
    ASSERT_EQ(Transactions(state), 1u);
    EXPECT_TRUE((*state.Transactions)[0].value_or("").starts_with("SongPack1_"));
}

// Server mode, short of music coins: the single's price button opens the item-shortage popup alone,
// photographed; the server is asked nothing and nothing changes.
TEST_F(ShopRunTest, ServerModeShortOfMusicCoinsShowsOnlyTheShortagePopup) {
    const std::string user = RegisterOnServer();
    ASSERT_FALSE(user.empty());
    const DevUserState before = ServerState(user);
    std::string script = Slurp(BRIM_SHORT_SCRIPT);
    const std::string picture = "short_of_music_coins.png";
    script.replace(script.rfind(picture), picture.size(), (folder / picture).string());
    ASSERT_TRUE(engine::TextFile::WriteText(folder / "short.script", script));
    StartServer("server-2.log");
    ASSERT_EQ(RunGame("short", (folder / "short.script").string()), 0) << Log("short");
    EXPECT_EQ(server->Stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / picture));
    EXPECT_NE(Log("short").find("Music Coin Not Enough"), std::string::npos) << Log("short");
    EXPECT_EQ(Log("server-2").find("IIAPServiceApi_v2_0/BuySongPack"), std::string::npos);
    EXPECT_EQ(ServerState(user).Save->ItemValueStateDatas, before.Save->ItemValueStateDatas);
}

}  // namespace
