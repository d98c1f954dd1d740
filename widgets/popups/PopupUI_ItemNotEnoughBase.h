#pragma once

#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/popups/ElementGem.h"
#include "widgets/cells/ElementNotEnough.h"
#include "widgets/prices/ItemShortagePrice.h"

// What the two item-shortage popups share: the shortage rows, the gem and white-stone prices and
// their buttons.
class PopupUI_ItemNotEnoughBase : public PopupUIBase {
public:
    engine::ObjRef<engine::RectTransform> RectTransformElementNotEnoughGroup;
    std::vector<engine::ObjRef<ElementNotEnough>> ElementNotEnoughs;
    engine::ObjRef<ElementGem> ElementGem;
    engine::ObjRef<::ElementGem> ElementGemWhite;
    engine::ObjRef<engine::ui::Button> ButtonFullNow;
    engine::ObjRef<engine::ui::Button> ButtonFullNow2;
    engine::ObjRef<engine::ui::Button> ButtonX;
    std::vector<ItemValueStateData> NotEhoughItems;
    std::vector<ItemValueStateData> NeedItems;
    int CostGem = 0;
    int CostGemWhite = 0;
    ItemShortagePrice Price;

    virtual void ClickFullNow() = 0;
    virtual void ClickFullNowWhiteGem() = 0;
    virtual void ClickX() = 0;
    void EscapeDo() override { ClickX(); }

protected:
    void Awake() override;
    // Opens with the needs and the shortfall: rows (asynchronous) and prices.
    void Fill(std::vector<ItemValueStateData> needs, std::vector<ItemValueStateData> shortfall);
    // The panel, rows, prices and buttons of the template, wired into `popup`.
    static void BuildTemplate(engine::GameObject& root, PopupUI_ItemNotEnoughBase& popup);
    // Buttons off and the status Wait while a purchase is under way.
    void SetBusy(bool busy);

private:
    engine::Task<void> SetupRows(std::vector<ItemValueStateData> shortfall, int generation);
    std::vector<engine::ScopedConnection> clicks_;
    int generation_ = 0;
};
