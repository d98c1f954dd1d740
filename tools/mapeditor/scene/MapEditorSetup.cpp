/*
 * Registers the map editor with the engine and builds its scene. Register adds the templates and
 * the scene; RegisterWithGame first creates the event system and runs the set-ups of the
 * animation, core, data and UI parts. BuildScene makes the UI, the map camera and the background,
 * then hands them to the controller, which does the work from there.
 */
#include "tools/mapeditor/scene/MapEditorSetup.h"

#include "anim/AnimSetup.h"
#include "core/startup/CoreSetup.h"
#include "data/DataSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/artgen/island/IslandBackgroundPainter.h"
#include "tools/mapeditor/art/MapEditorArt.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_AreaUnlockItem.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_ChooseEventPool.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_HuntAreaPool.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"
#include "tools/mapeditor/view/Element_MapEdit_Building.h"
#include "tools/mapeditor/view/Element_MapEdit_PointMarkers.h"
#include "tools/mapeditor/view/Element_Mapedit_HuntArea.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "ui/UiSetup.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

// Covers the three main screens, the popups and the elements such as markers and rows. A new type
// with a RegisterTemplate of its own needs a line here too.
void MapEditorSetup::RegisterTemplates() {
    MainUI_MapEdit_View::RegisterTemplate();
    MainUI_MapEdit_MapBase::RegisterTemplate();
    MainUI_MapEdit_Edit::RegisterTemplate();
    PopupUI_MapEditor_Tips::RegisterTemplate();
    PopupUI_MapEditor_AreaUnlockItem::RegisterTemplate();
    PopupUI_MapEditor_HuntAreaPool::RegisterTemplate();
    PopupUI_MapEditor_ChooseEventPool::RegisterTemplate();
    PopupUI_MapEditor_AreaRandomChooseEventPool::RegisterTemplate();
    Element_MapEdit_Area::RegisterTemplate();
    Element_MapEdit_Building::RegisterTemplate();
    Element_Mapedit_HuntArea::RegisterTemplate();
    Element_MapEdit_DramaPoint::RegisterTemplate();
    Element_MapEdit_AreaPoint::RegisterTemplate();
    Element_MapEdit_GameTaskPoint::RegisterTemplate();
    Element_MapEdit_AreaUnlockItem::RegisterTemplate();
    Element_MapEdit_HuntAreaPool::RegisterTemplate();
    Element_MapEdit_HuntAreaList::RegisterTemplate();
    Element_MapEdit_ChooseEventPool::RegisterTemplate();
    Element_MapEdit_ChooseEventList::RegisterTemplate();
    Element_MapEdit_AreaRandomChooseEventPool::RegisterTemplate();
    Element_MapEdit_AreaRandomChooseEventList::RegisterTemplate();
}

void MapEditorSetup::Register() {
    RegisterTemplates();
    // Only the builder is stored here; the scene's objects come into being when the closure runs.
    engine::SceneManager::RegisterScene(SceneName, [] { BuildScene(); });
}

void MapEditorSetup::RegisterWithGame() {
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<engine::EventSystem>();
    // Made outside BuildScene and kept across scene loads. MapEditorMainSystem asks the current
    // event system for the selected object; without one, its checks for text fields and dropdowns
    // answer false and typing would pan the map.
    engine::SceneManager::DontDestroyOnLoad(events);
    // The buttons' click curves are the game's.
    AnimSetup::Register();
    CoreSetup::Register();
    DataSetup::Register();
    UiSetup::Register();
    Register();
}

void MapEditorSetup::BuildScene() {
    // The UI comes first because the controller below takes its UI camera from the station.
    UIStation& station = UiRoot::Build();

    engine::GameObject& cameraObject = engine::GameObject::Create("CameraMain");
    cameraObject.SetTag("MainCamera");
    // The camera stands at z = -10, in front of the background at 0. CheckCameraLimit writes the
    // same depth whenever it corrects the position, so a change here has to be made there as well.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(CameraStartSize);
    camera.SetDepth(0.0f);
    // Draws every layer except the UI's: the shift makes that layer's bit and the complement
    // clears it alone. For a layer numbered 5 the bit is 32. The UI layer is thus left out of the
    // map's picture.
    camera.SetCullingMask(~(1u << UiRoot::UILayer));
    camera.SetClearMode(engine::CameraClear::SolidColor);
    // The sea colour belongs to picture 0, set below; SetBackground later changes the two as a
    // pair.
    camera.SetBackgroundColor(IslandBackgroundPainter::OpenSea(0));

    engine::GameObject& backgroundObject = engine::GameObject::Create("Background");
    // MathBackgroundLimit reads this scale back from the transform, so the view's limits follow a
    // change made here.
    backgroundObject.GetTransform().SetLocalScale(
        {IslandBackgroundPainter::Scale, IslandBackgroundPainter::Scale, 1.0f});
    auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
    // The scene's own picture until a document names another.
    background.SetSprite(MapEditorArt::Sprite(MapEditorArt::BackgroundName(0)));

    engine::GameObject& controllerObject = engine::GameObject::Create("MapEditorMainSystem");
    auto& controller = controllerObject.AddComponent<MapEditorMainSystem>();
    // The controller's Awake uses none of these references, but its Start measures the limits and
    // the view through them, so they must be set before Start runs.
    controller.CameraMain = camera;
    controller.CameraUI = station.CameraUI();
    controller.SpriteRendererBackground = background;
    // Makes this controller the one that the singleton hands out, replacing any instance set for
    // an earlier build of the scene.
    MapEditorMainSystem::SetInstance(&controller);
}
