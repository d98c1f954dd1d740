/*
 * Drives transform tweens on live game objects through a headless engine and compares positions,
 * scales and angles with values worked out by hand. Each frame lasts 0.25 s and the tweens last 1
 * s, so two frames land on the midpoint and four on the end. Linear easing is set wherever a
 * midpoint is checked, since any other curve would move it.
 */
#include <gtest/gtest.h>

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/tween/TransformTween.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenTest : public HeadlessFixture {
protected:
    TransformTweenTest() : HeadlessFixture(0.25) {}
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The cap lies above the 0.25 s frame, so a frame's delta reaches the tweens uncut.
        GetEngine().SetMaxDeltaTime(1.0);
    }
};

}  // namespace

TEST_F(TransformTweenTest, MoveScaleAndAxisShortcutsReachTheirTargets) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    GameObject& child = GameObject::Create("Child", &parent);
    GameObject& other = GameObject::Create("Other");

    // Move works in world space: the child starts at its parent's (10, 0, 0), so halfway is world
    // (11, 2, 0) and local (1, 2, 0).
    TransformTween::Move(child, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    TransformTween::Scale(child, 3.0f, 1.0f).SetEase(Ease::Linear);
    TransformTween::LocalMoveY(other, -4.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(2);
    ExpectNear(child.GetTransform().Position(), {11, 2, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {1, 2, 0});
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 2});
    ExpectNear(other.GetTransform().LocalPosition(), {0, -2, 0});
    StepFrames(2);
    ExpectNear(child.GetTransform().Position(), {12, 4, 0});
    ExpectNear(child.GetTransform().LocalScale(), {3, 3, 3});
    EXPECT_FALSE(Tweens::IsTweening(&child));
}

TEST_F(TransformTweenTest, RotationTurnsTheShortWayOrBeyond360) {
    GameObject& shortWay = GameObject::Create("Short");
    GameObject& spinner = GameObject::Create("Spin");
    shortWay.GetTransform().SetLocalEulerAngles({0, 0, 350});
    TransformTween::LocalRotate(shortWay, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    int wraps = 0;
    float last = 0.0f;
    // FastBeyond360 keeps the full 720 degrees; the turn count has to come from angle drops, as
    // the Euler angle read back restarts at 360.
    TransformTween::LocalRotate(spinner, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            float z = spinner.GetTransform().LocalEulerAngles().z;
            if (z < last)
                ++wraps;  // wrapped past 360
            last = z;
        });
    StepFrames(2);
    EXPECT_NEAR(shortWay.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);  // through 360, not back via 180
    StepFrames(2);
    // DeltaAngle compares the angles around the circle, so 10 and 370 would count as equal.
    EXPECT_NEAR(Mathf::DeltaAngle(shortWay.GetTransform().LocalEulerAngles().z, 10.0f), 0.0f, 1e-3f);
    // 180 per frame: 180, 0 (wrap), 180, 0 (wrap).
    EXPECT_EQ(wraps, 2);
}

TEST_F(TransformTweenTest, ObjectKillAndDestroyedObjectStopSilently) {
    GameObject& mover = GameObject::Create("Mover");
    GameObject& doomed = GameObject::Create("Doomed");
    int completes = 0;
    TransformTween::Move(mover, {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    TransformTween::ShakePosition(mover, 1.0f, {1, 1, 0});
    // OnKill raises the same counter as OnComplete, so the final zero proves that destroying the
    // object runs neither.
    TransformTween::Move(doomed, {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] {
        ++completes;
    });
    StepFrame();
    // The move and the shake are both filed under their object without a SetTarget call.
    EXPECT_EQ(Tweens::Count(&mover), 2);
    EXPECT_EQ(Tweens::Kill(&mover), 2);
    ObjectDestroyer::DestroyImmediate(doomed);
    StepFrames(4);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweenTest, PathPassesThroughItsWaypoints) {
    GameObject& walker = GameObject::Create("Walker");
    // The path starts at the walker's own position, the origin, making two legs of equal length
    // that meet at half time.
    TransformTween::Path(walker, {{2, 2, 0}, {4, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    StepFrames(2);
    ExpectNear(walker.GetTransform().Position(), {2, 2, 0});
    StepFrames(2);
    ExpectNear(walker.GetTransform().Position(), {4, 0, 0});
}
