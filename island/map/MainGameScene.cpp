/*
 * Builds the island scene in code and wires its objects together. Register hands the builder to
 * GameScenes under SceneName, so Build runs later, when that scene is wanted, and creates a new
 * set of objects. Camera, rig, manager and background are made first because the controller,
 * created last, is given pointers to them.
 */
#include "island/map/MainGameScene.h"

#include <memory>

#include "core/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "island/map/MainGameIslandExit.h"
#include "island/map/MainGameSystem.h"
#include "island/map/MapObjectTemplates.h"
#include "island/map/camera/CameraManager.h"
#include "island/map/camera/CameraRig.h"
#include "ui/services/UiServices.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

void MainGameScene::Register() {
    MapObjectTemplates::Register();
    GameScenes::AddBuilder(SceneName, [] { Build(); });
    UiServices::SetIslandExit(std::make_shared<MainGameIslandExit>());
}

void MainGameScene::Build() {
    // Skipped when a UIStation already exists, so another visit to the island doesn't build a
    // second UI root.
    if (UIStation::ExistingInstance() == nullptr)
        UiRoot::Build();

    engine::GameObject& follow = engine::GameObject::Create("CameraFollow");
    engine::GameObject& cameraObject = engine::GameObject::Create("CameraMain");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(8.5f);
    camera.SetDepth(0.0f);
    // Clears just the UI layer's bit, so this camera draws the other layers and leaves the UI out.
    camera.SetCullingMask(~(1u << UiRoot::UILayer));
    camera.SetClearMode(engine::CameraClear::SolidColor);
    camera.SetBackgroundColor({0.16f, 0.45f, 0.66f, 1.0f});
    auto& rig = cameraObject.AddComponent<CameraRig>();
    rig.Follow = &follow;
    rig.Output = &camera;
    rig.OrthographicSize = 8.5f;

    engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
    auto& manager = managerObject.AddComponent<CameraManager>();
    manager.CameraRig = &rig;
    // The generated backgrounds are 25.6 x 19.2 units: the widest view stays on the picture.
    manager.DefaultPos = {{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, -10.0f}};
    manager.BoundX = {-4.0f, 4.0f};
    manager.BoundY = {-4.0f, 4.0f};

    engine::GameObject& backgroundObject = engine::GameObject::Create("MapBg");
    backgroundObject.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    backgroundObject.GetTransform().SetLocalScale({BackgroundScale, BackgroundScale, 1.0f});
    auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
    background.SetSortingOrder(-10);

    engine::GameObject& systemObject = engine::GameObject::Create("MainGameSystem");
    // Stays inactive until its references are set: the start-up puts the background picture into
    // SpriteRendererMapBg, and the scene fades switch SceneCamera off and on.
    systemObject.SetActive(false);
    auto& system = systemObject.AddComponent<MainGameSystem>();
    system.SpriteRendererMapBg = &background;
    system.cameraManager = &manager;
    system.SceneCamera = &camera;
    systemObject.SetActive(true);
}
