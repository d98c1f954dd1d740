/*
 * Drives the upgrade button of a building popup and builds it in code. Build wires the button and
 * caption references and switches the object on, so that Awake can connect the press. SetData can
 * be called again after each change of the building, and reads the table row and the saved state
 * afresh each time.
 */
#include "screens/building/ElementButtonUpgrade.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "ui/popups/PopupLayout.h"

void ElementButtonUpgrade::SetData(const BuildingRef& building) {
    const BuildingData* row = TableManager::BuildingTable.GetData(building.SheetID());
    // A building without a table row counts as being at its last level, which keeps the null row
    // from being read.
    const bool last = row == nullptr || row->Upgradeid == -1;
    GetGameObject().SetActive(!last);
    if (last)
        return;
    const eBuildingState state = building.Record().State;
    const char* key = state == eBuildingState::Upgrading       ? "Upgrading"
                      : state == eBuildingState::FinishUpgrade ? "UpgradeFinish"
                                                               : "Upgrade";
    if (TextUpgrade) {
        TextUpgrade->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, key));
        // A long word gets a smaller size rather than a second line out of the button.
        int size = FontSize;
        TextUpgrade->SetFontSize(size);
        // Each call starts again at 34, so a shorter caption regains its size. A wide one goes 32,
        // 30 and so on until it fits in 196 units, or stops at 20 even if still too wide.
        while (TextUpgrade->PreferredWidth() > TextWidth && size > MinFontSize) {
            size -= 2;
            TextUpgrade->SetFontSize(size);
        }
    }
    if (ButtonUpgrade)
        ButtonUpgrade->SetInteractable(state != eBuildingState::Upgrading);
}

void ElementButtonUpgrade::Awake() {
    if (ButtonUpgrade)
        click_ = ButtonUpgrade->OnClick().Connect(
            [this] {
                // The callback runs from a copy, because it may lead to SetCallBack replacing the
                // stored function while it is still running.
                if (std::function<void()> callback = ShowUpgradeCallBack)
                    callback();
            },
            Lifetime());
}

ElementButtonUpgrade& ElementButtonUpgrade::Build(engine::GameObject& parent, engine::Vector2 position) {
    engine::ui::Button& button = PopupLayout::TextButton(parent, "ElementButtonUpgrade", position,
                                                         {ButtonWidth, 80.0f}, PopupLayout::AccentColor, "");
    engine::GameObject& object = button.GetGameObject();
    // Kept inactive until the references are set, since Awake connects the click only if
    // ButtonUpgrade is already filled.
    object.SetActive(false);
    auto& element = object.AddComponent<ElementButtonUpgrade>();
    element.ButtonUpgrade = button;
    if (engine::GameObject* caption = object.FindChild("Text")) {
        element.TextUpgrade = caption->GetComponent<engine::ui::Text>();
        element.TextUpgrade->SetFontSize(FontSize);
    }
    object.SetActive(true);
    return element;
}
