/*
 * Taps a screen point and checks that the touch effect's world position, projected back through
 * the station's UI camera, lands on that same point. Setup fixes the screen at 1280x720 and
 * registers the station and persistent object templates before it builds the root. The test first
 * compares the camera, canvas mode and layers, because the projection means little if another
 * camera draws the effects.
 */
#include <gtest/gtest.h>

#include "core/presentation/PersistentObjectTemplates.h"
#include "core/presentation/TouchPanel.h"
#include "core/services/CoreServices.h"
#include "engine/base/Platform.h"
#include "engine/render/Camera.h"
#include "tests/ui/station/StationFixture.h"
#include "ui/station/UiStationSetup.h"

namespace {

class TouchPanelCameraTest : public UiRootFixture {
protected:
    void SetUp() override {
        UiRootFixture::SetUp();
        engine::Platform::SetScreen(1280, 720);
        UiStationSetup::Register();
        PersistentObjectTemplates::Register();
        BuildRoot();
    }
};

TEST_F(TouchPanelCameraTest, TheTouchEffectsAreDrawnByTheUIStationsCameraWhereThePlayerTouched) {
    engine::Camera* camera = Station().CameraUI();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(CoreServices::UiCamera()->CameraUI(), camera);

    TouchPanel& panel = TouchPanel::Instance();
    EXPECT_EQ(panel.canvas().GetRenderMode(), engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    ASSERT_EQ(panel.TouchList().size(), 3u);
    for (const auto& effect : panel.TouchList())
        EXPECT_TRUE(camera->SeesLayer(effect->GetGameObject().Layer()));

    panel.SetShow(true, true);
    ClickMouse({300, 200});
    StepFrame();
    // TouchId is read after the click, as it picks the effect that the click played.
    const engine::ParticleSystem& played = *panel.TouchList()[static_cast<size_t>(panel.TouchId)].Get();
    EXPECT_TRUE(played.IsPlaying());
    const engine::Vector3 screen = camera->WorldToScreenPoint(played.GetTransform().Position());
    EXPECT_NEAR(screen.x, 300.0f, 0.05f);
    EXPECT_NEAR(screen.y, 200.0f, 0.05f);
}

}  // namespace
