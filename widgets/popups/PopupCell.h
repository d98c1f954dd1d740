#pragma once

#include <string>

#include "data/save/model/ItemValueStateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

// A pooled reward or shortage row of the popups (group ElementUI, templates "ElementMissionAward2",
// "ElementMissionAward3" and "ElementNotEnough"): an item icon and a count or reward name, faded in
// by Show. The popups reach the rows only through this class.
class PopupCell : public engine::Behaviour {
public:
    static constexpr const char* Award2 = "ElementMissionAward2";
    static constexpr const char* Award3 = "ElementMissionAward3";
    static constexpr const char* NotEnough = "ElementNotEnough";
    static constexpr float ShowSeconds = 0.25f;

    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupThis;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextCount;
    int ItemID = -1;
    int ItemCount = 0;

    // A row of the template from the pool under `parent`.
    static engine::Task<PopupCell*> Take(const std::string& templateName, engine::RectTransform* parent);
    static void Give(PopupCell* cell);

    // The award rows' reward-label rule: ids 3 to 9 their reward's name, 10 the label untouched,
    // others the count ("X" and the count when `crossed`).
    void SetReward(int itemID, int itemCount, bool crossed);
    // The award row of the layout list: starts transparent.
    void SetData(int itemID, int itemCount);
    void SetData_Item(const ItemValueStateData& item);
    // The shortage row: icon and "X" with the missing count.
    void SetNotEnough(const ItemValueStateData& needItem);
    void Show();
    float Alpha() const;

    // The stand-in templates, for the names no cell template is registered under yet.
    static void RegisterTemplates();

private:
    void LoadIcon(int itemID, int itemCount);
    int fill_ = 0;
};
