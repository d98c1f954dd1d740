/*
 * Checks how note objects are reused, first on a bare pool of empty components and then on the
 * stage's own pools. Take looks at the object under a cursor that goes round the pool: an inactive
 * object is handed out, while an active one makes the pool insert a new object at that place, up
 * to MaxSize. Being active is therefore the mark of being in use, and ending a note frees its
 * object by hiding it. Background words and link lines sit in plain containers with their own slot
 * index, and a background word is dropped when its slot is busy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/NoteObjectPool.h"
#include "rhythm/Note_Word2.h"
#include "rhythm/Note_WordBg.h"
#include "tests/rhythm/StageFixture.h"

namespace rhythm_test {
namespace {

class Slot : public engine::Behaviour {};

class NoteObjectPoolTest : public RhythmFixture {
protected:
    // The factory hands objects over inactive, because an active one would count as busy from the
    // start. It captures the fixture to number the objects, so the pool must not outlive the test.
    NoteObjectPool<Slot> MakePool() {
        return NoteObjectPool<Slot>("一般游標不足", [this] {
            engine::GameObject& object = engine::GameObject::Create("Slot" + std::to_string(++made));
            object.SetActive(false);
            return &object.AddComponent<Slot>();
        });
    }
    int made = 0;
};

// Three takes bring the cursor back to slot 0, which was switched off just before the fourth. The
// count of made objects staying at 3 shows that nothing new was created.
TEST_F(NoteObjectPoolTest, SlotsAreHandedOutInTurnAndReusedOnceFree) {
    NoteObjectPool<Slot> pool = MakePool();
    pool.Build(3);
    Slot* first = pool.Take();
    first->GetGameObject().SetActive(true);
    EXPECT_EQ(pool.Take(), pool.At(1));
    EXPECT_EQ(pool.Take(), pool.At(2));
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.Take(), first) << "the cursor went round to the free first slot";
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_EQ(made, 3);
}

// Insertion shifts the indices of the objects behind it but not their addresses, so a pointer
// stays good where an index does not. The cursor ends on 1, where the busy object now sits, so the
// next Take returns it if it has become free meanwhile.
TEST_F(NoteObjectPoolTest, ABusySlotGrowsThePoolWithTheWarningAndTheBusyObjectIsTriedNext) {
    NoteObjectPool<Slot> pool = MakePool();
    pool.Build(2);
    Slot* busy = pool.At(0);
    busy->GetGameObject().SetActive(true);
    Slot* grown = pool.Take();
    EXPECT_NE(grown, busy);
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_EQ(pool.At(0), grown) << "inserted at the slot";
    EXPECT_EQ(pool.At(1), busy) << "the busy object moved one place on";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "一般游標不足"));
    EXPECT_EQ(pool.Cursor(), 1);
    busy->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.Take(), busy);
}

TEST_F(NoteObjectPoolTest, GrowthStopsAtTheBoundAndTheRowIsDropped) {
    NoteObjectPool<Slot> pool = MakePool();
    pool.Build(NoteObjectPool<Slot>::MaxSize);
    // With each slot active, whichever one the cursor stands on is busy, and at MaxSize growth is
    // refused. Callers have to handle the null result.
    for (Slot* slot : pool.Objects())
        slot->GetGameObject().SetActive(true);
    EXPECT_EQ(pool.Take(), nullptr);
    EXPECT_EQ(pool.Size(), NoteObjectPool<Slot>::MaxSize);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "the row is dropped"));
}

// Without a factory Build leaves the pool empty whatever size is asked for, and Take has to cope
// with a size of zero.
TEST_F(NoteObjectPoolTest, APoolWithoutTemplateGivesNothing) {
    NoteObjectPool<Slot> pool("一般游標不足", nullptr);
    pool.Build(20);
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_EQ(pool.Take(), nullptr);
}

// The stage's own pools, built on its first frame.
class StagePoolsTest : public StageFixture {};

TEST_F(StagePoolsTest, ThePoolsAreBuiltOnceWithTheirSizes) {
    EXPECT_EQ(stage->NotePool.Size(), 60);
    EXPECT_EQ(stage->EXNotePool.Size(), 60);
    EXPECT_EQ(stage->DragNotePool.Size(), 100);
    EXPECT_EQ(stage->ArrowNotePool.Size(), 40);
    EXPECT_EQ(stage->HoldNotePool.Size(), 40);
    EXPECT_EQ(stage->FallNotePool.Size(), 60);
    EXPECT_EQ(stage->FallDragNotePool.Size(), 100);
    EXPECT_EQ(stage->BgNotePool.size(), 60u);
    EXPECT_EQ(stage->DoubleLinePool.size(), 30u);
    EXPECT_EQ(stage->TipGuides.TipPiontPool.size(), 40u);
    EXPECT_TRUE(stage->UseLookNextNote) << "copied from the drag template";
    for (Note_Word2* note : stage->NotePool.Objects()) {
        EXPECT_FALSE(note->GetGameObject().ActiveSelf());
        EXPECT_EQ(note->StartPos.x, stage->OriginPosition.x);
    }
}

// Sixty rows fill the pool without a warning. The next finds slot 0 busy, so the new object goes
// in there and the cursor moves to 1, onto the note that was displaced. Once that note is removed,
// the last row gets it back.
TEST_F(StagePoolsTest, The61stNormalNoteOnScreenGrowsThePoolAndTheNextRowTriesTheBusyObject) {
    std::vector<GameNoteData> rows;
    for (int i = 0; i < 62; ++i)
        rows.push_back(Row(NoTipLane, 30.0f, 1, {static_cast<float>(i % 10) * 20 - 90, 0, 0}));
    LoadRows(rows, 62, 40.0);
    MGSysteam::Pause = false;
    for (int i = 0; i < 60; ++i)
        ASSERT_NE(stage->AddNote(*stage->GameNoteDatas[static_cast<size_t>(i)]), nullptr);
    EXPECT_FALSE(Log().Contains("一般游標不足"));
    Note_Word2* grown = stage->AddNote(*stage->GameNoteDatas[60]);
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "一般游標不足"));
    EXPECT_EQ(stage->NotePool.Size(), 61);
    Note_Word2* busy = stage->NotePool.At(stage->NotePool.Cursor());
    busy->DelNote(-2);
    EXPECT_EQ(stage->AddNote(*stage->GameNoteDatas[61]), busy);
    EXPECT_EQ(stage->NotePool.Size(), 61) << "the extra instance stays, nothing more is made";
}

// The slot index has wrapped from 59 to 0 after sixty words. A failed attempt leaves it there, so
// the same slot is tried again for the next word.
TEST_F(StagePoolsTest, ABackgroundWordWithAllSixtyShowingIsDropped) {
    std::vector<GameNoteData> rows;
    for (int i = 0; i < 61; ++i)
        rows.push_back(Row(BgWordLane, 5.0f, 4, {0, 0, 0}, 10.0f));
    LoadRows(rows, 1, 20.0);
    MGSysteam::Pause = false;
    for (int i = 0; i < 60; ++i)
        stage->AddBgNote(*stage->BgNoteDatas[static_cast<size_t>(i)]);
    EXPECT_EQ(Field().ActiveBgNoteList.size(), 60u);
    stage->AddBgNote(*stage->BgNoteDatas[60]);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "Note_WordBg不足"));
    EXPECT_EQ(Field().ActiveBgNoteList.size(), 60u);
    EXPECT_EQ(stage->BgNotePoolID, 0) << "the slot index does not move";
}

TEST_F(StagePoolsTest, ALinkLineJoinsTwoNotesAndClosesWhenTheFirstEnds) {
    LoadRows({Row(NoTipLane, 5.0f, 1, {-15, 0, 0}), Row(NoTipLane, 5.0f, 1, {15, 0, 0})}, 2, 8.0);
    MGSysteam::Pause = false;
    MGControlSystem::Instance().MGUpdate = true;
    stage->Check_GameNoteDatas(5.0f);
    DoubleLine* line = stage->DoubleLinePool[0];
    EXPECT_EQ(line->MyState, DoubleLine::State::Show) << "the two notes of a chord are linked";
    StepSeconds(0.4);
    // The notes stand 30 units apart, from -15 to 15, and the line's target width is a tenth of
    // that.
    EXPECT_FLOAT_EQ(line->targetSize.x, 3.0f);
    // The first of the two to end starts the fade.
    Field().ActiveNoteList.front()->DelNote(-2);
    // The state changes within the DelNote call, before another frame runs. The line becomes Ready
    // and inactive only after its fade, and the line index already points at the next one.
    EXPECT_EQ(line->MyState, DoubleLine::State::Wait);
    StepSeconds(0.4);
    EXPECT_EQ(line->MyState, DoubleLine::State::Ready);
    EXPECT_FALSE(line->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage->DoubleLineID, 1);
}

// A row of kind 9 gives null from both add functions and a warning in the log, so one bad row does
// not stop the stage.
TEST_F(StagePoolsTest, AnUnknownRowKindShowsNothing) {
    LoadRows({Row(NoTipLane, 5.0f, 9)}, 1, 8.0);
    EXPECT_EQ(stage->AddNote(*stage->GameNoteDatas[0]), nullptr);
    EXPECT_EQ(stage->AddFallNote(*stage->GameNoteDatas[0]), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "未定義的游標類型"));
}

}  // namespace
}  // namespace rhythm_test
