/*
 * Builds the chart test scene in code: the game's stage first, then a canvas with the tool panel,
 * the time label and the hit counts, then the accuracy panel inside the tool panel.
 * Main_PatternTest receives references to the widgets as they are made, and button clicks travel
 * back to it through lambdas holding its pointer. Its object is switched off before the component
 * is added and on again once the last reference is bound, so new widgets belong between those two
 * calls. Build returns the stage, the accuracy component and the controller to its caller, while
 * the registered scene builder drops that result.
 */
#include "tools/dev/patterntest/PatternTestScene.h"

#include <functional>
#include <string>

#include "core/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/GameScene.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/patterntest/Main_PatternTest.h"
#include "tools/dev/patterntest/UIAccuracySet.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/flow/FlowLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace YuxMusicGameEditor {
namespace {

using L = ScreenLayout;
using engine::GameObject;
using engine::TextAnchor;

constexpr int ToolSortOrder = 5;
constexpr int Font = 28;
// The alpha of 0.88 leaves the stage faintly visible behind the tool panel.
const engine::Color Backing{0.05f, 0.07f, 0.12f, 0.88f};

engine::ui::InputField& Input(GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size) {
    return L::InputBox(parent, name, position, size, Font, 12);
}

// A button whose caption is a label the controller writes.
engine::ui::Text& LabelButton(GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color, std::function<void()> click) {
    // The button gets no caption of its own; the label made below is a child of the button object,
    // so it moves and hides with it. It is 16 narrower than the button, so a 560 wide row leaves
    // 544 for text, 8 free on either side.
    engine::ui::Button& button = L::Button(parent, name, position, size, color, "", "");
    engine::ui::Text& label = L::Label(button.GetGameObject(), "Text", {0.0f, 0.0f}, {size.x - 16.0f, size.y},
                                       Font, engine::Color::White());
    // The connection is tied to the button's lifetime, so the handler goes away with the button.
    // What the handler captures is not covered by that: the controller has to exist for as long as
    // its buttons can be clicked.
    button.OnClick().Connect(std::move(click), button.Lifetime());
    return label;
}

// For captions that stay fixed: the text comes from the tool's text table by key, and no label is
// returned because the controller never rewrites it.
void CaptionButton(GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size, engine::Color color, const char* key, std::function<void()> click) {
    engine::ui::Button& button =
        L::Button(parent, name, position, size, color, DevToolTexts::Table, key, Font);
    button.OnClick().Connect(std::move(click), button.Lifetime());
}

// The caption is written once as literal text, not looked up in the table, which suits signs and
// numbers such as "-10". The returned label is dropped after that.
void StepButton(GameObject& parent, const std::string& name, engine::Vector2 position, const char* caption,
                std::function<void()> click) {
    LabelButton(parent, name, position, {72.0f, 60.0f}, L::Step, std::move(click)).SetText(caption);
}

// Builds the accuracy window as a child of the given parent, so it is hidden whenever that parent
// is. The returned reference belongs to the panel object and is valid only while that object
// exists.
UIAccuracySet& BuildAccuracyPanel(GameObject& parent, BRIMMainGame& stage) {
    GameObject& panel = L::Node(parent, "DebugTool", {-470.0f, -380.0f}, {900.0f, 300.0f});
    L::Framed(panel, "ImagePanel", {0.0f, 0.0f}, {900.0f, 300.0f}, L::Panel).SetRaycastTarget(true);
    L::Caption(panel, "TextTitle", {0.0f, 120.0f}, {860.0f, 44.0f}, 30, DevToolTexts::Table, "Accuracy_Title",
               L::Title);
    auto& accuracy = panel.AddComponent<UIAccuracySet>();
    // The panel works on this stage's own check area, so the stage has to be built before the
    // panel.
    accuracy.CheckArea_Word = stage.CheckArea;
    const char* grades[] = {"Accuracy_PerfectPlus", "Accuracy_Perfect", "Accuracy_Great", "Accuracy_Good"};
    // One column per grade, 150 apart: x runs -170, -20, 130, 280. Index i ties together the
    // caption and both input fields, so the order of the grades array decides which grade each
    // array slot of the component stands for.
    for (int i = 0; i < 4; ++i) {
        const float x = -170.0f + 150.0f * static_cast<float>(i);
        L::Caption(panel, "TextGrade" + std::to_string(i), {x, 76.0f}, {146.0f, 36.0f}, 24,
                   DevToolTexts::Table, grades[i], L::Dim);
        accuracy.AccuracyInputFields[static_cast<size_t>(i)] =
            Input(panel, "InputAccuracy" + std::to_string(i), {x, 30.0f}, {140.0f, 50.0f});
        // The second row shares the column's x and lies 60 below the first, level with the
        // "TextFall" caption.
        accuracy.FallAccuracyInputFields[static_cast<size_t>(i)] =
            Input(panel, "InputFallAccuracy" + std::to_string(i), {x, -30.0f}, {140.0f, 50.0f});
    }
    L::Caption(panel, "TextWord", {-350.0f, 30.0f}, {180.0f, 50.0f}, 26, DevToolTexts::Table, "Accuracy_Word",
               L::Body, TextAnchor::MiddleLeft);
    L::Caption(panel, "TextFall", {-350.0f, -30.0f}, {180.0f, 50.0f}, 26, DevToolTexts::Table,
               "Accuracy_Fall", L::Body, TextAnchor::MiddleLeft);
    accuracy.TextTip =
        L::Label(panel, "TextTip", {-200.0f, -100.0f}, {460.0f, 44.0f}, 24, L::Title, TextAnchor::MiddleLeft);
    accuracy.ButtonSet = L::Button(panel, "ButtonSet", {300.0f, -100.0f}, {160.0f, 52.0f}, L::Confirm,
                                   DevToolTexts::Table, "Accuracy_Set", 26);
    accuracy.ButtonRecover = L::Button(panel, "ButtonRecover", {120.0f, -100.0f}, {160.0f, 52.0f}, L::Cancel,
                                       DevToolTexts::Table, "Accuracy_Recover", 26);
    return accuracy;
}

}  // namespace

void PatternTestScene::Register() {
    // The lambda discards the returned Built, so a scene opened by name is reached through its
    // objects, not through those pointers.
    GameScenes::AddBuilder(SceneName, [] { Build(); });
}

PatternTestScene::Built PatternTestScene::Build() {
    Built built;
    // The stage comes first because the controller and the accuracy panel both take references
    // from it.
    GameScene::Built game = GameScene::Build(false);
    built.stage = game.stage;
    BRIMMainGame& stage = *game.stage;

    GameObject& controllerObject = GameObject::Create("Main_PatternTest");
    // Switched off before the component is added, so the controller's start-up callbacks do not
    // run while its labels are still unbound.
    controllerObject.SetActive(false);
    auto& test = controllerObject.AddComponent<Main_PatternTest>();
    test.MainGame = stage;
    // The song name label and the pause options below are the stage's own objects, shared with the
    // controller and not copies.
    test.MainGame_SongName = stage.SongText;
    test.PauseOption = stage.UI_PauseOption;

    GameObject& canvas = FlowLayout::Canvas("PatternTestCanvas", ToolSortOrder);
    // ---- the tool panel ----
    GameObject& panel = L::Node(canvas, "MainUI", {0.0f, 0.0f}, {0.0f, 0.0f});
    // Covers the full 1920 by 1080 area and takes pointer hits, so a click between the controls
    // does not fall through to the stage. It is made before the controls so that they lie over it.
    L::Box(panel, "Backing", {0.0f, 0.0f}, {1920.0f, 1080.0f}, Backing).SetRaycastTarget(true);
    L::Caption(panel, "TextTitle", {-560.0f, 490.0f}, {760.0f, 56.0f}, 38, DevToolTexts::Table,
               "PatternTest_Title", L::Title, TextAnchor::MiddleLeft);
    test.PathText =
        L::Label(panel, "PathText", {-500.0f, 405.0f}, {880.0f, 100.0f}, 18, L::Dim, TextAnchor::MiddleLeft);
    test.NowSongIdText = L::Label(panel, "NowSongIdText", {-760.0f, 340.0f}, {360.0f, 44.0f}, Font, L::Body,
                                  TextAnchor::MiddleLeft);
    test.SongNameText = L::Label(panel, "SongNameText", {-390.0f, 340.0f}, {520.0f, 44.0f}, Font, L::Title,
                                 TextAnchor::MiddleLeft);
    // The handlers outlive this function, so they capture this pointer by value; capturing the
    // local reference's surroundings by reference would leave them dangling after the return.
    Main_PatternTest* controller = &test;
    StepButton(panel, "ButtonSongDown10", {-900.0f, 270.0f}, "-10",
               [controller] { controller->SongIdSet(-10); });
    StepButton(panel, "ButtonSongDown", {-820.0f, 270.0f}, "-1", [controller] { controller->SongIdSet(-1); });
    test.SongIDInputField = Input(panel, "SongIDInputField", {-710.0f, 270.0f}, {130.0f, 60.0f});
    StepButton(panel, "ButtonSongUp", {-600.0f, 270.0f}, "+1", [controller] { controller->SongIdSet(1); });
    StepButton(panel, "ButtonSongUp10", {-520.0f, 270.0f}, "+10",
               [controller] { controller->SongIdSet(10); });
    test.SelectSongIdText = L::Label(panel, "SelectSongIdText", {-350.0f, 270.0f}, {240.0f, 60.0f}, Font,
                                     L::Body, TextAnchor::MiddleLeft);
    test.patternIdText = LabelButton(panel, "ButtonPattern", {-840.0f, 190.0f}, {200.0f, 64.0f}, L::Step,
                                     [controller] { controller->patternIdSet(); });
    CaptionButton(panel, "ButtonLoad", {-620.0f, 190.0f}, {220.0f, 64.0f}, L::Step, "PatternTest_Load",
                  [controller] { controller->LoadSong(); });
    CaptionButton(panel, "ButtonPlay", {-380.0f, 190.0f}, {220.0f, 64.0f}, L::Confirm, "PatternTest_Play",
                  [controller] { controller->PlayGame(); });
    test.DebugText = L::Label(panel, "DebugText", {-500.0f, 90.0f}, {880.0f, 110.0f}, Font, L::Body,
                              TextAnchor::UpperLeft);
    test.NoteInfo = L::Label(panel, "NoteInfo", {-500.0f, -60.0f}, {880.0f, 100.0f}, Font, L::Title,
                             TextAnchor::UpperLeft);

    // ---- the settings, one row each ----
    const engine::Vector2 row{560.0f, 62.0f};
    // Centre of the first settings row. The rows below derive their height from it in statement
    // order, so moving or inserting a row shifts all that follow.
    float y = 460.0f;
    // Moves y down one row and returns the new value, so it must be called exactly once per row.
    // Rows are 62 high and 76 apart, which leaves a gap of 14: 460, 384, 308 and so on.
    auto next = [&y] { return y -= 76.0f; };
    test.SpeedText = LabelButton(panel, "ButtonSpeed", {560.0f, y}, row, L::Step,
                                 [controller] { controller->SpeedSet(); });
    test.FallSpeedText = LabelButton(panel, "ButtonFallSpeed", {560.0f, next()}, row, L::Step,
                                     [controller] { controller->FallSpeedSet(); });
    test.SETypeText = LabelButton(panel, "ButtonSEType", {560.0f, next()}, row, L::Step,
                                  [controller] { controller->SETypeSet(); });
    test.NoteStyleText = LabelButton(panel, "ButtonNoteStyle", {560.0f, next()}, row, L::Step,
                                     [controller] { controller->NoteStyleSet(); });
    test.AutoPlayText = LabelButton(panel, "ButtonAutoPlay", {560.0f, next()}, row, L::Music,
                                    [controller] { controller->AutoPlaySet(); });
    test.volumeText = LabelButton(panel, "ButtonVolume", {560.0f, next()}, row, L::Step,
                                  [controller] { controller->volumeSet(); });
    {
        // This row is 90 high instead of 62, so its centre drops 14 further to keep the gap above
        // at 14. After the volume row at 80, next() gives 4 and the centre becomes -10.
        const float at = next() - 14.0f;
        y = at;
        ButtonYux& minus = L::StepButton(panel, "ButtonCorrectionDown", {330.0f, at}, {96.0f, 90.0f}, "-");
        // Press and hold are wired to separate methods; the bool is the direction, false for minus
        // and true for plus.
        minus.onDownEventAdd([controller] { controller->CorrectionSet(false); });
        minus.onHoldEventAdd([controller] { controller->CorrectionSetHold(false); });
        ButtonYux& plus = L::StepButton(panel, "ButtonCorrectionUp", {790.0f, at}, {96.0f, 90.0f}, "+");
        plus.onDownEventAdd([controller] { controller->CorrectionSet(true); });
        plus.onHoldEventAdd([controller] { controller->CorrectionSetHold(true); });
        L::Box(panel, "CorrectionBack", {560.0f, at}, {340.0f, 90.0f}, L::InputFieldColor);
        test.CorrectionText = L::Label(panel, "CorrectionText", {560.0f, at}, {330.0f, 90.0f}, Font, L::Body);
        // The other half of the extra height: y goes from -10 to -24, so the next row lands at
        // -100 and the gap below is 14 again.
        y -= 14.0f;
    }
    test.FXStyleText = LabelButton(panel, "ButtonFXStyle", {560.0f, next()}, row, L::Step,
                                   [controller] { controller->FXStyleSet(); });
    test.BgStyleText = LabelButton(panel, "ButtonBgStyle", {560.0f, next()}, row, L::Step,
                                   [controller] { controller->BgStyleSet(); });
    {
        const float at = next() - 14.0f;
        // Same correction for a second 90 high row: next() gives -252, the centre is -266, and y
        // is left at -280 for the row below.
        y = at - 14.0f;
        test.DspBufferSizeText = LabelButton(panel, "ButtonDspBuffer", {560.0f, at}, {560.0f, 90.0f}, L::Step,
                                             [controller] { controller->DspBufferSizeSet(); });
    }
    // Lands at -356 with its lower edge at -387, so two more rows of normal height would still fit
    // above the screen's lower edge at -540.
    CaptionButton(panel, "ButtonDebugSet", {560.0f, next()}, row, L::Cancel, "PatternTest_Windows",
                  [controller] { controller->DebugSet(); });
    test.MainUI = panel;

    // ---- over the panel and over a run: the time and, while paused, the hit counts ----
    test.TimeText = L::Label(canvas, "TimeText", {0.0f, 490.0f}, {420.0f, 50.0f}, 32, L::Title);
    // Parented to the canvas and not to the tool panel, so it can be shown while the panel is
    // hidden during a run. It overlaps the right end of the settings column and is made after the
    // panel to lie over it.
    GameObject& result = L::Node(canvas, "ResultObj", {785.0f, 60.0f}, {310.0f, 420.0f});
    L::Framed(result, "ImagePanel", {0.0f, 0.0f}, {310.0f, 420.0f}, L::Panel);
    L::Caption(result, "TextCaptions", {-50.0f, 0.0f}, {180.0f, 380.0f}, 30, DevToolTexts::Table,
               "PatternTest_ResultCaptions", L::Dim, TextAnchor::MiddleLeft);
    test.ResultText =
        L::Label(result, "ResultText", {90.0f, 0.0f}, {110.0f, 380.0f}, 30, L::Body, TextAnchor::MiddleRight);
    test.ResultObj = result;
    // Starts hidden; the controller holds the reference it needs to show it later.
    result.SetActive(false);

    // Parented to the tool panel, so hiding MainUI hides this window too, whatever its own active
    // state.
    built.accuracy = &BuildAccuracyPanel(panel, stage);
    test.DebugTool = built.accuracy->GetGameObject();

    // Must stay after the last binding, DebugTool included: from here on the controller is live
    // and may use any of its references.
    controllerObject.SetActive(true);
    built.controller = &test;
    return built;
}

}  // namespace YuxMusicGameEditor
