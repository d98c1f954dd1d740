/*
 * Builds the point aid's screen in code and registers that builder under the scene's name. Build
 * reads the saved paths first, then creates the view, dropdowns and buttons and hands them to the
 * tool, which stays inactive until its references are complete. Dropdown options are laid out so
 * that their indices mean what the tool reads from them.
 */
#include "tools/dev/minimap/MiniMapAidScene.h"

#include <string>
#include <vector>

#include "core/scenes/GameScenes.h"
#include "core/settings/MiniMapPosSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/dev/DevToolTexts.h"
#include "tools/dev/minimap/Main_MiniMapPointEditTool.h"
#include "tools/dev/minimap/WorkMapEditView.h"
#include "ui/flow/FlowLayout.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// The box serves as background and as click target, which is why raycasts are switched on for it.
// The order of the options matters: the tool works with the chosen index, not with the text.
engine::ui::Dropdown& Choice(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                             const std::vector<std::string>& options) {
    engine::ui::Image& box = L::Box(parent, name, position, {240.0f, 56.0f}, L::InputFieldColor);
    box.SetRaycastTarget(true);
    auto& dropdown = box.GetGameObject().AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(&L::Label(box.GetGameObject(), "Label", {0.0f, 0.0f}, {210.0f, 56.0f}, 28,
                                      L::Title, engine::TextAnchor::MiddleLeft));
    dropdown.SetItemHeight(44.0f);
    dropdown.AddOptions(options);
    return dropdown;
}

// The five buttons share one row: centres 360 apart at a width of 300 leave gaps of 60.
engine::ui::Button& Action(engine::GameObject& parent, const std::string& name, float x, const char* key,
                           engine::Color color = L::Step) {
    return L::Button(parent, name, {x, -425.0f}, {300.0f, 70.0f}, color, DevToolTexts::Table, key, 30);
}

}  // namespace

void MiniMapAidScene::Register() {
    // The registered builder drops Build's result; the pointers are for code that calls Build
    // itself.
    GameScenes::AddBuilder(SceneName, [] { Build(); });
}

MiniMapAidScene::Built MiniMapAidScene::Build() {
    // Runs on each build and puts the file's paths in place of the current settings, before the
    // tool can read them.
    Main_MiniMapPointEditTool::LoadPathFile();
    engine::GameObject& canvas = FlowLayout::Canvas("MiniMapAidCanvas");
    L::Box(canvas, "Backing", {0.0f, 0.0f}, {1920.0f, 1080.0f}, L::Ink);
    L::Caption(canvas, "TextTitle", {0.0f, 470.0f}, {1400.0f, 60.0f}, 40, DevToolTexts::Table,
               "MiniMap_Title", L::Title);
    L::Caption(canvas, "TextHint", {0.0f, 410.0f}, {1600.0f, 44.0f}, 26, DevToolTexts::Table, "MiniMap_Hint",
               L::Dim);

    engine::GameObject& toolObject = engine::GameObject::Create("Main_MiniMapPointEditTool");
    // The tool's Start connects only the buttons it finds. Started before the assignments below,
    // it would leave buttons without a handler, so the object is activated as the last step.
    toolObject.SetActive(false);
    auto& tool = toolObject.AddComponent<Main_MiniMapPointEditTool>();
    WorkMapEditView& map = WorkMapEditView::Build(canvas, {0.0f, 40.0f});
    tool.groupWorkMap = map;

    L::Caption(canvas, "TextPointCount", {-450.0f, -300.0f}, {260.0f, 56.0f}, 28, DevToolTexts::Table,
               "MiniMap_PointCount", L::Body, engine::TextAnchor::MiddleRight);
    std::vector<std::string> counts;
    // Index 0 reads "1", in line with PointCount, which adds one to the index.
    for (int i = 1; i <= MiniMapPosSetting::MaxPointCount; ++i)
        counts.push_back(std::to_string(i));
    tool.DropdownPointCount = Choice(canvas, "DropdownPointCount", {-190.0f, -300.0f}, counts);
    L::Caption(canvas, "TextPath", {90.0f, -300.0f}, {200.0f, 56.0f}, 28, DevToolTexts::Table,
               "MiniMap_PathId", L::Body, engine::TextAnchor::MiddleRight);
    std::vector<std::string> paths;
    // These options start at 0, so the index is the path id itself and the ten choices match the
    // digit keys 0 to 9.
    for (int i = 0; i < PathChoices; ++i)
        paths.push_back(std::to_string(i));
    tool.DropdownPath = Choice(canvas, "DropdownPath", {320.0f, -300.0f}, paths);
    tool.Text_Info = L::Label(canvas, "Text_Info", {0.0f, -352.0f}, {1200.0f, 44.0f}, 28, L::Title);

    tool.ButtonLoad = Action(canvas, "ButtonLoad", -720.0f, "MiniMap_Load");
    tool.ButtonSave = Action(canvas, "ButtonSave", -360.0f, "MiniMap_Save", L::Confirm);
    tool.ButtonAutoReSetPos = Action(canvas, "ButtonAutoReSetPos", 0.0f, "MiniMap_PlaceAnew");
    tool.ButtonAutoSetPos = Action(canvas, "ButtonAutoSetPos", 360.0f, "MiniMap_Spread");
    engine::ui::Button& redraw = Action(canvas, "ButtonMapPointUpdate", 720.0f, "MiniMap_Redraw", L::Cancel);
    // The tool has no field for this button, so it is connected here. The connection follows the
    // button's lifetime while the handler calls the tool, so the tool has to exist for as long as
    // the button can be clicked.
    Main_MiniMapPointEditTool* self = &tool;
    redraw.OnClick().Connect([self] { self->MapPointUpdate(); }, redraw.Lifetime());
    toolObject.SetActive(true);
    // The pointers refer to components that belong to the scene's objects; the caller does not own
    // them.
    return Built{&tool, &map};
}
