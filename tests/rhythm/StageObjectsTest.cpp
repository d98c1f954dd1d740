/*
 * Puts single stage objects through their life by hand: a background word, the full combo effect,
 * the sorting order tool and a note moving down. The fixture's stepping calls move time forward,
 * and the checks read animator states, active flags, particle counts and positions at chosen
 * moments just before and just after a change is due. Background words have to be shown, given
 * their field and pushed onto the field's active list in turn, because leaving that list again is
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "rhythm/BasisNoteData.h"
#include "rhythm/FullComboObj_Brim.h"
#include "rhythm/Note.h"
#include "rhythm/Note_WordBg.h"
#include "rhythm/Tool_SetSortingOrder.h"
#include "rhythm/TweenAnimation.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

class StageObjectsTest : public PlayFieldFixture {};

// Compares pointers, so another word with the same text does not count as listed.
bool Listed(const NoteField& field, BackgroundWord* word) {
    const auto& list = field.ActiveBgNoteList;
    return std::find(list.begin(), list.end(), word) != list.end();
}

TEST_F(StageObjectsTest, ABackgroundWordHitsHoldTimeAfterItsMomentAndGoesASecondLater) {
    auto* word = engine::Templates::InstantiateAs<Note_WordBg>(
        NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::WordBgNote, 1));
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->GetGameObject().ActiveSelf()) << "hidden when made";
    // The second argument is the hold time, which starts at the word's moment: with 2.0 the hit
    // animation is due 2 s after NoteTime.
    word->ShowWord("umi", 2.0f);
    word->SetField(&Field());
    Field().ActiveBgNoteList.push_back(word);
    EXPECT_EQ(word->NoteAnimator->CurrentStateName(), "TextIn");
    EXPECT_EQ(word->WordText->Text(), "umi");
    EXPECT_EQ(word->WordText->Settings().fontSize, 70);
    StepSeconds(word->NoteTime + 0.05);
    EXPECT_EQ(word->MyStatus, BackgroundWord::Status::Death) << "its moment came";
    // Now 0.05 + 1.9 = 1.95 s after the moment, still inside the hold. The next 0.2 s lead to 2.15
    // s, past it, and one more second to 3.15 s, when the word must be hidden and off the list.
    StepSeconds(1.9);
    EXPECT_EQ(word->NoteAnimator->CurrentStateName(), "TextIn");
    StepSeconds(0.2);
    EXPECT_EQ(word->NoteAnimator->CurrentStateName(), "TextHit");
    EXPECT_TRUE(word->GetGameObject().ActiveSelf());
    StepSeconds(1.0);
    EXPECT_FALSE(word->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Listed(Field(), word));
}

TEST_F(StageObjectsTest, ClosingABackgroundWordEndsItsWaitAtOnce) {
    auto* word = engine::Templates::InstantiateAs<Note_WordBg>(
        NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::WordBgNote, 1));
    word->ShowWord("kaze", 2.0f);
    word->SetField(&Field());
    Field().ActiveBgNoteList.push_back(word);
    // Half a second into the 2 s hold, so Close comes while the word is still waiting for its hit.
    StepSeconds(word->NoteTime + 0.5);
    word->Close();
    EXPECT_FALSE(word->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Listed(Field(), word));
    // The same object is shown again with no hold time. Close took it off the list, so it is
    // pushed once more, and nothing left from the ended wait may keep it from reaching its hit.
    word->ShowWord("ame", 0.0f);
    word->SetField(&Field());
    Field().ActiveBgNoteList.push_back(word);
    StepSeconds(3.0);
    EXPECT_EQ(word->NoteAnimator->CurrentStateName(), "TextHit") << "a closed word starts afresh";
}

TEST_F(StageObjectsTest, TheFullComboEffectRestartsAndItsExitPlaysItsAnimationsBackwards) {
    auto* fullCombo = engine::Templates::InstantiateAs<FullComboObj_Brim>(NoteTemplates::Group,
                                                                          NoteTemplates::FullComboBrim);
    ASSERT_NE(fullCombo, nullptr);
    ASSERT_EQ(fullCombo->Obj.size(), 1u);
    EXPECT_FALSE(fullCombo->MainFXObj->ActiveSelf());
    fullCombo->ShowFX();
    EXPECT_TRUE(fullCombo->MainFXObj->ActiveSelf());
    auto* sparks = fullCombo->MainFXObj->GetComponent<engine::ParticleSystem>();
    EXPECT_GT(sparks->ParticleCount(), 0);
    // Long enough for the first burst to die out, so the particles counted after the second ShowFX
    // can come from a new burst alone.
    StepSeconds(1.5);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    fullCombo->ShowFX();
    EXPECT_GT(sparks->ParticleCount(), 0) << "a second celebration bursts again";
    // The growing animation has reached full scale after 0.6 s. OutFX runs it backwards, so the
    // same time later the scale is back at zero.
    StepSeconds(0.6);
    TweenAnimation& grow = *fullCombo->Obj[0];
    EXPECT_EQ(grow.GetTransform().LocalScale(), engine::Vector3::One());
    fullCombo->OutFX();
    StepSeconds(0.6);
    EXPECT_EQ(grow.GetTransform().LocalScale(), engine::Vector3::Zero());
    // OutFX has to cope with an empty animation list; the call passes by returning normally.
    fullCombo->Obj.clear();
    fullCombo->OutFX();  // only the sound
}

TEST_F(StageObjectsTest, TheSortingOrderToolSetsTheParticleAndTrailOrders) {
    engine::GameObject& object = engine::GameObject::Create("Effect");
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    // The value is assigned after AddComponent has returned, so the tool can hand on 42 no earlier
    // than that. The frame stepped next gives it the chance.
    object.AddComponent<Tool_SetSortingOrder>().RendererSortingOrder = 42;
    StepFrame();
    EXPECT_EQ(particles.SortingOrder(), 42);
    EXPECT_EQ(trail.SortingOrder(), 42);
}

// The older chart mode's note, built by hand (the stage spawns only word and falling notes).
class DownNote : public Note {};

TEST_F(StageObjectsTest, ADownMovingNoteReachesItsLineAtItsTimeAndSlowsPastIt) {
    // With the driver stopped, the explicit NoteUpdate calls below set the pace of the note.
    driver->running = false;
    engine::GameObject& object = engine::GameObject::Create("DownNote");
    object.GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    auto& note = object.AddComponent<DownNote>();
    note.MyMoveType = NoteMoveType::Down;
    note.SEID = {1, 2};
    note.RestNote(1.0f);
    EXPECT_TRUE(object.ActiveSelf());
    // Matches the 0.01 s clock steps of the loop. The clock runs from 0.00 to 0.99, one step short
    // of the note's time of 1.0, which is why the position is compared with the line within 0.5.
    engine::Time::SetTargetFrameRate(100);
    for (int i = 0; i < 100; ++i) {
        SetClock(0.01 * i);
        note.NoteUpdate();
    }
    EXPECT_NEAR(note.WorldPosition().z, Note::LineZ, 0.5f);
    // The two updates at 1.00 and 1.01 carry the note over the line, so its z must have dropped
    // below LineZ.
    Clock().NoteDeltaTime = 0.01f;
    SetClock(1.0);
    note.NoteUpdate();
    SetClock(1.01);
    note.NoteUpdate();
    EXPECT_LT(note.WorldPosition().z, Note::LineZ);
    // A record made from a note has to carry both sound lists, and CopySEID has to bring the ids
    // from the record to a different note.
    note.SETime = {0.5f};
    const NoteData record(note);
    EXPECT_EQ(record.SEID, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.SETime, (std::vector<float>{0.5f}));
    DownNote& other = engine::GameObject::Create("Other").AddComponent<DownNote>();
    other.CopySEID(record);
    EXPECT_EQ(other.SEID, note.SEID);
}

}  // namespace
}  // namespace rhythm_test
