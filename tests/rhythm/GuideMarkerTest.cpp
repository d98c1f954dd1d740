/*
 * Tests the two kinds of guide marker, one that follows a track of rows and one that flies once,
 * together with the flight calculation they share. Both are placed under a stage root far from the
 * world origin, and the checks use local positions, so they agree with the row coordinates.
 * TipShow starts a flight, stepping time carries it to its goal, and closing or arrival then
 * shrinks a marker away. Pausing is a flag on the main marker but a state on the free one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/render/TrailRenderer.h"
#include "rhythm/GuideMarker.h"
#include "rhythm/MainTipPiontObj.h"
#include "rhythm/TipPiontObj.h"
#include "tests/rhythm/PlayFieldFixture.h"

namespace rhythm_test {
namespace {

class GuideMarkerTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        PlayFieldFixture::SetUp();
        stageRoot = &engine::GameObject::Create("MainScene");
        stageRoot->GetTransform().SetPosition(Origin);
        main = engine::Templates::InstantiateAs<MainTipPiontObj>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::MainTipPiont, 1), stageRoot);
        free = engine::Templates::InstantiateAs<TipPiontObj>(
            NoteTemplates::Group, NoteTemplates::Styled(NoteTemplates::TipPiontObj, 1), stageRoot);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(free, nullptr);
        // Both start hidden at the local zero point, so a later active marker or changed position
        // comes from the call under test.
        for (auto* object : {&main->GetGameObject(), &free->GetGameObject()}) {
            object->GetTransform().SetLocalPosition(engine::Vector3::Zero());
            object->SetActive(false);
        }
        main->Id = 2;
        main->OriginPosition = Origin;
        free->OriginPosition = Origin;
        // Collects the ids of reported arrivals; the tests read both how often and for which
        // marker the signal came.
        main->TipMoveEnd.Connect([this](int id) { ended.push_back(id); });
    }
    static GameNoteData Point(engine::Vector3 pos, bool endTip = false) {
        GameNoteData row;
        row.Pos = pos;
        row.isEndTip = endTip;
        return row;
    }
    engine::Vector3 MainLocal() const { return main->GetTransform().LocalPosition(); }

    static constexpr engine::Vector3 Origin{-2000.0f, 0.0f, 0.0f};
    engine::GameObject* stageRoot = nullptr;
    MainTipPiontObj* main = nullptr;
    TipPiontObj* free = nullptr;
    std::vector<int> ended;
};

// Both markers appear alike: the trail off, then on 0.1 s later; a pause of the play holds them.
TEST_F(GuideMarkerTest, BothMarkersShowTheirTrailATenthOfASecondAfterAppearing) {
    main->TipShow(Point({25.0f, 0.0f, 0.0f}), 1.0f, 0);
    free->TipShow(Point({25.0f, 0.0f, 0.0f}), engine::Vector3::Zero(), 1.0f);
    // The trail belongs to the shared base, so one loop can check both kinds through it.
    for (GuideMarker* marker : {static_cast<GuideMarker*>(main), static_cast<GuideMarker*>(free)}) {
        ASSERT_NE(marker->MyTrailRenderer, nullptr);
        EXPECT_FLOAT_EQ(marker->MyTrailRenderer->Time(), 0.0f);
    }
    StepSeconds(0.15);
    for (GuideMarker* marker : {static_cast<GuideMarker*>(main), static_cast<GuideMarker*>(free)})
        EXPECT_FLOAT_EQ(marker->MyTrailRenderer->Time(), 0.5f);
    EXPECT_EQ(main->State, MainTipPiontObj::TipState::Moving);
    EXPECT_EQ(free->State, TipPiontObj::TipState::Moving);
    MGSysteam::PauseEvent.Invoke();
    // The main marker keeps its state and raises a flag, whereas the free one changes its state to
    // Pause and must return to Moving on resume.
    EXPECT_TRUE(main->isPause);
    EXPECT_EQ(free->State, TipPiontObj::TipState::Pause);
    MGSysteam::ResumeEvent.Invoke();
    EXPECT_FALSE(main->isPause);
    EXPECT_EQ(free->State, TipPiontObj::TipState::Moving);
}

TEST_F(GuideMarkerTest, TheFirstMoveOfATrackCurvesAndLaterMovesCurveOnlyWhenLongAndDiagonal) {
    // The last argument is the place in the track, and 0 marks the first move. This one is 25 long
    // and runs along x, which as a later move would be straight.
    main->TipShow(Point({25.0f, 0.0f, 0.0f}), 0.5f, 0);
    EXPECT_EQ(main->Flight.MyMoveType, GuideFlight::MoveType::Bezier) << "the first move always curves";
    EXPECT_TRUE(main->GetGameObject().ActiveSelf());
    // Dividing by the square root of 2 makes the whole diagonal 25 or 40 long: 17.68 in both x and
    // z gives 25. The limit for curving lies between the two lengths.
    const float d25 = 25.0f / std::sqrt(2.0f);
    const float d40 = 40.0f / std::sqrt(2.0f);
    const struct {
        engine::Vector3 to;
        GuideFlight::MoveType type;
    } moves[] = {
        {{d25, 0.0f, d25}, GuideFlight::MoveType::Line},
        {{d40, 0.0f, d40}, GuideFlight::MoveType::Bezier},
        {{0.0f, 0.0f, 80.0f}, GuideFlight::MoveType::Line},  // same x
        {{90.0f, 0.0f, 0.0f}, GuideFlight::MoveType::Line},  // same z
    };
    for (const auto& move : moves) {
        // Each move has to start from zero, or its length and direction would depend on the row
        // before.
        main->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        main->TipShow(Point(move.to), 0.5f, 1);
        EXPECT_EQ(main->Flight.MyMoveType, move.type) << move.to.x << ", " << move.to.z;
    }
}

TEST_F(GuideMarkerTest, AMainMarkerArrivesOnTimeWhereTheRowIsAndReportsItsEnd) {
    main->TipShow(Point({40.0f, 0.0f, 30.0f}), 0.5f, 0);
    // The second call replaces the first flight before it arrives, so one arrival is expected and
    // not two.
    main->TipShow(Point({40.0f, 0.0f, 30.0f}, true), 0.5f, 1);
    EXPECT_TRUE(main->isTipEnd);
    StepSeconds(0.45);
    EXPECT_EQ(main->State, MainTipPiontObj::TipState::Moving);
    EXPECT_TRUE(ended.empty());
    // This brings the time to 0.55 s, just past the 0.5 s flight.
    StepSeconds(0.1);
    EXPECT_EQ(main->State, MainTipPiontObj::TipState::Ready);
    EXPECT_EQ(ended, (std::vector<int>{2}));
    // The exact comparison requires the marker to end on the row's position, not merely close to
    // it.
    EXPECT_EQ(MainLocal(), (engine::Vector3{40.0f, 0.0f, 30.0f}));
}

TEST_F(GuideMarkerTest, APausedMarkerResumesFromWhereItStood) {
    main->TipShow(Point({-60.0f, 0.0f, 50.0f}), 1.0f, 0);
    StepSeconds(0.3);
    MGSysteam::OnPauseEvent();
    const engine::Vector3 at = MainLocal();
    // Half a second passes while paused and must not count toward the flight.
    StepSeconds(0.5);
    EXPECT_EQ(MainLocal(), at);
    MGSysteam::OnResumeEvent();
    StepSeconds(0.1);
    EXPECT_NE(MainLocal(), at);
    // The unpaused time is now 0.3 + 0.1 + 0.7 = 1.1 s, past the 1 s flight. The row is not an end
    // row, yet its arrival is reported once.
    StepSeconds(0.7);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(GuideMarkerTest, ClosingShrinksTheMarkerAwayAndItComesBackFullSized) {
    main->TipClose();
    EXPECT_FALSE(main->GetGameObject().ActiveSelf()) << "closing a hidden marker does nothing";
    main->TipShow(Point({10.0f, 0.0f, 10.0f}), 0.2f, 0);
    StepSeconds(0.3);
    main->TipClose();
    StepSeconds(0.2);
    // After 0.2 s the marker is still active but below half size; at 0.35 s it has been switched
    // off. A check of the active flag right after TipClose would therefore see a visible marker.
    EXPECT_TRUE(main->GetGameObject().ActiveSelf());
    EXPECT_LT(main->GetTransform().LocalScale().x, 0.5f);
    StepSeconds(0.15);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
    main->TipShow(Point({0.0f, 0.0f, 0.0f}), 0.2f, 1);
    // Showing has to restore the scale, since the close before it shrank the marker.
    EXPECT_EQ(main->GetTransform().LocalScale(), engine::Vector3::One());
    main->TipEnd();
    EXPECT_EQ(main->State, MainTipPiontObj::TipState::End);
    main->TipReset();
    EXPECT_EQ(main->State, MainTipPiontObj::TipState::Ready);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
}

TEST_F(GuideMarkerTest, AFreeMarkerFliesOnceShrinksAwayAndIsFreeAgain) {
    // The first vector is the goal, the second the start. The flight takes 0.4 s.
    free->TipShow(Point({50.0f, 0.0f, -20.0f}), {-80.0f, 0.0f, 40.0f}, 0.4f);
    EXPECT_EQ(free->State, TipPiontObj::TipState::Moving);
    EXPECT_EQ(free->Flight.MyMoveType, GuideFlight::MoveType::Bezier);
    EXPECT_FLOAT_EQ(free->MyTrailRenderer->Time(), 0.0f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(free->MyTrailRenderer->Time(), 0.5f) << "the trail comes on after 0.1 s";
    StepSeconds(0.3);
    // The time is 0.45 s, so the flight is over. Pause here also stands for the shrinking phase,
    // and Ready comes once the marker is hidden and can be used again.
    EXPECT_EQ(free->State, TipPiontObj::TipState::Pause) << "arrived, shrinking";
    EXPECT_EQ(free->GetTransform().LocalPosition(), (engine::Vector3{50.0f, 0.0f, -20.0f}));
    StepSeconds(0.35);
    EXPECT_EQ(free->State, TipPiontObj::TipState::Ready);
    EXPECT_FALSE(free->GetGameObject().ActiveSelf());
}

TEST(GuideFlightTurns, TheMarkerFacesItsGoalClockwiseFromForward) {
    // The angle is measured from +z toward +x, so +x gives 90 and -x gives -90 degrees.
    EXPECT_FLOAT_EQ(GuideFlight::TurnToward({}, {0, 0, 10}), 0.0f);
    EXPECT_FLOAT_EQ(GuideFlight::TurnToward({}, {10, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(GuideFlight::TurnToward({}, {-10, 0, 0}), -90.0f);
    GuideFlight flight;
    flight.Begin({0, 0, 0}, {10, 0, 20}, 1.0f, true);
    // The middle of the straight line would be (5, 0, 10). The bend point keeps the halfway z but
    // has x at 3 of 10, which pulls the path off the line.
    EXPECT_EQ(flight.MiddlePos, (engine::Vector3{3.0f, 0.0f, 10.0f}));
}

}  // namespace
}  // namespace rhythm_test
