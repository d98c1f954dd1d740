// A new player's first island session, played by the game as a program in each mode: in server mode a
// new e-mail account against a fresh brim_devserver (started as its own program), in local mode a new
// local save. Between the starts the time moves on alike in both (every time the device's save holds
// in local mode, or the server's state in server mode, goes back as if the clock had run ahead): a day
// before the exploration, so the lobby's daily and point refreshes are due again, then the exploration's
// and the repair's times. Every start in either mode, and the server, go by the test's clock (from
// 06:00 UTC on), so the day's refreshes fall alike in both modes whatever the hour the test runs at.
// The starts after the first play through the screens: a song from the lobby
// opens the island, its card enters it, taps on the island start and collect the works. The saves both
// modes leave agree field by field (times, ids, tokens, what each run draws at random, the song counters
// each side counts itself and records that hold nothing aside); the server's log holds no stand-in's
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/save/store/SaveDocument.h"
#include "data/tables/manager/TableManager.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextFile.h"
#include "engine/text/DateTime.h"
#include "player/character/CharacterStaminaSystem.h"
#include "tests/net/e2e/SaveComparison.h"
#include "tests/net/e2e/ServerModeFixture.h"
#include "tests/net/e2e/ServerStateEdit.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/UserStore.h"

namespace {

using net_test::Slurp;
using net_test::UserIdIn;

constexpr int kFreeGem = 100001;
constexpr int kGems = 30;
// The water the farm's first product takes.
constexpr int kWater = 200004;
// What it makes.
constexpr int kWheat = 200007;
constexpr int kCampfire = 2;
// Orders 1 (three 200007, the farm's first product), 2, 3 and 4 of the first island's first level.
const std::vector<int> kBoard = {1, 2, 3, 4};
// A daily player mission and its counter.
constexpr const char* kDaily = "D_001";
constexpr const char* kDailyCounter = "0_0";
// A mission point's state while the island does not show it.
constexpr int kHiddenPoint = 4;

// The island's mission points as a count: their ids and what they hold are drawn by each run. The
// task points the island makes from its task tables when it shows them (hidden, nobody sent) are left
// out: the device keeps them, the server makes none.
nlohmann::json WithMissionPointsCounted(nlohmann::json save) {
    for (auto& [id, island] : save["MapValueStateDatas"].items()) {
        int points = 0;
        nlohmann::json kept = nlohmann::json::object();
        for (auto& [key, mission] : island["MissionStateDatas"].items()) {
            const bool madeFromTable =
                mission.value("State", 0) == kHiddenPoint && mission.value("CharID", -1) == -1;
            if (mission["WorkType"] == 5 && madeFromTable)
                continue;
            if (mission["WorkType"] == 5)
                ++points;
            else
                kept[key] = mission;
        }
        island["MissionStateDatas"] = kept;
        island["MissionPointCount"] = points;
    }
    return save;
}

// The characters' stamina as it stands at `at`: each side stores the count it last worked out.
nlohmann::json WithStaminaAt(nlohmann::json save, engine::DateTime at) {
    engine::JsonReadResult<SaveData> read = SaveDocument::Read(save.dump());
    EXPECT_EQ(read.status, engine::JsonReadStatus::Ok) << read.error;
    for (auto& [id, character] : read.value.CharacterValueStateDatas) {
        save["CharacterValueStateDatas"][std::to_string(id)]["Stamina"] =
            CharacterStaminaSystem::RealStaminaOf(character, CharacterStaminaSystem::MaxStamina(id), at);
    }
    return save;
}

// The song counters (condition 10) and the reward states of the achievements on them: the device
// counts them from its own song records; the server counts its own from the records uploaded when a
// claim needs them.
nlohmann::json WithoutSongCounters(nlohmann::json save) {
    for (const char* counter : {"10_0", "10_1", "10_2", "10_3"})
        save["PlayerMissionProgressDatas"].erase(counter);
    for (const std::string& id : TableManager::AchievementTable.ListID()) {
        const AchievementData* row = TableManager::AchievementTable.GetData(id);
        if (row != nullptr && row->Condition == 10)
            save["PlayerMissionRewardDatas"].erase(id);
    }
    return save;
}

// Records that hold nothing (an empty equipment slot, a character without work, a count of 0, a
// building never repaired nor worked on): a side that holds one and a side that does not agree.
nlohmann::json WithoutEmptyRecords(nlohmann::json save) {
    const auto eraseIf = [](nlohmann::json& records, const auto& empty) {
        if (!records.is_object())
            return;
        for (auto it = records.begin(); it != records.end();)
            it = empty(*it) ? records.erase(it) : std::next(it);
    };
    const auto noItem = [](const nlohmann::json& item) { return item.value("Cnt", 0) == 0; };
    for (auto& [id, character] : save["CharacterValueStateDatas"].items())
        eraseIf(character["CharacterEquValueDatas"],
                [](const nlohmann::json& slot) { return slot.value("EquID", std::string()).empty(); });
    eraseIf(save["WorkValueStateDatas"],
            [](const nlohmann::json& work) { return work.value("WorkType", 0) == 0; });
    eraseIf(save["ItemValueStateDatas"], noItem);
    for (auto& [id, island] : save["MapValueStateDatas"].items()) {
        eraseIf(island["ItemStateDatas"], noItem);
        eraseIf(island["BuildingStateDatas"], [](const nlohmann::json& building) {
            return building.value("Level", 0) == 0 && building.value("CharID", -1) == -1 &&
                   building.value("TotalSec", 0) == 0;
        });
    }
    return save;
}

// A counter at 0 is one never raised: a side that holds it and one that does not agree.
nlohmann::json WithoutZeroCounters(nlohmann::json save) {
    nlohmann::json kept = nlohmann::json::object();
    for (auto& [key, counter] : save["PlayerMissionProgressDatas"].items()) {
        if (counter.value("Progress", 0) != 0)
            kept[key] = counter;
    }
    save["PlayerMissionProgressDatas"] = kept;
    return save;
}

class FirstSessionRunTest : public net_test::ServerModeFixture {
protected:
    void SetUp() override {
        SetUpIn("island-first-session");
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        ASSERT_TRUE(TableManager::Init());
    }
    void TearDown() override {
        TableManager::Reset();
        net_test::ServerModeFixture::TearDown();
    }

    int RunLocal(const std::string& name, const std::string& script) {
        net_test::ChildProcess game(
            OnTheClock({BRIM_GAME_PATH, "--headless", "--frames", "200000", "--content", BRIM_CONTENT_DIR,
                        "--script", script, "--connectivity", page->Url("/generate_204")}),
            {{"XDG_DATA_HOME", (folder / "local-device").string()}}, folder / (name + ".log"));
        const std::optional<int> code = game.WaitFor(net_test::kRunLimit);
        return code ? *code : game.Stop();
    }
    std::string Log(const std::string& name) const { return Slurp(folder / (name + ".log")); }
    std::filesystem::path SaveOf(const std::string& device) const {
        return folder / device / "brim" / "BRIM_Save.json";
    }
    nlohmann::json DeviceSave(const std::string& device) const {
        return nlohmann::json::parse(Slurp(SaveOf(device)), nullptr, false);
    }

    // One start in each mode with the script; the server runs for the server-mode start only.
    void Play(const std::string& name, const std::string& script) {
        ASSERT_EQ(RunLocal("local-" + name, script), 0) << Log("local-" + name);
        StartServer("server-" + name + ".log");
        ASSERT_EQ(RunGame("server-" + name, script, "server-device"), 0) << Log("server-" + name);
        EXPECT_EQ(server->Stop(), 0);
    }

    // Changes the local save and the server's state of the user alike (the server is stopped).
    void Change(const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json local = DeviceSave("local-device");
        ASSERT_TRUE(local.is_object());
        change(local);
        ASSERT_TRUE(engine::TextFile::WriteText(SaveOf("local-device"), local.dump(2), 0600));

        net_test::ChangeServerSave(folder / "server", user, change);
    }
    // The clock runs `seconds` ahead for both: the saves' times and the server's own go back.
    void Pass(double seconds) {
        nlohmann::json local = DeviceSave("local-device");
        ASSERT_TRUE(local.is_object());
        net_test::MoveBack(local, seconds);
        ASSERT_TRUE(engine::TextFile::WriteText(SaveOf("local-device"), local.dump(2), 0600));
        net_test::PassOnServer(folder / "server", user, seconds);
    }

    // The last point-refresh check stands at now on both sides. Each start enters the island, whose entry
    // checks the refresh: local mode stamps every check, server mode only a due one, so a refresh hour
    // inside the moved-back time would otherwise depend on the hour the test runs.
    void NoPointRefreshDue() {
        const std::string now = engine::DateTime::UtcNow().ToIsoString();
        Change([&now](nlohmann::json& save) { save["RefreshPointTime"] = now; });
    }

    std::string user;
};

TEST_F(FirstSessionRunTest, ANewAccountAgainstTheServerPlaysTheFirstIslandAsANewLocalSave) {
    // First starts: a new e-mail account in each mode; the server makes the user at its first fetch.
    Play("register", BRIM_REGISTER_SCRIPT);
    user = UserIdIn(Log("server-register"));
    ASSERT_FALSE(user.empty());
    const nlohmann::json registered = DeviceSave("server-device");
    EXPECT_EQ(registered["SID"], user);
    EXPECT_FALSE(registered["MapValueStateDatas"]["0"]["AreaStateDatas"].empty())
        << "the server's new user has the first island";

    // A day later (yesterday's daily mission reached and claimed): the exploration.
    Change([](nlohmann::json& save) {
        save["PlayerMissionRewardDatas"][kDaily]["RewardState"] = 2;
        save["PlayerMissionProgressDatas"][kDailyCounter]["Progress"] = 3;
    });
    Pass(24 * 3600);
    Play("explore", BRIM_FIRST_EXPLORATION_SCRIPT);
    // Its ten minutes: the reward and the farm's repair.
    Pass(600);
    NoPointRefreshDue();
    Play("repair", BRIM_REPAIR_SCRIPT);
    // The repair's ten minutes; water for the production, gems for its skip and the same four orders
    // on both boards.
    Pass(600);
    NoPointRefreshDue();
    Change([](nlohmann::json& save) {
        save["ItemValueStateDatas"][std::to_string(kFreeGem)] = {{"ID", kFreeGem}, {"Cnt", kGems}};
        save["MapValueStateDatas"]["0"]["ItemStateDatas"][std::to_string(kWater)] = {{"ID", kWater},
                                                                                     {"Cnt", 1}};
        nlohmann::json& slots =
            save["MapValueStateDatas"]["0"]["BuildingStateDatas"][std::to_string(kCampfire)]
                ["BuildingCampfireStateData"]["CampfireQuestDatas"];
        for (size_t slot = 0; slot < kBoard.size(); ++slot)
            slots[slot]["OrderID"] = kBoard[slot];
    });
    Play("produce", BRIM_PRODUCTION_SCRIPT);

    const nlohmann::json local = DeviceSave("local-device");
    const nlohmann::json device = DeviceSave("server-device");
    ASSERT_TRUE(local.is_object() && device.is_object());
    const std::optional<DevUserState> state = UserStore::Read(folder / "server", user);
    ASSERT_TRUE(state && state->Save);
    const nlohmann::json kept =
        nlohmann::json::parse(SaveDocument::Write(ServerStateForm::ToLocal(*state->Save)));
    const engine::DateTime end = engine::DateTime::UtcNow();
    const auto comparable = [end](const nlohmann::json& save) {
        return WithoutEmptyRecords(WithoutZeroCounters(WithMissionPointsCounted(WithStaminaAt(save, end))));
    };
    EXPECT_EQ(net_test::Lines(net_test::SaveDifferences(WithoutSongCounters(comparable(local)),
                                                        WithoutSongCounters(comparable(device)))),
              "")
        << "the local save / the device's save in server mode";
    EXPECT_EQ(net_test::Lines(net_test::SaveDifferences(WithoutSongCounters(comparable(local)),
                                                        WithoutSongCounters(comparable(kept)))),
              "")
        << "the local save / the server's state";

    // What the session played.
    const nlohmann::json& island = local["MapValueStateDatas"]["0"];
    EXPECT_EQ(island["AreaStateDatas"]["2"]["State"], 6) << "the palm grove is open";
    EXPECT_EQ(island["BuildingStateDatas"]["5"]["Level"], 1) << "the farm is repaired";
    EXPECT_GT(WithMissionPointsCounted(local)["MapValueStateDatas"]["0"]["MissionPointCount"], 0)
        << "the point refresh made mission points";
    for (const nlohmann::json* save : {&local, &device, &kept}) {
        EXPECT_TRUE((*save)["PlayerInfoData"]["ItemInfoStateDatas"].contains(std::to_string(kWheat)))
            << "the wheat produced is met in the gallery";
        EXPECT_EQ((*save)["PlayerMissionRewardDatas"][kDaily]["RewardState"], 0) << "the daily mission reset";
        EXPECT_EQ((*save)["PlayerMissionProgressDatas"][kDailyCounter]["Progress"], 0);
    }
}

}  // namespace
