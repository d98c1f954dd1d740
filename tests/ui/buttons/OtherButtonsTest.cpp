/*
 * Drives four kinds of control in a headless scene and reads back listener counts, scales, colours
 * and active flags. Pointer input goes through ButtonTestScene, whose helpers each step a frame,
 * so a tap also moves the clock by two frames. The listeners capture counters of the test or its
 * fixture by reference, and the expected numbers are running totals within a test. ToggleOnOff
 * gets no pointer input: its toggle is switched by code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ButtonTestScene.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/events/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/buttons/ToggleOnOff.h"
#include "ui/buttons/UIButton.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// ---- ButtonYux ----

class ButtonYuxTest : public ButtonTestScene {
protected:
    void SetUp() override {
        ButtonTestScene::SetUp();
        button = &Box("Yux").AddComponent<ButtonYux>();
    }
    ButtonYux* button = nullptr;
};

// A hold starts 0.05 s after the press, repeats while the button is down, and ends on release or
// when the object is hidden.
TEST_F(ButtonYuxTest, HoldStartsAfterAShorterDelay) {
    std::vector<double> holds;
    button->onHoldEvent.AddPersistentListener([&] { holds.push_back(Now()); });
    Down();
    const double pressed = Now();
    StepSeconds(0.3);
    Up();
    ASSERT_GE(holds.size(), 5u);
    EXPECT_GE(holds.front() - pressed, 0.05 - 1e-6);
    // Listeners run only when a frame is stepped, so the first hold may come up to one frame late:
    // between 0.05 s and about 0.067 s after the press. The 1e-6 absorbs rounding.
    EXPECT_LE(holds.front() - pressed, 0.05 + Frame + 1e-6);
    const size_t count = holds.size();
    StepSeconds(0.2);
    EXPECT_EQ(holds.size(), count);
    Down();
    StepSeconds(0.1);
    // Hiding clears isDown without a release. The 0.2 s that follow are far longer than the 0.05 s
    // delay, so a hold still running would show up in the count.
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->isDown);
    const size_t hidden = holds.size();
    StepSeconds(0.2);
    EXPECT_EQ(holds.size(), hidden);
    button->GetGameObject().SetActive(true);
    Up();
}

TEST_F(ButtonYuxTest, ClickListIsTheStandardButtonsWithTheReloadGuard) {
    int layout = 0;
    int runtime = 0;
    button->ClickReloadTime = 1.0f;
    StepSeconds(1.0);
    TapAt();  // no listener yet: nothing fires and no interval starts
    button->OnClick().Connect([&] { ++layout; });
    TapAt();
    EXPECT_EQ(layout, 1);
    StepSeconds(0.5);
    TapAt();
    EXPECT_EQ(layout, 1);
    // The accepted click now lies about 1.1 s back, beyond the reload time of 1 s. The refused tap
    // came only about 0.6 s ago, so this also shows that a refused tap does not restart the
    // interval.
    StepSeconds(0.6);
    engine::Connection call = button->onClickEventAdd([&] { ++runtime; });
    // The count covers listeners added through onClickEventAdd only: the one connected to OnClick
    // is still there and is not included. Both fire on the next tap.
    EXPECT_EQ(button->onClickCount, 1);
    TapAt();  // long presses and far moves are no concern of this button
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(runtime, 1);
    button->onClickEventSub(call);
    EXPECT_EQ(button->onClickCount, 0);
}

TEST_F(ButtonYuxTest, CloseSilencesAndPointerStateIgnoresInteractable) {
    int downs = 0;
    int ups = 0;
    button->onDownEventAdd([&] { ++downs; });
    button->onUpEventAdd([&] { ++ups; });
    button->SetInteractable(false);
    TapAt();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button->IsPressed());
    // In Close the button still tracks the pointer in isDown but calls no listener, so both totals
    // stay at 1.
    button->MyStatus = ButtonYux::Status::Close;
    Down();
    EXPECT_TRUE(button->isDown);
    Up();
    EXPECT_FALSE(button->isDown);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

// ---- UIButton: world objects hit through colliders ----

class UIButtonTest : public ButtonTestScene {
protected:
    // World objects need a camera to be hit. The sprite stays at the origin and the camera looks
    // at it from z = -10, so a press at Centre lands on the 2 x 2 collider.
    void SetUp() override {
        ButtonTestScene::SetUp();
        GameObject& camera = GameObject::Create("Main Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
        // Built inactive, as a template is, so that the kind is set before the button wakes.
        GameObject& object = GameObject::Create("Sprite");
        object.SetActive(false);
        object.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
        object.AddComponent<engine::SpriteRenderer>().SetColor({0, 1, 0, 1});
        button = &object.AddComponent<UIButton>();
        button->MyRendererType = UIButton::RendererType::Sprite;
        object.SetActive(true);
        button->MouseDownEvent.AddPersistentListener([this] { ++downs; });
        button->MouseUpAsButtonEvent.AddPersistentListener([this] { ++clicks; });
        button->MouseDragEvent.AddPersistentListener([this] { ++drags; });
    }
    UIButton* button = nullptr;
    int downs = 0, clicks = 0, drags = 0;
};

TEST_F(UIButtonTest, ColliderPressesClickAndDrag) {
    EXPECT_FLOAT_EQ(button->ClickRange, 43.0f);
    EXPECT_EQ(button->MyRendererType, UIButton::RendererType::Sprite);
    EXPECT_EQ(button->OriginalColor, (Color{0, 1, 0, 1}));
    TapAt();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    Down();
    // The first move, 15 pixels, stays inside the ClickRange of 43 and the second, 60 pixels,
    // leaves it. The release then adds no click to the one from the tap above.
    MoveTo(Centre + Vector2{15, 0});
    MoveTo(Centre + Vector2{60, 0});
    Up(Centre + Vector2{60, 0});
    EXPECT_GE(drags, 1);
    EXPECT_EQ(clicks, 1);  // moved beyond ClickRange
}

TEST_F(UIButtonTest, CloseShrinksAndHides) {
    button->UIClose();
    EXPECT_EQ(button->MyStatus, AnimatedButton::Status::Close);
    // The status changes within the UIClose call, but the object is hidden only after the shrink
    // has run, which 0.32 s covers.
    StepSeconds(0.32);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.0f);
    button->show();
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(button->MyStatus, AnimatedButton::Status::Normal);
}

TEST_F(UIButtonTest, SpriteKeepsItsColourWhenDimmedAtOnce) {
    // The _NoAction form sets the scale within the call and leaves the sprite's colour alone.
    // UIOff below reaches its colour over time and replaces the green with grey: multiplying it by
    // 0.4 would have given (0, 0.4, 0) instead.
    button->UIOff_NoAction(0.8f);
    EXPECT_EQ(button->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.8f);
    button->UIOff(0.8f);
    StepSeconds(0.32);
    EXPECT_EQ(button->GetColor(), (Color{0.4f, 0.4f, 0.4f, 1}));
}

TEST_F(UIButtonTest, ClickAnimationsStartFromTheRestScale) {
    button->GetTransform().SetLocalScale({3, 3, 3});
    button->UIClick(0.1f);
    EXPECT_TRUE(button->Clicking);
    // No frame has been stepped yet, so the call itself puts the scale back from 3 to the rest
    // scale of 1 before the animation begins.
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
    StepSeconds(0.45);
    EXPECT_FALSE(button->Clicking);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

class UIButtonKinds : public ButtonTestScene {};

// The configured kind is tried first, then the others in a fixed order: Image goes on to Sprite
// and Text, Text to Sprite and Image, Sprite to Image and Text. An object with an image and a text
// configured as Sprite therefore ends as Image, and one with no graphic as None.
TEST_F(UIButtonKinds, CheckRendererModeOrders) {
    using R = UIButton::RendererType;
    struct Case {
        bool image, sprite, text;
        R configured, result;
    };
    const Case cases[] = {
        {true, true, true, R::Image, R::Image},   {false, true, true, R::Image, R::Sprite},
        {false, false, true, R::Image, R::Text},  {true, true, true, R::Text, R::Text},
        {true, true, false, R::Text, R::Sprite},  {true, false, false, R::Text, R::Image},
        {true, true, true, R::Sprite, R::Sprite}, {true, false, true, R::Sprite, R::Image},
        {false, false, true, R::Sprite, R::Text}, {false, false, false, R::Sprite, R::None}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::CreateUI("Kind");
        if (c.image)
            object.AddComponent<engine::ui::Image>();
        if (c.sprite)
            object.AddComponent<engine::SpriteRenderer>();
        if (c.text)
            object.AddComponent<engine::ui::Text>();
        UIButton& b = object.AddComponent<UIButton>();
        // Set after the component is added, so that it replaces any kind the button chose for
        // itself, and the explicit check below starts from the configured one.
        b.MyRendererType = c.configured;
        b.CheckRendererMode();
        EXPECT_EQ(b.MyRendererType, c.result)
            << c.image << c.sprite << c.text << static_cast<int>(c.configured);
        engine::ObjectDestroyer::DestroyImmediate(object);
    }
}

// ---- EventTriggerListener ----

class EventTriggerListenerTest : public ButtonTestScene {};

TEST_F(EventTriggerListenerTest, GetAddsOnceAndClicksCountOnlyOnTheObjectItself) {
    GameObject& layer = Box("Block", nullptr, {1920, 1080});
    GameObject& child = Box("Panel", &layer, {400, 200});
    EventTriggerListener& listener = EventTriggerListener::Get(layer);
    EXPECT_EQ(&EventTriggerListener::Get(layer), &listener);
    std::vector<GameObject*> clicked;
    int downs = 0;
    listener.onClick += [&](GameObject& go) { clicked.push_back(&go); };
    listener.onDown += [&](GameObject&) { ++downs; };
    // The press reaches the layer through its child, so onDown counts it, but a click counts only
    // when the layer itself was hit.
    TapAt();  // on the child panel
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(downs, 1);
    // Screen pixels: the panel covers 760 to 1160 across and 440 to 640 up, so this point lies on
    // the bare layer.
    TapAt({100, 100});  // on the layer itself
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked.front(), &layer);
    (void)child;
}

TEST_F(EventTriggerListenerTest, DragAndSelectionFields) {
    GameObject& layer = Box("Block", nullptr, {1920, 1080});
    EventTriggerListener& listener = EventTriggerListener::Get(layer);
    std::vector<const char*> seen;
    listener.onSelect += [&](GameObject&) { seen.push_back("select"); };
    listener.onBeginDrag += [&](GameObject&) { seen.push_back("begin"); };
    listener.onEndDrag += [&](GameObject&) { seen.push_back("end"); };
    int updates = 0;
    listener.onUpdateSelect += [&](GameObject&) { ++updates; };
    Down();
    MoveTo(Centre + Vector2{50, 0});
    Up(Centre + Vector2{50, 0});
    StepFrames(2);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_STREQ(seen[0], "select");
    EXPECT_STREQ(seen[1], "begin");
    EXPECT_STREQ(seen[2], "end");
    // Selection outlasts the release. Down, MoveTo, Up and the two extra steps make five frames,
    // of which at least three must report an update.
    EXPECT_GE(updates, 3);
}

// ---- ToggleOnOff ----

class ToggleOnOffTest : public ButtonTestScene {};

TEST_F(ToggleOnOffTest, ShowsTheLabelOfTheState) {
    for (bool startOn : {true, false}) {
        GameObject& object = Box("Toggle");
        engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
        // Set silently and before ToggleOnOff exists, so the labels can be right after the first
        // frame only if the component reads the state itself instead of waiting for a change.
        toggle.SetIsOnWithoutNotify(startOn);
        GameObject& on = GameObject::CreateUI("On", &object);
        GameObject& off = GameObject::CreateUI("Off", &object);
        ToggleOnOff& labels = object.AddComponent<ToggleOnOff>();
        labels.ObjectLableOn = &on;
        labels.ObjectLableOff = &off;
        StepFrame();
        // ToggleThis was not assigned here: the component finds the Toggle on its own object.
        EXPECT_EQ(labels.ToggleThis.Get(), &toggle);
        EXPECT_EQ(on.ActiveSelf(), startOn);
        EXPECT_EQ(off.ActiveSelf(), !startOn);
        // The labels switch within this call, with no frame stepped in between.
        toggle.SetIsOn(!startOn);
        EXPECT_EQ(on.ActiveSelf(), !startOn);
        EXPECT_EQ(off.ActiveSelf(), startOn);
        engine::ObjectDestroyer::Destroy(object);
        StepFrame();
    }
}

}  // namespace
