/*
 * Tests what happens to a character's work once a song played for it ends: whether the play is
 * handed over, with what value, and what is told to the work families. Each case stores a work
 * with Working, describes the play with Played, then runs HandOver, which steps the coroutine to
 * its end. Played writes to the static state of MGSysteam and Working to the save, so both must
 * run before the hand-over. The recorded steps and family calls are then compared, and loops that
 * compare them clear them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneChangeData.h"
#include "player/services/PlayerServices.h"
#include "player/work/CharacterResultWorkRules.h"
#include "player/work/CharacterWorkManager.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongHandOver.h"
#include "tests/player/work/WorkFakes.h"
#include "tests/songs/SongsFixture.h"

namespace songs_test {
namespace {

class SongHandOverTest : public SongsFixture {
protected:
    static constexpr int Hero = 6;

    // The hero is set both for the work manager and for the scene change data, and Working files
    // its work under the same id. All three must agree for a work to be found.
    void SetUp() override {
        SongsFixture::SetUp();
        families = std::make_shared<player_test::RecordingFamilies>();
        PlayerServices::SetWorkFamilies(families);
        PlayerServices::SetPopups(std::make_shared<player_test::RecordingPlayerPopups>());
        CharacterWorkManager::SetCharacterID(Hero);
        SceneChangeData::CharID = Hero;
    }
    // Replaces the hero's work in the save, so each case of a loop starts from its own work type.
    static void Working(eWorkType type) {
        WorkValueStateData work(Hero);
        work.WorkType = type;
        work.MissionID = "m";
        Save().Set_WorkValueStateData(Hero, work);
    }
    static void Played(int difficulty, int perfect, int miss, MGSysteam::GameTasksMode reason) {
        MGSysteam::Difficulty = difficulty;
        MGSysteam::TasksMode = reason;
        // A fresh score first, so judgements counted for the case before do not add to this one.
        MGSysteam::musicScore = MusicScore{};
        MGSysteam::musicScore->Perfect_P = perfect;
        MGSysteam::musicScore->Miss = miss;
    }
    SongHandOver::Outcome HandOver(bool clear) {
        // The coroutines below reach the test through the captured pointer in their lambda
        // objects. Those objects must outlive the coroutines, so this stays in scope until the
        // task has completed.
        SongHandOver::Preparation prepare;
        prepare.SetTotalData = [this](int seconds) -> engine::Task<void> {
            // Both steps record themselves with their argument, which lets a test tell which of
            // the two ran and with what value.
            prepared.push_back("SetTotalData " + std::to_string(seconds));
            co_return;
        };
        prepare.SetTotalData_GameTasks = [this](bool isClear) -> engine::Task<void> {
            prepared.push_back(std::string("SetTotalData_GameTasks ") + (isClear ? "1" : "0"));
            co_return;
        };
        engine::Task<SongHandOver::Outcome> task = SongHandOver::CheckMissionProgressStart(
            clear, prepare, std::make_shared<CharacterResultWorkRules>());
        // Result is taken only after the task was stepped to completion. A task that never
        // finishes shows up here.
        EXPECT_TRUE(StepUntil([&task] { return task.IsCompleted(); }));
        return std::move(task).Result();
    }

    std::shared_ptr<player_test::RecordingFamilies> families;
    std::vector<std::string> prepared;
};

TEST_F(SongHandOverTest, ATimedWorkIsPushedByTheScoreOfThePlay) {
    struct Case {
        int perfect, miss;
        int seconds;
    };
    // On difficulty 3 a play of nothing but perfects is worth 780 seconds. With 50 perfects and 50
    // misses the score halves, and so does the time: 390.
    for (const Case& c : {Case{100, 0, 780}, Case{50, 50, 390}}) {
        Working(eWorkType::AreaExplore);
        families->calls.clear();
        prepared.clear();
        Played(3, c.perfect, c.miss, MGSysteam::GameTasksMode::TimePush);
        const SongHandOver::Outcome outcome = HandOver(false);
        EXPECT_EQ(outcome.PushUploadDone, SongHandOver::Progress);
        EXPECT_TRUE(outcome.HaveWork);
        EXPECT_EQ(outcome.WorkPushValue, c.seconds);
        EXPECT_EQ(prepared, std::vector<std::string>{"SetTotalData " + std::to_string(c.seconds)});
        // The skip carries the hero's id, 6, and the seconds as a negative number, so the time is
        // taken off the exploration.
        EXPECT_EQ(families->calls, std::vector<std::string>{"SkipExplore 6 -" + std::to_string(c.seconds)});
    }
    EXPECT_TRUE(Log().Contains("PushUploadDone:1"));
}

TEST_F(SongHandOverTest, PlaysNotMadeForTheirWorkHandNothingOver) {
    struct Case {
        const char* name;
        eWorkType work;
        MGSysteam::GameTasksMode reason;
    };
    // Each row pairs a work with a reason that does not belong to it, or lacks one of the two.
    // Time pushes go with timed works and game tasks with progress works, so crossing them must
    // give nothing.
    const std::vector<Case> cases = {
        {"no work", eWorkType::None, MGSysteam::GameTasksMode::TimePush},
        {"a lobby song", eWorkType::AreaExplore, MGSysteam::GameTasksMode::None},
        {"a game task over a timed work", eWorkType::AreaExplore, MGSysteam::GameTasksMode::GameTasks},
        {"a time push over a progress work", eWorkType::Festival, MGSysteam::GameTasksMode::TimePush},
        {"a challenge over a progress work", eWorkType::MissionPoint, MGSysteam::GameTasksMode::SPChallenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Working(c.work);
        families->calls.clear();
        // The play is flawless and cleared, so a poor score cannot be why nothing is handed over.
        Played(3, 100, 0, c.reason);
        const SongHandOver::Outcome outcome = HandOver(true);
        EXPECT_EQ(outcome.PushUploadDone, SongHandOver::Nothing);
        EXPECT_FALSE(outcome.HaveWork);
        EXPECT_EQ(outcome.WorkPushValue, 0);
        EXPECT_TRUE(families->calls.empty());
    }
    // The log gives -1 for a play that hands nothing over, against the 1 of a push.
    EXPECT_TRUE(Log().Contains("PushUploadDone:-1"));
}

TEST_F(SongHandOverTest, AGameTaskSendsItsProgressWithTheVerdict) {
    // A failed task is still handed over as Progress. The verdict travels in the value, 1 for
    // cleared and 0 for failed, so Progress must not be read as success.
    for (bool clear : {true, false}) {
        Working(eWorkType::Festival);
        families->calls.clear();
        prepared.clear();
        Played(2, 100, 0, MGSysteam::GameTasksMode::GameTasks);
        const SongHandOver::Outcome outcome = HandOver(clear);
        EXPECT_EQ(outcome.WorkPushValue, clear ? 1 : 0);
        EXPECT_EQ(outcome.PushUploadDone, SongHandOver::Progress);
        EXPECT_EQ(prepared,
                  std::vector<std::string>{std::string("SetTotalData_GameTasks ") + (clear ? "1" : "0")});
        // An assert, since the next line reads the first element.
        ASSERT_EQ(families->calls.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. The arguments behind the name are left open.
        EXPECT_EQ(families->calls[0].rfind("WorkProgressPush", 0), 0u);
    }
}

// The record upload's rule and the hand-over agree: every play the hand-over gives to a work (a time
// push, a special-point challenge, a game task's progress) is one the server is told of first, whether
// or not it improved a record.
TEST_F(SongHandOverTest, EveryPlayHandedToAWorkIsOneTheServerIsToldOf) {
    struct Case {
        const char* name;
        eWorkType work;
        MGSysteam::GameTasksMode reason;
    };
    const std::vector<Case> cases = {
        {"a time push", eWorkType::AreaExplore, MGSysteam::GameTasksMode::TimePush},
        {"a special-point challenge", eWorkType::HuntArea, MGSysteam::GameTasksMode::SPChallenge},
        {"a game task's progress", eWorkType::MissionPoint, MGSysteam::GameTasksMode::GameTasks},
        {"a festival's progress", eWorkType::Festival, MGSysteam::GameTasksMode::GameTasks},
        {"no work", eWorkType::None, MGSysteam::GameTasksMode::TimePush},
        {"a lobby song", eWorkType::AreaExplore, MGSysteam::GameTasksMode::None},
        {"a game task over a timed work", eWorkType::AreaExplore, MGSysteam::GameTasksMode::GameTasks},
        {"a challenge over a progress work", eWorkType::MissionPoint, MGSysteam::GameTasksMode::SPChallenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Working(c.work);
        // With 10 perfects and 90 misses the play is poor on purpose: being handed over must not
        // depend on how good it was.
        Played(2, 10, 90, c.reason);
        // Asked before the hand-over runs, on the state the upload would see. The two answers are
        // compared with each other, so a rule changed on one side alone fails here.
        const bool toldFirst = SongHandOver::HandsOverToWork(std::make_shared<CharacterResultWorkRules>());
        const SongHandOver::Outcome outcome = HandOver(true);
        EXPECT_EQ(toldFirst, outcome.PushUploadDone != SongHandOver::Nothing);
    }
}

// A play that automatic play judged is nobody's: it hands nothing to the work it was played for, whatever
// the work (a time push, a special-point challenge, a game task's or a festival's progress), and the
// result is told so before the upload.
TEST_F(SongHandOverTest, AnAutomaticPlayHandsNothingToAnyWork) {
    struct Case {
        const char* name;
        eWorkType work;
        MGSysteam::GameTasksMode reason;
    };
    const std::vector<Case> cases = {
        {"an exploration's push", eWorkType::AreaExplore, MGSysteam::GameTasksMode::TimePush},
        {"a hunt's push", eWorkType::HuntArea, MGSysteam::GameTasksMode::TimePush},
        {"a hunt's special challenge", eWorkType::HuntArea, MGSysteam::GameTasksMode::SPChallenge},
        {"a mission point's challenge", eWorkType::MissionPoint, MGSysteam::GameTasksMode::GameTasks},
        {"a festival's challenge", eWorkType::Festival, MGSysteam::GameTasksMode::GameTasks},
    };
    // The player's own pass comes first as the control. It shows that every pair here does hand
    // over, so the empty outcome of the second pass is due to the mark alone.
    for (const bool automatic : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (automatic ? ", automatic" : ", the player's"));
            Working(c.work);
            families->calls.clear();
            Played(2, 100, 0, c.reason);
            // The mark goes on after Played has set up the play and before either question is
            // asked, since both must take it into account.
            if (automatic)
                MGSysteam::MarkAutoPlayed();
            EXPECT_EQ(SongHandOver::HandsOverToWork(std::make_shared<CharacterResultWorkRules>()),
                      !automatic);
            const SongHandOver::Outcome outcome = HandOver(true);
            EXPECT_EQ(outcome.PushUploadDone == SongHandOver::Nothing, automatic);
            if (automatic) {
                EXPECT_TRUE(families->calls.empty());
                EXPECT_FALSE(outcome.HaveWork);
                EXPECT_EQ(outcome.WorkPushValue, 0);
            }
        }
    }
    EXPECT_TRUE(Log().Contains(SongHandOver::NotHandedOverLog));
}

}  // namespace
}  // namespace songs_test
