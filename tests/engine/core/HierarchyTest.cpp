/*
 * Checks the tree of game objects: reparenting, sibling order, activity, rectangle layout,
 * messages, component lookup and references to destroyed objects. Each test builds a small tree
 * inside the headless fixture and reads the results back at once, without stepping a frame.
 * Expected positions are worked out by hand from the parent's move, turn and scale, or from the
 * anchors and pivot of a rectangle. Errors that the engine should report are counted through the
 * fixture's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Hierarchy : public HeadlessFixture {};

// The tolerance absorbs the rounding that a 90 degree turn leaves in float coordinates.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i)
        names.push_back(parent.GetChild(i)->Name());
    return names;
}

TEST_F(Hierarchy, SetParentKeepsWorldPlacementOrLocalValuesAsAsked) {
    // The parent combines a move of 10, a quarter turn about z and a scale of 2, so skipping any
    // one of them in a conversion gives a wrong answer below.
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 2});

    GameObject& stays = GameObject::Create("Stays");
    stays.GetTransform().SetPosition({10, 4, 0});
    stays.SetParent(&parent, true);
    ExpectNear(stays.GetTransform().Position(), {10, 4, 0});
    ExpectNear(stays.GetTransform().LocalPosition(), {2, 0, 0});  // 4 units up = 2 along the turned x
    // Under a parent of scale 2, a world scale of 1 needs a local scale of 0.5.
    ExpectNear(stays.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});

    GameObject& local = GameObject::Create("Local");
    local.GetTransform().SetPosition({1, 0, 0});
    // With false the local values stay and the world position changes: (1, 0, 0) is scaled to 2,
    // turned onto the y axis and moved by 10, giving (10, 2, 0). InverseTransformPoint then takes
    // the same path backwards.
    local.SetParent(&parent, false);
    ExpectNear(local.GetTransform().LocalPosition(), {1, 0, 0});
    ExpectNear(local.GetTransform().Position(), {10, 2, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint(local.GetTransform().Position()), {1, 0, 0});

    stays.SetParent(nullptr, true);
    ExpectNear(stays.GetTransform().Position(), {10, 4, 0});
    EXPECT_EQ(stays.Parent(), nullptr);
}

TEST_F(Hierarchy, SetParentRefusesCyclesAndActivityFollowsTheNewParent) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    // Two kinds of loop, an object under itself and an object under its own child. Both are
    // refused with an error each, and the tree stays as it was.
    b.SetParent(&b);
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(Log().Count(LogLevel::Error), 2u);

    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    b.SetParent(&off);
    // The object's own flag is untouched; only the effective state follows the inactive parent.
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_TRUE(b.IsChildOf(off));
}

TEST_F(Hierarchy, SiblingOrderMoves) {
    GameObject& parent = GameObject::Create("P");
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, &parent);
    parent.GetChild(0)->SetAsLastSibling();
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "c", "d", "a"));
    parent.GetChild(3)->SetAsFirstSibling();
    EXPECT_THAT(ChildNames(parent), ElementsAre("a", "b", "c", "d"));
    // The index counts positions after the object has been taken out: without "a" the list is b,
    // c, d, and inserting at 2 gives b, c, a, d.
    parent.GetChild(0)->SetSiblingIndex(2);
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "c", "a", "d"));
    parent.FindChild("d")->SetSiblingIndex(1);
    EXPECT_THAT(ChildNames(parent), ElementsAre("b", "d", "c", "a"));
    EXPECT_EQ(parent.FindChild("c")->SiblingIndex(), 2);
    // One past the last child yields null.
    EXPECT_EQ(parent.GetChild(4), nullptr);
    EXPECT_EQ(parent.GetTransform().Find("a")->GetGameObject().Name(), "a");
}

struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Left, bottom, width and height, measured from the parent's pivot.
    Rect expectedInParent;
};

// Parent: 400 x 200 with its pivot in the middle, so its rect spans (-200, -100) to (200, 100).
TEST_F(Hierarchy, RectTransformPlacesItsRectangleByAnchorsPivotAndSize) {
    // Size is the parent's size times the anchor span, plus sizeDelta: "inset" gives 400 - 20 =
    // 380 by 200 - 10 = 190. The pivot then sits at the anchor point plus the anchored position.
    // For "top-left" that is (-200 + 5, 100 - 5) = (-195, 95), and as the pivot is the top edge,
    // the bottom lies 20 lower at 75.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {100, 50}, {-40, -30, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 20}, {-195, 75, 30, 20}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}, {-200, -100, 400, 40}},
    };
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.GetRectTransform()->SetSizeDelta({400, 200});
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& child = GameObject::CreateUI(c.what, &canvas);
        RectTransform& rect = *child.GetRectTransform();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rect.RectInParent(), c.expectedInParent);
    }
}

TEST_F(Hierarchy, RectTransformFollowsItsParentsSizeAndAcceptsPositions) {
    GameObject& canvas = GameObject::CreateUI("Canvas");
    RectTransform& canvasRect = *canvas.GetRectTransform();
    canvasRect.SetSizeDelta({400, 200});
    GameObject& child = GameObject::CreateUI("Bar", &canvas);
    RectTransform& rect = *child.GetRectTransform();
    rect.SetAnchors({1, 1}, {1, 1});  // top-right corner
    // Local positions are measured from the parent's middle, so the corner of a 400 x 200 parent
    // is (200, 100). Widening the parent to 800 moves it to x = 400 with no call on the child.
    EXPECT_EQ(rect.LocalPosition(), Vector3(200, 100, 0));
    canvasRect.SetSizeDelta({800, 200});
    EXPECT_EQ(rect.LocalPosition(), Vector3(400, 100, 0));

    // Setting a position is turned into an offset from the anchor at (400, 100): 390 - 400 = -10
    // and 90 - 100 = -10. The z value passes through unchanged.
    rect.SetLocalPosition({390, 90, 7});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(rect.AnchoredPosition3D().z, 7.0f);
    rect.SetAnchors({0, 0}, {1, 0});
    // The anchors now span the parent's full width of 800, so a width of 100 takes a sizeDelta of
    // 100 - 800 = -700.
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    EXPECT_EQ(rect.SizeDelta().x, -700.0f);
    EXPECT_EQ(rect.Size().x, 100.0f);

    canvas.GetTransform().SetPosition({1000, 0, 0});
    auto corners = rect.WorldCorners();
    // Corners 0 and 1 share the left edge and corner 2 lies on the right, so their distance is the
    // width, which moving the canvas must not change.
    EXPECT_EQ(corners[0].x, corners[1].x);
    EXPECT_EQ(corners[2].x - corners[0].x, 100.0f);
}

class Talker : public Behaviour {
public:
    explicit Talker(std::vector<std::string>& heard) {
        // A message sent without an argument arrives as an empty any and is noted as "-". The cast
        // throws for any type but std::string, so senders have to pass a real string object and
        // not a literal.
        RegisterMessage("OnTweenComplete", [&heard](const std::any& a) {
            heard.push_back("complete:" + (a.has_value() ? std::any_cast<std::string>(a) : std::string("-")));
        });
        RegisterMessage("Other", [&heard](const std::any&) { heard.push_back("other"); });
    }
};

TEST_F(Hierarchy, SendMessageCallsRegisteredHandlersOfTheObjectOnly) {
    std::vector<std::string> heard;
    GameObject& object = GameObject::Create("Talker");
    auto& talker = object.AddComponent<Talker>(heard);
    GameObject& child = GameObject::Create("Child", &object);
    child.AddComponent<Talker>(heard);

    object.SendMessage("OnTweenComplete", std::string("x"));
    object.SendMessage("OnTweenComplete");
    object.SendMessage("NobodyListens", 3);
    // Disabling the component does not stop its messages, so "other" is still heard. Three entries
    // in all also show that the child's Talker stayed silent and that an unknown message is
    // ignored.
    talker.SetEnabled(false);
    object.SendMessage("Other");
    EXPECT_THAT(heard, ElementsAre("complete:x", "complete:-", "other"));
}

class Marker : public Behaviour {};
class OtherMarker : public Behaviour {};

TEST_F(Hierarchy, ComponentLookupsWalkTheTreeAndHonourInactiveObjects) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hiddenBranch = GameObject::Create("Hidden", &root);
    // The marker's own object is active; it counts as hidden because the branch above it is
    // switched off.
    Marker& hidden = GameObject::Create("Deep", &hiddenBranch).AddComponent<Marker>();
    hiddenBranch.SetActive(false);
    Marker& visible = GameObject::Create("Visible", &root).AddComponent<Marker>();
    OtherMarker& onRoot = root.AddComponent<OtherMarker>();

    // Inactive objects are passed over unless true is given. With true, the hidden marker comes
    // first, because its branch is the earlier sibling.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &visible);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &hidden);
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true), ElementsAre(&hidden, &visible));
    EXPECT_EQ(visible.GetGameObject().GetComponentInParent<OtherMarker>(), &onRoot);
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    // Finds the existing component and adds no second one, which the count of 1 below confirms;
    // that count also shows that lookup by a base type works.
    EXPECT_EQ(&root.GetOrAddComponent<OtherMarker>(), &onRoot);
    EXPECT_EQ(root.GetComponents<Behaviour>().size(), 1u);

    // Layer 32 is not accepted and the old value 0 stays in place.
    root.SetLayer(32);
    EXPECT_EQ(root.Layer(), 0);
    root.SetLayer(5);
    EXPECT_EQ(root.Layer(), 5);
}

TEST_F(Hierarchy, ObjRefReadsNullAfterImmediateDestroyAndConvertsToBaseTypes) {
    GameObject& object = GameObject::Create("Thing");
    Marker& marker = object.AddComponent<Marker>();
    ObjRef<Marker> ref = marker;
    // Converting makes a separate reference of the base type, which must still notice the
    // destruction on its own.
    ObjRef<Behaviour> asBase = ref;
    ObjRef<Transform> transform = object.GetTransform();
    EXPECT_EQ(asBase.Get(), &marker);
    EXPECT_TRUE(ref == ObjRef<Marker>(&marker));
    // All three references read as null right after this call, with no frame stepped and none of
    // them reset by hand.
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(ref == nullptr);
}

}  // namespace
}  // namespace engine
