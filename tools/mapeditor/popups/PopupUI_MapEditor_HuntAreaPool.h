#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

class PopupUI_MapEditor_HuntAreaPool;
struct HuntAreaSetting;

// The rows of the search-point pool popup share their binding: one search point, the popup, and the
// hunting area shown at the last refresh.
class HuntAreaPoolRow : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextIDName;
    engine::ObjRef<PopupUI_MapEditor_HuntAreaPool> Popup;
    int HuntAreaID = 0;
    int SearchPointID = 0;

    // Binds the row to its search point once: the label "<id> <name>".
    void SetData(int searchPointID, PopupUI_MapEditor_HuntAreaPool& popup);

protected:
    HuntAreaSetting* Hunt() const;
    bool InPool() const;
    std::vector<engine::ScopedConnection> connections_;
};

// A search point in the pool: its count (committed at every change of its text; whole numbers of 0 or
// more) and its share of the pool, and a remove button.
class Element_MapEdit_HuntAreaPool : public HuntAreaPoolRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_HuntAreaPool";

    engine::ObjRef<engine::ui::Button> ButtonRemove;
    engine::ObjRef<engine::ui::InputField> InputFieldPoolCount;
    engine::ObjRef<engine::ui::Text> TextPercent;

    // Visible exactly while the pool holds the search point.
    void RefreshData(int huntAreaID, long long total);
    void ClickRemove();
    void OnCountChange(const std::string& text);

    static void RegisterTemplate();

protected:
    void Awake() override;
};

// A search point not in the pool, with an add button.
class Element_MapEdit_HuntAreaList : public HuntAreaPoolRow {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_HuntAreaList";

    engine::ObjRef<engine::ui::Button> ButtonAdd;

    // Visible exactly while the pool does not hold the search point.
    void RefreshData(int huntAreaID);
    void ClickAdd();

    static void RegisterTemplate();

protected:
    void Awake() override;
};

// The weighted pool of search points of a hunting area: the points in the pool with their counts and
// shares, the others with an add button, and the pool's total. Every change is stored at once.
class PopupUI_MapEditor_HuntAreaPool : public PopupUIBase {
public:
    static constexpr const char* TemplateName = "PopupUI_MapEditor_HuntAreaPool";

    engine::ObjRef<engine::ui::ScrollRect> ScrollViewPool;
    std::vector<engine::ObjRef<Element_MapEdit_HuntAreaPool>> Element_MapEdit_HuntAreaPools;
    engine::ObjRef<engine::ui::ScrollRect> ScrollViewList;
    std::vector<engine::ObjRef<Element_MapEdit_HuntAreaList>> Element_MapEdit_HuntAreaLists;
    engine::ObjRef<engine::ui::Text> TextTotalCount;
    engine::ObjRef<engine::ui::Button> ButtonX;
    int HuntAreaID = 0;

    engine::Task<void> Init(UIStation& station) override;
    void Show(int huntAreaID);
    using PopupUIBase::Show;
    void RefreshData();

    static void Open(int huntAreaID);
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    engine::ScopedConnection clickX_;
};
