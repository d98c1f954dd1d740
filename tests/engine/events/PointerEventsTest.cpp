/*
 * Feeds simulated mouse and touch input through a headless engine and checks which UI elements and
 * world colliders receive pointer events, and in what order. The fixture puts an event system and
 * one canvas in place; helpers add boxes to that canvas, and the recorders on them append lines to
 * a log the fixture owns. A test injects input for the current or a later frame, steps enough
 * frames for it to be processed, then compares the log or the state of the event system. Nothing
 * reaches the log until frames are stepped or a press is cancelled directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectDestroyer.h"

#include "engine/base/Mathf.h"
#include "engine/events/BoxCollider.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/events/EventSystem.h"
#include "engine/events/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

using namespace ui;

// Writes every pointer event it receives as "kind:object" into a shared log.
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    // Keeps a reference, not a copy, so recorders on several objects share one log and their
    // events interleave in the order they were raised. The vector has to outlive the component.
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Write("init"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }

private:
    // The object name is the only thing that tells two recorders apart in a shared log, so objects
    // within one test need different names.
    void Write(const char* kind) { log_.push_back(std::string(kind) + ":" + Name()); }
    std::vector<std::string>& log_;
};

// Only click: no down handler, so the click handler takes the press.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickOnly(int& clicks) : clicks_(clicks) {}
    void OnPointerClick(PointerEventData&) override { ++clicks_; }

private:
    int& clicks_;
};

// Filters the log down to one kind of event and keeps the order. The match is anchored at position
// 0 and includes the colon, so "up" finds "up:A" but not a longer kind or an object whose name
// contains "up".
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind(kind + ":", 0) == 0)
            out.push_back(line);
    return out;
}

// The screen is 1920 x 1080; a canvas without scaler puts child (0, 0) at the screen centre.
class PointerEventsTest : public HeadlessFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the objects created below live in the engine it
        // prepares.
        HeadlessFixture::SetUp();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &GameObject::CreateUI("Canvas").AddComponent<Canvas>();
    }

    // A white box centred at screen (960 + x, 540 + y).
    GameObject& Box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        // Without a parent the box becomes a child of the fixture's canvas, where later siblings
        // lie above earlier ones; creation order in a test is therefore stacking order.
        GameObject& object = GameObject::CreateUI(name, parent ? parent : &canvas->GetGameObject());
        object.GetRectTransform()->SetAnchoredPosition(centre);
        object.GetRectTransform()->SetSizeDelta(size);
        // The Image is what the pointer hits. It has no event handler of its own, so a plain Box
        // catches the ray but records nothing.
        object.AddComponent<Image>();
        return object;
    }
    GameObject& RecordedBox(const std::string& name, Vector2 centre, Vector2 size,
                            GameObject* parent = nullptr) {
        // The recorder sits on the same object as the Image, so a hit on the box is logged under
        // its own name.
        GameObject& object = Box(name, centre, size, parent);
        object.AddComponent<PointerRecorder>(log);
        return object;
    }
    // Turns canvas coordinates into the screen pixels that input uses: local (10, 10) becomes
    // (970, 550). The offsets are half of the 1920 x 1080 screen, so this holds only while the
    // canvas is unscaled.
    static Vector2 Screen(Vector2 local) { return {960 + local.x, 540 + local.y}; }

    // Down at `from`, up at `to` one frame later (the pointer moves there in between).
    void PressAndRelease(Vector2 from, Vector2 to) {
        Input::Inject(InputEvent::MouseButtonDown(0, Screen(from)));
        // The last argument is the number of frames to wait. The move is queued before the release
        // of the same frame, so the pointer is already at its new place when the button comes up.
        Input::Inject(InputEvent::MouseMove(Screen(to)), 1);
        Input::Inject(InputEvent::MouseButtonUp(0, Screen(to)), 1);
        // Two frames consume the input of frames 0 and 1; the third would show any event that
        // arrives late.
        StepFrames(3);
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, ClickOnlyWhenReleasedOverThePressedObject) {
    struct Case {
        // In canvas coordinates. A covers x from -100 to 100 and B from 200 to 400, so (10, 10)
        // stays on A, (300, 0) is the centre of B, and (0, 400) is above both.
        Vector2 release;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {{10, 10}, {"click:A"}},  // same object
        {{300, 0}, {}},           // released over B
        {{0, 400}, {}},           // released over nothing
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject& a = RecordedBox("A", {0, 0}, {200, 200});
        GameObject& b = RecordedBox("B", {300, 0}, {200, 200});
        PressAndRelease({0, 0}, c.release);
        EXPECT_EQ(Only(log, "click"), c.clicks) << c.release.x << "," << c.release.y;
        // The pressed object always hears the release, even when the pointer left it.
        EXPECT_EQ(Only(log, "up"), std::vector<std::string>{"up:A"});
        // Both boxes are rebuilt for each case under the same names. Removing them at once keeps
        // old boxes from lying under the new ones, and the extra frame lets the event system run
        // without them before the log is cleared.
        DestroyImmediate(a);
        DestroyImmediate(b);
        StepFrame();
    }
}

TEST_F(PointerEventsTest, DownUpClickArriveInOrderWithinOneClick) {
    RecordedBox("A", {0, 0}, {100, 100});
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    // Compares the whole log, so an additional event would fail as well as a wrong order. There is
    // no exit because the mouse stays over A after the click.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "init:A", "up:A", "click:A"}));
}

TEST_F(PointerEventsTest, TopmostRaycastTargetReceivesThePress) {
    RecordedBox("Below", {0, 0}, {200, 200});
    GameObject& above = RecordedBox("Above", {50, 0}, {200, 200});
    // A later sibling draws on top; a non-target graphic over both is ignored.
    Box("Decoration", {0, 0}, {400, 400}).GetComponent<Image>()->SetRaycastTarget(false);
    // Below covers x from -100 to 100 and Above from -50 to 150, so x = 20 lies in both and the
    // stacking has to decide. Decoration covers the point too, and would win as the last sibling
    // if it were a target.
    ClickMouse(Screen({20, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Above"});

    // A canvas with a higher sort order is above this whole canvas, whatever the creation order.
    log.clear();
    // Takes Above out, which leaves Below as the competitor at the centre within the first canvas.
    above.SetActive(false);
    GameObject& topCanvas = GameObject::CreateUI("Top");
    topCanvas.AddComponent<Canvas>().SetSortOrder(5);
    RecordedBox("Overlay", {0, 0}, {100, 100}, &topCanvas);
    // Raises the first canvas as well, so the result depends on comparing 5 with 1 and not on one
    // canvas having an order and the other none.
    canvas->SetSortOrder(1);
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Overlay"});
}

TEST_F(PointerEventsTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    RecordedBox("Below", {0, 0}, {200, 200});
    GameObject& group = GameObject::CreateUI("Group", &canvas->GetGameObject());
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    RecordedBox("InGroup", {0, 0}, {200, 200}, &group);

    // The group first behaves as an ordinary parent: InGroup is the later sibling and hides Below.
    // This gives the second half something to differ from.
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:InGroup"});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    log.clear();
    // The setting is on the group, yet it takes the child out of the hit test; the same click at
    // the same place now reaches Below.
    canvasGroup.SetBlocksRaycasts(false);
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Below"});
}

TEST_F(PointerEventsTest, NonInteractableGroupBlocksButDisablesTheButton) {
    GameObject& group = GameObject::CreateUI("Group", &canvas->GetGameObject());
    auto& canvasGroup = group.AddComponent<CanvasGroup>();
    GameObject& object = Box("Button", {0, 0}, {200, 100}, &group);
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Connect([&] { ++clicks; });

    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(clicks, 1);

    // Unlike a group that lets rays through, this one still catches the pointer. The click is
    // swallowed, so the count stays at 1 while the pointer still counts as over UI.
    canvasGroup.SetInteractable(false);
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

// The object a click went to can be asked for in the frame of the click, and only then.
TEST_F(PointerEventsTest, TheClickOfAFrameNamesItsObjectForThatFrameOnly) {
    GameObject& object = Box("Button", {0, 0}, {200, 100});
    auto& button = object.AddComponent<Button>();
    // Filled inside the click handler, because the answer is expected to exist while the frame of
    // the click is being processed. It stays null if the handler never runs.
    GameObject* clickedThen = nullptr;
    button.OnClick().Connect(
        [&] { clickedThen = EventSystem::Current()->ClickedThisFrame(PointerEventData::MousePointerId); });
    ClickMouse(Screen({0, 0}));
    StepFrames(2);
    EXPECT_EQ(clickedThen, &object);
    // One more frame without input is enough to forget the click.
    StepFrame();
    EXPECT_EQ(EventSystem::Current()->ClickedThisFrame(PointerEventData::MousePointerId), nullptr);
    // Pointer id 0 belongs to a finger, and the mouse has an id of its own, so the two are asked
    // for separately.
    EXPECT_EQ(EventSystem::Current()->ClickedThisFrame(0), nullptr) << "no finger clicked";
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerUpTheChain) {
    GameObject& parent = RecordedBox("Parent", {0, 0}, {300, 300});
    // Child lies over Parent and takes the hit but has no handlers, so the events have to climb to
    // Parent.
    Box("Child", {0, 0}, {100, 100}, &parent);
    int clicks = 0;
    // A second click handler on the same object. Both it and the recorder must hear the one click,
    // which is why the counter and the log are both checked.
    parent.AddComponent<ClickOnly>(clicks);
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "down"), std::vector<std::string>{"down:Parent"});
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Parent"});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, DragEventsArriveInOrderAndDropOnTheTargetUnderThePointer) {
    RecordedBox("Source", {-300, 0}, {200, 200});
    RecordedBox("Slot", {300, 0}, {200, 200});
    Input::Inject(InputEvent::MouseButtonDown(0, Screen({-300, 0})));
    // Moves 5 pixels from the press point. The expected log has no begin or drag for it, so a
    // small movement must not start a drag.
    Input::Inject(InputEvent::MouseMove(Screen({-295, 0})), 1);  // under the threshold
    // Now 100 pixels from the press point, so the drag begins. Source covers x from -400 to -200,
    // and the pointer on that edge still counts as over it; the exit comes with the next move.
    Input::Inject(InputEvent::MouseMove(Screen({-200, 0})), 2);
    Input::Inject(InputEvent::MouseMove(Screen({300, 0})), 3);
    Input::Inject(InputEvent::MouseButtonUp(0, Screen({300, 0})), 4);
    StepFrames(6);
    // Source keeps receiving the drag after the pointer has left it, while enter and exit follow
    // what is under the pointer. On release the order is up, drop, end: the target hears the drop
    // before the source hears that its drag is over. No click follows a drag.
    std::vector<std::string> expected = {"enter:Source", "down:Source", "init:Source", "begin:Source",
                                         "drag:Source",  "exit:Source", "enter:Slot",  "drag:Source",
                                         "up:Source",    "drop:Slot",   "end:Source"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerEventsTest, ACancelledPressNeitherClicksNorDropsAndItsReleaseDoesNothing) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // while pressed, one a frame, before the cancel
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"press", {}, {"enter:Source", "down:Source", "init:Source", "up:Source"}},
        {"drag",
         {{-200, 0}, {300, 0}},
         {"enter:Source", "down:Source", "init:Source", "begin:Source", "drag:Source", "exit:Source",
          "enter:Slot", "drag:Source", "up:Source", "end:Source"}},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject& source = RecordedBox("Source", {-300, 0}, {200, 200});
        GameObject& slot = RecordedBox("Slot", {300, 0}, {200, 200});
        Input::Inject(InputEvent::MouseButtonDown(0, Screen({-300, 0})));
        // Frames are stepped by hand here instead of scheduling the input ahead, because
        // CancelPress is called directly and has to fall between two frames.
        StepFrame();
        for (Vector2 move : c.moves) {
            Input::Inject(InputEvent::MouseMove(Screen(move)));
            StepFrame();
        }
        // Cancelling sends up to the pressed object, and end as well if a drag was running, but no
        // click and no drop. The second call must add nothing to the log.
        EventSystem::Current()->CancelPress(PointerEventData::MousePointerId);
        EventSystem::Current()->CancelPress(PointerEventData::MousePointerId);  // no longer pressed
        // The release happens where it would otherwise have had an effect: over Source in the
        // first case, which would click, and over Slot in the second, which would drop.
        Vector2 last = c.moves.empty() ? Vector2{-300, 0} : c.moves.back();
        Input::Inject(InputEvent::MouseButtonUp(0, Screen(last)));
        StepFrames(2);
        EXPECT_EQ(log, c.expected) << c.name;
        DestroyImmediate(source);
        DestroyImmediate(slot);
        // Leaves the pointer over nothing, so the next case starts with a fresh enter on its new
        // Source.
        Input::Inject(InputEvent::MouseMove(Screen({0, 400})));
        StepFrame();
    }
}

TEST_F(PointerEventsTest, DragTakenByAParentCancelsTheChildsClick) {
    // The child takes presses; the parent (a scroll list, say) takes drags.
    class DragOnly : public Behaviour, public IDragHandler {
    public:
        void OnDrag(PointerEventData&) override { ++drags; }
        int drags = 0;
    };
    // The list covers 600 x 600 and the item sits in its middle. The item's Button handles the
    // press, but only the list handles drags, so press and drag end up with different objects.
    GameObject& list = Box("List", {0, 0}, {600, 600});
    auto& dragger = list.AddComponent<DragOnly>();
    auto& item = Box("Item", {0, 0}, {200, 200}, &list).AddComponent<Button>();
    int clicks = 0;
    item.OnClick().Connect([&] { ++clicks; });
    Input::Inject(InputEvent::MouseButtonDown(0, Screen({0, 0})));
    Input::Inject(InputEvent::MouseMove(Screen({0, 50})), 1);
    // The release at (0, 50) is still inside the item, which reaches 100 units from its centre.
    // Without the drag this would have been a click.
    Input::Inject(InputEvent::MouseButtonUp(0, Screen({0, 50})), 2);
    StepFrames(4);
    EXPECT_EQ(dragger.drags, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item.IsPressed());  // the press was released when the drag began
}

TEST_F(PointerEventsTest, TouchesAreSeparatePointersThatEnterOnPressAndExitOnRelease) {
    RecordedBox("A", {-300, 0}, {200, 200});
    RecordedBox("B", {300, 0}, {200, 200});
    // Two fingers with ids 0 and 1 are down in the same frame, each with its own pressed object.
    BeginTouch(Screen({-300, 0}), 0);
    BeginTouch(Screen({300, 0}), 1);
    StepFrame();
    EndTouch(Screen({-300, 0}), 0);
    EndTouch(Screen({300, 0}), 1);
    StepFrames(2);
    EXPECT_EQ(Only(log, "click"), (std::vector<std::string>{"click:A", "click:B"}));
    // A lifted finger no longer points anywhere, so each release ends with an exit, unlike the
    // mouse, which goes on hovering.
    EXPECT_EQ(Only(log, "exit"), (std::vector<std::string>{"exit:A", "exit:B"}));
}

TEST_F(PointerEventsTest, MaskedPartsOfAChildAreNotHit) {
    GameObject& viewport = Box("Viewport", {0, 0}, {200, 200});
    viewport.AddComponent<RectMask2D>();
    // The viewport's own image is taken out of the hit test, so that only Content can answer a
    // click here.
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    // Content reaches from x = -400 to 400, but the mask shows only -100 to 100. A click at 50 is
    // inside both, one at 300 only inside the hidden part.
    RecordedBox("Content", {0, 0}, {800, 200}, &viewport);
    ClickMouse(Screen({50, 0}));
    StepFrames(3);
    ClickMouse(Screen({300, 0}));  // outside the mask, still inside the content
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Content"});
    // The pointer still rests at x = 300, so this shows that nothing was hit there, not merely
    // that no click was sent.
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(PointerEventsTest, TheMainCameraFindsWorldTargetsByDefault) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    // No camera is handed to the event system in this test; it has to find this one by itself.
    cameraObject.AddComponent<Camera>();
    GameObject& note = GameObject::Create("Note");
    note.SetLayer(6);
    note.AddComponent<BoxCollider2D>();
    note.AddComponent<PointerRecorder>(log);
    GameObject& other = GameObject::Create("Other");
    other.GetTransform().SetPosition({3, 0, 0});
    other.AddComponent<BoxCollider2D>();
    other.AddComponent<PointerRecorder>(log);
    // Restricts world events to the layer of Note. Other keeps its default layer and must stay
    // silent although it has a collider and a recorder.
    EventSystem::Current()->SetWorldEventMask(LayerMask::Only(6));

    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    // Three units right of the centre, at ten units' distance: 3 / (10 tan 30deg) of the half height.
    float right = 540.0f * 3.0f / (10.0f * std::tan(30.0f * Mathf::Deg2Rad));
    ClickMouse({960 + right, 540});
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Note"});
    // The same screen point does hit a collider when the mask is not involved. This rules out that
    // Other stayed silent only because the click missed it.
    EXPECT_TRUE(
        Physics::RaycastFromScreen(*cameraObject.GetComponent<Camera>(), {960 + right, 540}).has_value());
}

TEST_F(PointerEventsTest, WorldCollidersAreTargetsWhenNoUiIsHit) {
    // A camera at z = -10 looking along +z; the screen centre looks at the origin.
    EventSystem::Current()->SetWorldCamera([] {
        // The camera view comes from a callback, so no Camera object is needed. The viewport is in
        // pixels and matches the screen, which puts (960, 540) on the view axis.
        CameraView view;
        view.position = {0, 0, -10};
        view.viewport = {0, 0, 1920, 1080};
        return std::optional<CameraView>(view);
    });
    GameObject& cube = GameObject::Create("Cube");
    cube.AddComponent<BoxCollider>();
    cube.AddComponent<PointerRecorder>(log);
    // UI that exists but lies elsewhere, from x = -700 to -500; its presence alone must not keep
    // the pointer from reaching the world.
    RecordedBox("Panel", {-600, 0}, {200, 200});

    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Cube"});
    // A hit on a collider is a pointer target but does not count as UI.
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // UI in front of the cube wins.
    log.clear();
    RecordedBox("Cover", {0, 0}, {100, 100});
    ClickMouse(Screen({0, 0}));
    StepFrames(3);
    EXPECT_EQ(Only(log, "click"), std::vector<std::string>{"click:Cover"});
}

}  // namespace
}  // namespace engine
