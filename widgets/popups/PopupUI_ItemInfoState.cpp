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

const char* PopupUI_ItemInfoState::TypeKey(int typeID) {
    switch (typeID) {
        case 0:
            return "ItemType_Specail";
        case 1:
            return "ItemType_Material";
        case 2:
            return "ItemType_Props";
        case 3:
            return "ItemType_Equipage";
        default:
            return "";
    }
}

void PopupUI_ItemInfoState::Show(int itemID, bool isShowHave) {
    PopupUIBase::Show();
    ItemID = itemID;
    IsShowHave = isShowHave;
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    auto set = [](const engine::ObjRef<engine::ui::Text>& label, const std::string& text) {
        if (label)
            label->SetText(text);
    };
    if (row == nullptr) {
        set(TextName, "");
        set(TextInfo, "");
        set(ElementItemType, "");
        set(TextEffect, "");
        set(TextHold, "");
        if (ElementItemFrame1)
            ElementItemFrame1->SetSprite(nullptr);
        return;
    }
    set(TextName, "◈" + LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localname) + " ◈");
    set(TextInfo, LocalizationManager::GetTranslation(LocalizationTable::Item, row->Localdesc));
    set(ElementItemType, LocalizationManager::GetTranslation(LocalizationTable::UI, TypeKey(row->Typeid)));
    if (ElementItemFrame1)
        RewardPopupLayout::ItemSprite(*ElementItemFrame1, itemID);
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    set(TextEffect, rules->GetEffectText(itemID, 0));
    if (IsShowHave && row->Typeid != 3)
        set(TextHold, LocalizationManager::GetTranslation(
                          LocalizationTable::UI, "ItemHave",
                          {std::to_string(rules->GetItemCount(rules->NowMapID(), itemID))}));
    else
        set(TextHold, "");
}

void PopupUI_ItemInfoState::ClickX() {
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
            auto& popup = root.AddComponent<PopupUI_ItemInfoState>();
            popup.TextName = RewardPopupLayout::Ribbon(group, {0.0f, 320.0f}, 760.0f, "TextName");
            PopupLayout::Box(group, "ImageIconFrame", {-330.0f, 60.0f}, {300.0f, 300.0f},
                             RewardPopupLayout::Gold);
            PopupLayout::Box(group, "ImageIconBg", {-330.0f, 60.0f}, {284.0f, 284.0f},
                             {0.2f, 0.25f, 0.36f, 1.0f});
            auto& icon = PopupLayout::Box(group, "ElementItemFrame1", {-330.0f, 60.0f}, {240.0f, 240.0f},
                                          {1.0f, 1.0f, 1.0f, 0.0f});
            icon.SetPreserveAspect(true);
            popup.ElementItemFrame1 = icon;
            auto& tag = PopupLayout::Box(group, "ImageItemType", {-330.0f, -150.0f}, {240.0f, 60.0f},
                                         PopupLayout::AccentColor);
            popup.ElementItemType =
                PopupLayout::Label(tag.GetGameObject(), "ElementItemType", {0.0f, 0.0f}, {230.0f, 56.0f}, 32);
            popup.TextEffect = PopupLayout::Label(group, "TextEffect", {170.0f, 150.0f}, {620.0f, 120.0f}, 34,
                                                  {0.55f, 0.95f, 0.60f, 1.0f}, engine::TextAnchor::UpperLeft);
            popup.TextInfo = PopupLayout::Label(group, "TextInfo", {170.0f, -20.0f}, {620.0f, 200.0f}, 32,
                                                PopupLayout::BodyColor, engine::TextAnchor::UpperLeft);
            popup.TextHold = PopupLayout::Label(group, "TextHold", {170.0f, -200.0f}, {620.0f, 60.0f}, 34,
                                                RewardPopupLayout::Gold, engine::TextAnchor::MiddleLeft);
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
