/*
 * Builds the play scene in code: the stage with its field and camera, the UI canvases around it,
 * and the play screen on top. Register hands the builder to the scene list; Build can also stop
 * after the stage when no screen is wanted. Templates are registered first because the later steps
 * clone from them. Stage and screen are each created inactive, given their references, and only
 * then switched on, so the parts they point to have to be built before them.
 */
#include "rhythm/GameScene.h"

#include "core/scenes/GameScenes.h"
#include "core/services/CoreServices.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/BRIMShowNote_Obj.h"
#include "rhythm/CheckArea_Word.h"
#include "rhythm/FullComboObjA.h"
#include "rhythm/FullComboObjB.h"
#include "rhythm/GameBigWord.h"
#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/MainUI_BrimGame.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/PlaySessionHolder.h"
#include "rhythm/StageTemplates.h"
#include "rhythm/Tool_BRIMOptimizationText.h"
#include "rhythm/UICombo.h"
#include "rhythm/UIPauseOptionObj.h"
#include "rhythm/UIReadyObj.h"
#include "rhythm/UIShowAnimation.h"
#include "ui/flow/FlowLayout.h"
#include "ui/layout/LocalizedText.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

namespace {

using engine::Color;
using engine::GameObject;

const Color Dimming{0.0f, 0.0f, 0.04f, 0.45f};
const Color BorderColor{0.08f, 0.12f, 0.24f, 0.85f};
const Color BarBack{1.0f, 1.0f, 1.0f, 0.18f};
const Color BarFill{0.40f, 0.85f, 1.0f, 1.0f};
const Color TextColor{0.95f, 0.96f, 1.0f, 1.0f};
const Color CheckLineColor{1.0f, 0.85f, 0.30f, 0.9f};
const Color PauseButtonColor{1.0f, 1.0f, 1.0f, 0.85f};
const Color AutoPlayMarkColor{1.0f, 0.85f, 0.3f, 0.9f};
const std::array<Color, 5> LevelColors{{{0.45f, 0.85f, 0.45f, 1.0f},
                                        {0.40f, 0.75f, 1.00f, 1.0f},
                                        {1.00f, 0.80f, 0.30f, 1.0f},
                                        {1.00f, 0.40f, 0.40f, 1.0f},
                                        {0.80f, 0.45f, 1.00f, 1.0f}}};

// Reaches only the children that exist at the time of the call, so it has to come after the tree
// is complete.
void SetLayerInTree(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i)
        SetLayerInTree(*object.GetChild(i), layer);
}

// Clones a stage template under `parent` and finds its T, looking at inactive objects too. Gives
// null when there is no clone or no T in it; the callers pass that null on to the stage or the
// screen.
template <typename T>
T* CloneUI(const char* name, GameObject& parent) {
    GameObject* clone = engine::Templates::Instantiate(StageTemplates::Group, name, &parent);
    return clone != nullptr ? clone->GetComponentInChildren<T>(true) : nullptr;
}

// The camera rig: the holder at the stage's origin, the camera 130 units above, looking down.
engine::Camera& BuildCamera(GameObject& stage) {
    GameObject& holder = GameObject::Create("CameraHolder", &stage);
    GameObject& cameraObject = GameObject::Create("MainCamera", &holder);
    cameraObject.GetTransform().SetLocalPosition({0.0f, BRIMMainGame::RestCameraHeight, 0.0f});
    cameraObject.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(GameScene::PlayCameraFieldOfView);
    camera.SetClipPlanes(1.0f, 1000.0f);
    camera.SetDepth(static_cast<float>(GameScene::PlayCameraDepth));
    // Nothing is cleared, so what cameras of lower depth have drawn stays visible behind the
    // field.
    camera.SetClearMode(engine::CameraClear::Nothing);
    // Every layer except the UI one: the shift makes the bit of that layer and the complement
    // clears it, so UI objects are not drawn a second time by this camera.
    camera.SetCullingMask(~(1u << UiRoot::UILayer));
    return camera;
}

// A thin strip, 280 wide and 1.6 deep, half a unit above the field at z -50. The rotation that
// lays it flat sits on the child, so the line object itself can be moved in plain field axes. It
// starts hidden.
GameObject& BuildCheckLine(GameObject& scene) {
    GameObject& line = GameObject::Create("CheckLineObj", &scene);
    line.GetTransform().SetLocalPosition({0.0f, 0.5f, -50.0f});
    GameObject& look = GameObject::Create("Line", &line);
    look.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& quad = look.AddComponent<engine::QuadRenderer>();
    quad.SetSize({280.0f, 1.6f});
    quad.SetSubdivisions(4);
    quad.SetTintColor(CheckLineColor);
    line.SetActive(false);
    return line;
}

// The group on the canvas lets a whole layer be faded through one alpha value; the stage receives
// these groups as its canvas references.
engine::ui::CanvasGroup& OverlayCanvas(const char* name, int sortOrder) {
    GameObject& canvas = FlowLayout::Canvas(name, sortOrder);
    return canvas.AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

void GameScene::Register() {
    GameScenes::AddBuilder(SceneName, [] { Build(true); });
}

GameScene::Built GameScene::Build(bool withScreen) {
    // An existing UI station is kept and used, so building the scene again does not create a
    // second one.
    if (UIStation::ExistingInstance() == nullptr)
        UiRoot::Build();
    NoteTemplates::Register();
    StageTemplates::Register();
    Built built;
    built.session = &GameObject::Create("PlaySession").AddComponent<PlaySessionHolder>();

    // ---- the stage and its play field (inactive until its references are set) ----
    GameObject& stageObject = GameObject::Create("BRIMMainGame");
    stageObject.SetActive(false);
    // The field, the line pool and the camera are all children of the stage, so they move away
    // from the origin together and positions inside the stage stay relative to it.
    stageObject.GetTransform().SetPosition({-2000.0f, 0.0f, 0.0f});
    GameObject& scene = GameObject::Create("MainScene", &stageObject);
    GameObject& pool = GameObject::Create("Pool", &scene);
    GameObject& linePool = GameObject::Create("LinePool", &scene);
    // Lines lie flat, a little under the notes.
    linePool.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    linePool.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GameObject& checkLine = BuildCheckLine(scene);
    CheckArea_Word* checkArea = engine::Templates::InstantiateAs<CheckArea_Word>(
        NoteTemplates::Group, NoteTemplates::CheckArea, &scene);
    if (GameObject* bigWord =
            engine::Templates::Instantiate(NoteTemplates::Group, NoteTemplates::BigWordObj, &scene))
        bigWord->SetName("BigWordObj");
    BRIMShowNote_Obj::Build(scene);
    // Kept as an object for now; its FullComboObjB is looked up when the stage gets its
    // references, and a missing template leaves that reference null.
    GameObject* allPerfect =
        engine::Templates::Instantiate(StageTemplates::Group, StageTemplates::AllPerfectBanner, &scene);
    engine::Camera& camera = BuildCamera(stageObject);
    Tool_BRIMOptimizationText::Build(stageObject);

    // ---- the UI layers ----
    engine::ui::CanvasGroup& gameBg = OverlayCanvas("GameBgCanvas", GameBgSortOrder);
    {
        engine::ui::Canvas& canvas = *gameBg.GetGameObject().GetComponent<engine::ui::Canvas>();
        // This canvas is drawn through the UI camera, which is why its whole tree is put on the UI
        // layer below. The camera is passed as a function that finds it, not as a fixed pointer.
        canvas.SetRenderMode(engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
        canvas.SetCamera(
            engine::ui::Canvas::CameraFinder([] { return CoreServices::UiCamera()->CameraUI(); }));
        // The dimming covers the full screen, so it must not catch touches meant for what lies
        // beneath it.
        canvas.SetRaycastEnabled(false);
        FlowLayout::FullScreenPanel("Dimming", gameBg.GetGameObject(), Dimming);
        SetLayerInTree(gameBg.GetGameObject(), UiRoot::UILayer);
    }

    engine::ui::CanvasGroup& uiBg = OverlayCanvas("UIBgCanvas", UIBgSortOrder);
    // Positions count from the middle of a 1920 x 1080 layout. A border 120 wide centred on -900
    // covers -960 to -840, the left edge of the screen; BorderR mirrors it.
    GameObject& borderL = FlowLayout::Node("BorderL", uiBg.GetGameObject(), {-900, 0}, {120, 1080});
    FlowLayout::Panel("Look", borderL, {0, 0}, {120, 1080}, BorderColor);
    borderL.AddComponent<engine::ui::CanvasGroup>();
    UIShowAnimation& borderLAnimation = borderL.AddComponent<UIShowAnimation>();
    // Zero in x alone makes the border open in width while keeping its full height.
    borderLAnimation.FromScale = {0.0f, 1.0f, 1.0f};
    GameObject& borderR = FlowLayout::Node("BorderR", uiBg.GetGameObject(), {900, 0}, {120, 1080});
    FlowLayout::Panel("Look", borderR, {0, 0}, {120, 1080}, BorderColor);
    borderR.AddComponent<engine::ui::CanvasGroup>();
    UIShowAnimation& borderRAnimation = borderR.AddComponent<UIShowAnimation>();
    borderRAnimation.FromScale = {0.0f, 1.0f, 1.0f};
    // Centred on 536 with a height of 8, the bar fills 532 to 540, right at the top edge. The
    // background comes first and the filled bar has the same rectangle.
    engine::ui::Image& timeBarBg =
        FlowLayout::Panel("TimeBarBg", uiBg.GetGameObject(), {0, 536}, {1920, 8}, BarBack);
    engine::ui::Image& timeBar =
        FlowLayout::Panel("TimeBar", uiBg.GetGameObject(), {0, 536}, {1920, 8}, BarFill);
    // The fill amount runs from 0 to 1 across the width, so 0.25 shows 480 of the 1920 units. It
    // starts empty, with TimePoint at the matching left end, -960.
    timeBar.SetType(engine::ui::Image::Type::Filled);
    timeBar.SetFillMethod(engine::FillMethod::Horizontal);
    timeBar.SetFillAmount(0.0f);
    engine::ui::Image& timePoint =
        FlowLayout::Panel("TimePoint", uiBg.GetGameObject(), {-960, 532}, {14, 20}, TextColor);

    engine::ui::CanvasGroup& uiTop = OverlayCanvas("UITopCanvas", UITopSortOrder);
    GameObject& top = uiTop.GetGameObject();
    // The box is placed by its centre: 760 wide at -560 puts the left edge, where the text begins,
    // at -940. LvText below shares that edge.
    engine::ui::Text& songText = FlowLayout::Label("SongText", top, {-560, 480}, {760, 60}, "", 40, TextColor,
                                                   engine::TextAnchor::MiddleLeft);
    engine::ui::Text& lvText = FlowLayout::Label("LvText", top, {-560, 430}, {760, 44}, "", 32, TextColor,
                                                 engine::TextAnchor::MiddleLeft);
    // Aligned to the right, so the score grows to the left from 840 and stays clear of the pause
    // button, which begins at 860.
    engine::ui::Text& scoreText = FlowLayout::Label("ScoreText", top, {560, 470}, {560, 80}, "0", 64,
                                                    TextColor, engine::TextAnchor::MiddleRight);
    engine::ui::Image& pauseButton =
        FlowLayout::Panel("PauseBtn", top, {905, 470}, {90, 90}, PauseButtonColor);
    // The button gets its presses through this image, so the image has to take part in raycasts.
    pauseButton.SetRaycastTarget(true);
    engine::ui::Button& pause = pauseButton.GetGameObject().AddComponent<engine::ui::Button>();
    FlowLayout::Label("Mark", pauseButton.GetGameObject(), {0, 0}, {90, 90}, "II", 50,
                      Color{0.1f, 0.15f, 0.3f, 1.0f});
    engine::ui::Image& readyPauseIcon =
        FlowLayout::Panel("ReadyPauseIcon", top, {905, 380}, {110, 60}, Color{1.0f, 0.85f, 0.3f, 0.9f});
    FlowLayout::Label("Text", readyPauseIcon.GetGameObject(), {0, 0}, {110, 60}, "II ?", 34,
                      Color{0.1f, 0.1f, 0.2f, 1.0f});
    readyPauseIcon.GetGameObject().SetActive(false);
    // Under the score while automatic play is on (the play screen shows and hides it).
    engine::ui::Image& autoPlayMark =
        FlowLayout::Panel("AutoPlayMark", top, {600, 396}, {480, 52}, AutoPlayMarkColor);
    // The label is created empty because its text comes from the localization key attached to it.
    LocalizedText::Attach(FlowLayout::Label("Text", autoPlayMark.GetGameObject(), {0, 0}, {460, 48}, "", 28,
                                            Color{0.1f, 0.1f, 0.2f, 1.0f}),
                          "MainGame", MainUI_BrimGame::AutoPlayMarkKey);
    autoPlayMark.GetGameObject().SetActive(false);

    GameObject& panels = FlowLayout::Canvas("StagePanels", PanelSortOrder);
    UICombo* combo = CloneUI<UICombo>(StageTemplates::ComboCounter, panels);
    FullComboObjA* fullCombo = CloneUI<FullComboObjA>(StageTemplates::FullComboBanner, panels);
    // Unlike the other panels this one is not given to the stage; it is hidden below and handed to
    // the play screen.
    GroupConditionRateGame* condition =
        CloneUI<GroupConditionRateGame>(StageTemplates::ConditionPanel, panels);
    UIReadyObj* ready = CloneUI<UIReadyObj>(StageTemplates::ReadyPanel, panels);
    UIPauseOptionObj* pausePanel = CloneUI<UIPauseOptionObj>(StageTemplates::PausePanel, panels);

    // ---- the stage component ----
    BRIMMainGame& stage = stageObject.AddComponent<BRIMMainGame>();
    // From here to the activation only references are set. Those that come from templates may be
    // null.
    stage.MainCamera = camera;
    stage.MainScene = scene;
    stage.CheckArea = checkArea;
    stage.UITopCanvas = uiTop;
    stage.UIBgCanvas = uiBg;
    stage.GameBgCanvas = gameBg;
    stage.BorderL = borderLAnimation;
    stage.BorderR = borderRAnimation;
    stage.SongText = songText;
    stage.ScoreText = scoreText;
    stage.LvText = lvText;
    stage.LvColor = LevelColors;
    stage.UI_ReadyObj = ready;
    stage.UI_Combo = combo;
    stage.UI_PauseOption = pausePanel;
    stage.ReadyPauseIcon = readyPauseIcon.GetGameObject();
    stage.fullComboObjFC = fullCombo;
    // The search includes inactive objects, so the banner is found even if its clone is switched
    // off.
    stage.fullComboObjAP =
        allPerfect != nullptr ? allPerfect->GetComponentInChildren<FullComboObjB>(true) : nullptr;
    stage.Pool = pool;
    stage.LinePool = linePool;
    stage.CheckLineObj = checkLine;
    stage.TimeBarBg = timeBarBg;
    stage.TimeBar = timeBar;
    stage.TimePoint = timePoint.GetGameObject();
    // Must stay after the last reference: from here on the stage component is live and can use
    // them.
    stageObject.SetActive(true);
    built.stage = &stage;
    // The lambda holds the stage by reference; tying the connection to the stage's lifetime keeps
    // a press from reaching a stage that has been destroyed.
    pause.OnClick().Connect([&stage] { stage.OnPauseBtn(); }, stage.Lifetime());

    // Done before the early return, so the panel is also hidden when no play screen is built.
    if (condition != nullptr)
        condition->Hide();
    if (!withScreen)
        return built;

    // ---- the play screen ----
    GameObject& screenObject = GameObject::Create("MainUI_BrimGame");
    // Inactive for the same reason as the stage: the screen should not start before MainGame and
    // the rest are set.
    screenObject.SetActive(false);
    MainUI_BrimGame& screen = screenObject.AddComponent<MainUI_BrimGame>();
    screen.MainGame = stage;
    screen.groupConditionRate = condition;
    screen.AutoPlayMark = autoPlayMark.GetGameObject();
    // Despite its name this is a plain node on the panels' canvas, not a canvas of its own.
    GameObject& debug = FlowLayout::Node("DebugCanvas", panels, {0, 0}, {10, 10});
    screen.DebugCanvas = debug;
    screenObject.SetActive(true);
    built.screen = &screen;
    return built;
}
