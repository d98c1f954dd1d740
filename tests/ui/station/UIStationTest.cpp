/*
 * Exercises how the UI station makes, pools, shows, queues and closes popups and screens, and how
 * it maps between world and canvas positions. All tests but the last run on StationFixture with
 * its templates and started root. Requests return tasks, which finish while the test steps frames.
 * Popup requests without showing, whereas Shown also shows and steps 0.3 s, so the choice between
 * them decides whether a test meets a popup hidden, opening or open. The last test uses the plain
 * headless fixture and creates no camera.
 */
#include <stdexcept>

#include "core/pool/DontDestroyManager.h"
#include "core/services/CoreServices.h"
#include "engine/base/Platform.h"
#include "engine/core/KeyCode.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/station/StationFixture.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/station/UiStationSetup.h"

namespace {

using UIStationTest = StationFixture;

TEST_F(UIStationTest, StartSetsBothScalersAndMakesTheRootPersistent) {
    const engine::Vector2 expected = DpiSystem::NDpiValue().Resolutions;
    EXPECT_EQ(Station().CanvasScalerMain()->ReferenceResolution(), expected);
    EXPECT_EQ(Station().CanvasScalerPopup()->ReferenceResolution(), expected);
    EXPECT_EQ(DpiSystem::NowDPI(), eDPI::DPI_16_9);
    EXPECT_TRUE(DontDestroyManager::Contains(Station().GetGameObject()));
    EXPECT_TRUE(Station().GetGameObject().IsPersistent());
    EXPECT_FALSE(Station().RectTransformPopupHide()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Station().RectTransformMainUIHide()->GetGameObject().ActiveSelf());
    EXPECT_NE(Station().CameraUI(), nullptr);
    EXPECT_NE(Station().RectTransformTop(), nullptr);
    // A second Build returns the station that already exists instead of making another root.
    EXPECT_EQ(&UiRoot::Build(), &Station());
}

TEST_F(UIStationTest, SixteenByNineWindowsGiveAFullHdCanvas) {
    struct Case {
        int width;
        int height;
        engine::Vector2 canvas;
    };
    // 1280x720 is drawn at two thirds scale, so its canvas is still 1920x1080. 2400x1080 is wider
    // than 16:9: the height stays at 1080 units and the width grows to 2400.
    const Case cases[] = {{1920, 1080, {1920, 1080}}, {1280, 720, {1920, 1080}}, {2400, 1080, {2400, 1080}}};
    for (const Case& c : cases) {
        Backend().SetScreen({c.width, c.height});
        // The frame lets the new screen size take effect before the DPI is chosen from it. The one
        // after UpdateDPI lets the layout follow before the sizes are read.
        StepFrame();
        DpiSystem::SetDPI();
        Station().UpdateDPI(DpiSystem::NDpiValue(), DpiSystem::IsSameSafe());
        StepFrame();
        for (engine::RectTransform* layer : {Station().RectTransformMainUI(), Station().RectTransformPopup(),
                                             Station().RectTransformTop()}) {
            EXPECT_NEAR(layer->Size().x, c.canvas.x, 0.5f) << c.width << "x" << c.height;
            EXPECT_NEAR(layer->Size().y, c.canvas.y, 0.5f) << c.width << "x" << c.height;
        }
        EXPECT_NEAR(Station().RectTransformPopupShow()->Size().x, c.canvas.x, 0.5f);
    }
}

TEST_F(UIStationTest, SetupRegistersTheDpiServiceAndTheOverlayTemplates) {
    UiStationSetup::Register();
    ASSERT_NE(CoreServices::DpiSystem(), nullptr);
    // The reset drops what start-up chose, so the value checked below has to come from the service
    // call. 2340x1080 is 19.5:9, hence DPI_195_90.
    DpiSystem::Reset();
    Backend().SetScreen({2340, 1080});
    StepFrame();
    CoreServices::DpiSystem()->SetDPI();
    EXPECT_EQ(DpiSystem::NowDPI(), eDPI::DPI_195_90);
    EXPECT_TRUE(UIStation::HasMainUITemplate("MainUI_DataSync"));
    EXPECT_TRUE(UIStation::HasMainUITemplate("MainUI_MainSceneFade"));
}

TEST_F(UIStationTest, ScreensAndPopupsSurviveASceneLoad) {
    auto* popup = Popup<PopupUI_StationA>();
    // The new scene builds nothing, so whatever is found after the load was carried over from
    // before it.
    engine::SceneManager::RegisterScene("Next", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    StepFrames(2);
    EXPECT_EQ(UIStation::ExistingInstance(), &Station());
    EXPECT_EQ(Station().FindPopup<PopupUI_StationA>(), popup);
}

TEST_F(UIStationTest, ASecondRequestReturnsThePooledInstanceWithoutInit) {
    auto* popup = Popup<PopupUI_StationA>();
    // Showing the popup in between makes the second request meet an instance that is in use, not
    // one still waiting in the hidden root.
    popup->Show();
    auto* again = Popup<PopupUI_StationA>();
    EXPECT_EQ(again, popup);
    EXPECT_EQ(popup->inits, 1);

    auto* screen = Screen<MainUI_StationScreen>();
    screen->ShowAction();
    EXPECT_EQ(Screen<MainUI_StationScreen>(), screen);
    EXPECT_EQ(screen->initSets, 1);
    EXPECT_EQ(Station().MainUIs().size(), 1u);
    EXPECT_EQ(Station().Popups().size(), 1u);
}

TEST_F(UIStationTest, ARequestedScreenStaysHiddenUnderThePopupHiddenRoot) {
    auto* screen = Screen<MainUI_StationScreen>();
    EXPECT_TRUE(screen->IsHide());
    // Screens wait under the same hidden root as popups, not under RectTransformMainUIHide.
    EXPECT_EQ(screen->GetGameObject().Parent(), &Station().RectTransformPopupHide()->GetGameObject());
    // The template sets a scale of 2, so a scale of one proves that the station resets it.
    EXPECT_EQ(screen->GetTransform().LocalScale(), engine::Vector3::One());
    // A requested screen keeps its alpha at 1 and is out of sight through its parent alone. A
    // requested popup, below, also has its alpha at 0.
    EXPECT_FLOAT_EQ(screen->Root()->Alpha(), 1.0f);

    auto* popup = Popup<PopupUI_StationA>();
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(popup->GetGameObject().Parent(), &Station().RectTransformPopupHide()->GetGameObject());
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
}

TEST_F(UIStationTest, ByNameRequestTakesTheFirstBaseComponent) {
    auto task = Station().CallPopup("PopupUI_StationB");
    PopupUIBase* popup = Await(task);
    ASSERT_NE(popup, nullptr);
    // The request by name yields a base pointer. Comparing it with the typed lookup shows that
    // both ways reach the same pooled object.
    EXPECT_EQ(popup, Station().FindPopup<PopupUI_StationB>());
    auto screenTask = Station().CallMainUI("MainUI_StationOther");
    EXPECT_EQ(Await(screenTask), Station().FindMainUI<MainUI_StationOther>());
    EXPECT_TRUE(UIStation::HasPopupTemplate("PopupUI_StationB"));
    EXPECT_FALSE(UIStation::HasMainUITemplate("MainUI_Nothing"));
}

TEST_F(UIStationTest, FailedRequestsFailTheCallerAndPoolNothing) {
    struct Case {
        const char* key;
        bool cloneStays;
    };
    // Bare and NoGroup have templates, so a clone exists by the time the request fails, and it
    // stays in the scene. Missing has no template, so there is nothing to clone.
    const Case cases[] = {
        {"PopupUI_StationBare", true}, {"PopupUI_StationNoGroup", true}, {"PopupUI_Missing", false}};
    for (const Case& c : cases) {
        auto task = Station().CallPopup(c.key);
        // Await would rethrow the failure out of the test, so the frames are stepped by hand and
        // the faulted task is inspected afterwards.
        StepUntil([&] { return task.IsCompleted(); }, 60);
        ASSERT_TRUE(task.IsCompleted()) << c.key;
        EXPECT_TRUE(task.IsFaulted()) << c.key;
        EXPECT_THROW(task.Result(), std::runtime_error) << c.key;
        EXPECT_EQ(Station().FindPopup(c.key), nullptr) << c.key;
        const std::string clone = std::string(c.key) + "(Clone)";
        // The clone may sit under either root, depending on how far the request got, so both are
        // searched.
        const bool found = Station().RectTransformPopupShow()->GetGameObject().FindChild(clone) != nullptr ||
                           Station().RectTransformPopupHide()->GetGameObject().FindChild(clone) != nullptr;
        EXPECT_EQ(found, c.cloneStays) << c.key;
    }
    EXPECT_FALSE(Station().IsPopupShow("PopupUI_StationBare"));
    // The failed type is tried again on the next request.
    auto again = Station().CallPopup("PopupUI_StationNoGroup");
    StepUntil([&] { return again.IsCompleted(); }, 60);
    EXPECT_TRUE(again.IsFaulted());
}

TEST_F(UIStationTest, OverlappingFirstRequestsPoolTheFirstToFinish) {
    auto first = Station().CallPopup<PopupUI_StationSlow>();
    auto second = Station().CallPopup<PopupUI_StationSlow>();
    PopupUI_StationSlow* a = Await(first);
    PopupUI_StationSlow* b = Await(second);
    // Both requests start before anything is pooled, so each makes its own instance. The later
    // caller still receives its own object, not the pooled one, and two pointers of one type can
    // therefore exist while the pool counts one.
    EXPECT_NE(a, b);
    EXPECT_EQ(Station().FindPopup<PopupUI_StationSlow>(), a);
    EXPECT_EQ(Station().Popups().size(), 1u);
}

TEST_F(UIStationTest, ARequestPendingWhenTheStationGoesIsCancelled) {
    // The slow popup's Init waits a frame, which leaves the request open while the station is
    // destroyed. A popup that finished at once would miss the case.
    auto request = Station().CallPopup<PopupUI_StationSlow>();
    ASSERT_FALSE(request.IsCompleted());
    engine::ObjectDestroyer::DestroyImmediate(Station().GetGameObject());
    StepFrames(3);
    ASSERT_TRUE(request.IsCompleted());
    // The request ends by throwing instead of staying pending, so a caller that awaits it is
    // released.
    EXPECT_THROW(request.Result(), engine::TaskCancelled);
}

TEST_F(UIStationTest, AnOpenerShowsItsPopupOnceThereAndWithoutAStationRunsItsOtherAction) {
    PopupUI_StationSlow* shown = nullptr;
    int none = 0;
    UIStation::OpenPopup<PopupUI_StationSlow>([&shown](PopupUI_StationSlow& popup) { shown = &popup; },
                                              [&none] { ++none; });
    EXPECT_EQ(shown, nullptr) << "not before the popup is made";
    StepFrames(5);
    EXPECT_EQ(shown, Station().FindPopup<PopupUI_StationSlow>());
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(none, 0);

    engine::ObjectDestroyer::DestroyImmediate(Station().GetGameObject());
    StepFrame();
    ASSERT_EQ(UIStation::ExistingInstance(), nullptr);
    bool reached = false;
    UIStation::OpenPopup<PopupUI_StationA>([&reached](PopupUI_StationA&) { reached = true; },
                                           [&none] { ++none; });
    // This call passes no other action and simply does nothing, which is why two calls without a
    // station raise none by one.
    UIStation::OpenPopup<PopupUI_StationA>([&reached](PopupUI_StationA&) { reached = true; });
    StepFrames(3);
    EXPECT_FALSE(reached);
    EXPECT_EQ(none, 1) << "at once, and only where given";
}

TEST_F(UIStationTest, ACallIfThereIsAStationGivesItsPopupElseNullAfterItsOtherAction) {
    int none = 0;
    engine::Task<PopupUI_StationSlow*> called =
        UIStation::CallPopupIfStation<PopupUI_StationSlow>([&none] { ++none; });
    ASSERT_TRUE(StepUntil([&] { return called.IsCompleted(); }, 10));
    PopupUI_StationSlow* popup = std::move(called).Result();
    EXPECT_EQ(popup, Station().FindPopup<PopupUI_StationSlow>());
    EXPECT_NE(popup, nullptr);
    EXPECT_EQ(none, 0);

    engine::ObjectDestroyer::DestroyImmediate(Station().GetGameObject());
    StepFrame();
    ASSERT_EQ(UIStation::ExistingInstance(), nullptr);
    engine::Task<PopupUI_StationA*> missing =
        UIStation::CallPopupIfStation<PopupUI_StationA>([&none] { ++none; });
    ASSERT_TRUE(StepUntil([&] { return missing.IsCompleted(); }, 3));
    // Null is an ordinary result here, not a failure: the task completes without throwing, so
    // callers have to test the pointer.
    EXPECT_EQ(std::move(missing).Result(), nullptr);
    EXPECT_EQ(none, 1);
}

TEST_F(UIStationTest, ShowQuestionsNeverCreateAndFollowTheStatus) {
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_StationA>());
    EXPECT_FALSE(Station().IsPopupShowOrTempHide<PopupUI_StationA>());
    // The two questions above made no instance, so the lookup still finds nothing.
    EXPECT_EQ(Station().FindPopup<PopupUI_StationA>(), nullptr);

    auto* popup = Shown<PopupUI_StationA>();
    EXPECT_TRUE(Station().IsPopupShow<PopupUI_StationA>());
    EXPECT_TRUE(Station().IsPopupShowOrTempHide<PopupUI_StationA>());
    EXPECT_TRUE(Station().IsAnyPopupShow());

    popup->Hide();  // closing: Wait
    // The two questions part ways during closing: a popup in Wait still counts as shown for
    // IsPopupShow, but not for IsPopupShowOrTempHide. After 0.3 s the closing is over and both
    // IsPopupShow and IsAnyPopupShow turn false.
    EXPECT_TRUE(Station().IsPopupShow<PopupUI_StationA>());
    EXPECT_FALSE(Station().IsPopupShowOrTempHide<PopupUI_StationA>());
    StepSeconds(0.3);
    EXPECT_FALSE(Station().IsPopupShow<PopupUI_StationA>());
    EXPECT_FALSE(Station().IsAnyPopupShow());
}

TEST_F(UIStationTest, FullScreenQuestionNeedsAShownFullScreen) {
    auto* screen = Screen<MainUI_StationScreen>();
    // Show makes the screen count as shown at once, while ShowAction below goes through a wait
    // first.
    screen->Show();
    EXPECT_FALSE(Station().IsAnyFullScreenMainUIShow());
    // The flag changes after the screen is shown, so the station has to ask the screen on every
    // query and cannot keep an earlier answer.
    screen->fullScreen = true;
    EXPECT_TRUE(Station().IsAnyFullScreenMainUIShow());
    screen->ShowAction();  // wait while it fades in
    EXPECT_FALSE(Station().IsAnyFullScreenMainUIShow());
}

TEST_F(UIStationTest, BackKeyReachesEveryShownScreenAndOnlyTheTopShownPopup) {
    auto* screen = Screen<MainUI_StationScreen>();
    auto* other = Screen<MainUI_StationOther>();
    screen->Show();
    other->Show();
    auto* a = Shown<PopupUI_StationA>();
    // b is shown after a and so lies on top, which makes it the popup that takes the key.
    auto* b = Shown<PopupUI_StationB>();

    PressKey(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(screen->escapes, 1);
    EXPECT_EQ(other->escapes, 1);
    EXPECT_EQ(b->escapes, 1);
    EXPECT_EQ(a->escapes, 0);

    // Showing a again brings it on top.
    a->Show();
    StepSeconds(0.3);
    PressKey(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(a->escapes, 1);
    // b stays at 1 from the first press: with a back on top, the second press does not reach it.
    EXPECT_EQ(b->escapes, 1);
}

TEST_F(UIStationTest, BackKeySkipsPopupsInWaitOrTempHideAndScreensInWait) {
    auto* screen = Screen<MainUI_StationScreen>();
    screen->ShowAction();  // wait for 0.5 s
    auto* a = Shown<PopupUI_StationA>();
    a->TempHideAction();
    auto* b = Popup<PopupUI_StationB>();
    b->Show();  // Wait for 0.15 s

    PressKey(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(screen->escapes, 0);
    EXPECT_EQ(a->escapes, 0);
    EXPECT_EQ(b->escapes, 0);

    // This outlasts both waits, 0.5 s for the screen and 0.15 s for b. a stays in temp hide, so it
    // is passed over again and b takes the key.
    StepSeconds(0.5);
    PressKey(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(screen->escapes, 1);
    EXPECT_EQ(b->escapes, 1);
    EXPECT_EQ(a->escapes, 0);
}

TEST_F(UIStationTest, HideAllPopupsClosesShowAndTempHideWithoutCallbacksButLeavesWait) {
    auto* a = Shown<PopupUI_StationA>();
    auto* b = Shown<PopupUI_StationB>();
    auto* c = Popup<PopupUI_StationC>();
    int callbacks = 0;
    a->CloseEvent = [&] { ++callbacks; };
    b->CloseEvent = [&] { ++callbacks; };
    b->TempHideAction();
    // No time is stepped after this Show, so c is still in Wait when HideAllPopup_NoCallBack runs.
    // It is left alone and finishes opening during the 0.3 s below.
    c->Show();  // still opening

    Station().HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    EXPECT_TRUE(a->IsHide());
    EXPECT_TRUE(b->IsHide());
    EXPECT_TRUE(c->IsShow());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(a->GetGameObject().Parent(), &Station().RectTransformPopupHide()->GetGameObject());
}

TEST_F(UIStationTest, QueueShowsTheHeadAtOnceAndTheNextWhenTheHeadCloses) {
    auto* a = Popup<PopupUI_StationA>();
    auto* b = Popup<PopupUI_StationB>();
    // The queue is empty, so a becomes the head and its LineEvent runs inside this call, which
    // also shows it. b then waits behind it.
    a->AddLineEvent({std::any(7)});
    b->AddLineEvent({std::any(8)});
    // The repeat neither adds an entry nor replaces the values: the count stays at 2 and a keeps
    // 7, not 9.
    a->AddLineEvent({std::any(9)});  // already queued: ignored
    EXPECT_EQ(Station().PopupLineCount(), 2u);
    EXPECT_EQ(a->lineEvents, 1);
    ASSERT_EQ(a->lineValues.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(a->lineValues[0]), 7);
    EXPECT_EQ(b->lineEvents, 0);

    // a has to finish opening before it is hidden, so that the Hide below closes a popup that is
    // fully shown.
    StepSeconds(0.3);
    int closed = 0;
    a->CloseEvent = [&] {
        // The next popup's turn comes before this popup's close callback.
        EXPECT_EQ(b->lineEvents, 1);
        ++closed;
    };
    a->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(b->lineEvents, 1);
    EXPECT_EQ(std::any_cast<int>(b->lineValues[0]), 8);
    // An entry stays in the queue while its popup is shown and leaves when that popup closes. a is
    // gone and b, now showing, is the one left.
    EXPECT_EQ(Station().PopupLineCount(), 1u);
}

TEST_F(UIStationTest, ClosingAPopupOutsideTheQueueDoesNotReshowTheHead) {
    auto* a = Popup<PopupUI_StationA>();
    // An entry without values is still a full entry: it is counted and its LineEvent runs.
    a->AddLineEvent({});
    StepSeconds(0.3);
    auto* c = Shown<PopupUI_StationC>();
    c->Hide();
    StepSeconds(0.3);
    // A second LineEvent here would mean that closing c, which was never queued, had advanced or
    // restarted the queue.
    EXPECT_EQ(a->lineEvents, 1);
    EXPECT_EQ(Station().PopupLineCount(), 1u);
}

TEST_F(UIStationTest, ClosingAQueuedPopupBehindTheHeadRemovesOnlyItsOwnEntry) {
    auto* a = Popup<PopupUI_StationA>();
    auto* b = Popup<PopupUI_StationB>();
    auto* c = Popup<PopupUI_StationC>();
    a->AddLineEvent({});
    b->AddLineEvent({});
    c->AddLineEvent({});
    StepSeconds(0.3);

    // b is shown out of turn and closed: a stays the head and is not invoked again.
    b->Show();
    StepSeconds(0.3);
    b->Hide();
    StepSeconds(0.3);
    // The queue goes from a, b, c to a, c, as closing b takes out its entry from the middle.
    EXPECT_EQ(Station().PopupLineCount(), 2u);
    EXPECT_EQ(a->lineEvents, 1);
    // Calling Show directly bypasses the queue, so b never receives a LineEvent, even though it
    // had an entry.
    EXPECT_EQ(b->lineEvents, 0);

    a->Hide();
    StepSeconds(0.3);
    // With b's entry gone, c is next after a and is invoked once. Its own close then empties the
    // queue.
    EXPECT_EQ(c->lineEvents, 1);
    EXPECT_TRUE(c->IsShow());
    c->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(Station().PopupLineCount(), 0u);
}

TEST_F(UIStationTest, UpdateDpiSetsBothScalers) {
    // The last two arguments become the reference resolution. A portrait size cannot be mistaken
    // for the one set at start.
    Station().UpdateDPI(DpiValue(11.7f, 1080.0f, 2340.0f), true);
    EXPECT_EQ(Station().CanvasScalerMain()->ReferenceResolution(), (engine::Vector2{1080.0f, 2340.0f}));
    EXPECT_EQ(Station().CanvasScalerPopup()->ReferenceResolution(), (engine::Vector2{1080.0f, 2340.0f}));
}

TEST_F(UIStationTest, WorldAndCanvasPositionsRoundTripThroughTheMainCamera) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    // The conversions take no camera argument; the tag is what marks this one as the main camera.
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the view height, so 10.8 world units span the 1080 canvas
    // units, or 100 canvas units for one world unit. A world y of -1.5 thus maps to -150.
    camera.SetOrthographicSize(5.4f);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

    engine::GameObject& canvasObject = engine::GameObject::CreateUI("Canvas");
    engine::RectTransform& canvas = *canvasObject.GetRectTransform();
    canvas.SetSizeDelta({1920.0f, 1080.0f});

    const engine::Vector2 centre = UIStation::WorldToUI(canvas, {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // Half the view height up is the top edge: half the canvas height above the pivot.
    const engine::Vector2 top = UIStation::WorldToUI(canvas, {0.0f, 5.4f, 0.0f});
    EXPECT_NEAR(top.y, 540.0f, 1e-2f);

    const engine::Vector3 world{2.0f, -1.5f, 0.0f};
    const engine::Vector2 ui = UIStation::WorldToUI(canvas, world);
    // The z given to UIToWorld is the distance from the camera. The camera sits at z = -10, so a
    // distance of 10 lands on the plane z = 0 where the point started.
    const engine::Vector3 back = UIStation::UIToWorld(canvas, {ui.x, ui.y, 10.0f});
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
}

}  // namespace

namespace {

using UIStationWithoutCameraTest = engine::HeadlessFixture;

TEST_F(UIStationWithoutCameraTest, PositionsReadZeroWithOneWarning) {
    engine::GameObject& canvasObject = engine::GameObject::CreateUI("Canvas");
    engine::RectTransform& canvas = *canvasObject.GetRectTransform();
    // The inputs are not zero, so a zero result cannot be the input passed through.
    EXPECT_EQ(UIStation::WorldToUI(canvas, {1.0f, 2.0f, 3.0f}), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(UIStation::UIToWorld(canvas, {1.0f, 2.0f, 3.0f}), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // Two conversions ran without a camera but logged a single warning, so repeated calls do not
    // flood the log.
    EXPECT_EQ(Log().Lines(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
