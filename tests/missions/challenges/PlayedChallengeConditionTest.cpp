// The condition the play screen's panel is given in a challenge play: the one the challenge popup set up
// and showed, once the missions are registered.
#include <gtest/gtest.h>

#include <optional>

#include "core/localization/LocalizationGameManager.h"
#include "missions/challenges/MusicChallengeDataLocalManager.h"
#include "rhythm/ChallengeConditionSource.h"
#include "tests/missions/MissionsFixture.h"

namespace missions_test {
namespace {

using PlayedChallengeConditionTest = MissionsFixture;

TEST_F(PlayedChallengeConditionTest, ThePlayScreenIsGivenTheConditionTheChallengePopupShows) {
    // The challenge is static state shared by the whole process, so one left by an earlier test
    // would make the first expectation fail.
    MusicChallengeDataLocalManager::Clear();
    EXPECT_FALSE(ChallengeConditionSource::Current().has_value()) << "no challenge set up";
    struct Case {
        const char* what;
        int condMode;
        int rare;
    };
    // The cases cover different kinds of condition, since each kind is worded differently, and
    // rarities on both sides of zero.
    const Case cases[] = {
        {"a score", 1, -10},
        {"a rank", 0, 0},
        {"a count of Good or worse", 4, 3},
        {"a count of Miss", 5, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The challenge must be set before the source is read, because the source reports whatever
        // is set at that moment.
        MusicChallengeDataLocalManager::ChallengeDataSet(MusicChallengeData{1, c.rare, c.condMode, 1});
        const std::optional<MusicChallengeLocalData>& set = MusicChallengeDataLocalManager::ChallengeData();
        ASSERT_TRUE(set.has_value());
        const std::optional<ChallengeConditionSource::Condition> given = ChallengeConditionSource::Current();
        ASSERT_TRUE(given.has_value());
        EXPECT_EQ(given->CondType, set->Cond.CondType);
        EXPECT_EQ(given->CondValue1, set->Cond.CondValue1);
        EXPECT_EQ(given->CondValue2, set->Cond.CondValue2);
        // Equal fields are not enough: the popup and the panel pass different types to the
        // wording, and the player must read the same sentence in both.
        EXPECT_EQ(LocalizationGameManager::GetMusicCondition(*given),
                  LocalizationGameManager::GetMusicCondition(*set));
    }
    // The loop would also pass if both sides were wrong in the same way, so one text is pinned to
    // a literal.
    MusicChallengeDataLocalManager::ChallengeDataSet(MusicChallengeData{1, -10, 1, 1});
    EXPECT_EQ(LocalizationGameManager::GetMusicCondition(*ChallengeConditionSource::Current()),
              "Score at least 600000");
    // Leaves no challenge behind for tests that run later in the same process.
    MusicChallengeDataLocalManager::Clear();
}

}  // namespace
}  // namespace missions_test
