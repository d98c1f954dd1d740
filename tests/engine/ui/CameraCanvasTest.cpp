#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kYellow{255, 255, 0, 255};

constexpr int kUiLayer = 5;

// The world drawn by scene cameras with the UI attached after it. Orthographic cameras 10 units
// high at z = -10 looking along +z: 32 pixels per unit, world (x, y) at device (240 + 32x, 160 - 32y).
// The test scene's own canvas is an overlay.
class CameraCanvasTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        device = SdlRenderDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
        ASSERT_NE(device, nullptr);
        SceneRenderer::Install(*device);
        renderer = std::make_unique<UiRenderer>(*device);
        renderer->AttachAfterWorld();
        white = std::make_shared<const Sprite>(
            device->CreateTexture(engine::Image(10, 10, kWhite), TextureFilter::Nearest), Rect{0, 0, 10, 10},
            Vector2{0.5f, 0.5f}, 10.0f);
    }
    void TearDown() override {
        renderer.reset();
        SceneRenderer::Uninstall();
        UiTestScene::TearDown();
    }

    Camera& MakeCamera(const std::string& name, float depth, CameraClear clear, uint32_t mask = ~0u) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        camera.SetDepth(depth);
        camera.SetClearMode(clear);
        camera.SetBackgroundColor(Color::Black());
        camera.SetCullingMask(mask);
        return camera;
    }
    // A camera canvas of `camera` on `layer`.
    GameObject& CameraCanvas(const std::string& name, Camera& camera, int sortOrder, int layer = 0) {
        GameObject& object = GameObject::CreateUI(name);
        object.SetLayer(layer);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        canvas.SetCamera(camera);
        canvas.SetSortOrder(sortOrder);
        return object;
    }
    // A square sprite of `size` world units at a world position.
    SpriteRenderer& Square(const std::string& name, Vector3 position, float size, Color color, int order = 0,
                           GameObject* parent = nullptr, int layer = 0) {
        GameObject& object = GameObject::Create(name, parent);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale({size, size, 1});
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(white);
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite;
    }
    static Vector2 Device(Vector2 world) { return {240 + 32 * world.x, 160 - 32 * world.y}; }
    // The frame's pixel at a world point (x, y).
    Color32 WorldPixel(const engine::Image& frame, Vector2 world) {
        Vector2 at = Device(world);
        return frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    engine::Image Frame(const char* name = nullptr) {
        StepFrame();
        engine::Image frame = device->ReadPixels();
        if (name != nullptr)
            frame.SavePng(std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_ui/" + name + ".png");
        return frame;
    }

    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<UiRenderer> renderer;
    std::shared_ptr<const Sprite> white;
};

TEST_F(CameraCanvasTest, ALaterCamerasCanvasAndItsRenderersDrawOverTheWorldAndUnderOverlays) {
    Camera& main = MakeCamera("Main Camera", 0, CameraClear::SolidColor, ~(1u << kUiLayer));
    Camera& ui = MakeCamera("UI Camera", 10, CameraClear::Nothing, 1u << kUiLayer);
    // The main camera's opaque full-screen backdrop, a world sprite in front of it and one below it.
    GameObject& backdrop = CameraCanvas("Backdrop", main, -100);
    Box("Picture", {0, 0}, {480, 320}, Color::Green(), &backdrop);
    Square("Near", {-5, 3, 0}, 1, Color::Red());
    Square("Below", {-5, -3, 0}, 1, Color::Red(), -200);
    // The UI camera's canvas with an effect under it, partly below an overlay box.
    GameObject& effects = CameraCanvas("Effects", ui, 1000, kUiLayer);
    Square("Effect", {3, 0, 0}, 2, Color::Blue(), 0, &effects, kUiLayer);
    Box("Overlay", {32 * 3.5f, 0}, {32, 32}, Color::White());

    engine::Image frame = Frame("camera_canvas_over_world");
    EXPECT_EQ(WorldPixel(frame, {0, 0}), kGreen) << "the backdrop";
    EXPECT_EQ(WorldPixel(frame, {-5, 3}), kRed) << "nearer than the backdrop's plane";
    EXPECT_EQ(WorldPixel(frame, {-5, -3}), kGreen) << "a lower sorting order than the backdrop";
    EXPECT_EQ(WorldPixel(frame, {2.5f, 0}), kBlue) << "the UI camera's effect over the backdrop";
    EXPECT_EQ(WorldPixel(frame, {3.5f, 0}), kWhite) << "the overlay over the effect";
}

TEST_F(CameraCanvasTest, WithinACameraCanvasesAndRenderersInterleaveBySortingOrder) {
    Camera& camera = MakeCamera("Camera", 0, CameraClear::SolidColor);
    // Canvas A (order 0): a full-screen green picture with a blue renderer of its own, whose own
    // sorting order (-50) counts only among A's renderers.
    GameObject& a = CameraCanvas("A", camera, 0);
    Box("Green", {0, 0}, {480, 320}, Color::Green(), &a);
    Square("Blue", {-4, 0, 0}, 2, Color::Blue(), -50, &a);
    // A world renderer between the canvases, and canvas B (order 5) over both.
    Square("Red", {4, 0, 0}, 2, Color::Red(), 3);
    GameObject& b = CameraCanvas("B", camera, 5);
    Box("Yellow", {0, 0}, {32 * 10, 32}, Color{1, 1, 0, 1}, &b);
    // A world renderer of the same order as B, nearer than its plane.
    Square("NearRed", {0, 0, 0}, 1, Color::Red(), 5);
    // The same order and plane as B: canvas B2 enabled later draws over B.
    GameObject& b2 = CameraCanvas("B2", camera, 5);
    Box("White", {0, -3 * 32}, {32, 32}, Color::White(), &b2);
    Box("Yellow", {0, -3 * 32}, {64, 64}, Color{1, 1, 0, 1}, &b);

    engine::Image frame = Frame("camera_canvas_interleave");
    const struct {
        Vector2 world;
        Color32 expected;
        const char* what;
    } cases[] = {
        {{0, 2}, kGreen, "canvas A"},
        {{-4, 0.8f}, kBlue, "A's renderer over A"},
        {{4, 0.8f}, kRed, "the order 3 renderer over A"},
        {{-4, 0}, kYellow, "B over A's renderer"},
        {{4, 0}, kYellow, "B over the order 3 renderer"},
        {{0, 0}, kRed, "the order 5 renderer in front of B's plane"},
        {{0, -3}, kWhite, "B2 over B"},
        {{0.8f, -3}, kYellow, "B around B2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorldPixel(frame, c.world), c.expected) << c.what;
}

TEST_F(CameraCanvasTest, ACanvasCameraAloneDrawsItAndItsRenderers) {
    Camera& main = MakeCamera("Main Camera", 0, CameraClear::SolidColor);
    Camera& ui = MakeCamera("UI Camera", 10, CameraClear::Nothing, 1u << kUiLayer);
    // The main camera sees every layer, from one unit to the left: it would draw the effect at x = 4.
    main.GetTransform().SetPosition({-1, 0, -10});
    GameObject& effects = CameraCanvas("Effects", ui, 0, kUiLayer);
    Box("Mark", {0, 32 * 3}, {32, 32}, Color{1, 1, 0, 1}, &effects);
    Square("Effect", {3, 0, 0}, 1, Color::Blue(), 0, &effects, kUiLayer);
    // A camera canvas without a camera draws as an overlay, over later cameras too.
    GameObject& loose = GameObject::CreateUI("Loose");
    loose.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    Box("White", {32 * -3, 0}, {32, 32}, Color::White(), &loose);
    Square("UnderLoose", {-3, 0, 0}, 1, Color::Red(), 0, nullptr, kUiLayer);

    engine::Image frame = Frame();
    EXPECT_EQ(WorldPixel(frame, {3, 0}), kBlue);
    EXPECT_EQ(WorldPixel(frame, {4, 0}), kBlack) << "not drawn by the main camera";
    EXPECT_EQ(WorldPixel(frame, {0, 3}), kYellow);
    EXPECT_EQ(WorldPixel(frame, {-3, 0}), kWhite);

    // While its camera is off, neither the canvas nor its renderers draw (nor as an overlay).
    ui.SetEnabled(false);
    frame = Frame();
    EXPECT_EQ(WorldPixel(frame, {3, 0}), kBlack);
    EXPECT_EQ(WorldPixel(frame, {4, 0}), kBlack);
    EXPECT_EQ(WorldPixel(frame, {0, 3}), kBlack);
}

TEST_F(CameraCanvasTest, AWorldCanvasIsDrawnByTheCamerasSeeingItsLayerByItsDepth) {
    canvasObject->SetActive(false);
    Camera& camera = MakeCamera("Camera", 0, CameraClear::SolidColor, ~(1u << 6));
    // A canvas 4 x 4 units standing at z = 5, a red square in front of it, a blue one behind it.
    GameObject& world = GameObject::CreateUI("World");
    world.SetLayer(0);
    Canvas& canvas = world.AddComponent<Canvas>();
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    canvas.SetCamera(camera);
    world.GetTransform().SetPosition({0, 0, 5});
    world.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    world.GetRectTransform()->SetSizeDelta({400, 400});
    world.AddComponent<Image>().SetColor(Color::Green());
    Square("Front", {-1, 0, 0}, 1, Color::Red(), 0);
    Square("Behind", {1, 0, 10}, 1, Color::Blue(), 0);

    engine::Image frame = Frame("world_canvas_by_depth");
    EXPECT_EQ(WorldPixel(frame, {0, 1.5f}), kGreen);
    EXPECT_EQ(WorldPixel(frame, {-1, 0}), kRed);
    EXPECT_EQ(WorldPixel(frame, {1, 0}), kGreen);
    EXPECT_EQ(WorldPixel(frame, {3, 0}), kBlack);

    // A camera that does not see its layer does not draw it.
    world.SetLayer(6);
    frame = Frame();
    EXPECT_EQ(WorldPixel(frame, {0, 1.5f}), kBlack);
    EXPECT_EQ(WorldPixel(frame, {1, 0}), kBlue);
}

}  // namespace
}  // namespace engine::ui
