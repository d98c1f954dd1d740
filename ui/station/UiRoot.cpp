/*
 * Builds the UI object tree once: a root object with two cameras and three overlay canvases under
 * it, and a UIStation component on the root that receives references to the parts. MakeCanvas
 * makes a canvas directly under the root, and MakeRoot makes a full-size container inside a
 * canvas. Build joins these steps and publishes the station as its last act, which is also what
 * makes a later call return early.
 */
#include "ui/station/UiRoot.h"

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/dpi/DpiSystem.h"
#include "ui/station/UIStation.h"

namespace {

// Anchors on the parent's opposite corners with a zero size delta give the rect exactly its
// parent's size, so it follows the canvas when that is resized.
engine::RectTransform& Stretch(engine::GameObject& object) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Both pointers are borrowed: the object and its component belong to the engine's tree. The scaler
// is returned as well because the station keeps it for the main and popup canvases.
struct Layer {
    engine::GameObject* object = nullptr;
    engine::ui::CanvasScaler* scaler = nullptr;
};

Layer MakeCanvas(const std::string& name, engine::GameObject& parent, int sortOrder) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &parent);
    object.SetLayer(UiRoot::UILayer);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortOrder(sortOrder);
    auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetMode(engine::ui::CanvasScaler::Mode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(DpiSystem::NDpiValue().Resolutions);
    scaler.SetMatchWidthOrHeight(0.5f);
    return {&object, &scaler};
}

engine::RectTransform& MakeRoot(const std::string& name, engine::GameObject& canvas, bool shown) {
    engine::GameObject& object = engine::GameObject::CreateUI(name, &canvas);
    object.SetLayer(UiRoot::UILayer);
    engine::RectTransform& rect = Stretch(object);
    // Nothing under a hidden root is drawn, updated or hit.
    if (!shown)
        object.SetActive(false);
    return rect;
}

}  // namespace

UIStation& UiRoot::Build() {
    // Checked before anything is created, so a repeated call cannot leave a second set of cameras
    // and canvases in the scene.
    if (UIStation* existing = UIStation::ExistingInstance()) {
        engine::Log::Warning("UiRoot: the UI root already exists; it is kept");
        return *existing;
    }
    engine::GameObject& root = engine::GameObject::Create("UIStation");
    root.SetLayer(UILayer);

    // The UI camera draws after the scene's cameras, over what they drew.
    engine::GameObject& cameraObject = engine::GameObject::Create("UICamera", &root);
    cameraObject.SetLayer(UILayer);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetDepth(UICameraDepth);
    // The mask has one bit per layer: 1u << 5 is 32, so this camera sees layer 5 and nothing else.
    camera.SetCullingMask(1u << UILayer);
    // Clearing here would wipe the scene that the earlier cameras have just drawn.
    camera.SetClearMode(engine::CameraClear::Nothing);

    // Each frame starts black under every camera.
    engine::GameObject& clearObject = engine::GameObject::Create("UIClearCamera", &root);
    clearObject.SetLayer(UILayer);
    auto& clear = clearObject.AddComponent<engine::Camera>();
    clear.SetOrthographic(true);
    clear.SetDepth(ClearCameraDepth);
    // An empty mask draws no objects, so this camera contributes nothing but its fill colour.
    clear.SetCullingMask(0u);
    clear.SetClearMode(engine::CameraClear::SolidColor);
    clear.SetBackgroundColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});

    Layer mainUI = MakeCanvas("MainUICanvas", root, MainUISortOrder);
    engine::RectTransform& mainShow = MakeRoot("MainUIShow", *mainUI.object, true);
    engine::RectTransform& mainHide = MakeRoot("MainUIHide", *mainUI.object, false);

    Layer popup = MakeCanvas("PopupUICanvas", root, PopupSortOrder);
    engine::RectTransform& popupShow = MakeRoot("PopupUIShow", *popup.object, true);
    engine::RectTransform& popupHide = MakeRoot("PopupUIHide", *popup.object, false);

    // This canvas has no shown and hidden roots; the station gets the canvas rect itself.
    Layer top = MakeCanvas("TopCanvas", root, TopSortOrder);

    UIStation& station = root.AddComponent<UIStation>();
    UIStationReferences references;
    references.rectTransformMainUI = mainUI.object->GetRectTransform();
    references.rectTransformMainUIShow = &mainShow;
    references.rectTransformMainUIHide = &mainHide;
    references.CanvasScalerMain = mainUI.scaler;
    references.rectTransformPopup = popup.object->GetRectTransform();
    references.rectTransformPopupShow = &popupShow;
    references.rectTransformPopupHide = &popupHide;
    references.CanvasScalerPopup = popup.scaler;
    references.rectTransformTop = top.object->GetRectTransform();
    references.cameraUI = &camera;
    station.SetReferences(std::move(references));
    // Published only after the references are set, so code that finds the station through
    // ExistingInstance gets one that is already wired.
    UIStation::SetInstance(&station);
    return station;
}
