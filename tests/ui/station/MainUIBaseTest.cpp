/*
 * Checks how full screens open and close: the plain fade, the view whose content slides in, the
 * save and load notice, the scene fade and the simple page. ShowAction and HideAction start a
 * timed change during which the status is Wait, while Show and Hide finish at once. The timed
 * tests read the state right after the call, then shortly before and shortly after the expected
 * end, so a change that is too short fails as well as one that is too long. A screen moves between
 * the station's show and hide parents along with its status.
 */
#include "engine/core/GameObject.h"
#include "tests/ui/station/StationFixture.h"
#include "ui/screens/MainUI_DataSync.h"
#include "ui/screens/MainUI_MainSceneFade.h"
#include "ui/screens/PageUIBase.h"
#include "ui/station/UiStationSetup.h"

namespace {

class MainUIBaseTest : public StationFixture {
protected:
    void SetUp() override {
        StationFixture::SetUp();
        UiStationSetup::Register();
    }
};

TEST_F(MainUIBaseTest, ShowActionFadesInOverHalfASecond) {
    auto* screen = Screen<MainUI_StationScreen>();
    screen->ShowAction();
    EXPECT_TRUE(screen->IsWait());
    // The move to the show parent happens at the start of the fade; otherwise the screen could not
    // be seen fading in. On closing, the move to the hide parent is checked once the fade has
    // ended.
    EXPECT_EQ(screen->GetGameObject().Parent(), &Station().RectTransformMainUIShow()->GetGameObject());
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 0.0f);
    // 0.4 seconds is still inside the half second, and the further 0.2 bring the total to 0.6,
    // just past it.
    StepSeconds(0.4);
    EXPECT_TRUE(screen->IsWait());
    StepSeconds(0.2);
    EXPECT_TRUE(screen->IsShow());
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 1.0f);

    screen->HideAction();
    EXPECT_TRUE(screen->IsWait());
    StepSeconds(0.4);
    EXPECT_TRUE(screen->IsWait());
    StepSeconds(0.2);
    EXPECT_TRUE(screen->IsHide());
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 0.0f);
    EXPECT_EQ(screen->GetGameObject().Parent(), &Station().RectTransformMainUIHide()->GetGameObject());
}

TEST_F(MainUIBaseTest, ShowAndHideAreInstant) {
    auto* screen = Screen<MainUI_StationScreen>();
    // Starts from a partly faded root, so that the 1.0 below proves that Show sets the alpha
    // itself.
    screen->Root()->SetAlpha(0.3f);
    screen->Show();
    EXPECT_TRUE(screen->IsShow());
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 1.0f);
    screen->Hide();
    EXPECT_TRUE(screen->IsHide());
    // An instant Hide leaves the alpha at 1, whereas HideAction ends at 0.
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 1.0f);
    EXPECT_EQ(screen->GetGameObject().Parent(), &Station().RectTransformMainUIHide()->GetGameObject());
    // The numeric status 2 stands for Wait.
    screen->StatusSet(2);
    EXPECT_TRUE(screen->IsWait());
}

TEST_F(MainUIBaseTest, ViewSlidesInAndCallsEachCloseNotificationOnce) {
    auto* view = Screen<MainUI_StationView>();
    ASSERT_NE(view->ContentRoot(), nullptr);
    int before = 0;
    int after = 0;
    view->CloseBeforeEvent = [&] { ++before; };
    view->CloseAfterEvent = [&] { ++after; };
    view->ShowAction();
    EXPECT_TRUE(view->IsWait());
    // The view's root stays opaque the whole time; the alpha and the slide from x = -500 to 0
    // belong to the content root alone.
    EXPECT_FLOAT_EQ(view->Root()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->ContentRoot()->Alpha(), 0.0f);
    EXPECT_NEAR(view->ContentRoot()->GetTransform().LocalPosition().x, -500.0f, 1e-3f);
    StepSeconds(0.6);
    EXPECT_TRUE(view->IsShow());
    EXPECT_NEAR(view->ContentRoot()->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view->ContentRoot()->Alpha(), 1.0f);

    view->HideAction();
    // The before notification comes within HideAction itself, the after notification only when the
    // closing has finished, which is why after is still 0 at 0.4 seconds.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    StepSeconds(0.4);
    EXPECT_EQ(after, 0);
    StepSeconds(0.2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(view->IsHide());
    EXPECT_FLOAT_EQ(view->Root()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->ContentRoot()->Alpha(), 0.0f);
    // Both notifications are emptied once used, so a caller that wants to hear of the next closing
    // has to set them again.
    EXPECT_FALSE(view->CloseBeforeEvent);
    EXPECT_FALSE(view->CloseAfterEvent);

    // A second closing without new notifications calls nothing.
    view->ShowAction();
    StepSeconds(0.6);
    view->HideAction();
    StepSeconds(0.6);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST_F(MainUIBaseTest, ViewHideDirectlyCallsOnlyTheAfterNotification) {
    auto* view = Screen<MainUI_StationView>();
    int before = 0;
    int after = 0;
    view->CloseBeforeEvent = [&] { ++before; };
    view->CloseAfterEvent = [&] { ++after; };
    view->Show();
    view->Hide();
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    // The before notification is dropped without being called, so it cannot turn up at a later
    // closing.
    EXPECT_FALSE(view->CloseBeforeEvent);
}

TEST_F(MainUIBaseTest, BackKeyDuringTheOpeningDoesNotReachTheScreen) {
    auto* screen = Screen<MainUI_StationScreen>();
    screen->ShowAction();
    PressKey(engine::KeyCode::Escape);
    // One frame delivers the key while the half-second opening is still running; escapes counts
    // the keys that get through to the screen.
    StepFrame();
    EXPECT_EQ(screen->escapes, 0);
}

TEST_F(MainUIBaseTest, ShowCameraWithTrueFirstChangesNothing) {
    auto& main = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    auto* screen = Screen<MainUI_StationScreen>();
    // The camera is switched off by hand, so a ShowCamera(true) that enabled cameras without an
    // earlier ShowCamera(false) would be caught.
    main.SetEnabled(false);
    screen->ShowCamera(true);
    EXPECT_FALSE(main.Enabled());
    main.SetEnabled(true);
    // Hiding remembers the camera it switches off, and the ShowCamera(true) that follows brings it
    // back.
    screen->ShowCamera(false);
    EXPECT_FALSE(main.Enabled());
    screen->ShowCamera(true);
    EXPECT_TRUE(main.Enabled());
}

TEST_F(MainUIBaseTest, PageShowOnlyTogglesItsObject) {
    engine::GameObject& object = engine::GameObject::CreateUI("Page");
    auto& page = object.AddComponent<PageUIBase>();
    // No frame is stepped between the call and the check: a page has no fade, so its object
    // switches at once.
    page.Show(false);
    EXPECT_FALSE(object.ActiveSelf());
    page.Show(true);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(page.RectTransformThis(), object.GetRectTransform());
}

TEST_F(MainUIBaseTest, DataSyncCyclesItsDotsAndShowsTheCompletionText) {
    struct Case {
        bool loading;
        const char* label;
        const char* done;
    };
    const Case cases[] = {{false, "儲存中", "儲存完成"}, {true, "載入中", "載入完成"}};
    auto* sync = Screen<MainUI_DataSync>();
    ASSERT_NE(sync->TextSaveLoad(), nullptr);
    for (const Case& c : cases) {
        const std::string label = c.label;
        sync->ShowAction(c.loading);
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), label + ".");
        // The text changes every half second. Starting with 0.25 puts the readings at 0.25, 0.75,
        // 1.25 and 1.75 seconds, in the middle of each interval, so small timing differences do
        // not matter. After three dots the cycle returns to one.
        StepSeconds(0.25);
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), label + ".");
        StepSeconds(0.5);
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), label + "..");
        StepSeconds(0.5);
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), label + "...");
        StepSeconds(0.5);
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), label + ".");
        EXPECT_TRUE(sync->IsShow());

        sync->HideAction();
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), c.done);
        // The completion text is held before the closing starts: at 0.6 seconds the screen still
        // counts as shown, at 0.8 it is fading, and at 1.4 it is hidden.
        StepSeconds(0.6);
        EXPECT_TRUE(sync->IsShow());
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), c.done);
        StepSeconds(0.2);
        EXPECT_TRUE(sync->IsWait());
        StepSeconds(0.6);
        EXPECT_TRUE(sync->IsHide());
        EXPECT_EQ(sync->TextSaveLoad()->GetText(), c.done);
    }
}

TEST_F(MainUIBaseTest, SceneFadeBlocksTouchesWhileItRuns) {
    auto* fade = Screen<MainUI_MainSceneFade>();
    ASSERT_NE(fade->RawImageFade(), nullptr);
    fade->ShowAction();
    EXPECT_TRUE(fade->IsWait());
    EXPECT_TRUE(fade->RawImageFade()->RaycastTarget());
    // The alpha runs opposite to the other screens: showing clears the cover from 1 to 0, and
    // hiding brings it back to 1.
    EXPECT_FLOAT_EQ(fade->Root()->Alpha(), 1.0f);
    StepSeconds(0.6);
    EXPECT_TRUE(fade->IsShow());
    EXPECT_FALSE(fade->RawImageFade()->RaycastTarget());
    EXPECT_FLOAT_EQ(fade->Root()->Alpha(), 0.0f);

    fade->HideAction();
    EXPECT_TRUE(fade->RawImageFade()->RaycastTarget());
    StepSeconds(0.6);
    EXPECT_TRUE(fade->IsHide());
    // Touches are blocked only while the fade runs, so the cover lets them through at the end even
    // though it is opaque.
    EXPECT_FALSE(fade->RawImageFade()->RaycastTarget());
    EXPECT_FLOAT_EQ(fade->Root()->Alpha(), 1.0f);
}

}  // namespace
