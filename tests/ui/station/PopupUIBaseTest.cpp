/*
 * Checks the life of a popup: opening and closing with fade and scale, its place among other
 * popups, the close callback, the temporary hide and the camera switch. Show and Hide set the
 * status to Wait and hand the animation to a routine in RoutineManager, so a test has to step time
 * before it can read the final state. The routine list shows whether an animation is still
 * running. The popup's object stays under the show parent until the closing has finished and then
 * goes to the hide parent.
 */
#include "core/pool/RoutineManager.h"
#include "engine/core/GameObject.h"
#include "tests/ui/station/StationFixture.h"

namespace {

using PopupUIBaseTest = StationFixture;

// Compares all three axes with a tolerance, since the scales are products of floats such as 0.95 *
// 1.1.
void ExpectScale(const engine::Vector3& scale, float expected) {
    EXPECT_NEAR(scale.x, expected, 1e-4f);
    EXPECT_NEAR(scale.y, expected, 1e-4f);
    EXPECT_NEAR(scale.z, expected, 1e-4f);
}

TEST_F(PopupUIBaseTest, OpensAndClosesWithFadeAndScaleInAFifteenthOfASecond) {
    struct Case {
        float rate;
        float from;
        float to;
    };
    // The opening starts at 0.95 of the final scale, and the rate multiplies both ends: with 1.1
    // it runs from 1.045 to 1.1.
    const Case cases[] = {{1.0f, 0.95f, 1.0f}, {1.1f, 1.045f, 1.1f}};
    auto* popup = Popup<PopupUI_StationA>();
    for (const Case& c : cases) {
        // The rate is set before Show, which applies the starting scale at once.
        popup->SetDPIScaleRate(c.rate);
        popup->Show();
        EXPECT_EQ(popup->Status(), eUIStatus::Wait) << c.rate;
        EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
        ExpectScale(popup->RectTransformPopupGroup()->LocalScale(), c.from);
        EXPECT_EQ(popup->GetGameObject().Parent(), &Station().RectTransformPopupShow()->GetGameObject());
        EXPECT_EQ(RoutineManager::Routines().size(), 1u);

        // The animation must end between 0.1 and 0.2 seconds: the status is still Wait at the
        // first reading and final at the second.
        StepSeconds(0.1);
        EXPECT_EQ(popup->Status(), eUIStatus::Wait);
        StepSeconds(0.1);
        EXPECT_EQ(popup->Status(), eUIStatus::Show);
        EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
        ExpectScale(popup->RectTransformPopupGroup()->LocalScale(), c.to);
        EXPECT_TRUE(RoutineManager::Routines().empty());

        popup->Hide();
        EXPECT_EQ(popup->Status(), eUIStatus::Wait);
        StepSeconds(0.1);
        EXPECT_EQ(popup->Status(), eUIStatus::Wait);
        StepSeconds(0.1);
        EXPECT_EQ(popup->Status(), eUIStatus::Hide) << c.rate;
        EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
        // Closing ends at the scale from which opening starts, so the second case opens the same
        // popup again without a jump.
        ExpectScale(popup->RectTransformPopupGroup()->LocalScale(), c.from);
        EXPECT_EQ(popup->GetGameObject().Parent(), &Station().RectTransformPopupHide()->GetGameObject());
        EXPECT_TRUE(RoutineManager::Routines().empty());
    }
}

TEST_F(PopupUIBaseTest, InitKeepsTheTemplateScaleAsBase) {
    engine::Templates::RegisterUI("PopupUI", "PopupUI_StationC", [](engine::GameObject& root) {
        root.AddComponent<PopupUI_StationC>();
        engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
        group.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    });
    auto* popup = Popup<PopupUI_StationC>();
    EXPECT_EQ(popup->BaseScale, (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // The start scale is taken from the template's own scale: 2.0 * 0.95 = 1.9.
    ExpectScale(popup->StartScale(), 1.9f);
    ExpectScale(popup->ToScale(), 2.0f);
}

TEST_F(PopupUIBaseTest, ShowPutsThePopupOnTopOfTheOthers) {
    auto* a = Shown<PopupUI_StationA>();
    auto* b = Shown<PopupUI_StationB>();
    EXPECT_GT(b->GetGameObject().SiblingIndex(), a->GetGameObject().SiblingIndex());
    // Showing a popup that is already open must also bring it to the front; a higher sibling index
    // is drawn later, over the others.
    a->Show();
    EXPECT_GT(a->GetGameObject().SiblingIndex(), b->GetGameObject().SiblingIndex());
}

TEST_F(PopupUIBaseTest, CloseCallbackRunsOnceEvenWhenClosedTwice) {
    auto* popup = Shown<PopupUI_StationA>();
    int calls = 0;
    popup->CloseEvent = [&] { ++calls; };
    popup->Hide();
    popup->Hide();
    // The second Hide is not ignored but starts a routine of its own. Both run to the end, and the
    // callback is still called once because the first to finish empties it.
    EXPECT_EQ(RoutineManager::Routines().size(), 2u);
    StepSeconds(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_TRUE(RoutineManager::Routines().empty());
    EXPECT_FALSE(popup->CloseEvent);
    popup->Show();
    StepSeconds(0.3);
    popup->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupUIBaseTest, HideNoCallBackDropsTheCallback) {
    auto* popup = Shown<PopupUI_StationA>();
    int calls = 0;
    popup->CloseEvent = [&] { ++calls; };
    popup->Hide_NoCallBack();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsHide());
    // The second closing goes through the ordinary Hide, so a callback that had been kept instead
    // of dropped would be counted here.
    popup->Show();
    StepSeconds(0.3);
    popup->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupUIBaseTest, ACallbackMayReopenThePopupWithANewCallback) {
    auto* popup = Shown<PopupUI_StationA>();
    int second = 0;
    // The callback replaces CloseEvent while it is itself being run. The popup therefore has to
    // take the old callback out before calling it; emptying CloseEvent afterwards would throw away
    // the new one, and second would stay 0.
    popup->CloseEvent = [&] {
        popup->Show();
        popup->CloseEvent = [&] { ++second; };
    };
    popup->Hide();
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsShow());
    popup->Hide();
    StepSeconds(0.3);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupUIBaseTest, HideRightAfterShowEndsHidden) {
    auto* popup = Popup<PopupUI_StationA>();
    popup->Show();
    // At 0.05 seconds the opening is still running, so its routine must not set the popup back to
    // shown after the closing.
    StepSeconds(0.05);
    popup->Hide();
    StepSeconds(0.5);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
}

TEST_F(PopupUIBaseTest, TempHideFadesOutInPlaceAndShowResumeFadesBack) {
    auto* popup = Shown<PopupUI_StationA>();
    // Taken before the temporary hide, which unlike Hide must keep both the parent and the place
    // among the siblings, so that the popup comes back where it was.
    const int index = popup->GetGameObject().SiblingIndex();
    popup->TempHideAction();
    // The status changes at once in both directions; only the alpha takes time to follow.
    EXPECT_TRUE(popup->IsTempHide());
    EXPECT_FALSE(popup->IsShowOrWait());
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 0.0f);
    EXPECT_EQ(popup->GetGameObject().SiblingIndex(), index);
    EXPECT_EQ(popup->GetGameObject().Parent(), &Station().RectTransformPopupShow()->GetGameObject());

    popup->ShowResume();
    EXPECT_TRUE(popup->IsShow());
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
}

TEST_F(PopupUIBaseTest, ShowCameraSwitchesOnlyMainCamerasFromTheSnapshot) {
    auto& main = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    auto& other = engine::GameObject::Create("Map Camera").AddComponent<engine::Camera>();
    auto* popup = Popup<PopupUI_StationA>();

    main.SetEnabled(false);
    popup->ShowCamera(true);  // no snapshot yet
    EXPECT_FALSE(main.Enabled());

    // Switched on again before the snapshot, so that ShowCamera(false) has an enabled camera to
    // switch off and remember.
    main.SetEnabled(true);
    popup->ShowCamera(false);
    EXPECT_FALSE(main.Enabled());
    // The other camera must stay on while the popup hides the main one.
    EXPECT_TRUE(other.Enabled());
    popup->ShowCamera(true);
    EXPECT_TRUE(main.Enabled());
}

}  // namespace
