/*
 * Checks that each play gets its own state and that nothing leaks from one play into the next. One
 * helper dirties the current session through the static facade, and another expects the starting
 * values, so running them in turn across two sessions exposes anything carried over. The score
 * facts of a closed play stay readable until another session opens, while the song selection lives
 * outside sessions. The last test repeats this through the real game scene, which owns its
 * session.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/MGSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/GameScene.h"
#include "rhythm/PlaySession.h"
#include "rhythm/PlaySessionHolder.h"
#include "tests/rhythm/RhythmFixture.h"

namespace rhythm_test {
namespace {

class PlaySessionTest : public RhythmFixture {
protected:
    // Plays into the current session: state of every kind the session holds.
    static void PlaySome() {
        MGSysteam::Pause = false;
        MGSysteam::NowGameStatus = MGSysteam::GameStatus::Run;
        MGSysteam::GameNoteDatas->push_back(GameNoteData{});
        MGSysteam::BaseScoreReset(10);
        // AddCount raises only the grade's count and ComboStep only the combo, so afterwards Great
        // is 3 and Combo is 1.
        MGSysteam::AddCount(HitGrade::Great, 3);
        MGSysteam::ComboStep(HitGrade::Great);
        MGSysteam::MarkAutoPlayed();
        // This is a player setting, not session state: it stays at 0.2 after the session closes,
        // so the scene test sets it back to 0 before its second play.
        MGSetting::SetBgDelay(0.2f);
        MGSysteam::NoteDelayTimeReset();
        PlaySession::Current().Windows.SetWord({0.01f, 0.02f, 0.03f, 0.04f});
        MGControlSystem::SetEditPlaySpeed(1.5f);
        MGControlSystem::Instance().SetTime(42.0);
    }
    static void ExpectFresh() {
        // A new session starts paused; PlaySome has to switch this off itself.
        EXPECT_TRUE(MGSysteam::Pause);
        EXPECT_EQ(MGSysteam::NowGameStatus, MGSysteam::GameStatus::Ready);
        EXPECT_TRUE(MGSysteam::GameNoteDatas->empty());
        EXPECT_EQ(MGSysteam::Great(), 0);
        EXPECT_EQ(MGSysteam::Combo(), 0);
        EXPECT_EQ(MGSysteam::Score(), 0.0f);
        EXPECT_FALSE(MGSysteam::AutoPlayUsed());
        EXPECT_EQ(PlaySession::Current().Windows.Late(false), HitWindows::WordDefaults);
        EXPECT_EQ(PlaySession::Current().BgDelay, 0.0f) << "read when the play starts, not carried over";
        EXPECT_FLOAT_EQ(MGControlSystem::EditPlaySpeed(), 1.0f);
        EXPECT_EQ(MGControlSystem::Instance().GameTimer, 0.0);
    }
};

TEST_F(PlaySessionTest, TwoSessionsOneAfterTheOtherShareNothingAndTheScoreStaysForTheResult) {
    {
        PlaySession first;
        EXPECT_TRUE(PlaySession::IsOpen());
        EXPECT_EQ(&PlaySession::Current(), &first);
        ExpectFresh();
        PlaySome();
        // The static calls in PlaySome must have landed in this very object.
        EXPECT_EQ(first.musicScore.Great, 3);
        EXPECT_EQ(first.Clock().GameTimer, 42.0);
        EXPECT_EQ(MGSysteam::Combo(), 1);
    }
    EXPECT_FALSE(PlaySession::IsOpen());
    // The result screen and the work pushes read the facts of the play that closed: its score and
    // counts, that it used automatic play, and its number.
    EXPECT_EQ(MGSysteam::Great(), 3);
    EXPECT_EQ(MGSysteam::musicScore->NoteTotal(), 10);
    EXPECT_EQ(MGSysteam::Combo(), 1);
    EXPECT_TRUE(MGSysteam::AutoPlayUsed()) << "an automatic play stays one after its scene went";
    const unsigned firstPlay = MGSysteam::PlayGeneration();
    {
        PlaySession second;
        ExpectFresh();
        // Opening a session replaces the facts of the closed one, so the total of 10 is gone at
        // once.
        EXPECT_EQ(MGSysteam::musicScore->NoteTotal(), 0);
        EXPECT_GT(MGSysteam::PlayGeneration(), firstPlay) << "a later play is never taken for it";
        MGSysteam::BaseScoreReset(5);
    }
    EXPECT_FALSE(MGSysteam::AutoPlayUsed()) << "the second play was the player's";
    EXPECT_GT(MGSysteam::PlayGeneration(), firstPlay);
}

TEST_F(PlaySessionTest, TheSelectionLivesOutsideThePlayAndSessionsClosedOutOfTurnLeaveTheOthers) {
    MGSysteam::SongID = 3;
    MGSysteam::Difficulty = 4;
    MGSysteam::TasksMode = MGSysteam::GameTasksMode::GameTasks;
    // Held by pointers so that the older session can close first; plain locals would be destroyed
    // in reverse order.
    auto first = std::make_unique<PlaySession>();
    auto second = std::make_unique<PlaySession>();
    EXPECT_EQ(&PlaySession::Current(), second.get());
    EXPECT_EQ(SelectedSong::SongID(), 3);
    EXPECT_EQ(SelectedSong::Difficulty(), 4);
    EXPECT_TRUE(MGSysteam::isChallengeMode());
    // Closing a session that is not the current one must leave the current one in place.
    first.reset();
    EXPECT_EQ(&PlaySession::Current(), second.get());
    second.reset();
    EXPECT_FALSE(PlaySession::IsOpen());
    EXPECT_EQ(MGSysteam::SongID, 3) << "the selection outlives the plays";
}

// The game scene owns its session: a scene built, played and left, then built again, starts anew.
TEST_F(PlaySessionTest, AGameSceneBuiltAgainStartsFromAFreshSession) {
    // An empty scene, there only so that the game scene can be left.
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    GameScene::Built built = GameScene::Build(false);
    ASSERT_NE(built.session, nullptr);
    // Valid only while the scene lives, so it is not used after the scene change below.
    PlaySession* firstSession = built.session->Session();
    EXPECT_EQ(&PlaySession::Current(), firstSession);
    StepFrame();
    PlaySome();
    engine::SceneManager::LoadScene("Elsewhere");
    // The session is expected to be closed once this frame has completed the scene change.
    StepFrame();
    EXPECT_FALSE(PlaySession::IsOpen());
    EXPECT_EQ(MGSysteam::Great(), 3);
    // Between the plays the player sets the offset back; the next play reads it when it starts.
    MGSetting::SetBgDelay(0.0f);
    built = GameScene::Build(false);
    StepFrame();
    EXPECT_NE(built.session->Session(), nullptr);
    ExpectFresh();
}

}  // namespace
}  // namespace rhythm_test
