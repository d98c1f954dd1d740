/*
 * Builds small canvases and checks the scale factors, draw counts, pixel colours, raycast hits and
 * tween values that come out of them. The drawing tests place boxes through the helpers of
 * UiTestScene and then read one pixel back from an offscreen device, which shows both that a
 * graphic was drawn and what covered it. Drawing happens on demand, so a frame is stepped only
 * where the scaler, the frame-driven renderers or the tweens have to run. Canvas positions are
 * centred on the root with y up, while image rows count down from the top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

class CanvasTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        device = SdlRenderDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
        // A fatal assertion returns from SetUp here, before the next statement dereferences the
        // device.
        ASSERT_NE(device, nullptr);
        renderer = std::make_unique<UiRenderer>(*device);
    }
    // Clears and redraws on each call, so a test can change the scene and probe again without
    // stepping a frame. Where no graphic lands the result is opaque black, {0, 0, 0, 255}. The row
    // is flipped: in a 320-high image, screen y 160 reads row 159.
    Color32 PixelAt(Vector2 local) {
        device->Clear(Color::Black());
        renderer->Render();
        // Qualified because plain Image means the UI component inside engine::ui.
        engine::Image pixels = device->ReadPixels();
        Vector2 screen = Screen(local);
        return pixels.At(static_cast<int>(screen.x), ScreenHeight - 1 - static_cast<int>(screen.y));
    }

    // Declared before the renderer so that it is destroyed after it: the renderer was built on a
    // reference to this device.
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<UiRenderer> renderer;
};

TEST_F(CanvasTest, ScaleFactorMatchesWidthHeightOrABlendOnALogScale) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // With reference 1080 x 1920, the third case has ratios 2 and 0.5, whose base-2 logs 1 and -1
    // average to 0, giving scale 1; a plain average would give 1.25. In the last case both ratios
    // are 0.5, so match has no effect.
    const Case cases[] = {
        {{2160, 3840}, 0.0f, 2.0f},  // follows the width
        {{2160, 1920}, 1.0f, 1.0f},  // follows the height
        {{2160, 960}, 0.5f, 1.0f},   // 2x wide, 0.5x tall: the geometric mean
        {{540, 960}, 0.25f, 0.5f},
    };
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    scaler.SetMode(CanvasScaler::Mode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    // In this mode the screen size plays no part, so an arbitrary one returns the set factor.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({100, 100}), 1.5f);
}

TEST_F(CanvasTest, ScalerSetsTheRootSizeFromTheReferenceResolution) {
    struct Case {
        Vector2 reference;
        float match;
        Vector2 rootSize;
    };
    // The offscreen screen is 480 x 320 and the root is that size divided by the scale. Reference
    // 960 wide gives 480 / 960 = 0.5 and a root of 960 x 640.
    const Case cases[] = {
        {{960, 640}, 0.0f, {960, 640}},  // half the width: scale 0.5
        {{480, 160}, 1.0f, {240, 160}},  // twice the height: scale 2
        {{960, 160}, 0.5f, {480, 320}},  // both: scale 1
    };
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        StepFrame();
        Vector2 size = canvasObject->GetRectTransform()->Size();
        EXPECT_NEAR(size.x, c.rootSize.x, 0.01f);
        EXPECT_NEAR(size.y, c.rootSize.y, 0.01f);
    }
    // Anchored to the top-right corner, a box stays in that corner of the screen at any scale.
    Image& corner = Box("Corner", {-10, -10}, {20, 20}, Color::Red());
    // The last case left the scale at 1, so the root is 480 x 320 and the box covers x 220..240, y
    // 140..160. The probe at (235, 155) lies inside it.
    corner.GetRectTransform().SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(PixelAt({ScreenWidth / 2.0f - 5, ScreenHeight / 2.0f - 5}), (Color32{255, 0, 0, 255}));
}

TEST_F(CanvasTest, HiddenRootsAndInactiveObjectsDrawNothing) {
    Box("Shown", {-100, 0}, {50, 50}, Color::Red());
    Image& hidden = Box("Hidden", {100, 0}, {50, 50}, Color::Green());
    Box("Child", {0, 0}, {10, 10}, Color::Blue(), &hidden.GetGameObject());
    renderer->Render();
    EXPECT_EQ(renderer->LastGraphicCount(), 3);
    // Deactivating the object also takes Child out, so only Shown is left. Disabling just the
    // component, as below, keeps Child and gives 2.
    hidden.GetGameObject().SetActive(false);
    renderer->Render();
    EXPECT_EQ(renderer->LastGraphicCount(), 1);
    hidden.GetGameObject().SetActive(true);
    hidden.SetEnabled(false);  // a disabled graphic hides only itself
    renderer->Render();
    EXPECT_EQ(renderer->LastGraphicCount(), 2);
    canvasObject->SetActive(false);
    renderer->Render();
    EXPECT_EQ(renderer->LastGraphicCount(), 0);
}

TEST_F(CanvasTest, LaterSiblingsAndHigherSortOrdersDrawOnTop) {
    Box("Red", {0, 0}, {100, 100}, Color::Red());
    Box("Green", {20, 0}, {100, 100}, Color::Green());
    // Red spans x -50..50 and green -30..70, so both cover the centre and the later sibling wins.
    EXPECT_EQ(PixelAt({0, 0}), (Color32{0, 255, 0, 255}));

    GameObject& other = GameObject::CreateUI("Other");
    // This canvas is created last, so being drawn below shows that sort order counts before
    // creation order.
    other.AddComponent<Canvas>().SetSortOrder(-1);
    Box("Blue", {0, 0}, {100, 100}, Color::Blue(), &other);
    EXPECT_EQ(PixelAt({0, 0}), (Color32{0, 255, 0, 255}));  // below
    other.GetComponent<Canvas>()->SetSortOrder(1);
    EXPECT_EQ(PixelAt({0, 0}), (Color32{0, 0, 255, 255}));  // above
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheTreeAndMasksClip) {
    GameObject& outer = Node("Outer", {0, 0}, {200, 200});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Node("Inner", {0, 0}, {200, 200}, &outer);
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box("White", {0, 0}, {100, 100}, Color::White(), &inner);
    Color32 quarter = PixelAt({0, 0});
    // 0.5 x 0.5 = 0.25, and 0.25 x 255 is about 64 over black. A single group applied alone would
    // give about 128.
    EXPECT_NEAR(quarter.r, 64, 2);

    GameObject& mask = Node("Mask", {100, 100}, {40, 40});
    mask.AddComponent<RectMask2D>();
    // The box spans x 0..200 and the mask only 80..120, so the probe at x 150 is inside the box
    // and is black only because of the clipping.
    Box("Clipped", {0, 0}, {200, 40}, Color::Red(), &mask);
    EXPECT_EQ(PixelAt({100, 100}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({150, 100}), (Color32{0, 0, 0, 255}));  // outside the mask
}

TEST_F(CanvasTest, UiDrawsOverTheWorldAfterTheSceneRenderer) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(Color::Blue());
    SceneRenderer::Install(*device);
    renderer->AttachAfterWorld();
    Box("Red", {0, 0}, {40, 40}, Color::Red());
    StepFrame();
    engine::Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.At(ScreenWidth / 2, ScreenHeight / 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(10, 10), (Color32{0, 0, 255, 255}));
    // Both are taken down before the fixture destroys the renderer and the device they use.
    renderer->Detach();
    SceneRenderer::Uninstall();
}

TEST_F(CanvasTest, WorldCanvasGraphicsAreFoundThroughTheirProjection) {
    canvasObject->SetActive(false);
    GameObject& world = GameObject::CreateUI("World");
    Canvas& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    CameraView view;
    view.position = {0, 0, -10};
    view.viewport = {0, 0, ScreenWidth, ScreenHeight};
    // The lambda holds its own copy of the view, so the canvas doesn't depend on the local
    // variable.
    worldCanvas.SetCamera([view] { return view; });
    world.GetTransform().SetEulerAngles({0, 60, 0});
    // Turns the 200-unit canvas into a square 2 world units wide.
    world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    world.GetRectTransform()->SetSizeDelta({200, 200});
    Image& panel = world.AddComponent<Image>();
    GameObject& corner = GameObject::CreateUI("Corner", &world);
    // Centred at 75 and 50 wide, the corner covers 50..100 on both axes. The point (80, 80) hits
    // it, while (-99, 95) is level with it but lands on the panel.
    corner.GetRectTransform()->SetAnchoredPosition({75, 75});
    corner.GetRectTransform()->SetSizeDelta({50, 50});
    corner.AddComponent<Image>();
    struct Case {
        Vector3 localPoint;  // on the canvas plane, canvas units
        const Graphic* expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, &panel}, {{80, 80, 0}, corner.GetComponent<Image>()}, {{-99, 95, 0}, &panel}};
    // Taken after the rotation, scale and size are set, since it is a fixed copy and later changes
    // wouldn't reach it.
    Matrix4x4 screenFromRoot = worldCanvas.ScreenFromRoot();
    for (const Case& c : cases) {
        Vector3 screen = screenFromRoot.MultiplyPoint(c.localPoint);
        auto hit = GraphicRaycaster::RaycastTopmost({screen.x, screen.y});
        ASSERT_TRUE(hit.has_value()) << c.localPoint.x << "," << c.localPoint.y;
        EXPECT_EQ(hit->graphic, c.expected);
        // The panel sits on the root itself, so the case's point is already in its space. The
        // corner is offset by 75 units, so its local point isn't compared.
        if (hit->graphic == &panel) {
            EXPECT_NEAR(hit->localPoint.x, c.localPoint.x, 0.05f);
            EXPECT_NEAR(hit->localPoint.y, c.localPoint.y, 0.05f);
        }
    }
    // Beyond the panel's far edge, nothing.
    Vector3 outside = screenFromRoot.MultiplyPoint({130, 0, 0});
    // The panel ends at x 100, so 130 misses it.
    EXPECT_FALSE(GraphicRaycaster::RaycastTopmost({outside.x, outside.y}).has_value());
}

TEST_F(CanvasTest, TweenShortcutsDriveAlphaAndPositionOverTime) {
    Image& image = Box("Fading", {0, 0}, {10, 10}, Color::White());
    auto& group = canvasObject->AddComponent<CanvasGroup>();
    UiTweens::FadeTo(image, 0.0f, 0.5f);
    UiTweens::FadeTo(group, 0.5f, 0.5f);
    UiTweens::AnchorPositionTo(image.GetRectTransform(), {100, 0}, 0.5f);
    UiTweens::SizeDeltaTo(image.GetRectTransform(), {30, 40}, 0.5f);
    StepSeconds(0.25);
    // Half-way through the tween the bounds are wide, so the test doesn't depend on the exact
    // easing curve.
    EXPECT_GT(image.Alpha(), 0.1f);
    EXPECT_LT(image.Alpha(), 0.9f);
    // Brings the total to 0.75 s, past the 0.5 s duration, so the end values must be reached
    // exactly.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(image.GetRectTransform().AnchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{30, 40}));
}

}  // namespace
}  // namespace engine::ui
