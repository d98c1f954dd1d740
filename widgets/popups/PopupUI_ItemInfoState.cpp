/*
 * Fills a single card from an item's table row and from the popup rules. Show opens the popup and
 * looks the id up, then either blanks the card or writes its parts in turn, asking the rules only
 * for the effect text and the held count. Closing plays a sound and hides, with no result to
 * report. Widget references are tested before use, so a template may leave some of them out.
 */
#include "widgets/popups/PopupUI_ItemInfoState.h"

#include <string>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/Templates.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

void PopupUI_ItemInfoState::Show(int itemID, bool isShowHave) {
    PopupUIBase::Show();
    // The request is kept in the fields even when the id turns out to have no row.
    ItemID = itemID;
    IsShowHave = isShowHave;
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    // Shared by both paths below; a label that is not wired is skipped.
    auto set = [](const engine::ObjRef<engine::ui::Text>& label, const std::string& text) {
        if (label)
            label->SetText(text);
    };
    // Without a row, the texts and the frame left by an earlier item are cleared. The return comes
    // before the rules slot is read, so this path works even while that slot is empty.
    if (row == nullptr) {
        set(TextName, "");
        set(TextInfo, "");
        set(TextEffect, "");
        set(TextHold, "");
        if (ElementItemFrame1)
            ElementItemFrame1->SetEmpty();
        return;
    }
    set(TextName, "◈" + LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname) + " ◈");
    set(TextInfo, LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localdesc));
    if (ElementItemType)
        ElementItemType->SetData(row->Typeid);
    if (ElementItemFrame1)
        ElementItemFrame1->SetItem(itemID);
    // From here on the slot has to be filled, since the effect text comes from the rules whether
    // or not a count is wanted.
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    set(TextEffect, rules->GetEffectText(itemID, 0));
    // The count is the one for the current map. A row with Typeid 3 gets none even if the caller
    // asked for it, and the label is then emptied, because it may still show the number of the
    // item before.
    if (IsShowHave && row->Typeid != 3)
        set(TextHold, LocalizationManager::GetTranslation(
                          LocalizationTable::UI, "ItemHave",
                          {std::to_string(rules->GetItemCount(rules->NowMapID(), itemID))}));
    else
        set(TextHold, "");
}

void PopupUI_ItemInfoState::ClickX() {
    // Reached from the button and from EscapeDo; a second press after the popup has left its shown
    // state does nothing.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_ItemInfoState::Awake() {
    if (ButtonX)
        clickX_ = ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime());
}

void PopupUI_ItemInfoState::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_ItemInfoState", [](engine::GameObject& root) {
            const engine::Vector2 size{1100.0f, 680.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            // Added before the widgets, so that each can be stored in its field as soon as it is
            // made.
            auto& popup = root.AddComponent<PopupUI_ItemInfoState>();
            popup.TextName = RewardPopupLayout::Ribbon(group, {0.0f, 320.0f}, 760.0f, "TextName");
            // The rays and the item frame share the centre (-330, 60); move both together.
            RewardPopupLayout::Rays(group, {-330.0f, 60.0f}, 420.0f);
            popup.ElementItemFrame1 =
                &CellTemplates::ItemFrame1(group, "ElementItemFrame1", {-330.0f, 60.0f}, 260.0f);
            auto& tag = PopupLayout::Box(group, "ElementItemType", {-330.0f, -150.0f}, {240.0f, 60.0f},
                                         PopupLayout::AccentColor);
            // The tag is only a label and must not catch pointer input.
            tag.SetRaycastTarget(false);
            // The leading :: is needed: inside this class the plain name ElementItemType finds the
            // field, not the cell type.
            auto& type = tag.GetGameObject().AddComponent<::ElementItemType>();
            type.ImageThis = tag;
            type.TextType =
                PopupLayout::Label(tag.GetGameObject(), "TextType", {0.0f, 0.0f}, {230.0f, 56.0f}, 32);
            popup.ElementItemType = &type;
            popup.TextEffect = PopupLayout::Label(group, "TextEffect", {170.0f, 150.0f}, {620.0f, 120.0f}, 34,
                                                  {0.55f, 0.95f, 0.60f, 1.0f}, engine::TextAnchor::UpperLeft);
            popup.TextInfo = PopupLayout::Label(group, "TextInfo", {170.0f, -20.0f}, {620.0f, 200.0f}, 32,
                                                PopupLayout::BodyColor, engine::TextAnchor::UpperLeft);
            popup.TextHold = PopupLayout::Label(group, "TextHold", {170.0f, -200.0f}, {620.0f, 60.0f}, 34,
                                                RewardPopupLayout::Gold, engine::TextAnchor::MiddleLeft);
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
