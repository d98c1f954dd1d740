// The same operations run once on the device and once against the development server, from the same
// save: the resulting saves agree field by field, and so do the outcomes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/api/PlayerFailCodes.h"
#include "player/api/PlayerGameAPI.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "tests/player/server/ServerModeFixture.h"
#include "ui/services/UiServices.h"

namespace player_test {
namespace {

constexpr int Wood = 910001;
constexpr int Badge = 910005;
constexpr int Sword = 910004;
constexpr int Hero = 6;
constexpr int Other = 7;

// One set of the interfaces the operations need, so that an operation written once runs unchanged
// on the device's managers and on the server's.
struct Managers {
    std::shared_ptr<IPlayerInfoManager> profile;
    std::shared_ptr<IBuildingStorageManager> storage;
    std::shared_ptr<ICharacterManager> characters;
    std::shared_ptr<IWorkManager> work;
};

wire::ItemValueStateData Stack(int32_t id, int32_t count) {
    return wire::ItemValueStateData{id, count};
}

class BothModesTest : public ServerModeFixture {
protected:
    // The rows go in after the fixture's own SetUp, which loads the game's tables, so they are
    // added to those instead of being loaded over.
    void SetUp() override {
        ServerModeFixture::SetUp();
        ItemData money = *TableManager::ItemTable.GetData(ItemManager::MoneyID);
        money.Point = 1;
        PutItem(money);
        PutItem(ItemRow(Wood, 1, 10));
        PutItem(ItemRow(Badge, 0, 10));
        PutItem(ItemRow(Sword, 3, 100, 1, 2));
        EquipageData sword;
        sword.Id = Sword;
        PutRow(TableManager::EquipageTable, Sword, sword);
        PutCharacter(Hero, 40, 2.0f);
        PutCharacter(Other, 40, 2.0f);
        for (int level = 1; level <= 50; ++level) {
            CharacterUpgradeData row;
            row.Lv = level;
            row.Nextupexp = level == 50 ? 0 : 200;
            PutRow(TableManager::CharacterUpgradeTable, level, row);
        }
    }

    // The save both runs start from, in the server's form.
    wire::ApiSaveData Start() const {
        // Built anew at each call, so both runs and the comparison with the untouched save get
        // equal values, and nothing a run changes can reach the next one.
        wire::ApiSaveData state;
        state.SID = User;
        wire::PlayerInfoData profile;
        profile.NickName = "Ada";
        // The reset counters stand below the limit of three: with two ad resets used, one more
        // succeeds and the next is refused; with one money reset used, two more succeed.
        profile.DailyMusicCoin = 300;
        profile.Ads_DMCReset = 2;
        profile.M_DMCReset = 1;
        profile.PlayerHeadList = std::vector<int32_t>{0, 1, 2, 3};
        state.PlayerInfoData = profile;
        auto& account = *state.ItemValueStateDatas;
        // The stacks decide the outcomes: four gems are fed from the six held, the refused feeding
        // asks for nine of one kind when no gem stack exceeds three, and the chart's 150 music
        // coins leave 250 of 400.
        for (const auto& item : {Stack(ItemManager::MoneyID, 20000), Stack(ItemManager::MusicCoin, 400),
                                 Stack(ItemManager::ExpGemS, 3), Stack(ItemManager::ExpGemM, 2),
                                 Stack(ItemManager::ExpGemL, 1), Stack(Badge, 4)})
            account.Set(std::to_string(item.ID), item);
        wire::MapValueStateData island;
        island.ID = Map;
        // Six Wood are enough for the sale of three and too few for the sale of nine, which must
        // fail with NotEnough.
        island.ItemStateDatas->Set(std::to_string(Wood), Stack(Wood, 6));
        // The pieces are alike but for their ID. Neither record says whether it is worn; that
        // follows from the character's slot set further down, so "free" can be sold or put on
        // while "worn" is refused.
        for (const char* id : {"free", "worn"}) {
            wire::EquipageValueStateData piece;
            piece.ID = id;
            piece.ItemID = Sword;
            piece.Quality = 2;
            piece.Level = 3;
            island.EquipageStateDatas->Set(id, piece);
        }
        // The mission carries both the search point and the event data, so the one work below
        // serves the challenge case as well as the event case.
        wire::MissionValueStateData mission;
        mission.ID = "Mission_h";
        mission.MapID = Map;
        mission.SPPointData = wire::SearchPointWorkingData{};
        mission.SPEventData = wire::SPEventPointData{};
        island.MissionStateDatas->Set("Mission_h", mission);
        state.MapValueStateDatas->Set(std::to_string(Map), island);
        for (int id : {Hero, Other}) {
            wire::CharacterValueStateData character;
            character.ID = id;
            character.IsHave = true;
            character.Stamina = 20;
            character.Level = 1;
            character.Exp = 50;
            state.CharacterValueStateDatas->Set(std::to_string(id), character);
        }
        // This entry under Other is what makes the piece worn. Without it the two cases that
        // expect EquipageWorn would have no cause, and taking a piece off would have nothing to
        // take.
        wire::CharacterEquValueData slot;
        slot.MapID = Map;
        slot.EquID = "worn";
        (*state.CharacterValueStateDatas->Find(std::to_string(Other)))
            ->CharacterEquValueDatas->Set("0", slot);
        wire::WorkValueStateData work;
        work.CharID = Hero;
        work.SerialWorkType = static_cast<int32_t>(eWorkType::HuntArea);
        work.MapID = Map;
        work.MissionID = "Mission_h";
        state.WorkValueStateDatas->Set(std::to_string(Hero), work);
        return state;
    }

    // Made straight from the factories, because the fixture has switched the API to the server and
    // APIManager would hand out the server's managers.
    static Managers Local() {
        return {PlayerGameAPI::MakeLocalPlayerInfoManager(), PlayerGameAPI::MakeLocalBuildingStorageManager(),
                PlayerGameAPI::MakeLocalCharacterManager(), PlayerGameAPI::MakeLocalWorkManager()};
    }
    static Managers Server() {
        const GameAPI api = APIManager::GameAPI();
        return {api.PlayerInfoManager, api.BuildingStorageManager, api.CharacterManager, api.WorkManager};
    }

    using Operation = std::function<engine::Task<ServerAPIResult>(Managers&)>;

    struct Case {
        std::string what;
        Operation operation;
        int code;  // 0 for success
        bool testRows = false;
        // The server is told of a play first, as the result screen tells it before a song's result.
        bool played = false;
    };
    static std::vector<Case> Cases();
    void ExpectBothModesAgree();

    // Runs the operation from the starting save in one mode; the save it leaves.
    SaveData RunIn(Managers managers, const Operation& operation, ServerAPIResult& result,
                   bool played = false) {
        // Both sides start again, whichever mode runs: the device's save is built from the same
        // state the server is given, so neither keeps traces of the run before.
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start())));
        StartOnServer(Start());
        // This has to follow StartOnServer: with the server program that call signs in a new user,
        // and a play told earlier would count for the previous one.
        if (played)
            TellServerOfPlay();
        result = Finish(operation(managers));
        // The version is stamped when the save file is written, which two of the device's rules do.
        SaveData left = Save().SaveData;
        left.AppVer.clear();
        return left;
    }
};

std::vector<BothModesTest::Case> BothModesTest::Cases() {
    const auto plain = [](auto call) -> Operation { return [call](Managers& m) { return call(m); }; };
    // For calls with a result type of their own: a coroutine waits for the result and keeps the
    // three outcome fields. It uses the captured call and a reference to the managers, so both
    // must outlive the task; RunIn ensures this by finishing the task before it returns.
    const auto outcome = [](auto call) -> Operation {
        return [call](Managers& m) -> engine::Task<ServerAPIResult> {
            auto result = co_await call(m);
            co_return ServerAPIResult{result.IsSuccess, result.FailCode, result.FailMessage};
        };
    };
    // The storage, character and work cases stand on the test's own rows.
    return {
        {"sell three", plain([](Managers& m) { return m.storage->SellItem(Map, Wood, 3, false); }), 0, true},
        {"sell more than held", plain([](Managers& m) { return m.storage->SellItem(Map, Wood, 9, false); }),
         PlayerFailCodes::NotEnough, true},
        {"sell a wallet item", plain([](Managers& m) { return m.storage->SellItem(Map, Badge, 1, false); }),
         PlayerFailCodes::NotAllowed, true},
        {"sell a free piece", plain([](Managers& m) { return m.storage->SellEquipage(Map, "free", false); }),
         0, true},
        {"sell a worn piece", plain([](Managers& m) { return m.storage->SellEquipage(Map, "worn", false); }),
         PlayerFailCodes::EquipageWorn, true},
        {"feed gems",
         plain([](Managers& m) { return m.characters->ExpGemAddExp(Map, Hero, 2, 1, 1, false); }), 0, true},
        {"feed gems not held",
         plain([](Managers& m) { return m.characters->ExpGemAddExp(Map, Hero, 9, 0, 0, false); }),
         PlayerFailCodes::NotEnough, true},
        {"equip a free piece",
         plain([](Managers& m) { return m.characters->SetupEquipage(Map, Hero, "free", false); }), 0, true},
        {"equip a worn piece",
         plain([](Managers& m) { return m.characters->SetupEquipage(Map, Hero, "worn", false); }),
         PlayerFailCodes::EquipageWorn, true},
        {"take a piece off",
         plain([](Managers& m) { return m.characters->SetupEquipage(Map, Other, "", false); }), 0, true},
        {"special challenge cleared by its song",
         plain([](Managers& m) { return m.work->DoSPChallengeResult(Hero, true, false); }), 0, true, true},
        {"special event chosen", plain([](Managers& m) { return m.work->DoSPEventResult(Hero, 2, false); }),
         0, true},
        {"nickname", plain([](Managers& m) { return m.profile->SetNickName("Wren", false); }), 0},
        {"avatar", plain([](Managers& m) { return m.profile->SetPlayerHead(3, false); }), 0},
        {"the last ad reset", plain([](Managers& m) { return m.profile->ResetDailyMusicCoin_Ads(false); }),
         0},
        {"a money reset", plain([](Managers& m) { return m.profile->ResetDailyMusicCoin_Money(false); }), 0},
        {"music coins", outcome([](Managers& m) { return m.profile->AddDailyMusicCoin(45, false); }), 0,
         false, true},
        // Song 4's Master chart: price level 4, 150 music coins.
        {"a chart", outcome([](Managers& m) { return m.profile->BuyChartUnlock(4, 4, 4, false); }), 0},
    };
}

void BothModesTest::ExpectBothModesAgree() {
    for (const Case& c : Cases()) {
        // brim_devserver as its own program has the sample's tables, not the test's rows.
        if (OnServerProcess() && c.testRows)
            continue;
        SCOPED_TRACE(c.what);
        ServerAPIResult local;
        ServerAPIResult server;
        const SaveData onDevice = RunIn(Local(), c.operation, local, c.played);
        const SaveData withServer = RunIn(Server(), c.operation, server, c.played);
        // The device is held against the case and the server against the device, so agreement
        // alone is not enough: both have to give the expected code.
        EXPECT_EQ(local.IsSuccess, c.code == 0) << local.FailMessage;
        EXPECT_EQ(local.FailCode, c.code);
        EXPECT_EQ(server.IsSuccess, local.IsSuccess) << server.FailMessage;
        EXPECT_EQ(server.FailCode, local.FailCode);
        // The program draws its own times and values, so the saves are compared with those set
        // aside, and the check against the untouched save is left out.
        if (OnServerProcess()) {
            EXPECT_EQ(SaveDifferences(onDevice, withServer), "");
            continue;
        }
        EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                            << SaveDocument::Write(onDevice) << "\nserver:\n"
                                            << SaveDocument::Write(withServer);
        // Two modes that both did nothing would also agree. The device's save is therefore
        // compared with a fresh start: equal for a refusal, such as the sale of nine Wood, and
        // different for a success.
        const SaveData untouched =
            ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(Start()));
        EXPECT_EQ(onDevice == untouched, c.code != 0) << "a refusal changes nothing, a success something";
    }
}

TEST_F(BothModesTest, EachOperationLeavesTheSameSaveInBothModes) {
    ExpectBothModesAgree();
}

// The profile's calls against brim_devserver started as its own program.
TEST_F(BothModesTest, TheProfilesCallsLeaveTheSameSaveAgainstTheServerProgram) {
    // This has to come before the cases: from here on the calls go to the program, and the cases
    // marked testRows are skipped, which leaves six.
    UseServerProcess();
    ExpectBothModesAgree();
}

TEST_F(BothModesTest, ResetsPastThePopupsLimitFailAlikeInBothModes) {
    const Operation ads = [](Managers& m) { return m.profile->ResetDailyMusicCoin_Ads(false); };
    const Operation money = [](Managers& m) { return m.profile->ResetDailyMusicCoin_Money(false); };
    for (const Operation* operation : {&ads, &money}) {
        ServerAPIResult local;
        ServerAPIResult server;
        Managers device = Local();
        Managers remote = Server();
        // Two resets more reach the limit of three for each kind.
        RunIn(device, *operation, local);
        // These results are not looked at, because the two kinds reach the limit at different
        // calls. Ad resets go from two to three in RunIn, so both calls here are refused. Money
        // resets go from one to two in RunIn and to three in the first call here. The call after
        // these is past the limit for both.
        Finish((*operation)(device));
        Finish((*operation)(device));
        const ServerAPIResult deviceRefusal = Finish((*operation)(device));
        // Starting over takes the device's resets back, so the server's count begins at the same
        // numbers.
        RunIn(remote, *operation, server);
        Finish((*operation)(remote));
        Finish((*operation)(remote));
        const ServerAPIResult serverRefusal = Finish((*operation)(remote));
        EXPECT_EQ(deviceRefusal.FailCode, DailyMusicCoinRules::LimitReachedCode);
        EXPECT_EQ(serverRefusal.FailCode, DailyMusicCoinRules::LimitReachedCode);
    }
}

}  // namespace
}  // namespace player_test
