/*
 * Checks the registry that ties scene names to the builder functions that fill them. Tests
 * register the standard scenes or add builders, ask the engine to load a scene and step one frame,
 * after which the builders have run and the scene is active. Builders belong to a name, run again
 * on each load and are dropped by an engine reset.
 */
#include "core/scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

class GameScenesTest : public engine::HeadlessFixture {};

TEST_F(GameScenesTest, RegistersTheFirstSceneAndEverySceneThatServesALogicalScene) {
    GameScenes::Register();
    // "GameInit" is the first scene; the other six are the engine scenes that the logical scenes
    // load.
    for (const char* name : {"GameInit", "Title", "MainLobby", "MainGame", "Song", "MGGame", "Result"})
        EXPECT_TRUE(engine::SceneManager::HasScene(name)) << name;
}

TEST_F(GameScenesTest, ASceneWithoutBuildersLoadsEmpty) {
    GameScenes::Register();
    // Made in the scene that is active before the load, so a root count of zero shows that the old
    // objects went with their scene.
    engine::GameObject::Create("LeftOver");
    engine::SceneManager::LoadScene("Title");
    StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Title");
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), 0);
}

TEST_F(GameScenesTest, ContributedBuildersRunInOrderOnEveryLoad) {
    // Declared before the builders that capture it by reference, and still alive at each load in
    // this test.
    std::vector<std::string> order;
    GameScenes::Register();
    GameScenes::AddBuilder("MainLobby", [&order] {
        order.push_back("lobby flow");
        engine::GameObject::Create("MainLobby");
    });
    GameScenes::AddBuilder("MainLobby", [&order] { order.push_back("lobby screen"); });
    GameScenes::AddBuilder("Title", [&order] { order.push_back("title"); });

    engine::SceneManager::LoadScene("MainLobby");
    StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"lobby flow", "lobby screen"}));
    // The object a builder creates belongs to the newly loaded scene and can be found by name
    // there.
    EXPECT_NE(engine::GameObject::Find("MainLobby"), nullptr);

    engine::SceneManager::LoadScene("Title");
    StepFrame();
    engine::SceneManager::LoadScene("MainLobby");
    StepFrame();
    // Loading the lobby a second time runs both of its builders again, in the order they were
    // added.
    EXPECT_EQ(order, (std::vector<std::string>{"lobby flow", "lobby screen", "title", "lobby flow",
                                               "lobby screen"}));
}

TEST_F(GameScenesTest, ABuilderForANewNameRegistersThatScene) {
    bool built = false;
    // The standard scenes are not registered here, so adding the builder alone has to make the
    // name loadable.
    GameScenes::AddBuilder("MapEditor", [&built] { built = true; });
    ASSERT_TRUE(engine::SceneManager::HasScene("MapEditor"));
    engine::SceneManager::LoadScene("MapEditor");
    StepFrame();
    EXPECT_TRUE(built);
}

TEST_F(GameScenesTest, EngineResetForgetsContributedBuilders) {
    GameScenes::AddBuilder("Result", [] {});
    ASSERT_EQ(GameScenes::BuilderCount("Result"), 1u);
    engine::FrameHooks::RunResetHooks();
    // Without the reset, builders from one run would add their objects again in the next.
    EXPECT_EQ(GameScenes::BuilderCount("Result"), 0u);
}

}  // namespace
