/*
 * Runs the toolbar that loads and saves a map file, sets its background, and chooses the edit mode
 * and the visible layers. InitSet connects the controls; the click handlers parse the typed ids,
 * stop with a tip at the first failed check, and otherwise act on the MapDataEditorSystem data. A
 * successful load reapplies the toggles and the edit mode, because layer changes are ignored while
 * no data is loaded. A mode change is passed on to the edit screen and the view.
 */
#include "tools/mapeditor/panels/MainUI_MapEdit_MapBase.h"

#include <string>
#include <vector>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "tools/mapeditor/panels/MainUI_MapEdit_Edit.h"
#include "tools/mapeditor/panels/PanelLayout.h"
#include "tools/mapeditor/panels/PanelViews.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_Tips.h"
#include "tools/mapeditor/scene/MapEditorMainSystem.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/MapEditorSavePass.h"
#include "tools/mapeditor/store/MapEditorTexts.h"
#include "tools/mapeditor/view/MainUI_MapEdit_View.h"
#include "widgets/screen/ScreenLayout.h"

namespace {

// One caption key per kind, in kind order: RegisterTemplate gives entry i to toggle i, and InitSet
// ties that toggle to the kind with index i.
constexpr std::array<const char*, MapEditKindCount> LayerKeys{
    "Layer_Area",       "Layer_Building",  "Layer_HuntArea",
    "Layer_DramaPoint", "Layer_AreaPoint", "Layer_GameTaskPoint",
};

void Tip(const std::string& key, const std::vector<std::string>& arguments = {}) {
    PopupUI_MapEditor_Tips::ShowTips(MapEditorTexts::Get(key, arguments));
}

}  // namespace

// Falls back to 0 for a missing field and for text that does not parse, so the result cannot be
// told from a typed 0. ClickLoad and ClickSave parse the text themselves because they must report
// bad input.
int MainUI_MapEdit_MapBase::NowMapID() const {
    return InputFieldMapID ? MapEditorParse::Int(InputFieldMapID->GetText()).value_or(0) : 0;
}

// A missing dropdown counts as mode 0, the first kind.
int MainUI_MapEdit_MapBase::NowEditMode() const {
    return DropdownEditMode ? DropdownEditMode->Value() : 0;
}

bool MainUI_MapEdit_MapBase::IsToggleOn(eMapEditKind kind) const {
    const engine::ui::Toggle* toggle = TogglesDisplay[static_cast<size_t>(KindIndex(kind))].Get();
    return toggle != nullptr && toggle->IsOn();
}

// Nothing changes until the format, the range and the presence of data have been checked, in that
// order. Both ends of the range are accepted: 0 and BackgroundLimitID itself.
void MainUI_MapEdit_MapBase::ClickSetBG() {
    const std::optional<int> id = MapEditorParse::Int(InputFieldMapBG ? InputFieldMapBG->GetText() : "");
    if (!id) {
        Tip("Tip_MapBgFormat");
        return;
    }
    if (*id < 0 || *id > MapEditorMainSystem::BackgroundLimitID) {
        Tip("Tip_MapBgMissing");
        return;
    }
    if (!MapDataEditorSystem::HaveData()) {
        Tip("Tip_LoadFirst");
        return;
    }
    // The data is set first and does not depend on the scene controller, which may not exist; in
    // that case only the display is skipped.
    MapDataEditorSystem::Set_MapBackgroundID(*id);
    if (MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance())
        controller->SetBackground(*id);
}

// A failed parse or load returns before the toolbar or the scene is touched.
void MainUI_MapEdit_MapBase::ClickLoad() {
    const std::optional<int> id = MapEditorParse::Int(InputFieldMapID ? InputFieldMapID->GetText() : "");
    if (!id) {
        Tip("Tip_FileIdFormat");
        return;
    }
    if (!MapDataEditorSystem::Load(*id)) {
        Tip("Tip_LoadFailed");
        return;
    }
    // Problems in the document bring up a tip with their number but do not stop the load; the
    // steps below run on what was read.
    if (const size_t problems = MapDataEditorSystem::DocumentProblems().size(); problems > 0)
        PopupUI_MapEditor_Tips::ShowTips(MapEditorTexts::Get("Tip_LoadedPartly", {std::to_string(problems)}));
    const int background = MapDataEditorSystem::Get_MapBackgroundID();
    if (InputFieldMapBG)
        InputFieldMapBG->SetTextWithoutNotify(std::to_string(background));
    if (MapEditorMainSystem* controller = MapEditorMainSystem::ExistingInstance())
        controller->SetBackground(background);
    // Replays the toggle states to the view, as OnToggleChange drops changes made before data
    // exists. A layer switched off before the load is hidden at this point.
    for (eMapEditKind kind : AllMapEditKinds)
        OnToggleChange(kind, IsToggleOn(kind));
    // Runs after the replay so that the edited kind ends up shown even if its toggle was off.
    OnDropdownEditModeChange(NowEditMode());
}

// The target is the id now in the field, not the one that was loaded, so changing it before saving
// writes under another id.
void MainUI_MapEdit_MapBase::ClickSave() {
    const std::optional<int> id = MapEditorParse::Int(InputFieldMapID ? InputFieldMapID->GetText() : "");
    if (!id) {
        Tip("Tip_FileIdFormat");
        return;
    }
    if (!MapDataEditorSystem::HaveData()) {
        Tip("Tip_LoadFirst");
        return;
    }
    // Must come before Save so that anything the pass changes in the data reaches the file.
    MapEditorSavePass::Run();
    if (!MapDataEditorSystem::Save(*id)) {
        Tip("Tip_SaveFailed");
        return;
    }
    Tip("Tip_Saved", {MapDataEditorSystem::FilePath(*id).string()});
}

void MainUI_MapEdit_MapBase::OnToggleChange(eMapEditKind kind, bool isSelect) {
    if (!MapDataEditorSystem::HaveData())
        return;
    if (MainUI_MapEdit_View* view = PanelViews::View())
        view->ShowElement(kind, isSelect);
}

// Keeps the layer being edited visible by switching its toggle on and locking it. The other
// toggles are unlocked but keep their state, so the layer of the previous mode stays shown.
void MainUI_MapEdit_MapBase::OnDropdownEditModeChange(int selectIndex) {
    for (size_t i = 0; i < TogglesDisplay.size(); ++i) {
        engine::ui::Toggle* toggle = TogglesDisplay[i].Get();
        if (toggle == nullptr)
            continue;
        if (static_cast<int>(i) == selectIndex) {
            // Uses the notifying setter, unlike the template code, so that switching the toggle on
            // also reaches OnToggleChange and shows the layer.
            toggle->SetIsOn(true);
            toggle->SetInteractable(false);
        } else {
            toggle->SetInteractable(true);
        }
    }
    if (MainUI_MapEdit_Edit* host = PanelViews::Host())
        host->ShowEdit(selectIndex);
    // Clears the selection for each kind, so no marker from the previous mode stays selected.
    if (MainUI_MapEdit_View* view = PanelViews::View()) {
        for (eMapEditKind kind : AllMapEditKinds)
            view->Select(kind, -1);
    }
}

// Controls that are missing are skipped. The two id fields get no handler, since their text is
// read when a button is pressed.
void MainUI_MapEdit_MapBase::InitSet() {
    if (ButtonSetBG)
        connections_.emplace_back(ButtonSetBG->OnClick().Connect([this] { ClickSetBG(); }, Lifetime()));
    if (ButtonLoad)
        connections_.emplace_back(ButtonLoad->OnClick().Connect([this] { ClickLoad(); }, Lifetime()));
    if (ButtonSave)
        connections_.emplace_back(ButtonSave->OnClick().Connect([this] { ClickSave(); }, Lifetime()));
    // The kind is captured by value: the loop variable is gone when the toggle fires.
    for (eMapEditKind kind : AllMapEditKinds) {
        if (engine::ui::Toggle* toggle = TogglesDisplay[static_cast<size_t>(KindIndex(kind))].Get())
            connections_.emplace_back(toggle->OnValueChanged().Connect(
                [this, kind](bool on) { OnToggleChange(kind, on); }, Lifetime()));
    }
    if (DropdownEditMode)
        connections_.emplace_back(DropdownEditMode->OnValueChanged().Connect(
            [this](int index) { OnDropdownEditModeChange(index); }, Lifetime()));
}

// Positions count from the centre of a 1920 by 1080 layout: the bar's centre is at 540 - 48 = 492,
// which puts its upper edge at 540.
void MainUI_MapEdit_MapBase::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::MainUI)), TemplateName, [](engine::GameObject& root) {
            ScreenLayout::Stretch(root);
            const engine::Vector2 size{1920.0f, 96.0f};
            engine::GameObject& bar =
                ScreenLayout::Node(root, "Toolbar", {0.0f, 540.0f - size.y * 0.5f}, size);
            ScreenLayout::Framed(bar, "ImageBar", {0.0f, 0.0f}, size, PanelLayout::Panel)
                .SetRaycastTarget(true);
            auto& screen = root.AddComponent<MainUI_MapEdit_MapBase>();
            const engine::Vector2 control{0.0f, 52.0f};
            PanelLayout::Label(bar, "TextMapID", {-895.0f, 0.0f}, {120.0f, 52.0f}, "FileId");
            auto& mapID =
                PanelLayout::InputField(bar, "InputFieldMapID", {-780.0f, 0.0f}, {100.0f, control.y});
            // Starts with text that parses, so pressing Load on an untouched field asks for id 0.
            // The limit of 11 characters has room for the longest 32-bit integer, -2147483648.
            mapID.SetTextWithoutNotify("0");
            mapID.SetCharacterLimit(11);
            screen.InputFieldMapID = mapID;
            screen.ButtonLoad = PanelLayout::Button(bar, "ButtonLoad", {-668.0f, 0.0f}, {108.0f, control.y},
                                                    PanelLayout::Accent, "Load");
            screen.ButtonSave = PanelLayout::Button(bar, "ButtonSave", {-552.0f, 0.0f}, {108.0f, control.y},
                                                    PanelLayout::Confirm, "Save");
            PanelLayout::Label(bar, "TextMapBG", {-430.0f, 0.0f}, {110.0f, 52.0f}, "Background");
            auto& background =
                PanelLayout::InputField(bar, "InputFieldMapBG", {-345.0f, 0.0f}, {64.0f, control.y});
            background.SetTextWithoutNotify("0");
            background.SetCharacterLimit(11);
            screen.InputFieldMapBG = background;
            screen.ButtonSetBG = PanelLayout::Button(bar, "ButtonSetBG", {-240.0f, 0.0f}, {130.0f, control.y},
                                                     PanelLayout::Neutral, "SetBackground");
            PanelLayout::Label(bar, "TextEditMode", {-110.0f, 0.0f}, {120.0f, 52.0f}, "EditMode");
            // Filled in the order of AllMapEditKinds, because the chosen index is used directly as
            // the kind's position in OnDropdownEditModeChange and ShowEdit.
            std::vector<std::string> modes;
            for (eMapEditKind kind : AllMapEditKinds)
                modes.push_back(MapEditorTexts::KindLabel(kind));
            screen.DropdownEditMode =
                PanelLayout::Dropdown(bar, "DropDownEditMode", {40.0f, 0.0f}, {190.0f, control.y}, modes);
            // Toggles of width 120 spaced 123 apart: the first is centred at 222 and the sixth at
            // 222 + 615 = 837, ending at 897, inside the bar's right edge at 960.
            for (size_t i = 0; i < AllMapEditKinds.size(); ++i) {
                auto& toggle = PanelLayout::Toggle(bar, "ToggleDisplay" + std::to_string(i),
                                                   {222.0f + 123.0f * static_cast<float>(i), 0.0f}, 120.0f,
                                                   LayerKeys[i]);
                // Toggles start switched on, so a first load with none changed shows the layers of
                // all kinds.
                toggle.SetIsOnWithoutNotify(true);
                screen.TogglesDisplay[i] = toggle;
            }
        });
}
