/*
 * Checks ray and point queries on 3D and 2D colliders against distances worked out by hand.
 * Colliders are placed through Make, then queried without stepping a frame, so changes to
 * transform, size or active state must count at once. Queries report a miss as an empty optional
 * or a null pointer, so results are asserted before they are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/BoxCollider.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/CircleCollider2D.h"
#include "engine/events/Physics.h"
#include "engine/events/Physics2D.h"
#include "engine/events/SphereCollider.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

class PhysicsTest : public HeadlessFixture {
protected:
    // A perspective camera at z = -10 looking along +z over a 1920 x 1080 screen.
    static CameraView Camera() {
        CameraView view;
        view.position = {0, 0, -10};
        view.viewport = {0, 0, 1920, 1080};
        return view;
    }
    // Position and layer are set before the collider is added, so it starts out in its place. The
    // returned reference belongs to the new object.
    template <typename T>
    T& Make(const char* name, Vector3 position, int layer) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<T>();
    }
};

TEST_F(PhysicsTest, ScreenRayHitsTheColliderOnTheMaskedLayerOnly) {
    auto& field = Make<BoxCollider2D>("Field", {0, 0, 0}, 6);
    field.SetSize({4, 4});
    // Nearer to the camera, but on another layer.
    Make<BoxCollider>("Blocker", {0, 0, -5}, 0);

    // {960, 540} is the middle of the screen, so the ray runs straight along +z. From z = -10 to
    // the field at 0 is 10, less the 0.3 up to the near plane, which leaves 9.7. This 3D ray also
    // finds a 2D collider.
    auto hit = Physics::RaycastFromScreen(Camera(), {960, 540}, LayerMask::Only(6));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &field);
    EXPECT_NEAR(hit->distance, 10.0f - 0.3f, 1e-3f);  // from the near plane

    // Without a mask both layers count, and the blocker at z = -5 lies in front of the field.
    auto any = Physics::RaycastFromScreen(Camera(), {960, 540});
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->collider->Name(), "Blocker");

    // Off to the side of the field: nothing on layer 6.
    EXPECT_FALSE(Physics::RaycastFromScreen(Camera(), {10, 10}, LayerMask::Only(6)).has_value());
    EXPECT_FALSE(Physics::RaycastFromScreen(Camera(), {960, 540}, LayerMask::Only(3)).has_value());
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitAlongTheRay) {
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hits;
        const char* name;
        float distance;
    };
    auto& sphere = Make<SphereCollider>("Sphere", {0, 0, 5}, 0);
    sphere.SetRadius(1);
    auto& box = Make<BoxCollider>("Box", {0, 0, 10}, 0);
    box.SetSize({2, 2, 2});
    // Turned by 45 degrees, the box points an edge at the ray, half a diagonal or sqrt(2) from its
    // centre. Coming from z = 20 the hit is at 20 - 10 - 1.414 = 8.586.
    box.GetTransform().SetEulerAngles({0, 45, 0});
    // The sphere's front is at 5 - 1 = 4 and hides the box behind it. At y = 3 the ray passes
    // above both shapes, which reach up to 1, and the last ray points away from them.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, "Sphere", 4.0f},
        {{0, 0, 20}, {0, 0, -1}, true, "Box", 20.0f - 10.0f - std::sqrt(2.0f)},
        {{0, 3, 0}, {0, 0, 1}, false, "", 0},
        {{0, 0, 0}, {0, 0, -1}, false, "", 0},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(Ray{c.origin, c.direction});
        ASSERT_EQ(hit.has_value(), c.hits) << c.origin.y << " " << c.origin.z;
        if (!hit)
            continue;
        EXPECT_EQ(hit->collider->Name(), c.name);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
    // The limit of 3 ends the ray short of the sphere's front at 4.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 3.0f).has_value());
}

TEST_F(PhysicsTest, Physics2DPointAndRayQueriesFollowTheTransform) {
    auto& box = Make<BoxCollider2D>("Box", {5, 0, 0}, 0);
    box.SetSize({2, 1});
    box.GetTransform().SetEulerAngles({0, 0, 90});  // now 1 wide, 2 tall
    auto& circle = Make<CircleCollider2D>("Circle", {-5, 0, 0}, 2);
    circle.GetTransform().SetLocalScale({2, 2, 1});  // radius 1

    // The turned box covers x from 4.5 to 5.5 and y from -1 to 1, so this point is inside and
    // {5.9, 0} is outside. Without the rotation both answers would be reversed.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0.9f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-5.9f, 0}), &circle);
    // The same point as above, but the circle is on layer 2 and the mask admits layer 0.
    EXPECT_EQ(Physics2D::OverlapPoint({-5.9f, 0}, LayerMask::Only(0)), nullptr);

    auto right = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(right.has_value());
    EXPECT_EQ(right->collider, &box);
    // The near side of the turned box is at 5 - 0.5 = 4.5, which also puts it beyond the limit of
    // 4 used in the last check.
    EXPECT_NEAR(right->distance, 4.5f, 1e-4f);
    auto left = Physics2D::Raycast({0, 0}, {-1, 0});
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->collider, &circle);
    EXPECT_NEAR(left->distance, 4.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f).has_value());
}

TEST_F(PhysicsTest, InactiveAndDisabledCollidersAreNotHit) {
    auto& box = Make<BoxCollider>("Box", {0, 0, 5}, 0);
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    // Shows that the ray does hit at first, so the misses below come from the switches alone.
    ASSERT_TRUE(Physics::Raycast(ray).has_value());
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
    // Enabled again so that the next miss can be due only to the inactive object.
    box.SetEnabled(true);
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
}

}  // namespace
}  // namespace engine
