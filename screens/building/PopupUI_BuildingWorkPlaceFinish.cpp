/*
 * Shows one finished product, either a piece of equipment or a plain item. Both Show overloads
 * open the popup, store ItemID and Quality, fill the item frame in their own way and then share
 * SetupScreen for the texts. The OK button and the escape key both end in ClickOK. The template at
 * the end builds the layout and fills the references that the other methods test before use.
 */
#include "screens/building/PopupUI_BuildingWorkPlaceFinish.h"

#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "player/items/ItemManager.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

// Two different IDs are in play: the frame is filled by the ID of this one piece, while the texts
// are looked up by its ItemID. Both fields must be set before SetupScreen, which takes no
// arguments.
void PopupUI_BuildingWorkPlaceFinish::Show(const EquipageValueStateData& equipage) {
    PopupUIBase::Show();
    ItemID = equipage.ItemID;
    Quality = equipage.Quality;
    if (ElementItemFrame1)
        ElementItemFrame1->SetEquipage(equipage.ID);
    SetupScreen();
}

void PopupUI_BuildingWorkPlaceFinish::Show(int itemID) {
    PopupUIBase::Show();
    ItemID = itemID;
    // Reset because a popup shown earlier for equipment would otherwise keep that quality: after a
    // piece of quality 3, the item's effect text would be built with 3.
    Quality = 0;
    if (ElementItemFrame1)
        ElementItemFrame1->SetItem(itemID);
    SetupScreen();
}

void PopupUI_BuildingWorkPlaceFinish::SetupScreen() {
    // An ItemID without a table row gives a null pointer. The name and description then become
    // empty and the type tag keeps its previous content, while the effect text is still requested
    // by ID.
    const ItemData* item = TableManager::ItemTable.GetData(ItemID);
    if (ElementItemType && item != nullptr)
        ElementItemType->SetData(item->Typeid);
    const std::string name =
        item != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, item->Localname) : "";
    // A name "Axe" gives "◈Axe ◈"; a missing row leaves "◈ ◈".
    if (TextItemName)
        TextItemName->SetText("◈" + name + " ◈");
    if (TextItemEffect)
        TextItemEffect->SetText(ItemManager::GetEffectText(ItemID, Quality));
    if (TextItemInfo)
        TextItemInfo->SetText(
            item != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, item->Localdesc)
                            : "");
}

// Ignored unless the popup is shown, so a second click or escape during closing neither plays the
// sound nor hides it again.
void PopupUI_BuildingWorkPlaceFinish::ClickOK() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_BuildingWorkPlaceFinish::Awake() {
    if (ButtonOK)
        click_ = ButtonOK->OnClick().Connect([this] { ClickOK(); }, Lifetime());
}

void PopupUI_BuildingWorkPlaceFinish::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingWorkPlaceFinish",
        [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingWorkPlaceFinish>();
            const engine::Vector2 size{1000.0f, 700.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            LocalizedText::Attach(RewardPopupLayout::Ribbon(group, {0.0f, 330.0f}, 560.0f), "UI",
                                  "WorkPlaceFinishTitle");
            RewardPopupLayout::Rays(group, {0.0f, 130.0f}, 320.0f);
            popup.ElementItemFrame1 =
                &CellTemplates::ItemFrame1(group, "ElementItemFrame1", {0.0f, 130.0f}, 180.0f);
            popup.TextItemName = PopupLayout::Label(group, "TextItemName", {0.0f, -10.0f}, {900.0f, 60.0f},
                                                    42, PopupLayout::TitleColor);
            popup.TextItemEffect =
                PopupLayout::Label(group, "TextItemEffect", {0.0f, -90.0f}, {880.0f, 80.0f}, 30);
            popup.TextItemInfo =
                PopupLayout::Label(group, "TextItemInfo", {0.0f, -170.0f}, {880.0f, 80.0f}, 28);
            engine::GameObject& type = engine::GameObject::CreateUI("ElementItemType", &group);
            type.GetRectTransform()->SetAnchoredPosition({300.0f, 220.0f});
            type.GetRectTransform()->SetSizeDelta({180.0f, 50.0f});
            // The tag is off while its component is added and its image and text are assigned, so
            // it is not active with empty references.
            type.SetActive(false);
            auto& tag = type.AddComponent<::ElementItemType>();
            tag.ImageThis =
                PopupLayout::Box(type, "ImageBg", {0.0f, 0.0f}, {180.0f, 50.0f}, PopupLayout::AccentColor);
            tag.TextType = PopupLayout::Label(type, "TextType", {0.0f, 0.0f}, {180.0f, 50.0f}, 28);
            type.SetActive(true);
            popup.ElementItemType = &tag;
            popup.ButtonOK = PopupLayout::CaptionButton(group, "ButtonOK", {0.0f, -280.0f}, {300.0f, 100.0f},
                                                        PopupLayout::ConfirmColor, "UI", "OK");
        });
}
