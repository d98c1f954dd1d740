#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

class PopupUI_MapEditor_AreaUnlockItem;
struct AreaSetting;

// One item of the unlock-items popup: its icon, id and name; yellow with a count field while the
// area needs it, white otherwise; a click adds or removes the need.
class Element_MapEdit_AreaUnlockItem : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_AreaUnlockItem";
    static constexpr engine::Color NotNeeded{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Needed{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    engine::ObjRef<engine::ui::Text> TextItemID;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Image> ImageThis;
    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::InputField> InputFieldCount;
    engine::ObjRef<PopupUI_MapEditor_AreaUnlockItem> Popup;

    int ItemID() const { return itemID_; }
    void SetItemID(int id);
    int AreaID = 0;
    bool IsSet() const { return isSet_; }

    void SetData(PopupUI_MapEditor_AreaUnlockItem& popup, int itemID);
    void RefreshData(int areaID);
    void ClickThis();
    void OnCountChange(const std::string& text);
    // The index of the item's first entry in the area's needs, or -1.
    int ItemIndex() const;
    bool ContainsItem() const { return ItemIndex() != -1; }

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    AreaSetting* Area() const;

    int itemID_ = 0;
    bool isSet_ = false;
    std::vector<engine::ScopedConnection> connections_;
};

// The items an area needs to be unlocked: every item of the item table as a row; a click on a row
// adds the item (count 0) or removes it, and a needed item's count is typed into its row (whole
// numbers of 0 or more). Every change is stored at once.
class PopupUI_MapEditor_AreaUnlockItem : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_MapEditor_AreaUnlockItem";

    engine::ObjRef<engine::ui::ScrollRect> ScrollRectAreaUnlockItem;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::vector<engine::ObjRef<Element_MapEdit_AreaUnlockItem>> Element_MapEdit_AreaUnlockItems;
    int AreaID = 0;

    engine::Task<void> Init(UIStation& station) override;
    void Show(int areaID);
    using PopupUIBase::Show;
    void RefreshData();
    void ClickX();
    engine::Task<Element_MapEdit_AreaUnlockItem*> CloneElement_MapEdit_AreaSearchPoint(int itemID);

    // Obtains the popup and shows it for the area.
    static void Open(int areaID);
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::ScopedConnection clickX_;
};
