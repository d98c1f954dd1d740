/*
 * Tests the pooled particle effects shown for hits: how a grade and a note kind select a pool, and
 * how the instances in it take turns. NoteFXSystem keeps a cursor beside each tested pool; a
 * request plays the instance at the cursor, moves it on and wraps at the end. The emitter jumps to
 * the note for the hit and returns home when the frame ends, leaving its sparks behind. Later
 * tests go through the touch area, the warm-up run and a setup with most templates absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "rhythm/NoteFXSystem.h"
#include "rhythm/NoteTemplateBuilders.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

class HitEffectsTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        PlayFieldFixture::SetUp();
        StepFrame();
        // The flag is cleared after the first frame, so the later time steps run with the driver
        // off.
        driver->running = false;
    }
    static NoteFXSystem& Effects() { return NoteFXSystem::Instance(); }
    // Judged by live sparks, so an effect that has stopped emitting still counts while some
    // remain.
    static bool Playing(const engine::ParticleSystem* effect) { return effect->ParticleCount() > 0; }
};

// How many logged lines are exactly `text`.
int LinesEqual(engine::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& line : log.Lines(engine::LogLevel::Message))
        count += line == text ? 1 : 0;
    return count;
}

TEST_F(HitEffectsTest, EveryEffectHasSixInstancesMadeOnce) {
    // Six instances for each of 14 effects make 84.
    EXPECT_EQ(Effects().InstanceCount(), 84);
    EXPECT_EQ(Effects().NoteFXPools.size(), 4u);
    EXPECT_EQ(Effects().FallNoteFXPools.size(), 4u);
    EXPECT_EQ(LinesEqual(Log(), "FXPoolInitial"), 1);
    // A reload with an unchanged style must leave the pools alone; a second log line would mean
    // they had been built again.
    Effects().FXReload();
    EXPECT_EQ(LinesEqual(Log(), "FXPoolInitial"), 1) << "the style has not changed";
}

TEST_F(HitEffectsTest, AGradeAboveThreePlaysPerfectPlusAndTheSeventhHitRestartsTheFirstInstance) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, 2.0f, {30.0f, 0.0f, 20.0f}));
    NoteFXSystem::Pool& perfect = Effects().NoteFXPools[3];
    // Grade 7 is held to the highest pool, 3, and takes its first instance. The loop below makes
    // five more requests, so the cursor wraps from 5 to 0, and the next request reuses instance 0.
    Effects().PlayHitFX(7, note, false);
    EXPECT_TRUE(Playing(perfect[0]));
    EXPECT_EQ(Effects().NoteFXID[3], 1);
    for (int i = 1; i < 6; ++i)
        Effects().PlayHitFX(3, note, false);
    EXPECT_EQ(Effects().NoteFXID[3], 0) << "the cursor went round";
    Effects().PlayHitFX(3, note, false);
    EXPECT_EQ(Effects().NoteFXID[3], 1);
}

TEST_F(HitEffectsTest, AMissPlaysNothingAndTheEmitterReturnsAtTheEndOfTheFrameLeavingItsSparks) {
    Note_Word2& note = SpawnWord(Row(NoteType::Normal, 2.0f, {30.0f, 0.0f, 20.0f}));
    // A grade of -1 must be turned away before it is used as a pool index.
    Effects().PlayHitFX(-1, note, false);
    Effects().PlayArrowFX(-1, note);
    Effects().PlayHitBigFX(-1, note, true);
    for (const auto& pool : Effects().NoteFXPools)
        for (const auto* effect : pool)
            EXPECT_FALSE(Playing(effect));
    Effects().PlayHitFX(2, note, false);
    engine::ParticleSystem* effect = Effects().NoteFXPools[2][0];
    EXPECT_EQ(effect->GetTransform().Position(), note.WorldPosition());
    // Read before the frame ends, while the emitter is still at the note. Sparks tied to the
    // emitter would move with it when it goes home.
    const engine::Vector3 spark = effect->WorldPosition(effect->Particles().front());
    StepFrame();
    EXPECT_EQ(effect->GetTransform().LocalPosition(), engine::Vector3::Zero());
    // The tolerance of 5 leaves room for the sparks' own movement during that one frame.
    EXPECT_NEAR((effect->WorldPosition(effect->Particles().front()) - spark).Magnitude(), 0.0f, 5.0f)
        << "the sparks stay where they were emitted";
}

TEST_F(HitEffectsTest, FallingEffectsPlayOnTheLineAndArrowEffectsTurnWithTheArrow) {
    FallNote& fall = SpawnFall(Row(NoteType::Normal, 2.0f), 1);
    Effects().PlayHitFX(1, fall, true);
    // The effect sits at z -50, the hit line, wherever the falling note itself is.
    EXPECT_FLOAT_EQ(Effects().FallNoteFXPools[1][0]->GetTransform().Position().z, -50.0f);
    Note_Word2& arrow = SpawnWord(Row(NoteType::ArrowNote, 2.0f, {}, 90.0f));
    // Grade 3 uses the arrow pool and takes over the note's 90 degree turn; a lower grade falls
    // back to the pool of word grades.
    Effects().PlayArrowFX(3, arrow);
    EXPECT_NEAR(Effects().ArrowNoteFXPools[0][0]->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    Effects().PlayArrowFX(1, arrow);
    EXPECT_TRUE(Playing(Effects().NoteFXPools[1][0])) << "a Great arrow shows the word grade effect";
}

TEST_F(HitEffectsTest, TheTouchAreaPicksTheEffectOfTheNoteKind) {
    Note_Word2& big = SpawnWord(Row(NoteType::BigNote, 2.0f));
    Note_Word2& drag = SpawnWord(Row(NoteType::DragNote, 2.0f));
    FallNote& fallArrow = SpawnFall(Row(NoteType::ArrowNote, 2.0f, {}, 0.0f), 0);
    // The lowest grade is used on purpose: the large effect follows from the note kind and not
    // from the grade.
    area->HitFX(0, big);
    EXPECT_TRUE(Playing(Effects().PerfectP_MaxFXPools[0])) << "big notes show the large effect at any grade";
    area->HitFX(2, drag);
    EXPECT_TRUE(Playing(Effects().PerfectP_MinFXPools[0]));
    area->HitFX(3, fallArrow);
    EXPECT_TRUE(Playing(Effects().FallNoteFXPools[3][0])) << "a falling arrow shows the falling grade effect";
    MGSetting::HitFXShow = false;
    area->HitFX(3, big);
    // The cursor is still 1 from the first hit on the big note; a hit that was let through would
    // have made it 2.
    EXPECT_EQ(Effects().PerfectP_MaxFXID, 1) << "no effect while effects are off";
    // The setting is static and would outlast this test, so it has to be switched back on.
    MGSetting::HitFXShow = true;
}

TEST_F(HitEffectsTest, TheWarmUpPlaysEveryGradeAndArrowInstanceThenCallsBackOnce) {
    int called = 0;
    Effects().Optimization({5.0f, 0.0f, 5.0f}, [&called] { ++called; });
    StepSeconds(0.3);
    // The warm-up is spread over time: after 0.3 s the first instance is playing, but the callback
    // has not come yet.
    EXPECT_TRUE(Playing(Effects().NoteFXPools[0][0]));
    EXPECT_EQ(called, 0);
    StepSeconds(1.5);
    EXPECT_EQ(called, 1);
    // This is the last instance of its pool. It may have run out of sparks by now, so a playback
    // time above 0 is accepted as proof that it played.
    EXPECT_TRUE(Playing(Effects().FallArrowNoteFXPools[0][5]) ||
                Effects().FallArrowNoteFXPools[0][5]->Time() > 0.0f);
    EXPECT_EQ(Effects().NoteFXPools[0][0]->GetTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_FALSE(Playing(Effects().PerfectP_MaxFXPools[0])) << "the single effects take no part";
    // A further second shows that the callback is not repeated.
    StepSeconds(1.0);
    EXPECT_EQ(called, 1);
}

// Without the templates of some effects: those are skipped and their requests play nothing.
class MissingEffectsTest : public RhythmFixture {};

TEST_F(MissingEffectsTest, AMissingTemplateIsSkippedAndARequestOnItsEmptyPoolDoesNothing) {
    // One grade template is registered before the first Instance call, because the pools are
    // filled when the system is created.
    engine::Templates::Register(
        NoteTemplates::Group, NoteFXSystem::NoteFXPaths[0],
        [](engine::GameObject& root) { NoteTemplateBuilders::GradeEffect(root, 0, false); });
    NoteFXSystem& effects = NoteFXSystem::Instance();
    EXPECT_EQ(effects.InstanceCount(), 6);
    // The pool index is the grade, so an absent effect leaves an empty pool; dropping it would
    // shift the grades after it.
    ASSERT_EQ(effects.NoteFXPools.size(), 4u) << "pools keep their places";
    EXPECT_TRUE(effects.NoteFXPools[3].empty());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "prefab/NoteFX/FX_PerfectP"));
    TestNote note;
    note.Spawn(1.0f);
    effects.PlayHitFX(3, note, false);
    effects.PlayHitBigFX(3, note, false);
    effects.PlayArrowFX(3, note);
    effects.PlayFallArrowFX(3, note);
    // A request on an empty pool must not move its cursor, while grade 0, which has instances,
    // still advances normally below.
    EXPECT_EQ(effects.NoteFXID[3], 0);
    effects.PlayHitFX(0, note, false);
    EXPECT_EQ(effects.NoteFXID[0], 1);
}

}  // namespace
}  // namespace rhythm_test
