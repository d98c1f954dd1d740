/*
 * Checks Matrix4x4 and CameraMath against values worked out by hand, and by going there and back
 * where such values would be awkward. The projections look down negative z, while an unrotated
 * camera looks along positive z and reports depth as the screen point's z. Screen y runs up and
 * device y runs down.
 */
#include <gtest/gtest.h>

#include "engine/base/Quaternion.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Matrix4x4.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 1, 1});
    // (1, 0) scaled to (2, 0), turned 90 degrees to (0, 2), moved to (10, 2).
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {10, 2, 0});
    // A vector is scaled and turned but not moved, so the translation of 10 is absent.
    ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0});
}

TEST(Matrix4x4Test, InverseUndoesGeneralTransforms) {
    // The perspective factor makes the bottom row differ from 0, 0, 0, 1, so an inverse meant for
    // affine matrices alone would not pass.
    Matrix4x4 m = Matrix4x4::TRS({3, -4, 5}, Quaternion::Euler(30, 45, 60), {2, 3, 0.5f}) *
                  Matrix4x4::Perspective(50, 1.5f, 0.3f, 100);
    Matrix4x4 identity = m * m.Inverse();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(identity(row, column), row == column ? 1.0f : 0.0f, 1e-4f) << row << "," << column;
}

TEST(Matrix4x4Test, SingularMatrixIsReported) {
    // A y scale of 0 flattens every point onto one plane, so the determinant is 0 and there is no
    // inverse.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_FALSE(flat.IsInvertible());
    EXPECT_TRUE(Matrix4x4::Translate({1, 2, 3}).IsInvertible());
}

TEST(Matrix4x4Test, ProjectionsMapTheirVolumeToUnitCube) {
    Matrix4x4 ortho = Matrix4x4::Orthographic(-4, 4, -3, 3, 1, 11);
    // The near plane, at z = -1, maps to -1 and the far plane, at z = -11, maps to 1.
    ExpectNear(ortho.MultiplyPoint({4, 3, -1}), {1, 1, -1});
    ExpectNear(ortho.MultiplyPoint({-4, -3, -11}), {-1, -1, 1});
    Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    // At depth 5 the 90-degree view is 5 high each way; the aspect doubles the width.
    ExpectNear(perspective.MultiplyPoint({10, 5, -5}), {1, 1, perspective.MultiplyPoint({0, 0, -5}).z});
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -1}).z, -1, 1e-4f);
    EXPECT_NEAR(perspective.MultiplyPoint({0, 0, -10}).z, 1, 1e-4f);
}

TEST(Matrix4x4Test, Affine2DRotatesCounterClockwiseInYUp) {
    Matrix4x4 m = Matrix4x4::Affine2D({100, 50}, 90, {2, 3});
    // (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (100, 52). Below, (0, 1) goes
    // through (0, 3) and (-3, 0) to (97, 50).
    ExpectNear(m.MultiplyPoint({1, 0, 0}), {100, 52, 0});
    ExpectNear(m.MultiplyPoint({0, 1, 0}), {97, 50, 0});
}

CameraView OrthoView() {
    CameraView view;
    view.orthographic = true;
    // Half the visible height, so 10 units fill the 240 pixels at 24 pixels per unit.
    view.orthographicSize = 5;
    view.position = {0, 0, -10};
    view.viewport = {0, 0, 320, 240};
    return view;
}

TEST(CameraMathTest, OrthographicCameraMapsWorldToScreenPixels) {
    CameraView view = OrthoView();
    // 10 world units span 240 pixels; the camera centre is the screen centre.
    ExpectNear(CameraMath::WorldToScreenPoint(view, {0, 0, 0}), {160, 120, 10});
    ExpectNear(CameraMath::WorldToScreenPoint(view, {5, 5, 0}), {160 + 120, 240, 10});
    // -2.5 units are -60 pixels, and the depth is 3 - (-10) = 13.
    ExpectNear(CameraMath::WorldToScreenPoint(view, {-2.5f, 0, 3}), {160 - 60, 120, 13});
}

TEST(CameraMathTest, ScreenPointToRayGoesBackThroughTheWorldPoint) {
    struct Case {
        const char* name;
        CameraView view;
    };
    CameraView perspective;
    perspective.position = {2, 5, -20};
    perspective.rotation = Quaternion::Euler(15, -10, 0);
    perspective.fieldOfView = 60;
    perspective.viewport = {0, 0, 1280, 720};
    CameraView rolled = perspective;
    rolled.rotation = Quaternion::Euler(0, 30, 20);
    for (const Case& c :
         {Case{"ortho", OrthoView()}, Case{"perspective", perspective}, Case{"rolled", rolled}}) {
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{1.5f, -2, 4}, Vector3{-3, 2, 10}}) {
            Vector3 screen = CameraMath::WorldToScreenPoint(c.view, world);
            // The way back needs the depth in screen.z; the ray below is built from x and y alone.
            ExpectNear(CameraMath::ScreenToWorldPoint(c.view, screen), world, 2e-3f);
            Ray ray = CameraMath::ScreenPointToRay(c.view, screen.XY());
            Vector3 toPoint = world - ray.origin;
            // With a direction of unit length this is the distance along the ray to the spot
            // nearest to `world`. GetPoint gives `world` back only if the ray passes through it,
            // and a positive value shows that the point lies ahead.
            float along = Vector3::Dot(toPoint, ray.direction);
            EXPECT_GT(along, 0) << c.name;
            ExpectNear(ray.GetPoint(along), world, 5e-3f);
        }
    }
}

TEST(CameraMathTest, PerspectiveShrinksDistantPoints) {
    CameraView view;
    view.viewport = {0, 0, 800, 600};
    Vector3 near = CameraMath::WorldToScreenPoint(view, {1, 0, 5});
    Vector3 far = CameraMath::WorldToScreenPoint(view, {1, 0, 50});
    // The viewport's centre is at x = 400, so these are offsets from the centre. Ten times the
    // depth shrinks the offset but keeps it on the same side.
    EXPECT_GT(near.x - 400, far.x - 400);
    EXPECT_GT(far.x, 400);
    EXPECT_NEAR(far.z, 50, 1e-3f);
}

TEST(CameraMathTest, ScreenAndDevicePixelsFlipY) {
    // Both directions compute height - y: 0 becomes 240, and 40 becomes 200.
    EXPECT_EQ(CameraMath::ScreenToDevicePixel({10, 0}, 240), Vector2(10, 240));
    EXPECT_EQ(CameraMath::DevicePixelToScreen({10, 40}, 240), Vector2(10, 200));
}

}  // namespace
}  // namespace engine
