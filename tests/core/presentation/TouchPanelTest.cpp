/*
 * Checks the touch effects that appear where the user clicks or taps, against a simulated screen,
 * mouse and clock. Each test shows or hides the shared panel, directly or through the player
 * preference, injects input, steps a frame and reads where the effects are and whether they play.
 * Three effects under one root are used in turn, so the index of the last one played and the
 * root's active flag carry most of the state being checked. Input is seen when a frame is stepped,
 * so the expectations follow the step.
 */
#include <gtest/gtest.h>

#include "core/presentation/PersistentObjectTemplates.h"

#include <memory>
#include <vector>

#include "core/presentation/TouchPanel.h"
#include "core/services/CoreServices.h"
#include "core/settings/PlayerSetting.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/core/sound/SoundTestFixture.h"
#include "tests/core/support/RecordedCoreServices.h"

namespace {

using sound_test::SoundTestFixture;

class TouchPanelTest : public SoundTestFixture {
protected:
    void SetUp() override {
        SoundTestFixture::SetUp();
        // The camera test replaces this service with its own before it first reads the panel.
        CoreServices::SetUiCamera(std::make_shared<core_test::NoUiCamera>());
        // The odd height shows that the centre is cut to whole pixels: 721 / 2 gives 360, the y of
        // ScreenBasePos expected below.
        engine::Platform::SetScreen(1280, 721);
        PersistentObjectTemplates::Register();
    }

    TouchPanel& Panel() { return TouchPanel::Instance(); }
    // The index goes into the list unchecked and the reference is dereferenced, so it must be 0 to
    // 2 and the effect must still exist.
    engine::ParticleSystem& Effect(int index) {
        return *Panel().TouchList()[static_cast<size_t>(index)].Get();
    }
    bool RootShown() { return Panel().Root().ActiveSelf(); }
    // An effect counts as playing while it emits or still has live particles, so one that has
    // stopped emitting but not yet faded is included. The indices come out in ascending order,
    // whatever order the effects were started in.
    std::vector<int> PlayingEffects() {
        std::vector<int> playing;
        for (int i = 0; i < 3; ++i)
            if (Effect(i).IsEmitting() || Effect(i).ParticleCount() > 0)
                playing.push_back(i);
        return playing;
    }
};

TEST_F(TouchPanelTest, MakesThreeInstancesUnderTheRootAndStartsHidden) {
    ASSERT_EQ(Panel().TouchList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Effect(i).GetGameObject().Parent(), &Panel().Root());
        EXPECT_TRUE(Effect(i).GetGameObject().ActiveSelf());
    }
    // The template the instances are copied from stays inactive, while the instances themselves
    // are active and hidden through their root.
    EXPECT_FALSE(Panel().TouchFXTemplate().GetGameObject().ActiveSelf());
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Panel().TouchEnabled());
}

TEST_F(TouchPanelTest, ClicksPlayTheNextInstanceAtThePositionFromTheScreenCentre) {
    Panel().SetShow(true, true);
    EXPECT_EQ(Panel().ScreenBasePos, engine::Vector3(640, 360, 0));
    ClickMouse({700, 400});
    StepFrame();
    // The index moves on before the effect plays, so the first click uses instance 1 and not 0.
    EXPECT_EQ(Panel().TouchId, 1);
    // Offsets are measured from the screen centre: 700 - 640 = 60 and 400 - 360 = 40.
    EXPECT_EQ(Effect(1).GetTransform().LocalPosition(), engine::Vector3(60, 40, 0));
    EXPECT_EQ(PlayingEffects(), (std::vector<int>{1}));

    // Continues from instance 1 and wraps after 2, so four more clicks use 2, 0, 1 and 2.
    const std::vector<int> expectedOrder = {2, 0, 1, 2};
    for (int expected : expectedOrder) {
        // A frame without a new click passes between one click and the next.
        StepFrame();
        ClickMouse({100, 100});
        StepFrame();
        EXPECT_EQ(Panel().TouchId, expected);
    }
    // A click left of and below the centre gives negative offsets: 100 - 640 = -540 and 100 - 360
    // = -260.
    EXPECT_EQ(Effect(2).GetTransform().LocalPosition(), engine::Vector3(-540, -260, 0));
}

TEST_F(TouchPanelTest, EveryTouchBegunInAFramePlaysOnPhones) {
    // The platform is switched before the panel is shown, so that touches and not the mouse are
    // the input under test.
    engine::Platform::SetKind(engine::PlatformKind::Android);
    Panel().SetShow(true, true);
    BeginTouch({640, 360}, 0);
    BeginTouch({650, 360}, 1);
    BeginTouch({660, 360}, 2);
    BeginTouch({670, 360}, 3);
    StepFrame();
    // 1, 2, 0, then the fourth restarts instance 1 at its place.
    EXPECT_EQ(Panel().TouchId, 1);
    // The first touch put instance 1 at offset 0; the fourth, at x 670, moves it to 670 - 640 =
    // 30. The second and third touches leave instances 2 and 0 at 10 and 20.
    EXPECT_EQ(Effect(1).GetTransform().LocalPosition(), engine::Vector3(30, 0, 0));
    EXPECT_EQ(Effect(2).GetTransform().LocalPosition(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(Effect(0).GetTransform().LocalPosition(), engine::Vector3(20, 0, 0));
    EXPECT_EQ(PlayingEffects(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TouchPanelTest, DelayedHideTakesHalfASecondAndAShowInBetweenKeepsThePanel) {
    Panel().SetShow(true, true);
    Panel().SetShow(false, true);
    // Touches are refused from the moment of the hide call, although the root stays visible until
    // the delay has run out.
    EXPECT_FALSE(Panel().TouchEnabled());
    StepSeconds(0.4);
    EXPECT_TRUE(RootShown());
    // 0.4 + 0.15 = 0.55 seconds, just past the half second.
    StepSeconds(0.15);
    EXPECT_FALSE(RootShown());

    Panel().SetShow(true, true);
    Panel()._SetShow(false, true);
    StepSeconds(0.3);
    // Shown again 0.3 seconds into the delay. The next step reaches 0.8 seconds, well past the
    // time the hide was due, so a hide left pending would be noticed.
    Panel()._SetShow(true, false);
    StepSeconds(0.5);
    EXPECT_TRUE(RootShown());
    // With the second argument false the hide has no delay, so no frame is stepped before the
    // check.
    Panel()._SetShow(false, false);
    EXPECT_FALSE(RootShown());
}

TEST_F(TouchPanelTest, PreferenceOffHidesAtOnceAndTurningItOnWaitsForTheNextShow) {
    Panel().SetShow(true, true);
    PlayerSetting::SetTouchEffects(false);
    // The panel's flag follows the preference without any call on the panel itself.
    EXPECT_FALSE(Panel().UseTouchEffects);
    // A show request while the preference is off leaves the root hidden, and the click after it
    // starts no effect.
    Panel().SetShow(true, true);
    EXPECT_FALSE(RootShown());
    ClickMouse({700, 400});
    StepFrame();
    EXPECT_TRUE(PlayingEffects().empty());

    PlayerSetting::SetTouchEffects(true);
    EXPECT_TRUE(Panel().UseTouchEffects);
    // Turning the preference on restores the flag but does not show the panel; that takes another
    // SetShow.
    EXPECT_FALSE(Panel().TouchEnabled());
    Panel().SetShow(true, true);
    EXPECT_TRUE(Panel().TouchEnabled());
    EXPECT_TRUE(RootShown());
}

TEST_F(TouchPanelTest, UseTouchPanelIgnoresThePreference) {
    PlayerSetting::SetTouchEffects(false);
    Panel().UseTouchPanel(true);
    EXPECT_TRUE(Panel().touchEnabled);
    EXPECT_TRUE(RootShown());
    // The field and the getter differ here: the field holds what was asked for, while the getter
    // also answers false when the preference is off.
    EXPECT_FALSE(Panel().TouchEnabled());
}

// A UI camera of the test's own.
class TestUiCamera : public IUiCamera {
public:
    // Empty until a test assigns it, and replaced for each case, so the panel has to work with
    // whichever camera the service currently gives.
    engine::ObjRef<engine::Camera> camera;
    engine::Camera* CameraUI() override { return camera.Get(); }
    int UILayer() override { return 5; }
};

TEST_F(TouchPanelTest, TheCanvasIsTheUICamerasAndTouchesShowThroughItWhereTheyWere) {
    struct Case {
        const char* name;
        bool orthographic;
        engine::Vector3 position;
        engine::Vector3 angles;
    };
    // Moved and turned cameras of both projections show that the effect's place depends on the
    // camera's view and not on world axes.
    const Case cases[] = {
        {"orthographic", true, {3.0f, -2.0f, -10.0f}, {0.0f, 0.0f, 0.0f}},
        {"turned perspective", false, {-40.0f, 12.0f, 5.0f}, {10.0f, 30.0f, 0.0f}},
    };
    auto service = std::make_shared<TestUiCamera>();
    CoreServices::SetUiCamera(service);
    EXPECT_EQ(Panel().canvas().GetRenderMode(), engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(Panel().canvas().HasCamera());
    EXPECT_EQ(Panel().canvas().GetGameObject().Layer(), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Effect(i).GetGameObject().Layer(), 5);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& cameraObject = engine::GameObject::Create(c.name);
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(c.orthographic);
        cameraObject.GetTransform().SetPosition(c.position);
        cameraObject.GetTransform().SetEulerAngles(c.angles);
        // The camera is fully placed and handed to the service before the panel is shown and any
        // touch is made.
        service->camera = camera;

        Panel().SetShow(true, true);
        // One point near the centre and two close to opposite corners, where an error in scale
        // would show most.
        const engine::Vector2 touches[] = {{700, 400}, {10, 700}, {1270, 5}};
        for (engine::Vector2 touch : touches) {
            ClickMouse(touch);
            StepFrame();
            // The check runs the placement backwards: the effect's world position is projected
            // through the camera and must land on the touched pixel, at the plane's distance in
            // front of the camera.
            const engine::Vector3 world = Effect(Panel().TouchId).GetTransform().Position();
            const engine::Vector3 screen = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, touch.x, 0.05f);
            EXPECT_NEAR(screen.y, touch.y, 0.05f);
            EXPECT_NEAR(screen.z, TouchPanel::PlaneDistance, 0.01f);
            StepFrame();
        }
        // One canvas unit is one pixel through the camera.
        const engine::Transform& canvas = Panel().canvas().GetTransform();
        // The canvas's world scale is the length of one canvas unit, and the rotation turns it
        // along the canvas's own x axis, so this is the world step that should project to one
        // pixel.
        const engine::Vector3 unit = canvas.Rotation() * engine::Vector3(canvas.LossyScale().x, 0, 0);
        EXPECT_NEAR(camera.WorldToScreenPoint(canvas.Position() + unit).x -
                        camera.WorldToScreenPoint(canvas.Position()).x,
                    1.0f, 0.001f);
    }
}

}  // namespace
