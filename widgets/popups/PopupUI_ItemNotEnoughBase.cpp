/*
 * Turns a shortfall into item rows and two prices, for popups that each buy in their own way. Fill
 * stores the lists, starts the rows as a task and sets prices and buttons at once, so the prices
 * do not wait for the rows. Derived classes supply the click handlers that Awake connects, and
 * pass their component to BuildTemplate to have it wired. SetBusy decides which buttons respond,
 * from the busy state and the availability flags in Price.
 */
#include "widgets/popups/PopupUI_ItemNotEnoughBase.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupCells.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

void PopupUI_ItemNotEnoughBase::Fill(std::vector<ItemValueStateData> needs,
                                     std::vector<ItemValueStateData> shortfall) {
    NeedItems = std::move(needs);
    NotEhoughItems = std::move(shortfall);
    const int generation = ++generation_;
    // The task owns its rows and its number, so a later Fill can replace NotEhoughItems while this
    // one is suspended. The lambda is mutable because it moves its copy into SetupRows, whose
    // by-value parameter then lives as long as the loop that awaits over it.
    engine::RunOwned(Lifetime(), [this, rows = NotEhoughItems, generation]() mutable {
        return SetupRows(std::move(rows), generation);
    }).Forget();
    // Has to precede SetBusy(false) below, which reads the availability flags of Price.
    Price = ItemShortagePrice::Math(NotEhoughItems);
    CostGem = Price.CostGem;
    CostGemWhite = Price.CostGemWhite;
    if (ElementGem)
        ElementGem->SetData(CostGem);
    if (ElementGemWhite)
        ElementGemWhite->SetData(CostGemWhite);
    SetBusy(false);
}

engine::Task<void> PopupUI_ItemNotEnoughBase::SetupRows(std::vector<ItemValueStateData> shortfall,
                                                        int generation) {
    for (auto& row : ElementNotEnoughs)
        PopupCells::Give(row.Get());
    ElementNotEnoughs.clear();
    for (const ItemValueStateData& entry : shortfall) {
        auto* row = co_await PopupCells::Take<ElementNotEnough>("ElementNotEnough",
                                                                RectTransformElementNotEnoughGroup.Get());
        // A later Show rebuilds the rows: this one goes back.
        if (generation != generation_) {
            // This row is not in ElementNotEnoughs yet, so no later clean-up would find it.
            PopupCells::Give(row);
            co_return;
        }
        row->SetData(entry);
        ElementNotEnoughs.push_back(row);
    }
}

// Returns to Show only from Wait, and only while neither the opening nor the closing routine runs.
// Fill calls this right after the popup starts to open; forcing Show then would let clicks through
// before the opening has finished.
void PopupUI_ItemNotEnoughBase::SetBusy(bool busy) {
    if (busy)
        SetStatus(eUIStatus::Wait);
    else if (IsWait() && !ShowActionRoutine.IsRunning() && !HideActionRoutine.IsRunning())
        SetStatus(eUIStatus::Show);
    // A buy button needs both an idle popup and a price available in its currency; the close
    // button depends on the busy state alone.
    if (ButtonFullNow)
        ButtonFullNow->SetInteractable(!busy && Price.GemAvailable);
    if (ButtonFullNow2)
        ButtonFullNow2->SetInteractable(!busy && Price.WhiteGemAvailable);
    if (ButtonX)
        ButtonX->SetInteractable(!busy);
}

// The handlers are virtual, so connecting them once here reaches the buying code of the derived
// popup.
void PopupUI_ItemNotEnoughBase::Awake() {
    if (ButtonFullNow)
        clicks_.push_back(ButtonFullNow->OnClick().Connect([this] { ClickFullNow(); }, Lifetime()));
    if (ButtonFullNow2)
        clicks_.push_back(ButtonFullNow2->OnClick().Connect([this] { ClickFullNowWhiteGem(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
}

// The caller adds its own component first and passes it as the base type, which is how different
// popups share one layout.
void PopupUI_ItemNotEnoughBase::BuildTemplate(engine::GameObject& root, PopupUI_ItemNotEnoughBase& popup) {
    const engine::Vector2 size{1240.0f, 760.0f};
    engine::GameObject& group = RewardPopupLayout::Panel(root, size);
    engine::ui::Text& title = RewardPopupLayout::Ribbon(group, {0.0f, 360.0f}, 760.0f);
    LocalizedText::Attach(title, "UI", "ItemNotEnoughTitle");
    LocalizedText::Attach(PopupLayout::Label(group, "TextInfo", {0.0f, 220.0f}, {1100.0f, 60.0f}, 34), "UI",
                          "ItemNotEnoughInfo");
    engine::GameObject& rows = engine::GameObject::CreateUI("RectTransformElementNotEnoughGroup", &group);
    rows.GetRectTransform()->SetAnchoredPosition({0.0f, 30.0f});
    rows.GetRectTransform()->SetSizeDelta({1100.0f, 220.0f});
    auto& grid = rows.AddComponent<engine::ui::GridLayoutGroup>();
    // One centred row: five cells take 5 * 150 + 4 * 40 = 910, and six fill the group's width of
    // 1100 exactly.
    grid.SetCellSize({150.0f, 190.0f});
    grid.SetSpacing({40.0f, 20.0f});
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    popup.RectTransformElementNotEnoughGroup = rows.GetRectTransform();
    auto& buyGem = PopupLayout::TextButton(group, "ButtonFullNow", {-270.0f, -250.0f}, {440.0f, 150.0f},
                                           PopupLayout::ConfirmColor, "");
    auto& buyWhite = PopupLayout::TextButton(group, "ButtonFullNow2", {270.0f, -250.0f}, {440.0f, 150.0f},
                                             {0.30f, 0.42f, 0.70f, 1.0f}, "");
    // Both buttons are made with an empty text. It is raised by 35 here and given the same
    // caption, which leaves the lower half of the button to the price placed at -32.
    for (engine::ui::Button* button : {&buyGem, &buyWhite}) {
        if (engine::GameObject* caption = button->GetGameObject().FindChild("Text")) {
            caption->GetRectTransform()->SetAnchoredPosition({0.0f, 35.0f});
            LocalizedText::Attach(*caption->GetComponent<engine::ui::Text>(), "UI", "FullNow");
        }
    }
    popup.ElementGem = &CellTemplates::Gem(buyGem.GetGameObject(), "ElementGem", {0.0f, -32.0f});
    popup.ElementGemWhite =
        &CellTemplates::Gem(buyWhite.GetGameObject(), "ElementGemWhite", {0.0f, -32.0f}, true);
    popup.ButtonFullNow = buyGem;
    popup.ButtonFullNow2 = buyWhite;
    popup.ButtonX = PopupLayout::CloseButton(group, size);
}
