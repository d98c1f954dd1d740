// The island base's operations run once on the device and once against the development server, from
// the same save: the resulting saves agree field by field, and so do the outcomes (successes and
// refusals alike).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "island/base/area/AreaExploreRules.h"
#include "island/base/building/BuildingUpgradeRules.h"
#include "island/base/workplace/WorkPlaceRules.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerMissionCounters.h"
#include "tests/island/base/server/IslandServerFixture.h"

namespace island_test {
namespace {

// Runs the same operation through two sets of managers, the local ones and those that ask the
// development server, and compares what each leaves behind. A Case pairs an arrangement of the
// save with an Operation that sees only this bundle, so it cannot tell which mode it runs in.
// RunIn does the work for one mode: it builds the start, loads it on both sides, seeds the random
// generator, runs the operation and returns a copy of the save. On top of it, one check compares
// whole saves, another the gallery entries after a collect, and the last test the mission
// counters. Tests that call UseServerProcess repeat their cases against a separate server program
// with its own clock.
struct Managers {
    std::shared_ptr<IBaseManager> base;
    std::shared_ptr<IAreaManager> areas;
    std::shared_ptr<IBuildingManager> buildings;
    std::shared_ptr<IBuildingMakeManager> production;
    std::shared_ptr<IBuildingWorkPlaceManager> workplaces;
    std::shared_ptr<ICampfireQuestCreator> campfire;
};

using Operation = std::function<engine::Task<ServerAPIResult>(Managers&)>;

// One operation with its start and expected outcome; the tables fill it by position, so the order
// of the fields matters.
struct Case {
    std::string what;
    // Shapes the new player's save both runs start from.
    std::function<void()> arrange;
    // Returns a task that has not necessarily finished; RunIn passes it to Finish to get the
    // result.
    Operation operation;
    int code;  // 0 for success
    // Calls expected in server mode. Refusals count as well, because the server is asked before
    // the answer is known.
    int serverCalls = 1;
    // The outcome depends on what the rules draw at random (compared in this process only, where the
    // device and the handler draw from one seeded generator).
    bool drawn = false;
};

// Holds the case tables and the code that runs them. The tables are built inside the fixture
// because several arrangements move its clock.
class IslandBothModesTest : public IslandServerFixture {
protected:
    // The values go into the bundle by position, so they must keep the order of its fields.
    static Managers Local() {
        return {IslandGameAPI::MakeLocalBaseManager(),
                IslandGameAPI::MakeLocalAreaManager(),
                IslandGameAPI::MakeLocalBuildingManager(),
                IslandGameAPI::MakeLocalBuildingMakeManager(),
                IslandGameAPI::MakeLocalBuildingWorkPlaceManager(),
                IslandGameAPI::MakeLocalCampfireQuestCreator()};
    }
    // Takes the managers from the current game API. The bundle shares ownership of them, so they
    // stay alive once the local copy of the API is gone.
    static Managers Server() {
        const GameAPI api = APIManager::GameAPI();
        return {api.BaseManager,
                api.AreaManager,
                api.BuildingManager,
                api.BuildingMakeManager,
                api.BuildingWorkPlaceManager,
                api.CampfireQuestCreator};
    }

    std::vector<Case> BaseCases();
    std::vector<Case> AreaAndBuildingCases();
    std::vector<Case> WorkshopCases();
    std::vector<Case> CollectCases();
    void ExpectCollectsMet(const std::vector<Case>& cases);

    // The case's start in the server's form (now: the server program's clock).
    wire::ApiSaveData StartOf(const Case& c) {
        // Starts from scratch at each call, so the same case can be laid out once per mode and
        // once more for a comparison.
        Reset();
        // The clock is set before the arrangement runs, since jobs started there take their end
        // times from it. The separate program's clock cannot be set from here, so the device
        // follows it; otherwise a fixed noon makes runs repeatable.
        SetNow(OnServerProcess()
                   ? ServerNow()
                   : *engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        c.arrange();
        return ServerForm();
    }

    // Runs the operation from the case's start in one mode; the save it leaves.
    SaveData RunIn(Managers managers, const Case& c, ServerAPIResult& result) {
        // Both sides get this one value, so a difference found later comes from the operation and
        // not from the start.
        const wire::ApiSaveData start = StartOf(c);
        // The device's save also goes through the wire form, so whatever that form does not carry
        // is missing in local mode too and cannot look like a difference.
        Save().Replace(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(start)));
        StartOnServer(start);
        FinishPlay();
        TellServerOfPlay();
        // Drops the calls recorded during the setup, leaving only those of the operation to be
        // counted.
        calls.clear();
        // Seeded right before the operation, so that both modes draw the same sequence of numbers
        // however much the setup has drawn.
        engine::Random::InitState(7);
        // The operation gets this method's own copy of the managers by reference, which lives
        // until Finish has returned the result.
        result = Finish(c.operation(managers));
        // A copy, because the next run resets the shared save.
        SaveData left = Save().SaveData;
        // Left out of the comparison, as it is cleared from each save that takes part in one.
        left.AppVer.clear();
        return left;
    }

    // Runs each case locally and then with the server. The local outcome is held against the
    // expected code, and the server's outcome against the local one.
    void ExpectBothModesAgree(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The separate program draws from a generator of its own, which the seed set in this
            // process does not reach, so drawn results could differ rightly.
            if (OnServerProcess() && c.drawn)
                continue;
            SCOPED_TRACE(c.what);
            ServerAPIResult local;
            ServerAPIResult server;
            const SaveData onDevice = RunIn(Local(), c, local);
            calls.clear();
            const SaveData withServer = RunIn(Server(), c, server);
            // Checked for refused operations too. The empty batch is the one case that expects no
            // call at all.
            EXPECT_EQ(calls.size(), static_cast<size_t>(c.serverCalls)) << "server mode asks the server";
            EXPECT_EQ(local.IsSuccess, c.code == 0) << local.FailMessage;
            EXPECT_EQ(local.FailCode, c.code) << local.FailMessage;
            EXPECT_EQ(server.IsSuccess, local.IsSuccess) << server.FailMessage;
            EXPECT_EQ(server.FailCode, local.FailCode) << server.FailMessage;
            // Against the separate program the saves are compared through SaveDifferences, where
            // an empty text means agreement; the exact comparison and the check for an untouched
            // save are kept for the handler in this process.
            if (OnServerProcess()) {
                EXPECT_EQ(SaveDifferences(onDevice, withServer), "");
                continue;
            }
            EXPECT_TRUE(onDevice == withServer) << "device:\n"
                                                << SaveDocument::Write(onDevice) << "\nserver:\n"
                                                << SaveDocument::Write(withServer);
            // Lays the start out a third time. This overwrites the shared save, which does no harm
            // because both results are already copies. Under the fixed clock it yields the same
            // times as the start of the runs.
            SaveData untouched =
                ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(StartOf(c)));
            untouched.AppVer.clear();
            if (c.code != 0)
                EXPECT_TRUE(onDevice == untouched) << "a refusal changes nothing";
        }
    }

    // Arrangements of the start.
    static void Explored() { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); }
    // Work on the second island is done by its own character, who has to be owned before being
    // sent out.
    static void ExploredSecondIsland() {
        Own(Islander);
        AreaExploreRules::DoAreaExplore(SecondIsland, ReadyArea, Islander, -1);
    }
    // Three 200001 are just enough for this upgrade; a case below holds two and is refused.
    static void Upgrading() {
        Hold(Map, 200001, 3);
        BuildingUpgradeRules::DoBuildingUpgrade(Map, House, Hero, -1);
    }
    // Opens the areas and sets the buildings to level 1 directly, so that workshop cases need not
    // play through explorations and repairs. Without it, work on Farm is refused because its area
    // is closed.
    static void Workshops() {
        for (int area : {ReadyArea, LockedArea, 4})
            Open(Map, area);
        for (int building : {WorkPlace, Kitchen, Farm})
            Save().Get_BuildingValueStateData(Map, building).Level = 1;
    }
};

std::vector<Case> IslandBothModesTest::BaseCases() {
    // Two full days before the fixed noon of 1 March, so both refreshes are due. The fixed date is
    // fine here because the cases using it are marked as drawn and never meet the separate
    // program's clock.
    const auto old = [] {
        Save().Set_LoginTime(
            *engine::DateTime::FromParts(2026, 2, 27, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        // Reads back the login time just set, so it has to come after that line.
        Save().Set_RefreshPointTime(Save().Get_LoginTime());
        Save().Get_PlayerInfoData().DailyMusicCoin = 300;
        Save().Get_PlayerInfoData().Ads_MPSkip = 7;
    };
    // Builds an arrangement from the two amounts, captured by value. The amounts sit on both sides
    // of a price: 10 gems cover a price of 4 and 3 do not, 20 white stones cover 8 and 7 do not,
    // and the music-coin level accepts 25 gems but refuses 19.
    const auto wallet = [](int gems, int whiteStones) {
        return [=] {
            Hold(Map, ItemManager::FreeGem, gems);
            Hold(Map, ItemManager::WhiteStone, whiteStones);
            Hold(Map, 200001, 1);
        };
    };
    std::vector<Case> cases = {
        // Both refreshes roll the islands' mission points.
        {"the daily refresh", old, [](Managers& m) { return m.base->DailyRefresh(false, false); }, 0, 1,
         true},
        {"the point refresh", old, [](Managers& m) { return m.base->PointRefresh(false, false); }, 0, 1,
         true},
        {"an exchange for gems", wallet(10, 0),
         [](Managers& m) {
             // The entry with id -1 stands for no item; it must not make the exchange fail.
             return m.base->ExchangeNotEnoughItem(Map, {{200001, 5}, {-1, 2}}, 4, false);
         },
         0},
        {"an exchange the gems cannot pay", wallet(3, 0),
         [](Managers& m) {
             return m.base->ExchangeNotEnoughItem(Map, {{200001, 5}}, 4, false);
         },
         101},
        {"an exchange for white stones", wallet(0, 20),
         [](Managers& m) {
             return m.base->ExchangeNotEnoughItemWhiteGem(Map, {{200001, 5}}, 8, false);
         },
         0},
        {"an exchange the white stones cannot pay", wallet(0, 7),
         [](Managers& m) {
             return m.base->ExchangeNotEnoughItemWhiteGem(Map, {{200001, 5}}, 8, false);
         },
         PlayerFailCodes::NotEnough},
        {"the music-coin level", wallet(25, 0),
         [](Managers& m) { return m.base->DailyMusicCoinLevelUp(false); }, 0},
        {"the music-coin level short of gems", wallet(19, 0),
         [](Managers& m) { return m.base->DailyMusicCoinLevelUp(false); }, 101},
    };
    return cases;
}

std::vector<Case> IslandBothModesTest::AreaAndBuildingCases() {
    // The arrangement `seconds` before now.
    const auto later = [this](std::function<void()> arrange, double seconds) {
        // Moves the clock back, arranges, and moves it forward again, so the work began `seconds`
        // ago while the present stays where StartOf put it. That matters for the separate program,
        // whose clock does not follow Advance. The arrangement is captured by value because it
        // runs after this function has returned.
        return [this, arrange, seconds] {
            Advance(-seconds);
            arrange();
            Advance(seconds);
        };
    };
    // The pushes by a song show the rule for their size: a negative number shortens the work, so
    // -300 passes, 300 is refused for adding time, and -901 is refused for going past 900 seconds.
    std::vector<Case> cases = {
        {"an exploration", [] {},
         [](Managers& m) { return m.areas->DoAreaExplore(Map, ReadyArea, Hero, -1, false); }, 0},
        {"an exploration of a locked area", [] { Save().Get_AreaValueStateData(Map, LockedArea); },
         [](Managers& m) { return m.areas->DoAreaExplore(Map, LockedArea, Hero, -1, false); },
         PlayerFailCodes::NotAllowed},
        {"an exploration without the stamina",
         [] {
             // Takes away all but 5 of the current stamina, whatever the character starts with:
             // from 100 it would take 95.
             CharacterStaminaSystem::ReduceStamina(Hero, CharacterStaminaSystem::GetRealStamina(Hero) - 5);
         },
         [](Managers& m) { return m.areas->DoAreaExplore(Map, ReadyArea, Hero, -1, false); },
         PlayerFailCodes::NotEnough},
        {"the end of an exploration checked", later(Explored, 3600),
         [](Managers& m) { return m.areas->CheckExploreFinish(Map, ReadyArea, false); }, 0},
        {"an exploration collected", later(Explored, 3600),
         [](Managers& m) { return m.areas->FinishExplore(Map, ReadyArea, nullptr, false); }, 0},
        {"an exploration collected early", Explored,
         [](Managers& m) { return m.areas->FinishExplore(Map, ReadyArea, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a song's push", Explored, [](Managers& m) { return m.areas->SkipExplore(Hero, -300, false); }, 0},
        {"a push that adds time", Explored,
         [](Managers& m) { return m.areas->SkipExplore(Hero, 300, false); }, PlayerFailCodes::NotAllowed},
        {"a push above 900 seconds", Explored,
         [](Managers& m) { return m.areas->SkipExplore(Hero, -901, false); }, PlayerFailCodes::NotAllowed},
        {"an exploration finished by a song", later(Explored, 3600),
         [](Managers& m) { return m.areas->FinishExplore_Song(Hero, nullptr, false); }, 0},
        {"an exploration of the second island", [] { Own(Islander); },
         [](Managers& m) { return m.areas->DoAreaExplore(SecondIsland, ReadyArea, Islander, -1, false); }, 0},
        {"an exploration of the second island collected", later(ExploredSecondIsland, 3600),
         [](Managers& m) { return m.areas->FinishExplore(SecondIsland, ReadyArea, nullptr, false); }, 0},
        {"an upgrade on the second island",
         [] {
             Own(Islander);
             // Items are kept per island, so the materials must lie on the island where the
             // upgrade happens.
             Hold(SecondIsland, 200001, 3);
         },
         [](Managers& m) { return m.buildings->DoBuildingUpgrade(SecondIsland, House, Islander, -1, false); },
         0},
        {"an upgrade", [] { Hold(Map, 200001, 3); },
         [](Managers& m) { return m.buildings->DoBuildingUpgrade(Map, House, Hero, -1, false); }, 0},
        {"an upgrade without its materials", [] { Hold(Map, 200001, 2); },
         [](Managers& m) { return m.buildings->DoBuildingUpgrade(Map, House, Hero, -1, false); },
         PlayerFailCodes::NotEnough},
        {"a repair in a closed area", [] { Hold(Map, 200001, 3); },
         [](Managers& m) { return m.buildings->DoBuildingUpgrade(Map, Farm, Hero, -1, false); },
         PlayerFailCodes::NotAllowed},
        {"the end of an upgrade checked", later(Upgrading, 3600),
         [](Managers& m) { return m.buildings->CheckUpgradeFinish(Map, House, false); }, 0},
        {"an upgrade collected", later(Upgrading, 3600),
         [](Managers& m) { return m.buildings->FinishUpgrade(Map, House, nullptr, false); }, 0},
        {"an upgrade collected early", Upgrading,
         [](Managers& m) { return m.buildings->FinishUpgrade(Map, House, nullptr, false); },
         PlayerFailCodes::NotAllowed},
        {"a song's push on an upgrade", Upgrading,
         [](Managers& m) { return m.buildings->SkipUpgrade(Hero, -600, false); }, 0},
        {"an upgrade finished by a song", later(Upgrading, 3600),
         [](Managers& m) { return m.buildings->FinishUpgrade_Song(Hero, nullptr, false); }, 0},
    };
    return cases;
}

std::vector<Case> IslandBothModesTest::WorkshopCases() {
    // Turns a function that queues events into an operation that queues them and then sends the
    // lot. Queuing itself makes no call, so a batch of several events still counts as one call to
    // the server, and an empty batch as none.
    const auto batch = [](std::function<void(Managers&)> queue, bool campfire) -> Operation {
        return [queue, campfire](Managers& m) {
            // Queued inside the operation, so the events go through the same managers that send
            // them, after the save has been laid out.
            queue(m);
            return campfire ? m.campfire->DoAllEventList(Map, Campfire, false)
                            : m.production->DoAllEventList(Map, Farm, false);
        };
    };
    // Builds an arrangement with a job started `wait` seconds ago. For the 30-minute piece, 0
    // leaves it just begun, 60 leaves 29 minutes, and 3600 is past the end; the hour also covers
    // the 40 minutes of the dish.
    const auto job = [this](int building, int product, bool equipment, double wait) {
        return [=, this] {
            // Undone by the last step, so the present is back where it was once the job is
            // running.
            Advance(-wait);
            Workshops();
            // Materials for the piece and for the dish are both held, whichever is made; the job
            // takes its own and the rest stays in the save.
            Hold(Map, 200001, 3);
            Hold(Map, 200007, 2);
            Hold(Map, 200008, 1);
            if (equipment)
                WorkPlaceRules::MakeEquipage(Map, building, product);
            else
                WorkPlaceRules::MakeItem(Map, building, product);
            Advance(wait);
        };
    };
    // Writes four orders onto the campfire directly, with the items and gems that the batch below
    // spends.
    const auto board = [] {
        Save().Get_BuildingValueStateData(Map, Campfire).BuildingCampfireStateData.CampfireQuestDatas = {
            CampfireQuestData(1), CampfireQuestData(2), CampfireQuestData(3), CampfireQuestData(4)};
        Hold(Map, 200007, 3);
        Hold(Map, ItemManager::FreeGem, 40);
    };
    std::vector<Case> cases = {
        {"a production batch",
         [] {
             Workshops();
             Hold(Map, ItemManager::FreeGem, 100);
         },
         batch(
             [](Managers& m) {
                 // The events are applied in the order they were queued: products are ordered
                 // before the skip shortens the work, and the skip comes before the collect.
                 m.production->MakeProduct(Map, Farm, 30400);
                 m.production->MakeProduct(Map, Farm, 30400);
                 m.production->ExpandSpace(Map, Farm);
                 m.production->SkipGem(Map, Farm);
                 m.production->GetReward(Map, Farm);
                 m.production->FullItem(Map, {{200001, 2}});
             },
             false),
         0},
        {"an empty production batch", [] {}, batch([](Managers&) {}, false), 0, 0},
        {"finished products collected",
         [this] {
             Advance(-3600);
             Workshops();
             // The event is stamped with the clock already moved back, so production counts from
             // an hour ago and is done when the present returns.
             BuildingMakeManagerBase::MakeProduct(
                 BuildingMakeEvent{eBuildingMakeEventName::MakeProduct, Map, Farm, 30400, Now(), {}});
             Advance(3600);
         },
         [](Managers& m) { return m.production->GetAllFinishProduct(Map, Farm, false); }, 0},
        {"a campfire batch", board,
         batch(
             [](Managers& m) {
                 m.campfire->ExchangeQuest(Map, Campfire, 0, 7);
                 m.campfire->RefreshQuest(Map, Campfire, 1, 8);
                 m.campfire->SkipGem(Map, Campfire, 1);
                 m.campfire->FullItemWhiteGem(Map, {{200002, 1}});
             },
             true),
         0},
        {"a kitchen job",
         [] {
             Workshops();
             Hold(Map, 200007, 2);
             Hold(Map, 200008, 1);
         },
         [](Managers& m) { return m.workplaces->MakeItem(Map, Kitchen, 30901, false); }, 0},
        {"an equipment job",
         [] {
             Workshops();
             Hold(Map, 200001, 3);
         },
         [](Managers& m) { return m.workplaces->MakeEquipage(Map, WorkPlace, 30701, false); }, 0},
        {"a job over a running one", job(WorkPlace, 30701, true, 0),
         [](Managers& m) { return m.workplaces->MakeEquipage(Map, WorkPlace, 30701, false); },
         PlayerFailCodes::NotAllowed},
        {"a job finished", job(WorkPlace, 30701, true, 3600),
         [](Managers& m) { return m.workplaces->FinishMake(Map, WorkPlace, false); }, 0},
        {"a piece collected", job(WorkPlace, 30701, true, 3600),
         [](Managers& m) { return m.workplaces->RewardMakeEquipage(Map, WorkPlace, false); }, 0},
        {"a dish collected", job(Kitchen, 30901, false, 3600),
         [](Managers& m) { return m.workplaces->RewardMakeItem(Map, Kitchen, false); }, 0},
        {"a gem skip",
         [job] {
             // The second pair of parentheses runs the arrangement at once. The gems are added
             // afterwards, with the clock already back in the present; the next case leaves them
             // out and is refused.
             job(WorkPlace, 30701, true, 60)();
             Hold(Map, ItemManager::FreeGem, 10);
         },
         [](Managers& m) { return m.workplaces->GemSkipMake(Map, WorkPlace, false); }, 0},
        {"a gem skip short of gems", job(WorkPlace, 30701, true, 60),
         [](Managers& m) { return m.workplaces->GemSkipMake(Map, WorkPlace, false); }, 101},
        {"a ticket skip",
         [job] {
             job(WorkPlace, 30701, true, 60)();
             Hold(Map, ItemManager::SkipTicket, 1);
         },
         [](Managers& m) { return m.workplaces->TicketSkipMake(Map, WorkPlace, false); }, 0},
        {"an advert skip", job(WorkPlace, 30701, true, 60),
         [](Managers& m) { return m.workplaces->AdsSkipMake(Map, WorkPlace, false); }, 0},
        {"a reinforcement",
         [] {
             EquipageValueStateData piece("blade");
             piece.ItemID = 400001;
             Save().Set_EquipageValueStateData(Map, "blade", piece);
             // Holds exactly what this piece needs at its starting level; the case after this one
             // omits the loop and is refused.
             for (const ItemValueStateData& need : EquipageManager::ReinforceNeedMaterialIDList(piece))
                 Hold(Map, need.ID, need.Cnt);
         },
         [](Managers& m) { return m.workplaces->ReinforceEquipage(Map, "blade", false); }, 0},
        {"a reinforcement without its materials",
         [] {
             EquipageValueStateData piece("blade");
             piece.ItemID = 400001;
             Save().Set_EquipageValueStateData(Map, "blade", piece);
         },
         [](Managers& m) { return m.workplaces->ReinforceEquipage(Map, "blade", false); },
         PlayerFailCodes::NotEnough},
    };
    return cases;
}

// The server side is the handler in this process, so the clock and the random generator are shared
// and whole saves can be compared exactly.
TEST_F(IslandBothModesTest, BaseOperationsLeaveTheSameSaveInBothModes) {
    ExpectBothModesAgree(BaseCases());
}

TEST_F(IslandBothModesTest, BaseOperationsLeaveTheSameSaveAgainstTheServerProgram) {
    // Has to come before any case is run, since the clock, the skipping of drawn cases and the way
    // of comparing are all chosen by it.
    UseServerProcess();
    ExpectBothModesAgree(BaseCases());
}

TEST_F(IslandBothModesTest, AreaAndBuildingOperationsLeaveTheSameSaveInBothModes) {
    ExpectBothModesAgree(AreaAndBuildingCases());
}

// The arrangements that need elapsed time backdate the work, which is what lets them run against a
// clock the test cannot move.
TEST_F(IslandBothModesTest, AreaAndBuildingOperationsLeaveTheSameSaveAgainstTheServerProgram) {
    UseServerProcess();
    ExpectBothModesAgree(AreaAndBuildingCases());
}

TEST_F(IslandBothModesTest, ProductionCampfireAndWorkplaceOperationsLeaveTheSameSaveInBothModes) {
    ExpectBothModesAgree(WorkshopCases());
}

TEST_F(IslandBothModesTest, ProductionCampfireAndWorkplaceOperationsLeaveTheSameSaveAgainstTheServerProgram) {
    UseServerProcess();
    ExpectBothModesAgree(WorkshopCases());
}

// What a collect hands over (materials, dishes, a crafted piece) is met in the gallery in both modes:
// every item whose count rose, and every new piece's item, has its entry in the profile's record.
std::vector<Case> IslandBothModesTest::CollectCases() {
    // Backdates the arrangement and returns to the present, so a collect is due at once under
    // either clock.
    const auto later = [this](std::function<void()> arrange, double seconds) {
        return [this, arrange, seconds] {
            Advance(-seconds);
            arrange();
            Advance(seconds);
        };
    };
    // The fixed hour exceeds the 30 minutes of the piece and the 40 of the dish, so both jobs can
    // be collected.
    const auto job = [this](int building, int product, bool equipment) {
        return [=, this] {
            Advance(-3600);
            Workshops();
            Hold(Map, 200001, 3);
            Hold(Map, 200007, 2);
            Hold(Map, 200008, 1);
            if (equipment)
                WorkPlaceRules::MakeEquipage(Map, building, product);
            else
                WorkPlaceRules::MakeItem(Map, building, product);
            Advance(3600);
        };
    };
    return {
        {"an exploration collected", later(Explored, 3600),
         [](Managers& m) { return m.areas->FinishExplore(Map, ReadyArea, nullptr, false); }, 0},
        {"finished products collected",
         [this] {
             Advance(-3600);
             Workshops();
             BuildingMakeManagerBase::MakeProduct(
                 BuildingMakeEvent{eBuildingMakeEventName::MakeProduct, Map, Farm, 30400, Now(), {}});
             Advance(3600);
         },
         [](Managers& m) { return m.production->GetAllFinishProduct(Map, Farm, false); }, 0},
        {"a dish collected", job(Kitchen, 30901, false),
         [](Managers& m) { return m.workplaces->RewardMakeItem(Map, Kitchen, false); }, 0},
        {"a piece collected", job(WorkPlace, 30701, true),
         [](Managers& m) { return m.workplaces->RewardMakeEquipage(Map, WorkPlace, false); }, 0},
    };
}

// Works out what a collect handed over by comparing the island before and after, then looks for
// each item in the profile's gallery record. Nothing about the rewards is written into the cases,
// so a new one needs only an arrangement and a collect.
void IslandBothModesTest::ExpectCollectsMet(const std::vector<Case>& cases) {
    // Returns a copy, with an empty island standing in when the save has none. The copy is needed
    // because callers pass in a temporary save, and a pointer into it would dangle after the
    // statement.
    const auto islandOf = [](const SaveData& save) {
        const MapValueStateData* island = save.MapValueStateDatas.Find(Map);
        return island != nullptr ? *island : MapValueStateData(Map);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MapValueStateData start =
            islandOf(ApiResponseDataHelper::MergeApiSaveData(std::optional<wire::ApiSaveData>(StartOf(c))));
        for (const bool server : {false, true}) {
            SCOPED_TRACE(server ? "server mode" : "local mode");
            ServerAPIResult result;
            const SaveData left = RunIn(server ? Server() : Local(), c, result);
            // An assertion that fails ends the whole method, so the remaining cases are not run.
            ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
            const MapValueStateData island = islandOf(left);
            std::vector<std::pair<int, int>> received;  // item, count
            for (const auto& [id, item] : island.ItemStateDatas) {
                const ItemValueStateData* before = start.ItemStateDatas.Find(id);
                // An item that was not there before counts from 0, so two dishes from none give a
                // rise of 2. Materials spent or left alone give no rise and are passed over.
                const int rise = item.Cnt - (before != nullptr ? before->Cnt : 0);
                if (rise > 0)
                    received.emplace_back(id, rise);
            }
            for (const auto& [id, piece] : island.EquipageStateDatas) {
                // Pieces are told apart by their own id but recorded in the gallery by item id, so
                // a new one adds its ItemID with a count of 1.
                if (start.EquipageStateDatas.Find(id) == nullptr)
                    received.emplace_back(piece.ItemID, 1);
            }
            // Without this, a collect that gave nothing would pass, as the loop below would have
            // no items to look at.
            ASSERT_FALSE(received.empty()) << "the collect hands something over";
            for (const auto& [id, count] : received) {
                // The record is keyed by the item id written as text.
                const ItemInfoStateData* met =
                    left.PlayerInfoData->ItemInfoStateDatas.Find(std::to_string(id));
                ASSERT_NE(met, nullptr) << id;
                EXPECT_EQ(met->ID, id);
                // A lower bound: the entry must account for at least what this collect gave.
                EXPECT_GE(met->RewardTimes, count) << id;
            }
        }
    }
}

TEST_F(IslandBothModesTest, WhatACollectHandsOverIsMetInTheGalleryInBothModes) {
    ExpectCollectsMet(CollectCases());
}

TEST_F(IslandBothModesTest, WhatACollectHandsOverIsMetInTheGalleryAgainstTheServerProgram) {
    // Chosen before the cases run, because StartOf must take the time from the separate program.
    UseServerProcess();
    ExpectCollectsMet(CollectCases());
}

// The player-mission counters the island rules raise, read from the save each mode leaves.
TEST_F(IslandBothModesTest, TheIslandRulesRaiseThePlayerMissionCountersWhereThingsHappenInBothModes) {
    // Like Case, but with the counters expected afterwards in place of an expected code, as each
    // operation here has to succeed.
    struct Counted {
        std::string what;
        std::function<void()> arrange;
        Operation operation;
        std::vector<std::tuple<int, std::string, int>> counters;  // condition, sub-condition, value
    };
    // Unlike the helpers of the same name above, this one lets the clock run on and does not
    // return it. That works because this test stays within one process, where both modes read the
    // same clock.
    const auto later = [this](std::function<void()> arrange, double seconds) {
        return [this, arrange, seconds] {
            arrange();
            Advance(seconds);
        };
    };
    // Sets the island at level 1 so that delivering order 1 brings its experience to Nextexp plus
    // expShort. With a Nextexp of 100 and a reward of 30, -1 starts at 69 and ends at 99, one
    // short of the level, while 0 starts at 70 and ends at exactly 100, which is enough.
    const auto oneOrder = [](int expShort) {
        return [expShort] {
            Open(Map, ReadyArea);
            Save().Get_BuildingValueStateData(Map, Campfire).BuildingCampfireStateData.CampfireQuestDatas = {
                CampfireQuestData(1)};
            // Holds exactly the items the order asks for, so the delivery cannot be refused for
            // want of them.
            for (const ItemValueStateData& need : CampfireQuestCreatorBase::GetRequireItems(1))
                Hold(Map, need.ID, need.Cnt);
            MapValueStateData& island = Save().Get_MapValueStateData(Map);
            island.Level = 1;
            island.Exp = TableManager::MapUpgradeTable.GetData(1)->Nextexp -
                         CampfireQuestCreatorBase::RewardExp(1) + expShort;
        };
    };
    // Queues the delivery and sends it as a batch of one, because the queued event changes the
    // outcome only once the list is carried out.
    const auto exchange = [](Managers& m) {
        m.campfire->ExchangeQuest(Map, Campfire, 0, 7);
        return m.campfire->DoAllEventList(Map, Campfire, false);
    };
    using C = PlayerMissionCounters;
    // The two campfire cases differ by a single point of experience. Both count the delivery, but
    // only the one that reaches level 2 raises the map-level counter, and it stores the level
    // reached, not the number of rises.
    const std::vector<Counted> cases = {
        {"an exploration collected",
         later(Explored, 3600),
         [](Managers& m) { return m.areas->FinishExplore(Map, ReadyArea, nullptr, false); },
         {{C::Condition_Work, C::Work_Area, 1}}},
        {"the house's upgrade collected",
         later(Upgrading, 3600),
         [](Managers& m) { return m.buildings->FinishUpgrade(Map, House, nullptr, false); },
         {{C::Condition_Work, C::Work_BuildingUpgrade, 1}, {C::Condition_BuildingLevel, "0", 2}}},
        {"a campfire order delivered",
         oneOrder(-1),
         exchange,
         {{C::Condition_Campfire, C::Campfire_Exchange, 1}, {C::Condition_MapLevel, C::MapLevel_Any, 0}}},
        {"a campfire order that raises the island's level",
         oneOrder(0),
         exchange,
         {{C::Condition_Campfire, C::Campfire_Exchange, 1}, {C::Condition_MapLevel, C::MapLevel_Any, 2}}},
        {"a wood piece reinforced",
         [] {
             EquipageValueStateData piece("blade");
             piece.ItemID = 400001;
             Save().Set_EquipageValueStateData(Map, "blade", piece);
             for (const ItemValueStateData& need : EquipageManager::ReinforceNeedMaterialIDList(piece))
                 Hold(Map, need.ID, need.Cnt);
         },
         [](Managers& m) { return m.workplaces->ReinforceEquipage(Map, "blade", false); },
         {{C::Condition_EquipageLevel, "0", 1}}},
    };
    for (const Counted& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the entry so RunIn can take it. RunIn reads only the arrangement and the
        // operation; the code 0 is not checked by it, which is why success is asserted below.
        const Case run{c.what, c.arrange, c.operation, 0};
        for (const bool server : {false, true}) {
            SCOPED_TRACE(server ? "server mode" : "local mode");
            ServerAPIResult result;
            const SaveData left = RunIn(server ? Server() : Local(), run, result);
            ASSERT_TRUE(result.IsSuccess) << result.FailMessage;
            for (const auto& [condition, sub, value] : c.counters) {
                // Counters are stored under the condition and sub-condition joined by an
                // underscore: condition 3 with sub-condition "0" would give "3_0".
                const std::string key = std::to_string(condition) + "_" + sub;
                const PlayerMissionProgressData* counter = left.PlayerMissionProgressDatas.Find(key);
                // A counter that was never raised may have no entry at all, so a missing one is
                // read as 0; the order that falls short of the level relies on this.
                EXPECT_EQ(counter != nullptr ? counter->Progress : 0, value) << key;
            }
        }
    }
}

}  // namespace
}  // namespace island_test
