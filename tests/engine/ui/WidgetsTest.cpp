/*
 * Drives the UI widgets as a player would: mouse, wheel and text events are injected, frames are
 * stepped so that the event system delivers them, and then the widget's state and its recorded
 * notifications are checked. Positions are canvas units from the screen centre, converted to
 * screen points just before injection. Handlers append to local vectors, which lets a test check
 * the order and number of notifications as well as the final value. The last test needs no input
 * and checks only how an image fits its sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectDestroyer.h"
#include "engine/events/EventSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// Adds an event system to the UI scene, which the injected pointer input needs to reach the
// widgets.
class WidgetsTest : public UiTestScene {
protected:
    // The base set-up comes first because it prepares the headless engine, the font, the screen
    // size and the canvas.
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }
    // Takes canvas units from the centre, so {0, 0} is screen point (240, 160). The extra frames
    // let the press and the release both be handled before the caller checks anything.
    void Click(Vector2 local) {
        ClickMouse(Screen(local));
        StepFrames(3);
    }
};

TEST_F(WidgetsTest, ButtonTintFollowsHoverPressAndInteractable) {
    Image& image = Box("Button", {0, 0}, {100, 40}, Color::White());
    Button& button = image.GetGameObject().AddComponent<Button>();
    const ColorBlock& colors = button.Colors();
    EXPECT_EQ(image.Tint(), colors.normal);
    // Injected events take effect only when a frame is stepped, hence a step before each tint
    // check.
    Input::Inject(InputEvent::MouseMove(Screen({0, 0})));
    StepFrame();
    EXPECT_EQ(image.Tint(), colors.highlighted);
    Input::Inject(InputEvent::MouseButtonDown(0, Screen({0, 0})));
    StepFrame();
    EXPECT_EQ(image.Tint(), colors.pressed);
    // The image's own colour is white, so the tint reaches the drawn colour unchanged.
    EXPECT_EQ(image.DrawColor(), colors.pressed);
    Input::Inject(InputEvent::MouseButtonUp(0, Screen({0, 0})));
    StepFrame();
    // The pointer is still over the button after the release, so the tint returns to highlighted,
    // not to normal.
    EXPECT_EQ(image.Tint(), colors.highlighted);
    button.SetInteractable(false);
    // No frame is stepped here: the setter itself must update the tint.
    EXPECT_EQ(image.Tint(), colors.disabled);
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    ToggleGroup& group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes stand at x = -100, 0 and 100 and are 40 wide, so a click at one centre cannot
        // touch a neighbour.
        Image& box = Box("Toggle" + std::to_string(i), {-100.0f + 100.0f * i, 0}, {40, 40}, Color::White());
        Toggle& toggle = box.GetGameObject().AddComponent<Toggle>();
        toggle.SetCheckGraphic(&Box("Check", {0, 0}, {20, 20}, Color::Black(), &box.GetGameObject()));
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time the handler
        // runs; the vector is captured by reference so that all three handlers share one log.
        toggle.OnValueChanged().Connect(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    Click({-100, 0});
    Click({100, 0});
    // Switching toggle 2 on first switches toggle 0 off, and both report it. Toggle 1 never
    // changes, so it is silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled());
    EXPECT_TRUE(toggles[2]->CheckGraphic()->Enabled());
    Click({100, 0});  // the one that is on stays on without allowSwitchOff
    EXPECT_TRUE(toggles[2]->IsOn());
    group.SetAllowSwitchOff(true);
    Click({100, 0});
    // With switching off allowed, the same click that was refused above leaves the group with no
    // active toggle.
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The track covers x = -100..100 and the values 0..10, so 20 units of travel make one whole step.
TEST_F(WidgetsTest, SliderFollowsThePressAndTheDrag) {
    Image& track = Box("Slider", {0, 0}, {200, 20}, Color::Gray());
    Slider& slider = track.GetGameObject().AddComponent<Slider>();
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    Image& fill = Box("Fill", {}, {}, Color::Blue(), &track.GetGameObject());
    slider.SetFillRect(&fill.GetRectTransform());
    std::vector<float> values;
    slider.OnValueChanged().Connect([&](float v) { values.push_back(v); });

    Click({-50, 0});                  // a quarter of the way
    EXPECT_EQ(slider.Value(), 3.0f);  // 2.5 rounds up
    // The fill follows the rounded value, 3 / 10, and not the pointer's raw quarter.
    EXPECT_FLOAT_EQ(fill.GetRectTransform().AnchorMax().x, 0.3f);
    // The four moves reach x = 37.5, 125, 212.5 and 300. The first gives 6.875, rounded to 7; the
    // other three lie past the end at 100 and are clamped to 10.
    Drag({-50, 0}, {300, 0});  // past the end
    EXPECT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(values.back(), 10.0f);
    // The handler may run only when the rounded value changes. The press lands on 3 again and
    // three moves give 10, so a notification for each event would put equal neighbours in the
    // list.
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_NE(values[i], values[i - 1]);
    // Out-of-range values set from code are clamped too, -4 to 0, and the last recorded value
    // stays 10 because no handler ran.
    slider.SetValueWithoutNotify(-4);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(values.back(), 10.0f);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
    Image& box = Box("Field", {0, 0}, {200, 30}, Color::White());
    InputField& field = box.GetGameObject().AddComponent<InputField>();
    Text& text = Node("Text", {}, {200, 30}, &box.GetGameObject()).AddComponent<Text>();
    Text& placeholder = Node("Placeholder", {}, {200, 30}, &box.GetGameObject()).AddComponent<Text>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    // The limit counts characters, not bytes: "名前ab" is four characters but eight bytes in UTF-8.
    field.SetCharacterLimit(6);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.OnValueChanged().Connect([&](const std::string& v) { changes.push_back(v); });
    field.OnEndEdit().Connect([&](const std::string& v) { ends.push_back(v); });

    TextInput::Inject("ignored");  // not focused yet
    StepFrame();
    // Text that arrives without focus is dropped, not kept for later: it does not show up after
    // the click below either.
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(placeholder.Enabled());

    Click({0, 0});
    EXPECT_TRUE(field.IsFocused());
    TextInput::Inject("名前ab");
    StepFrame();
    // Four characters are in already, so only "c" and "d" fit; the rest of the input is cut off
    // instead of the whole input being refused.
    TextInput::Inject("cdef");
    StepFrame();
    EXPECT_EQ(field.GetText(), "名前abcd");  // six characters
    EXPECT_EQ(text.GetText(), "名前abcd");
    EXPECT_FALSE(placeholder.Enabled());
    // Backspace removes one whole character from the end.
    PressKey(KeyCode::Backspace);
    StepFrames(2);
    EXPECT_EQ(field.GetText(), "名前abc");
    PressKey(KeyCode::Return);
    StepFrames(2);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"名前abc"});
    // Each injected text gives one notification with the full new value, not one per character.
    // The ignored text and the Return key add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"名前ab", "名前abcd", "名前abc"}));

    // Pressing elsewhere also ends the edit.
    Click({0, 0});
    Box("Elsewhere", {0, 100}, {50, 50}, Color::White()).GetGameObject().AddComponent<Button>();
    Click({0, 100});
    EXPECT_FALSE(field.IsFocused());
    // The second edit ends with a notification even though nothing was typed in it.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WidgetsTest, DropdownOpensAListAndPicksAnOption) {
    Image& box = Box("Dropdown", {0, 100}, {160, 30}, Color::White());
    Dropdown& dropdown = box.GetGameObject().AddComponent<Dropdown>();
    Text& caption = Node("Caption", {}, {160, 30}, &box.GetGameObject()).AddComponent<Text>();
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(30);
    dropdown.AddOptions({"red", "green", "blue"});
    // Adding the options shows the first one at once, before any click and before the handler is
    // connected.
    EXPECT_EQ(caption.GetText(), "red");
    std::vector<int> picked;
    dropdown.OnValueChanged().Connect([&](int v) { picked.push_back(v); });

    // The dropdown covers y = 85..115, so its rows lie at 55..85, 25..55 and -5..25. The click at
    // y = 40 below hits the middle of the second row.
    Click({0, 100});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items hang below: "green" is the second, 30 units tall each, from the dropdown's bottom (85).
    Click({0, 85 - 45});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.GetText(), "green");
    EXPECT_EQ(picked, std::vector<int>{1});

    // The list must open again after a pick, so that closing it without a choice can be tested on
    // the same dropdown.
    Click({0, 100});
    ASSERT_TRUE(dropdown.IsExpanded());
    Click({200, -140});  // the blocker closes the list without a change
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked, std::vector<int>{1});
}

// Near the canvas's bottom, with no room below for its rows, the list stands on the dropdown: its
// first row on top, 30 units each from the dropdown's top (-105).
TEST_F(WidgetsTest, ADropdownWithNoRoomBelowOpensItsListAbove) {
    // The box covers y = -135..-105 and the canvas ends at -160, which leaves 25 units below for a
    // list that needs 3 x 30 = 90.
    Image& box = Box("Dropdown", {0, -120}, {160, 30}, Color::White());
    Dropdown& dropdown = box.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetItemHeight(30);
    dropdown.AddOptions({"red", "green", "blue"});
    Click({0, -120});
    ASSERT_TRUE(dropdown.IsExpanded());
    RectTransform& list = *dropdown.ListObject()->GetRectTransform();
    // The list's rectangle is in its own local space, so its edges are taken to screen space
    // before they are compared with the expected points.
    const Matrix4x4 screenFromList = *Canvas::ScreenFromLocal(list);
    const Rect rows = list.GetRect();
    EXPECT_NEAR(screenFromList.MultiplyPoint({0, rows.YMin(), 0}).y, Screen({0, -105}).y, 0.5f);
    EXPECT_NEAR(screenFromList.MultiplyPoint({0, rows.YMax(), 0}).y, Screen({0, -15}).y, 0.5f);
    // The rows run down from y = -15, so the second covers -75..-45 and this click hits its
    // middle.
    Click({0, -60});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(WidgetsTest, ScrollRectDragsClampsOrSpringsBack) {
    GameObject& viewport = Box("Viewport", {0, 0}, {200, 100}, Color::Gray()).GetGameObject();
    viewport.AddComponent<RectMask2D>();
    ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = Node("Content", {0, 0}, {200, 400}, &viewport);
    // With pivot and anchors at the top edge, an anchored y of 0 puts the content's top on the
    // viewport's top. A larger y moves the content up and shows lower parts, as far as 400 - 100 =
    // 300.
    content.GetRectTransform()->SetPivot({0.5f, 1});
    content.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    scroll.SetContent(content.GetRectTransform());
    scroll.SetHorizontal(false);
    // Without inertia the content stays where the drag leaves it, so exact positions can be
    // checked.
    scroll.SetInertia(false);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);  // showing the top

    Drag({0, 0}, {40, 120});  // up: the content follows, not sideways
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 120.0f);
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().x, 0.0f);
    // The normalized position is 1 at the top and 0 at the bottom; 120 of 300 units scrolled gives
    // 0.6.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f - 120.0f / 300.0f, 1e-4f);

    // Pulled down past the top, it springs back.
    Drag({0, 0}, {0, -250});
    // Following the pointer freely would end at 120 - 250 = -130. A higher position shows that
    // past the edge the content lags behind the pointer or is already on its way back.
    EXPECT_GT(content.GetRectTransform()->AnchoredPosition().y, -130.0f + 0.0f);
    StepSeconds(1.5);
    EXPECT_NEAR(content.GetRectTransform()->AnchoredPosition().y, 0.0f, 0.05f);

    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({0, 0}, {0, 400});
    // Clamped movement stops at the last valid offset, 300, although the pointer went up 400.
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 300.0f);
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 150.0f);

    // The wheel scrolls the list under the pointer: toward the top, and no further than the end.
    EXPECT_EQ(EventSystem::Current()->SendScroll(Screen({0, 0}), {0, 40}), &viewport);
    // A positive scroll moves toward the top, so 150 becomes 110; the next one, of 400, stops at
    // 0.
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 110.0f);
    EventSystem::Current()->SendScroll(Screen({0, 0}), {0, 400});
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 0.0f);
    // The viewport covers y = -50..50, so at y = 120 nothing takes the scroll and no object is
    // returned.
    EXPECT_EQ(EventSystem::Current()->SendScroll(Screen({0, 120}), {0, 40}), nullptr);

    // A turn of the mouse wheel over the list scrolls it, one notch back a step down the list.
    Input::Inject(InputEvent::MouseMove(Screen({0, 0})));
    Input::Inject(InputEvent::MouseWheel(Screen({0, 0}), {0.0f, -1.0f}));
    StepFrame();
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, EventSystem::WheelScrollPerNotch);
    Input::Inject(InputEvent::MouseWheel(Screen({0, 0}), {0.0f, 1.0f}));
    StepFrame();
    EXPECT_FLOAT_EQ(content.GetRectTransform()->AnchoredPosition().y, 0.0f);
}

TEST_F(WidgetsTest, ScrollRectCoastsAfterAFlingAndComesToRest) {
    GameObject& viewport = Box("Viewport", {0, 0}, {200, 100}, Color::Gray()).GetGameObject();
    ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
    // The content is long enough, with 3900 units to scroll, that the coasting has room and is not
    // cut short by the end of the list.
    GameObject& content = Node("Content", {0, 0}, {200, 4000}, &viewport);
    content.GetRectTransform()->SetPivot({0.5f, 1});
    content.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    scroll.SetContent(content.GetRectTransform());
    scroll.SetHorizontal(false);
    Drag({0, -40}, {0, 40}, 2);  // 40 units a frame
    // Read after the drag's last frames, so whatever is gained from here on is coasting and not
    // pointer movement.
    float released = content.GetRectTransform()->AnchoredPosition().y;
    EXPECT_GT(scroll.Velocity().y, 0.0f);
    StepSeconds(0.5);
    float coasted = content.GetRectTransform()->AnchoredPosition().y;
    EXPECT_GT(coasted, released + 20.0f);
    StepSeconds(5);
    // The comparison is exact: the speed must be cut to zero at some point and not merely shrink
    // for ever, or the content would keep creeping.
    EXPECT_EQ(scroll.Velocity().y, 0.0f);
    float rest = content.GetRectTransform()->AnchoredPosition().y;
    StepFrame();
    EXPECT_EQ(content.GetRectTransform()->AnchoredPosition().y, rest);
}

// The sprite is scaled by the smaller of the two side ratios, and the pivot shares out the space
// left over. In the 100 x 100 case that is min(100 / 40, 100 / 20) = 2.5, which gives 100 x 50. Of
// the 50 spare units a centre pivot puts 25 below, so y starts at -50 + 25 = -25.
TEST_F(WidgetsTest, PreservedAspectFitsTheSpriteInsideTheRectangle) {
    struct Case {
        Vector2 rect;
        Vector2 pivot;
        Rect drawn;
    };
    // A 40 x 20 sprite.
    const Case cases[] = {
        {{100, 100}, {0.5f, 0.5f}, {-50, -25, 100, 50}},  // wide sprite in a square: full width
        {{100, 20}, {0.5f, 0.5f}, {-20, -10, 40, 20}},    // flat rectangle: full height
        {{100, 100}, {0, 0}, {0, 0, 100, 50}},            // the pivot decides where the slack goes
    };
    engine::Image pixels(40, 20, Color32{});
    NullRenderDevice device;
    auto sprite = Sprite::FromTexture(device.CreateTexture(pixels));
    for (const Case& c : cases) {
        Image& image = Box("Picture", {}, c.rect, Color::White());
        image.GetRectTransform().SetPivot(c.pivot);
        image.SetSprite(sprite);
        image.SetPreserveAspect(true);
        // The drawn rectangle is relative to the pivot, as the transform's own rectangle is; that
        // is why the pivot at {0, 0} starts at zero.
        EXPECT_EQ(image.DrawnRect(), c.drawn);
        image.SetPreserveAspect(false);
        EXPECT_EQ(image.DrawnRect(), image.GetRectTransform().GetRect());
        image.SetNativeSize();
        // The native size comes from the sprite alone, so every case ends at 40 x 20 whatever its
        // rectangle was.
        EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{40, 20}));
    }
}

}  // namespace
}  // namespace engine::ui
