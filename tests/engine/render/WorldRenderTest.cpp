/*
 * Draws small scenes through cameras into an off-screen device and compares single pixels with
 * positions worked out by hand. The fixture sets up a screen, a device and a main camera; a test
 * then adds objects, steps frames and reads the pixels back. Sprites, particles, lines, trails,
 * quads, blur, viewports, render targets and world text go through this one route, though some
 * particle and trail tests look at component state instead. The scene renderer and the default
 * font are global state, so both are released after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BlurSource.h"
#include "engine/render/Camera.h"
#include "engine/render/FixedWidthFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/HeadlessFixture.h"

namespace engine {
namespace {

// 320x240 off-screen frame seen by an orthographic camera 5 units high: 24 pixels per unit, world
// origin at device pixel (160, 120).
class WorldRenderTest : public HeadlessFixture {
protected:
    // The base fixture comes first because the backend and the objects are used right after it.
    // The screen size must match the device size, otherwise the hand-computed pixels no longer fit
    // the camera's view.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Backend().SetScreen({320, 240});
        device = SdlRenderDevice::CreateOffscreen(320, 240);
        ASSERT_NE(device, nullptr);
        SceneRenderer::Install(*device);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half of the view's height: 10 units over 240 pixels give 24 pixels per unit, and the 320
        // pixels of width show about 13.3 units.
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::Black());
    }
    // Undoes the setup before the device goes away: the device is a member, so it is destroyed
    // after this method and is still alive while the renderer is uninstalled. Resetting the font
    // library drops a default font that a test may have set.
    void TearDown() override {
        FontLibrary::Reset();
        SceneRenderer::Uninstall();
        HeadlessFixture::TearDown();
    }

    // Nearest filtering keeps the edges free of blended colours, so the tests can compare pixels
    // for exact equality.
    std::shared_ptr<const Sprite> SolidSprite(Color32 color) {
        // 10 pixels at 10 pixels per unit: one world unit.
        auto texture = device->CreateTexture(Image(10, 10, color), TextureFilter::Nearest);
        return std::make_shared<const Sprite>(texture, Rect{0, 0, 10, 10}, Vector2{0.5f, 0.5f}, 10.0f);
    }

    // The returned renderer belongs to the new object. At scale 1 and in simple draw mode the
    // sprite covers 24 x 24 device pixels around its position.
    SpriteRenderer& AddSprite(const char* name, Vector3 position, Color32 color, int order = 0) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(SolidSprite(color));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Advances by one frame, which also draws the scene, and then reads the render target. Calling
    // it twice therefore moves time on by two frames.
    Image Frame() {
        StepFrame();
        return device->ReadPixels();
    }

    std::unique_ptr<SdlRenderDevice> device;
    // Not owned here; it points to the component on the main camera object.
    Camera* camera = nullptr;
};

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

TEST_F(WorldRenderTest, SpriteThroughOrthoCameraLandsWhereExpected) {
    AddSprite("Red", {2, 1, 0}, kRed);
    Image frame = Frame();
    frame.SavePng(std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_render/world_sprite.png");
    // (2, 1) is 48 pixels right and 24 up of the centre: device (208, 96); one unit is 24 pixels.
    EXPECT_EQ(frame.At(208, 96), kRed);
    // The sprite covers columns 196 to 220 and rows 84 to 108. Two of the probes lie 2 pixels
    // inside opposite corners, and the two black ones lie 2 pixels beyond the right and the lower
    // edge.
    EXPECT_EQ(frame.At(198, 86), kRed);
    EXPECT_EQ(frame.At(218, 106), kRed);
    EXPECT_EQ(frame.At(222, 96), kBlack);
    EXPECT_EQ(frame.At(208, 110), kBlack);
    Vector3 screen = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_NEAR(screen.x, 208, 1e-3f);
    // Screen points count y from the bottom while image rows count from the top, so row 96
    // corresponds to y = 144.
    EXPECT_NEAR(screen.y, 240 - 96, 1e-3f);
}

TEST_F(WorldRenderTest, SortingOrderLayersAndScaleDecideWhatShows) {
    // Created before the other sprite, so it ends up on top through its sorting order and not
    // through being added last.
    SpriteRenderer& front = AddSprite("Front", {0, 0, 0}, kBlue, 5);
    AddSprite("Back", {0, 0, 0}, kRed, 1);
    SpriteRenderer& hidden = AddSprite("OtherLayer", {-4, 0, 0}, kRed, 9);
    hidden.GetGameObject().SetLayer(6);
    // Clears bit 6 and leaves the other layers visible, so the high order of 9 does not help the
    // sprite on layer 6.
    camera->SetCullingMask(~(1u << 6));
    front.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Image frame = Frame();
    EXPECT_EQ(frame.At(160, 120), kBlue);        // the higher order draws last
    // The front sprite reaches 6 pixels from the centre and the back one 12, so 9 pixels out shows
    // the back one.
    EXPECT_EQ(frame.At(160 + 9, 120), kRed);     // outside the half-size front sprite
    EXPECT_EQ(frame.At(160 - 96, 120), kBlack);  // layer 6 is culled

    // With the front sprite inactive, the next frame uncovers the one behind it.
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(Frame().At(160, 120), kRed);
}

TEST_F(WorldRenderTest, SlicedSpriteDrawsAtItsSize) {
    SpriteRenderer& sprite = AddSprite("Wide", {0, 0, 0}, kRed);
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    // Four by one units are 96 x 24 pixels, reaching 48 to each side and 12 up and down. The
    // probes at 46 are inside; those at 50 and 14 are just outside.
    sprite.SetSize({4, 1});
    Image frame = Frame();
    EXPECT_EQ(frame.At(160 - 46, 120), kRed);
    EXPECT_EQ(frame.At(160 + 46, 120), kRed);
    EXPECT_EQ(frame.At(160 + 50, 120), kBlack);
    EXPECT_EQ(frame.At(160, 120 - 14), kBlack);
}

TEST_F(WorldRenderTest, ParticlesStayInWorldSpaceWhenTheEmitterMoves) {
    struct Case {
        SimulationSpace space;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{SimulationSpace::World, {1, 0, 0}}, Case{SimulationSpace::Local, {11, 0, 0}}}) {
        GameObject& emitter = GameObject::Create("Emitter");
        emitter.GetTransform().SetPosition({1, 0, 0});
        ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
        particles.Settings().simulationSpace = c.space;
        // Without speed or steady emission, a particle's position can change just through the
        // emitter's move.
        particles.Settings().startSpeed = 0;
        particles.Settings().emissionRate = 0;
        particles.Settings().playOnAwake = false;
        // Emitted while the emitter stands at x = 1, before it moves to 11. In world space the
        // particles stay at 1; in local space they go along to 11.
        particles.Emit(4);
        emitter.GetTransform().SetPosition({11, 0, 0});
        StepFrames(3);
        ASSERT_EQ(particles.ParticleCount(), 4);
        for (const Particle& p : particles.Particles()) {
            Vector3 world = particles.WorldPosition(p);
            EXPECT_NEAR(world.x, c.expected.x, 1e-4f) << static_cast<int>(c.space);
            EXPECT_NEAR(world.y, c.expected.y, 1e-4f);
        }
        // Switches this emitter off before the next case creates its own.
        emitter.SetActive(false);
    }
}

TEST_F(WorldRenderTest, BurstsLifetimeAndGravity) {
    GameObject& emitter = GameObject::Create("Burst");
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
    ParticleSettings& settings = particles.Settings();
    settings.emissionRate = 0;
    settings.loop = false;
    settings.duration = 2;
    settings.startLifetime = 1;
    settings.startSpeed = 0;
    settings.gravity = {0, -10, 0};
    settings.simulationSpace = SimulationSpace::World;
    // Pairs of a time in seconds and a particle count: three at the start and two more after half
    // a second.
    settings.bursts = {{0.0f, 3}, {0.5f, 2}};
    StepFrame();  // plays on its first frame
    EXPECT_TRUE(particles.IsEmitting());
    EXPECT_EQ(particles.ParticleCount(), 3);
    particles.Simulate(0.5f);
    // The time is now about 0.517 s, past the second burst, and the first three have not reached
    // their lifetime of 1 s.
    EXPECT_EQ(particles.ParticleCount(), 5);
    // The first three fell for 0.5 s plus one frame under gravity.
    EXPECT_LT(particles.WorldPosition(particles.Particles()[0]).y, -0.5f);
    particles.Simulate(0.6f);
    // At about 1.117 s the first burst has outlived its second, while the later two are roughly
    // 0.6 s old.
    EXPECT_EQ(particles.ParticleCount(), 2);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    // At about 2.117 s the duration of 2 s is over, looping is off and no particle is left, so the
    // system has stopped.
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(WorldRenderTest, ParticlesAreDrawnAsSquaresAtTheirPlace) {
    GameObject& emitter = GameObject::Create("Glow");
    emitter.GetTransform().SetPosition({-2, -1, 0});
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
    particles.Settings().startSpeed = 0;
    particles.Settings().emissionRate = 0;
    particles.Settings().startSize = 1;
    particles.Settings().startColor = Color(0, 1, 0, 1);
    particles.Emit(1);
    Image frame = Frame();
    // The place (-2, -1) is 48 pixels left of the centre and 24 below it. A size of 1 reaches 12
    // pixels to each side, so the probe at 14 is black.
    EXPECT_EQ(frame.At(160 - 48, 120 + 24), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(160 - 48 + 14, 120 + 24), kBlack);
}

TEST_F(WorldRenderTest, LineRendererDrawsAStripThroughItsPoints) {
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-4, 2, 0}, {4, 2, 0}, {4, -2, 0}});
    line.SetWidth(0.5f, 0.5f);
    line.SetColors(Color::Red(), Color::Red());
    Image frame = Frame();
    // y = 2 is device row 72; the strip is 12 pixels wide.
    EXPECT_EQ(frame.At(100, 72), kRed);
    // The strip covers rows 66 to 78, so row 64 lies just above it.
    EXPECT_EQ(frame.At(100, 64), kBlack);
    EXPECT_EQ(frame.At(160 + 96, 140), kRed);  // the vertical leg at x = 4
    EXPECT_EQ(frame.At(100, 150), kBlack);
}

TEST_F(WorldRenderTest, TrailKeepsRecentPositionsOnly) {
    GameObject& mover = GameObject::Create("Mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    // Well below the 0.1 units moved per frame, so no frame's point is left out for being too
    // close to the last.
    trail.SetMinVertexDistance(0.01f);
    for (int i = 0; i < 60; ++i) {
        mover.GetTransform().SetPosition({-4.0f + i * 0.1f, 0, 0});
        StepFrame();
    }
    // Half a second at 60 frames per second keeps about 30 points, the newest first.
    EXPECT_GE(trail.PointCount(), 29);
    EXPECT_LE(trail.PointCount(), 32);
    // Index 0 is the newest point, placed at the last position of the loop, x = 1.9.
    EXPECT_NEAR(trail.PointAt(0).x, -4.0f + 59 * 0.1f, 1e-4f);
    // Reads what the last step drew. Another step would age the trail before the check.
    Image frame = device->ReadPixels();
    EXPECT_GT(frame.At(160 + 24, 120).r, 128);   // x = 1: recent, bright
    // At 6 units per second, half a second reaches back 3 units from 1.9, to about x = -1.1.
    EXPECT_EQ(frame.At(160 - 72, 120), kBlack);  // x = -3: dropped
    // A zero time empties the trail at once, with no frame in between.
    trail.SetTime(0);
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(WorldRenderTest, ATrailLongerThanItsRingGrowsKeepingItsPointsNewestFirst) {
    GameObject& mover = GameObject::Create("Mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(100.0f);
    trail.SetMinVertexDistance(0.0f);
    // More than twice the starting capacity, so growing to double the size once would not be
    // enough. At 0.01 s per point the total must also stay below the 100 s set above, or old
    // points would expire.
    const int points = static_cast<int>(TrailRenderer::InitialCapacity) * 2 + 5;
    for (int i = 0; i < points; ++i) {
        mover.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        // Advances the trail directly instead of stepping frames, so each call adds one point at
        // the position just set.
        trail.Advance(0.01f);
    }
    ASSERT_EQ(trail.PointCount(), points);
    for (int i = 0; i < points; ++i)
        EXPECT_EQ(trail.PointAt(i).x, static_cast<float>(points - 1 - i)) << i;
}

TEST_F(WorldRenderTest, QuadUnderPerspectiveCameraLandsAtItsProjection) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    camera->GetTransform().SetPosition({0, 3, -10});
    camera->GetTransform().SetEulerAngles({15, 0, 0});
    GameObject& lane = GameObject::Create("Lane");
    lane.GetTransform().SetPosition({0, 0, 10});
    lane.GetTransform().SetEulerAngles({90, 0, 0});  // lying flat, running away from the camera
    QuadRenderer& quad = lane.AddComponent<QuadRenderer>();
    // Once turned flat, the quad covers x from -1 to 1 and z from -5 to 25. The three blue probes
    // lie within that area, and the black one at x = 2 lies a unit beyond its edge.
    quad.SetSize({2, 30});
    quad.SetTintColor(Color::Blue());
    Image frame = Frame();
    for (Vector3 onLane : {Vector3{0, 0, 0}, Vector3{0, 0, 10}, Vector3{0.8f, 0, 20}}) {
        Vector3 screen = camera->WorldToScreenPoint(onLane);
        // The camera's own projection picks the pixel, so drawing and WorldToScreenPoint have to
        // agree.
        EXPECT_EQ(frame.At(static_cast<int>(screen.x), static_cast<int>(240 - screen.y)), kBlue)
            << onLane.x << "," << onLane.z;
    }
    Vector3 beside = camera->WorldToScreenPoint({2, 0, 10});
    EXPECT_EQ(frame.At(static_cast<int>(beside.x), static_cast<int>(240 - beside.y)), kBlack);
}

TEST_F(WorldRenderTest, BlurSourceCopiesWhatTheCameraDrewAtItsRefreshRate) {
    SpriteRenderer& wall = AddSprite("Wall", {-3.5f, 0, 0}, kRed);
    wall.SetDrawMode(SpriteDrawMode::Sliced);
    wall.SetSize({7, 10});  // the left half of the view
    BlurSource& blur = camera->GetGameObject().AddComponent<BlurSource>();
    blur.SetStrength(20);
    // A rate of zero means one capture and then none until a refresh is requested, as the next
    // steps show.
    blur.SetRefreshRate(0);
    StepFrame();
    ASSERT_EQ(blur.CaptureCount(), 1);
    ASSERT_NE(blur.BlurredSprite(), nullptr);
    // A quarter-size copy: 80 x 60, red on the left, black on the right, a soft edge between.
    EXPECT_EQ(blur.BlurredSprite()->PixelSize(), Vector2(80, 60));
    StepFrames(3);
    EXPECT_EQ(blur.CaptureCount(), 1);  // frozen
    blur.RequestRefresh();
    StepFrame();
    EXPECT_EQ(blur.CaptureCount(), 2);
    blur.SetRefreshRate(30);
    StepFrames(6);  // 60 frames per second: every second frame
    // Six frames at every second one add three captures to the two before.
    EXPECT_EQ(blur.CaptureCount(), 5);

    // Show the copy through a second camera drawn on top: the edge became a ramp.
    GameObject& shown = GameObject::Create("Shown");
    shown.SetLayer(5);
    SpriteRenderer& image = shown.AddComponent<SpriteRenderer>();
    auto copy = blur.BlurredSprite();
    // Wraps the same texture in a new sprite with its own scale: 80 x 60 pixels at 6 per unit give
    // about 13.3 x 10 units.
    image.SetSprite(std::make_shared<const Sprite>(copy->SharedTexture(), copy->TextureRect(),
                                                   Vector2{0.5f, 0.5f},
                                                   6.0f));  // 80 pixels over 13.3 units: the whole view
    // The rate is still 30, so an enabled source could capture again while its copy is on show.
    blur.SetEnabled(false);
    // Layer 5 is left to the overlay camera, so the copy is not drawn by the main camera as well.
    camera->SetCullingMask(~(1u << 5));
    GameObject& overlayObject = GameObject::Create("Overlay Camera");
    overlayObject.GetTransform().SetPosition({0, 0, -10});
    // Its orthographic size stays at the default. The copy fills the view exactly just when that
    // default is 5, like the main camera's size.
    Camera& overlay = overlayObject.AddComponent<Camera>();
    overlay.SetOrthographic(true);
    overlay.SetDepth(1);
    overlay.SetCullingMask(1u << 5);
    overlay.SetClearMode(CameraClear::Nothing);
    Image frame = Frame();
    frame.SavePng(std::string(BRIM_TEST_OUTPUT_DIR) + "/engine_render/blurred.png");
    EXPECT_GT(frame.At(20, 120).r, 200);
    EXPECT_LT(frame.At(300, 120).r, 40);
    int largestStep = 0;
    for (int x = 120; x < 200; ++x)
        largestStep = std::max(largestStep, frame.At(x, 120).r - frame.At(x - 1, 120).r);
    EXPECT_LT(std::abs(largestStep), 60);
    // The original edge is at column 160. A value between dark and full red there shows that the
    // blur has mixed both sides.
    EXPECT_GT(frame.At(160, 120).r, 40);
    EXPECT_LT(frame.At(160, 120).r, 215);
}

TEST_F(WorldRenderTest, ACameraWithAPartViewportDrawsOnlyInsideIt) {
    // Hides layer 7 from the main camera, so red pixels can come just from the second one.
    camera->SetCullingMask(~(1u << 7));
    SpriteRenderer& wide = AddSprite("Wide", {0, 0, 0}, kRed);
    wide.GetGameObject().SetLayer(7);
    // Far larger than the view, so the viewport is what limits the red area.
    wide.GetTransform().SetLocalScale({100, 100, 1});
    GameObject& leftObject = GameObject::Create("Left Camera");
    leftObject.GetTransform().SetPosition({0, 0, -10});
    Camera& left = leftObject.AddComponent<Camera>();
    left.SetOrthographic(true);
    left.SetDepth(1);
    left.SetCullingMask(1u << 7);
    left.SetClearMode(CameraClear::Nothing);
    // Given as fractions of the screen: the left half ends at column 160, between the probes at
    // 150 and 170.
    left.SetViewportRect({0, 0, 0.5f, 1});
    Image frame = Frame();
    EXPECT_EQ(frame.At(10, 120), kRed);
    EXPECT_EQ(frame.At(150, 120), kRed);
    EXPECT_EQ(frame.At(170, 120), kBlack);
    EXPECT_EQ(frame.At(310, 120), kBlack);
}

TEST_F(WorldRenderTest, CameraWithTargetTextureDrawsOffScreen) {
    AddSprite("Red", {0, 0, 0}, kRed);
    auto target = device->CreateRenderTarget(64, 48);
    camera->SetTargetTexture(target);
    Image screen = Frame();
    // The screen keeps zero alpha as well: the camera's opaque black background went to its target
    // texture too.
    EXPECT_EQ(screen.At(160, 120), (Color32{0, 0, 0, 0}));  // nothing reached the screen
    ASSERT_TRUE(device->SetRenderTarget(target.get()));
    // ReadPixels reads the current target, so the texture has to be bound first, and the screen is
    // bound again afterwards.
    Image inside = device->ReadPixels();
    device->SetRenderTarget(nullptr);
    // The target shows the same 10 units over 48 pixels, so the sprite is just under 5 pixels wide
    // around its centre (32, 24).
    EXPECT_EQ(inside.At(32, 24), kRed);
    EXPECT_EQ(inside.At(2, 2), kBlack);
}

TEST_F(WorldRenderTest, WorldTextDrawsCentredGlyphsAndPerCharacterFades) {
    // Set before the text is created, so its layout uses the known advance of 12 pixels.
    FontLibrary::SetDefault(std::make_unique<FixedWidthFont>());
    WorldText& text = GameObject::Create("Word").AddComponent<WorldText>();
    text.SetText("A<color=#00FF00>B</color>");
    text.SetFontSize(20);
    text.SetUnitsPerPixel(1.0f / 24.0f);  // one font pixel per device pixel
    ASSERT_EQ(text.CharacterCount(), 2);
    // Two characters of 12 font pixels make 24, times 1/24 unit each. The colour tag adds neither
    // characters nor width.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 1.0f);
    // Glyph boxes are 10 wide: A over x -11..-1, B over 1..11 around the centre, 4 below to 10 above it.
    Image frame = Frame();
    EXPECT_EQ(frame.At(154, 115), (Color32{255, 255, 255, 255}));
    // Column 160 falls in the 2-pixel gap between the two glyph boxes.
    EXPECT_EQ(frame.At(160, 115), kBlack);
    EXPECT_EQ(frame.At(166, 115), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(154, 100), kBlack);

    text.CharacterTransforms()[0].opacity = 0;
    // The offset is in font pixels with y up, so at this scale B rises 20 device pixels, from row
    // 115 to row 95.
    text.CharacterTransforms()[1].offset = {0, 20, 0};
    frame = Frame();
    EXPECT_EQ(frame.At(154, 115), kBlack);
    EXPECT_EQ(frame.At(166, 115), kBlack);
    EXPECT_EQ(frame.At(166, 95), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
