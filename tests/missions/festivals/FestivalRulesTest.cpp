// The festival operations on the device: the preparation (items, stamina and the prop spent, the
// meeting place waiting), its refusals, the start that runs the festival for its time (works started
// meanwhile carry it), and the end.
#include <gtest/gtest.h>

#include "island/base/work/IslandRecords.h"
#include "missions/api/MissionsGameAPI.h"
#include "missions/festivals/FestivalRules.h"
#include "missions/hunts/HuntAreaRules.h"
#include "missions/points/MissionPointRules.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/effects/EffectMathData.h"
#include "player/items/ItemManager.h"
#include "player/services/PlayerServices.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

constexpr int MeetingPlace = 3;
constexpr int Festival = 400000;

// Gives each test an island on which one preparation can succeed: an open area, a built meeting
// place and exactly the items the festival asks for. Tests for refusals take one of these away.
class FestivalRulesTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        festivals = MissionsGameAPI::MakeLocalFestivalManager();
        Open(Map, ReadyArea);
        // Level 1 counts as built; at level 0 the preparation is refused.
        Save().Get_BuildingValueStateData(Map, MeetingPlace).Level = 1;
        // These are the exact amounts the festival needs, so one preparation empties the stock and
        // taking away a single item makes it fall short.
        Hold(Map, 200012, 2);
        Hold(Map, 200006, 3);
    }
    ServerAPIResult Prepare(int festival = Festival, int character = Hero) {
        return Finish(festivals->DoFestival(Map, MeetingPlace, festival, character, -1, 3, false));
    }
    // Looks the building up on each call, so a test sees the state after the latest operation. The
    // dereference relies on SetUp having created the record.
    static const BuildingValueStateData& Place() { return *IslandRecords::FindBuilding(Map, MeetingPlace); }
    std::shared_ptr<IFestivalManager> festivals;
};

TEST_F(FestivalRulesTest, TheNeededItemsLeaveOutEmptySlots) {
    EXPECT_EQ(FestivalRules::MathFestivalNeedItems(Festival),
              (std::vector<ItemValueStateData>{{200012, 2}, {200006, 3}}));
    // An unknown festival gives an empty list, which by itself looks like a festival that costs
    // nothing; the refusal for it is tested separately below.
    EXPECT_TRUE(FestivalRules::MathFestivalNeedItems(9).empty());
}

TEST_F(FestivalRulesTest, APreparedFestivalRunsForItsTimeOnceItsSongIsPlayed) {
    // Read before the preparation, as the value to compare the spent stamina with.
    const int stamina = CharacterStaminaSystem::GetRealStamina(Hero);
    ASSERT_TRUE(Prepare().IsSuccess);
    EXPECT_EQ(Place().SubState, eBuilding_SubState::WaitChallenge);
    EXPECT_EQ(Place().CharID, Hero);
    EXPECT_LT(CharacterStaminaSystem::GetRealStamina(Hero), stamina);
    EXPECT_EQ(ItemManager::GetItemCount(Map, 200012), 0);
    EXPECT_EQ(IslandRecords::FindWork(Hero)->WorkType, eWorkType::Festival);
    ASSERT_NE(IslandRecords::FindMission(Map, FestivalRules::FestivalMissionID(Festival)), nullptr);
    // Another character tries, so the refusal cannot come from Hero being busy. The items are used
    // up by now as well, yet the code is NotAllowed and not NotEnough: the waiting challenge is
    // reported first.
    EXPECT_EQ(Prepare(Festival, Other).FailCode, PlayerFailCodes::NotAllowed) << "a challenge waits";

    std::vector<bool> told;
    // The first flag claims no clear, and the festival starts even so. The callback is collected
    // in a list so that the check also proves it ran exactly once.
    ASSERT_TRUE(Finish(festivals->StartFestival(
                           Hero, false, [&](bool closed) { told.push_back(closed); }, false))
                    .IsSuccess);
    EXPECT_EQ(told, std::vector<bool>{true});
    const FestivalValueStateData& festival = Save().Get_FestivalValueStateData(Map);
    EXPECT_EQ(festival.ID, Festival);
    EXPECT_EQ(festival.TotalSec, 7200);
    EXPECT_EQ(Place().SubState, eBuilding_SubState::Festivaling);
    EXPECT_TRUE(PlayerServices::Missions()->IsFestivalWorking(Map));
    // The start uses up the preparation: the work and the mission record are both gone. That frees
    // Hero for the hunt started below.
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    EXPECT_EQ(IslandRecords::FindMission(Map, FestivalRules::FestivalMissionID(Festival)), nullptr);

    std::shared_ptr<IHuntAreaManager> hunts = MissionsGameAPI::MakeLocalHuntAreaManager();
    ASSERT_TRUE(Finish(hunts->DoHuntArea(Map, StartHunt, Hero, -1, 0, false)).IsSuccess);
    // The festival's ID is stored with the work at its start, so the work can still refer to it
    // once the festival is over.
    EXPECT_EQ(IslandRecords::FindWork(Hero)->NowFest, Festival) << "a work started meanwhile carries it";

    // A check made too early succeeds as an operation and leaves the state alone, so callers can
    // ask at any time.
    ASSERT_TRUE(Finish(festivals->CheckFestivalEnd(Map, MeetingPlace, false)).IsSuccess);
    EXPECT_EQ(Place().SubState, eBuilding_SubState::Festivaling) << "its time is not over";
    SetNow(Now().AddSeconds(7200));
    // The clock alone ends the festival here, at exactly 7200 seconds, before any check has run.
    // The building's state and the festival record are cleared only by the check that follows.
    EXPECT_FALSE(PlayerServices::Missions()->IsFestivalWorking(Map)) << "over at its end time";
    ASSERT_TRUE(Finish(festivals->CheckFestivalEnd(Map, MeetingPlace, false)).IsSuccess);
    EXPECT_EQ(Place().SubState, eBuilding_SubState::None);
    EXPECT_EQ(Save().Get_FestivalValueStateData(Map).ID, 0);
}

// A festival's point is a fixed point like an exploration's: a row naming no item pays nothing, so
// neither the point nor the mission carries a reward.
TEST_F(FestivalRulesTest, TheFestivalsFixedPointPaysOnlyWhatItsRowNames) {
    ASSERT_TRUE(Prepare().IsSuccess);
    const MissionValueStateData* mission =
        IslandRecords::FindMission(Map, FestivalRules::FestivalMissionID(Festival));
    ASSERT_NE(mission, nullptr);
    // A fatal check, because the lines below index the first point.
    ASSERT_EQ(mission->PointDatas.size(), 1u);
    EXPECT_EQ(mission->PointDatas[0].ID, Festival);
    EXPECT_TRUE(mission->PointDatas[0].RewardItems.empty());
    EXPECT_TRUE(mission->Reward.empty());
    // The point pays nothing but still carries a challenge, the song that has to be played before
    // the festival starts.
    EXPECT_TRUE(mission->PointDatas[0].MusicChallengeData.has_value());
}

// The save is compared as a whole before and after, which shows that a refused preparation takes
// no items, stamina or prop.
TEST_F(FestivalRulesTest, PreparationsAreRefusedWithoutChangingTheSave) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int festival;
        int code;
    };
    // The arrangements add up from row to row. In the last row the items are still short from the
    // row before, and the expected code is NotAllowed, so the meeting place is judged before the
    // items.
    const std::vector<Case> cases = {
        {"a festival the table lacks", [] {}, 9, PlayerFailCodes::NotFound},
        {"items short", [] { ItemManager::ReduceItem(Map, 200006, 1); }, Festival,
         PlayerFailCodes::NotEnough},
        {"a meeting place not built", [] { Save().Get_BuildingValueStateData(Map, MeetingPlace).Level = 0; },
         Festival, PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after the arrangement, so that only changes made by the preparation itself would
        // show.
        const std::string before = Snapshot();
        EXPECT_EQ(Prepare(c.festival).FailCode, c.code);
        EXPECT_EQ(Snapshot(), before);
    }
    EXPECT_EQ(Finish(festivals->StartFestival(Other, true, nullptr, false)).FailCode,
              PlayerFailCodes::NotAllowed)
        << "no festival work";
}

// A start claiming the challenge cleared needs the song's push to have decided it cleared; a start that
// claims no clear is the give-up and starts the festival all the same.
TEST_F(FestivalRulesTest, AClearedStartNeedsItsChallengeDecidedCleared) {
    ASSERT_TRUE(Prepare().IsSuccess);
    // The first round has no song pushed and the second has a failed one. Neither backs the claim
    // of a clear, so both are refused with the same code.
    for (const bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "its song failed" : "no song played");
        if (pushed)
            MissionPointRules::WorkProgressPush(Hero, false);
        // The failed push changes the save too, so the snapshot has to come after it.
        const std::string before = Snapshot();
        EXPECT_EQ(Finish(festivals->StartFestival(Hero, true, nullptr, false)).FailCode,
                  PlayerFailCodes::NotAllowed);
        EXPECT_EQ(Snapshot(), before);
    }
    // The preparation has survived both refusals and can still be started without the claim.
    ASSERT_TRUE(Finish(festivals->StartFestival(Hero, false, nullptr, false)).IsSuccess);
    EXPECT_TRUE(PlayerServices::Missions()->IsFestivalWorking(Map));
}

TEST_F(FestivalRulesTest, AFestivalsBuffChangesAWorksNumbersAtItsStartAndFinish) {
    // The sample buffs: 400000 experience +10 % on any work; 400002 on hunts the time -15 % and the
    // stamina cost -5 %, both at the start only.
    struct Case {
        int festival;
        eWorkType work;
        bool atStart;
        int cost;
        int exp;
        // A factor on the work's time, not a reduction: 1.0 leaves it as it is and 0.85 takes 15 %
        // off.
        float time;
    };
    // Starting from 40 stamina and 100 experience, +10 % gives 110 and -5 % gives 38. The hunt
    // buff also reaches mission points but not a building upgrade, and at the finish it changes
    // nothing. A festival the table lacks leaves all three numbers alone.
    const std::vector<Case> cases = {
        {400000, eWorkType::HuntArea, true, 40, 110, 1.0f},
        {400000, eWorkType::HuntArea, false, 40, 110, 1.0f},
        {400000, eWorkType::AreaExplore, true, 40, 110, 1.0f},
        {400002, eWorkType::HuntArea, true, 38, 100, 0.85f},
        {400002, eWorkType::MissionPoint, true, 38, 100, 0.85f},
        {400002, eWorkType::HuntArea, false, 40, 100, 1.0f},
        {400002, eWorkType::BuildingUpgrade, true, 40, 100, 1.0f},
        {999999, eWorkType::HuntArea, true, 40, 100, 1.0f},
    };
    for (const Case& c : cases) {
        EffectMathData data;
        data.WorkType = c.work;
        data.CostStamina = 40;
        data.AddExp = 100;
        if (c.atStart)
            PlayerServices::Missions()->DoFestivalEffect_OnStartMission(c.festival, data);
        else
            PlayerServices::Missions()->DoFestivalEffect_OnFinishMission(c.festival, data);
        SCOPED_TRACE(std::to_string(c.festival) + (c.atStart ? " start" : " finish"));
        EXPECT_EQ(data.CostStamina, c.cost);
        EXPECT_EQ(data.AddExp, c.exp);
        EXPECT_FLOAT_EQ(data.TimeReducePercent, c.time);
    }
    // The unknown ID is not an error for the work, but it must leave a trace in the log.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "999999"));
}

TEST_F(FestivalRulesTest, AWorkStartedWhileAFestivalRunsKeepsItsFinishBuffAfterTheEnd) {
    // Festival 400000: experience +10 % at the finish of any work.
    ASSERT_TRUE(Prepare().IsSuccess);
    // The start below claims a clear, which is accepted only after this push has decided the
    // challenge as cleared.
    MissionPointRules::WorkProgressPush(Hero, true);
    ASSERT_TRUE(Finish(festivals->StartFestival(Hero, true, nullptr, false)).IsSuccess);
    ASSERT_TRUE(PlayerServices::Missions()->IsFestivalWorking(Map));
    struct Case {
        const char* what;
        bool startedDuringTheFestival;
        int exp;  // a hunt of stamina 10: 20 experience
    };
    // The order of the cases matters: the first one moves the clock past the festival's end, and
    // the second relies on that.
    for (const Case& c :
         std::vector<Case>{{"started while it runs", true, 22}, {"started after its end", false, 20}}) {
        SCOPED_TRACE(c.what);
        if (!c.startedDuringTheFestival)
            ASSERT_FALSE(PlayerServices::Missions()->IsFestivalWorking(Map));
        HuntAreaRules::DoHuntArea(Map, StartHunt, Other, -1);
        ASSERT_NE(IslandRecords::FindWork(Other), nullptr);
        // -1 marks a work started while no festival was running.
        EXPECT_EQ(IslandRecords::FindWork(Other)->NowFest, c.startedDuringTheFestival ? Festival : -1);
        // One step does two things: it ends the festival and lets the hunt run out, so the collect
        // happens after the festival in both cases.
        SetNow(Now().AddSeconds(7200));
        EXPECT_FALSE(PlayerServices::Missions()->IsFestivalWorking(Map))
            << "the festival is over at the collect";
        // Stamina 10 gives 20 experience, and +10 % makes 22. The buff comes from the ID kept in
        // the work, since no festival runs at this point.
        const WorkFinishResult collected = HuntAreaRules::FinishHuntArea(Map, StartHunt);
        EXPECT_EQ(collected.AddExpResult.AddExp, c.exp);
    }
}

}  // namespace
}  // namespace missions_test
