// Areas: the unlock rule and the hunting areas it shows, and an exploration's costs, time, rewards and
// experience from its start to its collection, with the refusals that leave the save as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "island/base/area/AreaExploreRules.h"
#include "island/base/area/AreaManager.h"
#include "island/base/work/IslandRecords.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterStaminaSystem.h"
#include "tests/island/base/IslandFixture.h"

namespace island_test {
namespace {

// Gives direct access to the settings and the save records, so that a test can put an area into a
// state without playing up to it. In the fixture's map, area 2 (ReadyArea) can be explored and
// area 3 (LockedArea) waits for it.
class AreaRulesTest : public IslandFixture {
protected:
    // Returns the live setting, not a copy, so a test can change it and the rules see the change.
    // The area must be in the map's layout, since the result of the lookup is dereferenced
    // unchecked.
    static AreaSetting& Setting(int areaID) {
        return *MapDataSystem::Instance().MapDatas[Map].AreaSettings.Find(areaID);
    }
    // Looks the record up without creating one, and reports a missing record as None. Reading
    // through the save's Get_ method would add a Lock record and so hide the difference.
    static eAreaState StateOf(int areaID) {
        const AreaValueStateData* area = IslandRecords::FindArea(Map, areaID);
        return area != nullptr ? area->State : eAreaState::None;
    }
    // The record is found by its built name, "Mission_3_HuntArea" for 3, and must exist. The
    // reference is to the save's own record, so tests also set states through it.
    static MissionValueStateData& Hunt(int huntID) {
        return *IslandRecords::FindMission(Map, "Mission_" + std::to_string(huntID) + "_HuntArea");
    }
};

// An area opens only if a needed neighbour is open and the island level is reached. Level 2 is
// enough for area 3 and 1 is not; a neighbour still in Unlocking counts as open, one without a
// record as closed. An empty neighbour list opens nothing, even at level 20.
TEST_F(AreaRulesTest, TheUnlockRuleOpensLockedAreasByLevelAndNeighbour) {
    struct Case {
        std::string what;
        std::function<void()> arrange;
        int level;
        eAreaState expected;
    };
    // Area 3 needs area 2 and island level 2.
    const std::vector<Case> cases = {
        {"neighbour closed", [] {}, 5, eAreaState::Lock},
        {"neighbour open, level short", [] { Open(Map, ReadyArea); }, 1, eAreaState::Lock},
        {"neighbour open, level reached", [] { Open(Map, ReadyArea); }, 2, eAreaState::ReadyExplore},
        {"neighbour dissolving its fog",
         [] { Save().Get_AreaValueStateData(Map, ReadyArea).State = eAreaState::Unlocking; }, 2,
         eAreaState::ReadyExplore},
        {"neighbour without a record",
         [] { Save().SaveData.MapValueStateDatas.Find(Map)->AreaStateDatas.Remove(ReadyArea); }, 2,
         eAreaState::Lock},
        {"no neighbours needed", [] { Setting(LockedArea).NeedAreaIDList.clear(); }, 20, eAreaState::Lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run on one fixture, so each starts from a fresh state; otherwise an area
        // opened by one row would still be open in the next.
        Reset();
        Save().Get_AreaValueStateData(Map, LockedArea);  // a Lock record
        c.arrange();
        // Written after the row's own arrangement, so the level in the table is the one that
        // counts.
        Save().Get_MapValueStateData(Map).Level = c.level;
        AreaManager::MathArea(Map);
        EXPECT_EQ(StateOf(LockedArea), c.expected);
    }
}

// Level 5 and an open neighbour meet every condition, so only the area's own state can hold the
// rule back. Without that guard, a running or finished exploration would fall back to
// ReadyExplore.
TEST_F(AreaRulesTest, TheUnlockRuleLeavesAreasThatAreNotLocked) {
    Save().Get_MapValueStateData(Map).Level = 5;
    Open(Map, ReadyArea);
    for (eAreaState state : {eAreaState::ReadyExplore, eAreaState::Exploring, eAreaState::FinishExplore}) {
        Save().Get_AreaValueStateData(Map, LockedArea).State = state;
        AreaManager::MathUnlockArea(Map);
        EXPECT_EQ(StateOf(LockedArea), state);
    }
    // A neighbour read through the save gains a Lock record; it opens nothing.
    Save().Get_AreaValueStateData(Map, 4).State = eAreaState::Lock;
    Save().SaveData.MapValueStateDatas.Find(Map)->AreaStateDatas.Remove(LockedArea);
    // Area 2 is closed again so that it cannot open area 3 once that has a record.
    Save().Get_AreaValueStateData(Map, ReadyArea).State = eAreaState::Lock;
    AreaManager::MathUnlockArea(Map);
    EXPECT_EQ(StateOf(4), eAreaState::Lock);
    // The record was removed above, so Lock instead of None shows that running the rule created it
    // again.
    EXPECT_EQ(StateOf(LockedArea), eAreaState::Lock);
}

TEST_F(AreaRulesTest, AHiddenHuntingAreaShowsOnceItsAreaOpens) {
    // Hunting area 3 stands in area 2, hunting area 2 in area 3.
    ASSERT_EQ(Hunt(3).State, eMissionPointState::Hide);
    ASSERT_EQ(Hunt(2).State, eMissionPointState::Hide);
    // A finished hunting area checks that the rule moves only hidden ones to Idle and does not
    // restart the others.
    Hunt(1).State = eMissionPointState::Finish;
    Open(Map, ReadyArea);
    AreaManager::MathUnlcokHuntArea(Map);
    EXPECT_EQ(Hunt(3).State, eMissionPointState::Idle);
    // Area 3 has not been opened, so the hunting area standing in it stays hidden.
    EXPECT_EQ(Hunt(2).State, eMissionPointState::Hide);
    EXPECT_EQ(Hunt(1).State, eMissionPointState::Finish);
}

// Follows one exploration through the three records that describe it: the area, the character's
// work and the mission that the work names. The check is called before each operation, as the
// operations expect their conditions to hold.
TEST_F(AreaRulesTest, AnExplorationTakesItsStaminaAndTimeAndPaysItsSearchPoint) {
    // Taken before the start, as the base for the cost checked further down.
    const int stamina = CharacterStaminaSystem::GetRealStamina(Hero);
    ASSERT_TRUE(AreaExploreRules::CheckDoAreaExplore(Map, ReadyArea, Hero, -1).IsSuccess);
    // The last argument is the prop to use; -1 means none.
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);

    const AreaValueStateData& area = *IslandRecords::FindArea(Map, ReadyArea);
    EXPECT_EQ(area.State, eAreaState::Exploring);
    EXPECT_EQ(area.CharID, Hero);
    // Exact equality works because the test clock moves only when the test advances it.
    EXPECT_EQ(area.StartTime, Now());
    // 5 minutes, shortened by the explorer's agility.
    EXPECT_LE(area.TotalSec, 5 * 60);
    // Bounds are used instead of an exact figure because the cut depends on the hero's agility:
    // more than 240 and at most 300 seconds.
    EXPECT_GT(area.TotalSec, 4 * 60);
    EXPECT_EQ(area.EndTime, Now().AddSeconds(area.TotalSec));
    const WorkValueStateData& work = *IslandRecords::FindWork(Hero);
    EXPECT_EQ(work.WorkType, eWorkType::AreaExplore);
    // The name is built from the map and the area, here 0 and 2, and is the key to the mission
    // record.
    EXPECT_EQ(work.MissionID, "Mission_0_2_AreaExplore");
    const MissionValueStateData& mission = *IslandRecords::FindMission(Map, work.MissionID);
    EXPECT_EQ(mission.CostSta, 10);
    EXPECT_EQ(mission.TargetID, ReadyArea);
    // The end time is stored twice, in the area and in the mission, and the two must agree.
    EXPECT_EQ(mission.EndTime, area.EndTime);
    EXPECT_EQ(mission.Reward, (std::vector<ItemValueStateData>{{200001, 5}}));
    EXPECT_EQ(CharacterStaminaSystem::GetRealStamina(Hero), stamina - 10);

    // The collect once the time is over: experience twice the cost, the reward, the area open.
    Advance(area.TotalSec);
    // The clock stands exactly at the end time, so the end itself already counts as finished.
    ASSERT_TRUE(AreaExploreRules::CheckFinishExplore(Map, ReadyArea).IsSuccess);
    // Collecting removes the work and mission records, so the references to them taken above must
    // not be read after this call.
    const WorkFinishResult result = AreaExploreRules::FinishExplore(Map, ReadyArea);
    EXPECT_EQ(result.AddExpResult.AddExp, 20);
    // The result carries the area as it was before the collection, while the save already holds
    // the new state.
    EXPECT_EQ(result.OldArea.State, eAreaState::Exploring);
    EXPECT_EQ(StateOf(ReadyArea), eAreaState::Unlock);
    EXPECT_EQ(ItemManager::HeldCount(Map, 200001), 5);
    // With the work record gone, the character is no longer marked as busy.
    EXPECT_EQ(IslandRecords::FindWork(Hero), nullptr);
    EXPECT_EQ(IslandRecords::FindMission(Map, "Mission_0_2_AreaExplore"), nullptr);
}

// No unlock rule is called here: FinishExplore must run it itself once area 2 is open. Area 3 has
// its Lock record and the level it needs, so the opened neighbour is the last missing condition.
TEST_F(AreaRulesTest, CollectingOpensTheNeighboursInTheSameStep) {
    Save().Get_MapValueStateData(Map).Level = 2;
    Save().Get_AreaValueStateData(Map, LockedArea);
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    // An hour is well past the end, as the exploration takes 5 minutes at most.
    Advance(3600);
    AreaExploreRules::FinishExplore(Map, ReadyArea);
    EXPECT_EQ(StateOf(LockedArea), eAreaState::ReadyExplore);
}

// With zero minutes the start goes straight to FinishExplore without the clock moving. The area is
// still not open: the collection remains a separate step.
TEST_F(AreaRulesTest, AnExplorationWithoutTimeFinishesAtOnce) {
    Setting(ReadyArea).UnlockMinute = 0;
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    EXPECT_EQ(StateOf(ReadyArea), eAreaState::FinishExplore);
    EXPECT_TRUE(AreaExploreRules::CheckFinishExplore(Map, ReadyArea).IsSuccess);
}

TEST_F(AreaRulesTest, APushMovesBothEndTimesAndNothingElse) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    // Copied by value, because the push changes the record it is read from.
    const engine::DateTime end = IslandRecords::FindArea(Map, ReadyArea)->EndTime;
    ASSERT_TRUE(AreaExploreRules::CheckSkipExplore(Hero, -300).IsSuccess);
    // The exploration is found by its character, not by its area. Negative seconds bring the end
    // nearer.
    AreaExploreRules::SkipExplore(Hero, -300);
    EXPECT_EQ(IslandRecords::FindArea(Map, ReadyArea)->EndTime, end.AddSeconds(-300));
    EXPECT_EQ(IslandRecords::FindMission(Map, "Mission_0_2_AreaExplore")->EndTime, end.AddSeconds(-300));
    // The exploration lasts 300 seconds at most, so this push moves its end to now or earlier. The
    // state still stays Exploring, since a push only changes times.
    EXPECT_EQ(StateOf(ReadyArea), eAreaState::Exploring);
}

// The remainder is cut toward zero and not rounded down: 0.5 seconds before the end and 0.5 after
// it both give 0. At 1.5 seconds past the end the result is -1, so a negative value means at least
// one full second over.
TEST_F(AreaRulesTest, TheRemainingSecondsAreZeroAroundTheEnd) {
    AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1);
    const int total = IslandRecords::FindArea(Map, ReadyArea)->TotalSec;
    Advance(total - 0.5);
    EXPECT_EQ(AreaManager::GetExploreRemainSecond(Map, ReadyArea), 0);
    Advance(1.0);
    EXPECT_EQ(AreaManager::GetExploreRemainSecond(Map, ReadyArea), 0);
    Advance(1.0);
    EXPECT_EQ(AreaManager::GetExploreRemainSecond(Map, ReadyArea), -1);
}

// No spend goes below zero and no state is skipped: each refusal leaves the save byte for byte.
TEST_F(AreaRulesTest, RefusedExplorationsChangeNothing) {
    constexpr int Prop = 300001;
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::function<ServerAPIResult()> operation;
        int code;
    };
    // Builds the check for later: the arguments are copied into the returned function, which runs
    // only after the row's reset and arrangement.
    const auto start = [](int area, int character, int prop = -1) {
        return [=] { return AreaExploreRules::CheckDoAreaExplore(Map, area, character, prop); };
    };
    // Each row sets up one reason for refusal and names the code it must give: NotFound for an
    // area outside the layout, NotEnough for missing stamina, materials or props, and NotAllowed
    // for a wrong state, character or time. A push must be negative and no larger than 900
    // seconds, so 0, 60 and -901 are all refused.
    const std::vector<Case> cases = {
        {"an area still locked", [] { Save().Get_AreaValueStateData(Map, LockedArea); },
         start(LockedArea, Hero), PlayerFailCodes::NotAllowed},
        {"an area not in the layout", [] {}, start(42, Hero), PlayerFailCodes::NotFound},
        {"an open area", [] {}, start(StartArea, Hero), PlayerFailCodes::NotAllowed},
        {"a character not owned", [] {}, start(ReadyArea, 2), PlayerFailCodes::NotAllowed},
        {"a character at work",
         [] {
             // The hero is sent to area 4, whose material needs are cleared so that the start can
             // go through. Area 2 is then set back to ReadyExplore, which leaves the hero's work
             // as the reason for the refusal.
             Open(Map, ReadyArea);
             Save().Get_AreaValueStateData(Map, 4).State = eAreaState::ReadyExplore;
             Setting(4).NeedItems.clear();
             AreaExploreRules::DoAreaExplore(Map, 4, Hero, -1);
             Save().Get_AreaValueStateData(Map, ReadyArea).State = eAreaState::ReadyExplore;
         },
         start(ReadyArea, Hero), PlayerFailCodes::NotAllowed},
        {"too little stamina",
         [] {
             // Leaves 9 stamina, one short of the 10 that area 2 costs.
             CharacterStaminaSystem::ReduceStamina(Hero, CharacterStaminaSystem::GetRealStamina(Hero) - 9);
         },
         start(ReadyArea, Hero), PlayerFailCodes::NotEnough},
        {"materials short",
         [] {
             // The area is forced to ReadyExplore so that the check gets past the state and
             // reaches the materials.
             Save().Get_AreaValueStateData(Map, LockedArea).State = eAreaState::ReadyExplore;
             Hold(Map, 200001, 1);
         },
         start(LockedArea, Hero), PlayerFailCodes::NotEnough},
        {"a prop not held", [] {}, start(ReadyArea, Hero, Prop), PlayerFailCodes::NotEnough},
        {"a collect before the end", [] { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); },
         [] { return AreaExploreRules::CheckFinishExplore(Map, ReadyArea); }, PlayerFailCodes::NotAllowed},
        {"a collect of nothing", [] {}, [] { return AreaExploreRules::CheckFinishExplore(Map, ReadyArea); },
         PlayerFailCodes::NotAllowed},
        {"a song's collect before the end", [] { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); },
         [] { return AreaExploreRules::CheckFinishExplore_Song(Hero); }, PlayerFailCodes::NotAllowed},
        {"a push of nothing", [] { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); },
         [] { return AreaExploreRules::CheckSkipExplore(Hero, 0); }, PlayerFailCodes::NotAllowed},
        {"a push that adds time", [] { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); },
         [] { return AreaExploreRules::CheckSkipExplore(Hero, 60); }, PlayerFailCodes::NotAllowed},
        {"a push above 900 seconds", [] { AreaExploreRules::DoAreaExplore(Map, ReadyArea, Hero, -1); },
         [] { return AreaExploreRules::CheckSkipExplore(Hero, -901); }, PlayerFailCodes::NotAllowed},
        {"a push without an exploration", [] {}, [] { return AreaExploreRules::CheckSkipExplore(Hero, -60); },
         PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.arrange();
        // Taken after the arrangement, so that only changes made by the operation itself can show
        // up as a difference.
        const std::string before = Snapshot();
        const ServerAPIResult result = c.operation();
        EXPECT_FALSE(result.IsSuccess);
        // The code is compared as well, since a refusal for some other reason would otherwise pass
        // unnoticed.
        EXPECT_EQ(result.FailCode, c.code) << result.FailMessage;
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace island_test
