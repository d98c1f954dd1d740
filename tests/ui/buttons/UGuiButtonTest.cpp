/*
 * Tests UGuiButton's pointer events, the limits on what counts as a click, the repeating hold, and
 * the scale and colour animations. A typical test makes a button, binds the counters, injects
 * input or calls an animation, steps the clock and compares. Each input helper uses up one frame
 * of 1/60 s, so exact waits subtract those frames and upper limits allow for one. The counters
 * belong to the fixture and are not reset when another button is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ButtonTestScene.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/ui/Text.h"
#include "ui/buttons/UGuiButton.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class UGuiButtonTest : public ButtonTestScene {
protected:
    // Points `button` at the new object and leaves an earlier one in the scene. Each new box sits
    // at the screen centre too, so loops that call this destroy the old button and step a frame
    // first.
    UGuiButton& MakeButton() {
        GameObject& object = Box("Button");
        button = &object.AddComponent<UGuiButton>();
        return *button;
    }
    // Counts every event of the six lists through persistent listeners.
    void CountAll() {
        // Binds to the current `button`, so MakeButton or an assignment has to come first. It also
        // changes behaviour: a click list without a listener starts no reload interval.
        button->MouseDownEvent.AddPersistentListener([this] { ++downs; });
        button->MouseUpAsButtonEvent.AddPersistentListener([this] { ++clicks; });
        button->MouseUpEvent.AddPersistentListener([this] { ++ups; });
        button->MouseEnterEvent.AddPersistentListener([this] { ++enters; });
        button->MouseExitEvent.AddPersistentListener([this] { ++exits; });
        // Times are kept instead of a count so that tests can check the delay and the gaps.
        button->MouseHoldEvent.AddPersistentListener([this] { holds.push_back(Now()); });
    }
    float ScaleX() const { return button->GetTransform().LocalScale().x; }

    UGuiButton* button = nullptr;
    int downs = 0, clicks = 0, ups = 0, enters = 0, exits = 0;
    std::vector<double> holds;
};

TEST_F(UGuiButtonTest, ReloadTimeSpacesAcceptedClicks) {
    MakeButton().ClickReloadTime = 1.0f;
    CountAll();
    StepSeconds(1.0);  // the guards count from the start of the application
    TapAt();
    EXPECT_EQ(clicks, 1);
    // The next tap adds two frames of its own, so its release falls exactly 0.4 s after the first
    // one.
    StepSeconds(0.4 - 2 * Frame);
    TapAt();  // 0.4 s after the first
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    StepSeconds(0.7 - 2 * Frame);
    TapAt();  // 1.1 s after the first
    // Accepted 1.1 s after the first click although only 0.7 s after the refused one, so a refused
    // tap does not restart the interval. Presses follow the same guard, as `downs` shows.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 2);
}

TEST_F(UGuiButtonTest, LongPressIsNoClickUnlessTheLimitIsOff) {
    struct Case {
        float maxTime;
        double held;
        int clicks;
    };
    // With a limit of 0.5 s, 0.6 s is too long and 0.3 s is a click. A limit of zero or below
    // switches the check off, so even 2 s counts.
    const Case cases[] = {{0.5f, 0.6, 0}, {0.0f, 0.6, 1}, {-1.0f, 2.0, 1}, {0.5f, 0.3, 1}};
    for (const Case& c : cases) {
        MakeButton().ClickMaxTime = c.maxTime;
        CountAll();
        clicks = 0;
        Down();
        // The frame stepped by Up belongs to the held time, so the wait is one frame shorter.
        StepSeconds(c.held - Frame);
        Up();
        EXPECT_EQ(clicks, c.clicks) << "max " << c.maxTime << " held " << c.held;
        engine::ObjectDestroyer::Destroy(button->GetGameObject());
        StepFrame();
    }
}

TEST_F(UGuiButtonTest, ClickRangeIsAPartOfTheScreenHeight) {
    struct Case {
        int screenHeight;
        float range;
        float moved;
        int clicks;
    };
    // The range itself is already too far: at a height of 1080, 42 pixels still click and 43 do
    // not. At 720 the range is 28.
    const Case cases[] = {
        {1080, 43, 42, 1}, {1080, 43, 43, 0}, {1080, 43, 60, 0}, {720, 28, 27, 1}, {720, 28, 30, 0}};
    for (const Case& c : cases) {
        Backend().SetScreen({c.screenHeight * 16 / 9, c.screenHeight});
        StepFrame();
        // The shared Centre fits only the 1920 x 1080 screen. A height of 720 gives a width of
        // 1280 and a centre of (640, 360).
        const Vector2 centre{c.screenHeight * 16 / 9 / 2.0f, c.screenHeight / 2.0f};
        MakeButton();
        EXPECT_FLOAT_EQ(button->ClickRange, c.range);
        CountAll();
        clicks = 0;
        Down(centre);
        MoveTo(centre + Vector2{c.moved, 0});
        Up(centre + Vector2{c.moved, 0});
        EXPECT_EQ(clicks, c.clicks) << c.screenHeight << " moved " << c.moved;
        engine::ObjectDestroyer::Destroy(button->GetGameObject());
        StepFrame();
    }
}

TEST_F(UGuiButtonTest, HoldRepeatsFromATenthOfASecondUntilTheRelease) {
    MakeButton();
    CountAll();
    Down();
    const double pressed = Now();
    StepSeconds(0.5);
    Up();
    const size_t count = holds.size();
    ASSERT_GE(count, 10u);
    EXPECT_GE(holds.front() - pressed, 0.1 - 1e-6);
    EXPECT_LE(holds.front() - pressed, 0.1 + Frame + 1e-6);
    for (size_t i = 1; i < count; ++i) {
        EXPECT_GE(holds[i] - holds[i - 1], 0.02 - 1e-6);
        // Calls are at least 0.02 s apart, but a frame lasts only 0.0167 s, so a repeat waits for
        // the second frame and the gap becomes about 0.033 s. The 0.4 s left after the first delay
        // thus hold about 12 calls, enough for the minimum of 10 above.
        EXPECT_LE(holds[i] - holds[i - 1], 2 * Frame + 1e-6);
    }
    StepSeconds(0.3);
    EXPECT_EQ(holds.size(), count);
}

TEST_F(UGuiButtonTest, AQuickSecondPressDoesNotDoubleTheHold) {
    MakeButton();
    CountAll();
    // Released before the 0.1 s delay is over. If its timer lived on beside that of the second
    // press, calls would come closer together than 0.02 s.
    TapAt();
    Down();
    StepSeconds(0.3);
    Up();
    for (size_t i = 1; i < holds.size(); ++i)
        EXPECT_GE(holds[i] - holds[i - 1], 0.02 - 1e-6);
}

TEST_F(UGuiButtonTest, HidingAHeldButtonEndsTheHold) {
    MakeButton();
    CountAll();
    Down();
    StepSeconds(0.2);
    // The hold must be running before the button is hidden, or the equal counts below would prove
    // nothing.
    ASSERT_FALSE(holds.empty());
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->isDown());
    const size_t count = holds.size();
    StepSeconds(0.2);
    // The mouse button is still down when the object comes back, yet the hold does not resume: it
    // takes a new press.
    button->GetGameObject().SetActive(true);
    StepSeconds(0.2);
    EXPECT_EQ(holds.size(), count);
    Up();
}

TEST_F(UGuiButtonTest, ListsFireOnlyWithAListener) {
    MakeButton().ClickReloadTime = 1.0f;
    StepSeconds(1.0);
    TapAt();  // nothing bound: no guard interval starts
    int runtime = 0;
    engine::Connection call = button->MouseUpAsButtonEventAdd([&] { ++runtime; });
    EXPECT_EQ(button->MouseUpAsButtonEventCount, 1);
    // This tap follows the unbound one at once, well within the 1 s interval, and is accepted
    // because that one started no interval.
    TapAt();
    EXPECT_EQ(runtime, 1);
    button->MouseUpAsButtonEventSub(call);
    EXPECT_EQ(button->MouseUpAsButtonEventCount, 0);
    // With the guard off, the missing call below can only come from the removed listener.
    button->ClickReloadTime = 0.0f;
    TapAt();
    EXPECT_EQ(runtime, 1);
}

TEST_F(UGuiButtonTest, EventsFollowThePointer) {
    MakeButton();
    CountAll();
    MoveTo(Centre);
    TapAt();
    // The button covers 810 to 1110 across and 480 to 600 up, so this move leaves it and gives the
    // single exit.
    MoveTo({10, 10});
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(UGuiButtonTest, AutoDownShrinksWhileHeld) {
    MakeButton().AutoDown = true;
    Down();
    StepSeconds(0.35);
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-4f);
    EXPECT_TRUE(button->isDown());
    Up();
    StepSeconds(0.35);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    // Leaving the button restores it too.
    Down();
    StepSeconds(0.35);
    // The mouse button stays down, but leaving ends the press for the button and lets the scale
    // return to 1.
    MoveTo({10, 10});
    EXPECT_FALSE(button->isDown());
    StepSeconds(0.35);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    Up({10, 10});
}

TEST_F(UGuiButtonTest, NoPressFeedbackWhileAClickAnimationRuns) {
    MakeButton().AutoDown = true;
    button->UIClick1(0.2f, 1.2f);
    EXPECT_TRUE(button->Clicking);
    StepSeconds(0.05);
    Down();
    StepSeconds(0.4);  // the click animation (0.1 s + 0.3 s) ends on the rest scale
    EXPECT_FALSE(button->Clicking);
    // The press made during the animation is still held, yet the scale is 1 and not 0.9: the
    // shrink is skipped, not postponed. The next press shrinks as usual.
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    Up();
    Down();
    StepSeconds(0.35);
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-4f);
    Up();
}

TEST_F(UGuiButtonTest, AutoClickPlaysTheSecondCurveOnDownAndClick) {
    MakeButton().AutoClick = true;
    CountAll();
    Down();
    EXPECT_TRUE(button->Clicking);
    StepFrames(3);
    EXPECT_GT(ScaleX(), 1.0f);
    EXPECT_LT(button->GetTransform().LocalScale().z, 1.0f);  // the per-axis rate (1.2, 1.1, 0)
    Up();
    StepSeconds(0.5);
    EXPECT_FALSE(button->Clicking);
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
}

TEST_F(UGuiButtonTest, AStoppedClickAnimationGivesThePressFeedbackBack) {
    MakeButton().AutoDown = true;
    button->UIClick2(0.4f, 1.2f);
    StepFrames(2);
    // Clears Clicking within the call. If it stayed set, the press below would get no shrink, as
    // while a click animation runs.
    button->UIRest();  // stops the press half-way
    EXPECT_FALSE(button->Clicking);
    StepSeconds(0.35);
    Down();
    StepSeconds(0.35);
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-4f);
    Up();
}

TEST_F(UGuiButtonTest, CloseSilencesEverythingButARelease) {
    MakeButton().AutoDown = true;
    CountAll();
    Down();
    EXPECT_TRUE(button->isDown());
    StepSeconds(0.35);
    // Drops the calls made before Close, so that the empty list at the end speaks for Close alone.
    holds.clear();
    button->MyStatus = AnimatedButton::Status::Close;
    Up();
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(ups, 0);
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-4f);  // a release in Close is kept without the feedback
    // Returns to the rest scale without an animation and leaves the status at Close, as the silent
    // input below shows. Unlike the release above, a new press in Close does not even set isDown.
    button->UIRest_NoAct();
    downs = clicks = enters = exits = 0;
    MoveTo({10, 10});
    MoveTo(Centre);
    Down();
    StepSeconds(0.35);
    EXPECT_FALSE(button->isDown());
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    Up();
    MoveTo({10, 10});
    EXPECT_EQ(downs + clicks + ups + enters + exits, 0);
    EXPECT_TRUE(holds.empty());
}

TEST_F(UGuiButtonTest, FadeInComesBackFromHalfGreyAndTransparent) {
    GameObject& object = Box("Button");
    // Coloured before the button is added, because the button takes its original colour from the
    // image, and the fade-in has to end on this red.
    object.GetComponent<engine::ui::Image>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    button = &object.AddComponent<UGuiButton>();
    button->UIFadeOut();
    EXPECT_EQ(button->MyStatus, AnimatedButton::Status::Close);
    StepSeconds(0.35);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(button->GetColor().a, 0.0f);
    // The finished fade-out has deactivated the object, so the test activates it again before
    // fading in.
    object.SetActive(true);
    button->UIFadeIn();
    EXPECT_EQ(button->MyStatus, AnimatedButton::Status::Normal);
    // The fade-in starts from transparent half grey, not from the faded red, and reaches full red
    // within about 0.32 s.
    EXPECT_EQ(button->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.0f}));
    StepSeconds(0.15);
    EXPECT_GT(button->GetColor().a, 0.0f);
    EXPECT_LT(button->GetColor().a, 1.0f);
    StepSeconds(0.17);
    EXPECT_EQ(button->GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(UGuiButtonTest, FadeInStopsARunningFadeOut) {
    MakeButton().UIFadeOut();
    StepFrames(5);
    button->UIFadeIn();
    // Five frames are about 0.08 s into the fade-out. Had it kept running, it would have hidden
    // the button during this wait.
    StepSeconds(0.5);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(button->GetColor(), Color::White());
}

TEST_F(UGuiButtonTest, ShowHighlightAndDim) {
    struct Case {
        const char* name;
        void (*op)(UGuiButton&);
        float scale;
        Color color;
    };
    const Color grey{0.4f, 0.4f, 0.4f, 1.0f};
    // The argument of UIOff, UIOff_NoAction and UIOn_NoAction is the final scale. That of
    // UIZoomOut is not: called with 0.2 it ends at scale 2 and fully transparent.
    const Case cases[] = {
        {"UIOn", [](UGuiButton& b) { b.UIOn(); }, 1.3f, Color::White()},
        {"UIDown", [](UGuiButton& b) { b.UIDown(); }, 0.9f, Color::White()},
        {"UIOff", [](UGuiButton& b) { b.UIOff(0.8f); }, 0.8f, grey},
        {"UIOff_NoAction", [](UGuiButton& b) { b.UIOff_NoAction(0.7f); }, 0.7f, grey},
        {"UIOn_NoAction", [](UGuiButton& b) { b.UIOn_NoAction(1.1f); }, 1.1f, Color::White()},
        {"UIZoomOut", [](UGuiButton& b) { b.UIZoomOut(0.2f); }, 2.0f, Color{1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        MakeButton();
        c.op(*button);
        StepSeconds(0.32);
        EXPECT_NEAR(ScaleX(), c.scale, 1e-4f) << c.name;
        EXPECT_EQ(button->GetColor(), c.color) << c.name;
        // No frame is stepped before the next check, so the rest scale has to be back within the
        // call.
        button->UIRest_NoAct();
        EXPECT_NEAR(ScaleX(), 1.0f, 1e-6f);
        engine::ObjectDestroyer::Destroy(button->GetGameObject());
        StepFrame();
    }
}

TEST_F(UGuiButtonTest, RestScaleAndKindAreTakenAtCreation) {
    GameObject& object = Box("Button");
    object.GetTransform().SetLocalScale({2, 2, 1});
    button = &object.AddComponent<UGuiButton>();
    EXPECT_EQ(button->OriginalScale, (Vector3{2, 2, 1}));
    EXPECT_EQ(button->MyRendererType, UGuiButton::RendererType::Image);
    // Changed after creation, so it does not count as the rest scale: UIRest goes back to 2, not
    // 5.
    object.GetTransform().SetLocalScale({5, 5, 1});
    button->UIRest();
    StepSeconds(0.32);
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);

    GameObject& bare = GameObject::CreateUI("Bare", canvas);
    UGuiButton& plain = bare.AddComponent<UGuiButton>();
    EXPECT_EQ(plain.MyRendererType, UGuiButton::RendererType::None);
    // With no graphic to read, GetColor answers white.
    EXPECT_EQ(plain.GetColor(), Color::White());
    plain.UIFadeOut();  // without a graphic the hide still follows
    StepSeconds(0.35);
    EXPECT_FALSE(bare.ActiveSelf());
}

TEST_F(UGuiButtonTest, CheckRendererModeTriesTheConfiguredKindFirst) {
    struct Case {
        bool image;
        bool text;
        UGuiButton::RendererType configured;
        UGuiButton::RendererType result;
    };
    using R = UGuiButton::RendererType;
    // A missing Image falls back to Text and a missing Text to Image. None is kept even when both
    // graphics exist, so it switches the search off.
    const Case cases[] = {{true, true, R::Image, R::Image},  {true, true, R::Text, R::Text},
                          {false, true, R::Image, R::Text},  {true, false, R::Text, R::Image},
                          {false, false, R::Image, R::None}, {true, true, R::None, R::None}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::CreateUI("Kind", canvas);
        if (c.image)
            object.AddComponent<engine::ui::Image>();
        if (c.text)
            object.AddComponent<engine::ui::Text>();
        UGuiButton& b = object.AddComponent<UGuiButton>();
        b.MyRendererType = c.configured;
        b.CheckRendererMode();
        EXPECT_EQ(b.MyRendererType, c.result) << c.image << c.text << static_cast<int>(c.configured);
    }
}

}  // namespace
