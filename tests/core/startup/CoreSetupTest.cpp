/*
 * Checks that CoreSetup::Register fills the global scene and template registries and returns the
 * name of a scene that can be loaded.
 */
#include "core/startup/CoreSetup.h"

#include <gtest/gtest.h>

#include "core/scenes/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

class CoreSetupTest : public engine::HeadlessFixture {};

TEST_F(CoreSetupTest, RegistersTheScenesAndCoreTemplatesAndNamesTheFirstScene) {
    const std::string first = CoreSetup::Register();
    EXPECT_EQ(first, GameScenes::FirstScene);
    for (const std::string& scene : GameScenes::SceneNames())
        EXPECT_TRUE(engine::SceneManager::HasScene(scene)) << scene;
    for (const char* name : {"TouchPanel", "SceneBgObj", "ComSEPlayer"})
        EXPECT_TRUE(engine::Templates::Has("Com", name)) << name;
}

TEST_F(CoreSetupTest, TheFirstSceneLoads) {
    // Register runs while the argument is evaluated, so the scenes are known before LoadScene
    // looks one up. The active scene is checked after a frame has passed.
    engine::SceneManager::LoadScene(CoreSetup::Register());
    StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameInit");
}

}  // namespace
