/*
 * Feeds hand-made SDL events to the translator and checks the engine input they become, with no
 * window and no SDL start-up. The small builders fill only the fields the translator needs, and
 * Frame passes the events on, writing to an InputState for keys, mouse and touches and to a list
 * for pause and focus changes. Text, quit and resize stay in the translator until its owner asks
 * for them. The last test covers the map that gives fingers their small ids.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/InputEvent.h"
#include "engine/sdl/FingerIdMap.h"
#include "engine/sdl/SdlEventTranslator.h"

namespace engine {
namespace {

// The other fields stay zero, including the timestamp, which the translator reads as "no time
// given". The key is therefore recognised by its scancode alone.
SDL_Event Key(uint32_t type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Positions are whole window units from the top left. The which argument names the mouse;
// SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
SDL_Event MouseButton(uint32_t type, uint8_t button, int x, int y, uint32_t which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, uint32_t which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Here x and y are fractions of the window from 0 to 1, counted from the top left.
SDL_Event Finger(uint32_t type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(uint8_t windowEvent, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event Plain(uint32_t type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A 200x100 screen; each Frame starts a new input frame and translates the events given.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // Pixels come first, window units second; equal sizes mean one pixel per unit.
    void SetUp() override { translator.SetScreen({200, 100}, {200, 100}); }

    // Held keys, buttons and fingers carry over from one call to the next. The events list is not
    // cleared either, so it gathers the changes of all frames in a test.
    void Frame(std::initializer_list<SDL_Event> sdlEvents) {
        input.BeginFrame();
        for (const SDL_Event& event : sdlEvents)
            translator.Translate(event, input, events);
    }

    SdlEventTranslator translator;
    InputState input;
    std::vector<ApplicationEvent> events;
};

TEST_F(SdlEventTranslatorTest, EventsKeepSdlsEventTimeOnTheBackendsClock) {
    // Times are taken from the middle of SDL's millisecond: stamp 1250 gives (1250 - 1000 + 0.5) /
    // 1000 = 0.2505 s. Stamp 999 lies before the base and is held at 0 instead of going negative,
    // since a negative time means there is no stamp.
    translator.SetTimeBase(1000);
    SDL_Event down = Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    down.common.timestamp = 1250;
    SDL_Event click = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    click.common.timestamp = 1257;
    SDL_Event key = Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    key.common.timestamp = 999;
    Frame({down, click, key});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_DOUBLE_EQ(input.Touches()[0].time, 0.2505);
    EXPECT_DOUBLE_EQ(input.MouseButtonDownTime(0), 0.2575);
    // From before the clock started: its start.
    EXPECT_DOUBLE_EQ(input.KeyTime(KeyCode::A), 0.0);
    // No time stamp: the frame's.
    EXPECT_LT(translator.EventTime(0), 0.0);
}

// What a script hands to SDL's queue reads back as the same events, their times to within half a
// millisecond, on a high-density window too.
TEST_F(SdlEventTranslatorTest, AnEngineEventMadeIntoSdlsReadsBackAsItself) {
    translator.SetScreen({400, 200}, {200, 100});
    translator.SetTimeBase(5000);
    // At two pixels per unit, x 101 falls in window unit 50 and returns as 50.5 * 2 = 101, so
    // these positions come back exact. The time 1.2344 becomes stamp 6234 and returns as 1.2345.
    const InputEvent sent[] = {
        InputEvent::KeyDown(KeyCode::Escape).At(1.2344),
        InputEvent::MouseMove({101.0f, 51.0f}).At(1.5),
        InputEvent::MouseButtonDown(0, {101.0f, 51.0f}).At(1.5),
        InputEvent::MouseButtonUp(1, {101.0f, 51.0f}).At(1.6),
        InputEvent::TouchBegan(0, {300.0f, 50.0f}).At(2.0003),
    };
    input.BeginFrame();
    for (const InputEvent& event : sent) {
        SDL_Event sdl;
        ASSERT_TRUE(translator.ToSdl(event, sdl)) << static_cast<int>(event.kind);
        EXPECT_NEAR(translator.EventTime(sdl.common.timestamp), event.time, 0.0005);
        translator.Translate(sdl, input, events);
    }
    EXPECT_DOUBLE_EQ(input.KeyTime(KeyCode::Escape), 1.2345);
    EXPECT_TRUE(input.MouseButtonDown(0));
    EXPECT_FALSE(input.MouseButton(1));
    EXPECT_EQ(input.MousePosition(), (Vector2{101.0f, 51.0f})) << "the centre of the window unit";
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_NEAR(input.Touches()[0].position.x, 300.0f, 1e-3f);
    EXPECT_NEAR(input.Touches()[0].position.y, 50.0f, 1e-3f);
    // ToSdl has no SDL event for a cancelled touch and returns false, so the uninitialised event
    // must not be read.
    SDL_Event none;
    EXPECT_FALSE(translator.ToSdl(InputEvent::TouchCanceled(0), none));
}

TEST_F(SdlEventTranslatorTest, KeysGoDownOnceWhileRepeatsOnlyKeepThemHeld) {
    // F13 goes down and is never released, yet AnyKey is false at the end, which shows that a key
    // the engine does not track leaves nothing held.
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYDOWN, SDL_SCANCODE_F13)});
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.Key(KeyCode::Escape));
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true)});
    EXPECT_FALSE(input.KeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.Key(KeyCode::Escape));
    Frame({Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(input.KeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.AnyKey());
}

TEST_F(SdlEventTranslatorTest, MousePositionsCountFromTheBottomLeft) {
    // y is flipped around the height of 100: row 0 becomes 100 - 0.5 = 99.5, and row 99 becomes
    // 0.5.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)});
    EXPECT_TRUE(input.MouseButtonDown(0));
    // The top-left pixel's centre.
    EXPECT_FLOAT_EQ(input.MousePosition().x, 0.5f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 99.5f);
    Frame({MouseMotion(150, 99)});
    EXPECT_TRUE(input.MouseButton(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 150.5f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 0.5f);
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 150, 99)});
    EXPECT_TRUE(input.MouseButtonUp(0));
}

TEST_F(SdlEventTranslatorTest, RightAndMiddleButtonsTakeTheEngineNumbers) {
    // SDL numbers left, middle and right 1, 2 and 3, while the engine uses 0 for left, 1 for right
    // and 2 for middle. The extra X1 press must not appear as button 0.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1),
           MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1)});
    EXPECT_FALSE(input.MouseButton(0));
    EXPECT_TRUE(input.MouseButtonDown(1));
    EXPECT_TRUE(input.MouseButtonDown(2));
}

TEST_F(SdlEventTranslatorTest, HighDensityWindowsScaleMousePositionsToPixels) {
    translator.SetScreen({400, 200}, {200, 100});
    // The half is added before scaling: (50 + 0.5) * 2 = 101, and y is 25.5 * 2 = 51 from the top.
    Frame({MouseMotion(50, 25)});
    EXPECT_FLOAT_EQ(input.MousePosition().x, 101.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 200.0f - 51.0f);
}

TEST_F(SdlEventTranslatorTest, MouseEventsMadeUpFromTouchesAreDropped) {
    // Without this filter one tap would count both as a touch and as a click. The position staying
    // at its default shows that the motion was dropped too.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID),
           MouseMotion(20, 20, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    EXPECT_FALSE(input.MouseButton(0));
    EXPECT_EQ(input.MousePosition(), Vector2{});
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST_F(SdlEventTranslatorTest, FingersGetSmallIdsAndPixelPositionsFromTheBottomLeft) {
    const SDL_FingerID first = 0x7fff0001, second = 42;
    // The first finger lands at 0.25 * 200 = 50 and (1 - 0.25) * 100 = 75; ids follow the order of
    // arrival.
    Frame({Finger(SDL_FINGERDOWN, first, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, second, 1.0f, 1.0f)});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{50, 75}));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_EQ(input.Touches()[1].position, (Vector2{200, 0}));

    // A lifted finger stays listed as Ended for this frame, and its id can be given out again in
    // the next.
    Frame({Finger(SDL_FINGERMOTION, first, 0.5f, 0.25f), Finger(SDL_FINGERUP, second, 1.0f, 1.0f)});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].deltaPosition, (Vector2{50, 0}));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);

    // The lifted finger's id is free again; a motion of a finger never down is ignored.
    Frame({Finger(SDL_FINGERDOWN, 99, 0.0f, 0.0f), Finger(SDL_FINGERMOTION, 1234, 0.1f, 0.1f)});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_EQ(input.Touches()[1].position, (Vector2{0, 100}));
}

TEST_F(SdlEventTranslatorTest, GoingToTheBackgroundPausesAndCancelsFingers) {
    Frame({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    // The finger-up arrives after the cancel in the same frame and must not turn Canceled into
    // Ended.
    Frame({Plain(SDL_APP_WILLENTERBACKGROUND), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    Frame({Plain(SDL_APP_DIDENTERFOREGROUND)});
    EXPECT_TRUE(input.Touches().empty());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, ApplicationEvent::Kind::Pause);
    EXPECT_TRUE(events[0].value);
    EXPECT_EQ(events[1].kind, ApplicationEvent::Kind::Pause);
    EXPECT_FALSE(events[1].value);
}

TEST_F(SdlEventTranslatorTest, WindowStateBecomesPauseAndFocusChangesOnlyWhenItChanges) {
    // Nine events leave five changes. The second focus gain repeats the first, and going to the
    // background adds nothing because minimizing has already paused. Pause ends only once the
    // window is restored and the app is back in the foreground.
    Frame({Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
           Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
           Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND),
           Window(SDL_WINDOWEVENT_RESTORED), Plain(SDL_APP_DIDENTERFOREGROUND),
           Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    using Kind = ApplicationEvent::Kind;
    struct Expected {
        Kind kind;
        bool value;
    };
    // Shown while never paused says nothing; restored while still in the background stays paused.
    const Expected expected[] = {{Kind::Focus, true},
                                 {Kind::Focus, false},
                                 {Kind::Pause, true},
                                 {Kind::Pause, false},
                                 {Kind::Focus, true}};
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].value, expected[i].value) << i;
    }
}

TEST_F(SdlEventTranslatorTest, ResizeKeepsPixelDensityUntilTheOwnerReadsTheNewSize) {
    translator.SetScreen({400, 200}, {200, 100});
    EXPECT_FALSE(translator.TakeResized());
    // The old density, 400 / 200 = 2, is applied to the new window size, giving 600x300 pixels.
    // TakeResized then reports the change once.
    Frame({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150)});
    EXPECT_EQ(translator.WindowSize(), (ScreenSize{300, 150}));
    EXPECT_EQ(translator.Screen(), (ScreenSize{600, 300}));
    EXPECT_TRUE(translator.TakeResized());
    EXPECT_FALSE(translator.TakeResized());
    // Neither the same size again nor an empty 0x0 size counts as a resize.
    Frame({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150), Window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)});
    EXPECT_FALSE(translator.TakeResized());
}

TEST_F(SdlEventTranslatorTest, QuitAndTypedTextAreKeptForTheOwner) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof(text.text.text));
    SDL_Event more = text;
    SDL_strlcpy(more.text.text, "!", sizeof(more.text.text));
    Frame({text, more});
    // Texts are joined in order of arrival, and bytes outside ASCII pass through unchanged.
    EXPECT_EQ(translator.Text(), "h\xC3\xA9!");
    EXPECT_FALSE(translator.QuitRequested());
    translator.ClearText();
    Frame({Plain(SDL_QUIT)});
    EXPECT_TRUE(translator.Text().empty());
    EXPECT_TRUE(translator.QuitRequested());
}

TEST_F(SdlEventTranslatorTest, ClosingTheWindowAsksToQuit) {
    Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(translator.QuitRequested());
    // The close event is enough by itself; no SDL_QUIT has to follow.
    Frame({Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(translator.QuitRequested());
}

// Acquiring finger 200 again returns its existing id 1. Releasing 100 frees id 0, which goes to
// 400 although 1 and 2 are still in use; a second release finds nothing. Fingers 200, 300 and 400
// remain.
TEST(FingerIdMapTest, LowestFreeIdGoesToEachNewFinger) {
    FingerIdMap map;
    EXPECT_EQ(map.Acquire(100), 0);
    EXPECT_EQ(map.Acquire(200), 1);
    EXPECT_EQ(map.Acquire(300), 2);
    EXPECT_EQ(map.Acquire(200), 1);
    EXPECT_EQ(map.Release(100), 0);
    EXPECT_EQ(map.Release(100), std::nullopt);
    EXPECT_EQ(map.Acquire(400), 0);
    EXPECT_EQ(map.Find(300), 2);
    EXPECT_EQ(map.Find(100), std::nullopt);
    EXPECT_EQ(map.Count(), 3u);
}

}  // namespace
}  // namespace engine
