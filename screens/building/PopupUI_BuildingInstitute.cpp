/*
 * Lists an island's researches and raises the saved level of one at a time against its item cost.
 * Show fills the rows and opens on the list; a row's click swaps to the detail, where
 * SetupResearchGroup stores the chosen id and its costs for ClickResearch to spend. After a
 * payment both views are rebuilt from the save data, so the popup keeps no level of its own. A
 * generation number ties each asynchronous filling of the cost cells to the latest selection.
 */
#include "screens/building/PopupUI_BuildingInstitute.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/BaseSetting.h"
#include "core/sound/SoundManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "player/items/ItemManager.h"
#include "ui/popups/PopupLayout.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace {

std::string Research(const std::string& key, std::vector<std::string> arguments) {
    return LocalizationManager::GetTranslation("Research", key, arguments);
}

}  // namespace

// Asked for the button's state and again at the click, so a click that arrives anyway still spends
// nothing.
bool PopupUI_BuildingInstitute::ResearchOpen() {
    return !BaseSetting::Instance().UseServerAPI();
}

// The effect is the level times the gain per level: level 3 with a gain of 5 passes "15". Level 0
// passes "0" and leaves "Lv." out of the title. An id without a table row gives an empty text.
std::string PopupUI_BuildingInstitute::RowText(int mapID, int researchID) {
    const ResearchData* row = TableManager::ResearchTable.GetData(researchID);
    if (row == nullptr)
        return {};
    const int level = SaveDataSystem::Instance().Get_ResearchValueStateData(mapID, researchID).Level;
    return Research(row->Localname, {level < 1 ? std::string() : "Lv." + std::to_string(level)}) + "\n" +
           Research(row->Localdesc, {std::to_string(level * row->Powerupaddvalue)});
}

// OpenFor comes first because the rows are read from the popup's building. Passing -1 clears a
// research left selected by an earlier visit, so ClickResearch has nothing to act on until a row
// is chosen.
void PopupUI_BuildingInstitute::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    SetupRows();
    ShowResearchGroup(false);
    SetupResearchGroup(-1);
}

// Appends one blank row; SetupRows gives it its text and state. The name counts from 1 and the
// captured index from 0, so "ElementResearch1" answers for index 0.
engine::ui::Button& PopupUI_BuildingInstitute::AddRow() {
    const size_t index = ResearchRows.size();
    engine::ui::Button& row =
        PopupLayout::TextButton(ScrollContent->GetGameObject(), "ElementResearch" + std::to_string(index + 1),
                                {0.0f, 0.0f}, RowSize, {0.20f, 0.25f, 0.36f, 0.95f}, "");
    if (engine::GameObject* text = row.GetGameObject().FindChild("Text"))
        text->GetComponent<engine::ui::Text>()->SetFontSize(32);
    ResearchRows.emplace_back(&row);
    clicks_.push_back(row.OnClick().Connect(
        [this, index] {
            if (!Building())
                return;
            // The id is looked up at the click, not captured when the row is made, since the same
            // row stands for another research once the popup opens for another island. An index
            // past the current list does nothing.
            const std::vector<int> ids = TableManager::ResearchTable.GetListID_MapID(Building()->MapID);
            if (index >= ids.size())
                return;
            SoundManager::Instance().PlaySound(eSound::SE_Click1);
            ShowResearchGroup(true);
            SetupResearchGroup(ids[index]);
        },
        Lifetime()));
    return row;
}

void PopupUI_BuildingInstitute::SetupRows() {
    if (!Building() || !ScrollContent)
        return;
    const int mapID = Building()->MapID;
    // One row for each research of the island, in table order; rows left over from an island with
    // more are hidden.
    const std::vector<int> ids = TableManager::ResearchTable.GetListID_MapID(mapID);
    // Rows are added but not removed: after an island with 5 researches, one with 3 reuses the
    // first three.
    while (ResearchRows.size() < ids.size())
        AddRow();
    for (size_t i = 0; i < ResearchRows.size(); ++i) {
        engine::ui::Button* row = ResearchRows[i].Get();
        if (row == nullptr)
            continue;
        // Null both for a spare row and for an id missing from the table; either way the row is
        // hidden and its old text left alone.
        const ResearchData* research = i < ids.size() ? TableManager::ResearchTable.GetData(ids[i]) : nullptr;
        row->GetGameObject().SetActive(research != nullptr);
        if (research == nullptr)
            continue;
        // The building's own level is the gate: at level 2, a research that asks for 3 can't be
        // tapped and shows the building's name and the 3 in place of its effect.
        const bool open = Building()->Level() >= research->Level;
        row->SetInteractable(open);
        if (engine::GameObject* text = row->GetGameObject().FindChild("Text"))
            text->GetComponent<engine::ui::Text>()->SetText(
                open ? RowText(mapID, ids[i])
                     : LocalizationManager::GetTranslation(
                           LocalizationTable::UI, "ConditionBuildingLevel",
                           {Building()->Name(), std::to_string(research->Level)}));
    }
}

void PopupUI_BuildingInstitute::ShowResearchGroup(bool show) {
    if (ObjectListGroup)
        ObjectListGroup->SetActive(!show);
    if (ObjectResearchGroup)
        ObjectResearchGroup->SetActive(show);
}

void PopupUI_BuildingInstitute::SetupResearchGroup(int researchID) {
    // The id is stored before the checks, so -1 deselects even though nothing below runs.
    // ClickResearch goes by this id, not by the costs, to tell whether a research is chosen.
    ResearchID = researchID;
    const ResearchData* row = TableManager::ResearchTable.GetData(researchID);
    if (researchID == -1 || row == nullptr || !Building())
        return;
    const int level =
        SaveDataSystem::Instance().Get_ResearchValueStateData(Building()->MapID, researchID).Level;
    // The detail shows the level to be bought: at saved level 2 of 5 it reads "Lv.3" with three
    // times the gain. At 5 it stays at "Lv.5", the MAX mark comes on and the button is hidden.
    const bool top = level >= row->Maxlevel;
    const int shown = top ? level : level + 1;
    if (TextResearchName)
        TextResearchName->SetText(Research(row->Localname, {"Lv." + std::to_string(shown)}));
    if (TextEffect)
        TextEffect->SetText(Research(row->Localdesc, {std::to_string(shown * row->Powerupaddvalue)}));
    if (ObjectMax)
        ObjectMax->SetActive(top);
    if (ButtonResearch) {
        ButtonResearch->GetGameObject().SetActive(!top);
        ButtonResearch->SetInteractable(ResearchOpen());
    }
    // The whole cost before any cell: a tap always checks every column.
    NeedItems.clear();
    // An id of -1 marks an unused cost column. The others keep their column order, so money from
    // the first column is element 0 of NeedItems.
    for (const auto& [id, count] :
         {std::pair{row->Item1_Id, row->Item1_Count}, std::pair{row->Item2_Id, row->Item2_Count},
          std::pair{row->Item3_Id, row->Item3_Count}, std::pair{row->Item4_Id, row->Item4_Count}})
        if (id != -1)
            NeedItems.emplace_back(id, count);
    // A first cost in money has its own label; any other cost, the first one too, gets a cell.
    const bool money = row->Item1_Id == ItemManager::MoneyID;
    // Called in both cases, with 0 for no money, so that the amount of the research shown before
    // is replaced.
    if (ElementMoney)
        ElementMoney->SetData(money ? row->Item1_Count : 0);
    // The task keeps its own copy of the number while generation_ moves on with the next filling,
    // so the check of an older refill turns false.
    const int generation = ++generation_;
    // Only the cells skip the money; NeedItems keeps it, so the check and the payment in
    // ClickResearch include it.
    const size_t first = money ? 1 : 0;
    engine::RunOwned(Lifetime(), [this, generation, first] {
        return SetupNeedMaterials(generation, first);
    }).Forget();
}

engine::Task<void> PopupUI_BuildingInstitute::SetupNeedMaterials(int generation, size_t first) {
    std::vector<ItemValueStateData> needs;
    // With money as the only cost, both first and the size are 1, and the refill gets an empty
    // list. The copy belongs to this task, so a later selection can clear NeedItems while the
    // refill is suspended.
    if (first < NeedItems.size())
        needs.assign(NeedItems.begin() + static_cast<std::ptrdiff_t>(first), NeedItems.end());
    co_await ElementNeedMaterials::Refill(ElementNeedMaterialses, std::move(needs), NeedMaterialsGroup.Get(),
                                          0.6f, [this, generation] { return generation == generation_; });
}

void PopupUI_BuildingInstitute::ClickResearch() {
    if (!IsShow() || ResearchID == -1 || !Building())
        return;
    if (!ResearchOpen()) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::NoticeMessage("ResearchNotAvailable", nullptr);
        return;
    }
    const int mapID = Building()->MapID;
    if (!ItemManager::IsEnoughItem(mapID, NeedItems)) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        // The costs are captured by value because the popup is awaited, and another selection may
        // rebuild NeedItems before it is there.
        engine::RunOwned(Lifetime(), [needs = NeedItems]() -> engine::Task<void> {
            PopupUI_ItemNotEnough* shortage =
                co_await UIStation::Instance().CallPopup<PopupUI_ItemNotEnough>();
            shortage->Show(needs, true, nullptr);
        }).Forget();
        return;
    }
    // Payment comes before the level, so a refused payment leaves the research record as it was.
    if (!ItemManager::ReduceItems(mapID, NeedItems))
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The whole record is read and written back, so its other fields keep their values.
    ResearchValueStateData record = SaveDataSystem::Instance().Get_ResearchValueStateData(mapID, ResearchID);
    record.Level += 1;
    SaveDataSystem::Instance().Set_ResearchValueStateData(mapID, ResearchID, record);
    // Both calls read the saved level again, so they must follow the write. Going from 4 to a top
    // level of 5 turns the detail to MAX here.
    SetupRows();
    SetupResearchGroup(ResearchID);
}

// Drops the selection as well as switching groups, so ClickResearch stays idle while the list is
// shown.
void PopupUI_BuildingInstitute::ClickResearchBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    ShowResearchGroup(false);
    SetupResearchGroup(-1);
}

void PopupUI_BuildingInstitute::Awake() {
    BuildingPopupBase::Awake();
    // Connecting in Show instead would add a handler at each opening, and one tap would then pay
    // more than once.
    if (ButtonResearch)
        clicks_.push_back(ButtonResearch->OnClick().Connect([this] { ClickResearch(); }, Lifetime()));
    if (ButtonResearchBack)
        clicks_.push_back(ButtonResearchBack->OnClick().Connect([this] { ClickResearchBack(); }, Lifetime()));
}

void PopupUI_BuildingInstitute::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingInstitute", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingInstitute>();
            const engine::Vector2 size{1400.0f, 900.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            // The rows are made as the island's researches need them.
            engine::ui::ScrollRect& list = PopupLayout::ScrollGrid(
                group, "ObjectListGroup", {0.0f, -60.0f}, {1300.0f, 700.0f}, 1, RowSize, {0.0f, 14.0f});
            // AddRow puts its rows under this content, and SetupRows does nothing while it is
            // null.
            popup.ScrollContent = list.Content();
            popup.ObjectListGroup = &list.GetGameObject();
            engine::GameObject& detail = engine::GameObject::CreateUI("ObjectResearchGroup", &group);
            detail.GetRectTransform()->SetSizeDelta({1300.0f, 700.0f});
            detail.GetRectTransform()->SetAnchoredPosition({0.0f, -60.0f});
            PopupLayout::Box(detail, "DetailBack", {0.0f, 0.0f}, {1300.0f, 700.0f},
                             {0.07f, 0.09f, 0.15f, 0.92f});
            popup.TextResearchName = PopupLayout::Label(detail, "TextResearchName", {0.0f, 260.0f},
                                                        {1200.0f, 60.0f}, 42, PopupLayout::TitleColor);
            popup.TextEffect =
                PopupLayout::Label(detail, "TextEffect", {0.0f, 160.0f}, {1200.0f, 100.0f}, 32);
            engine::GameObject& max = engine::GameObject::CreateUI("ObjectMax", &detail);
            max.GetRectTransform()->SetAnchoredPosition({0.0f, -200.0f});
            max.GetRectTransform()->SetSizeDelta({400.0f, 80.0f});
            PopupLayout::Label(max, "TextMax", {0.0f, 0.0f}, {400.0f, 80.0f}, 44, PopupLayout::TitleColor)
                .SetText("MAX");
            popup.ObjectMax = &max;
            engine::GameObject& costs = engine::GameObject::CreateUI("NeedMaterialsGroup", &detail);
            costs.GetRectTransform()->SetAnchoredPosition({0.0f, 10.0f});
            costs.GetRectTransform()->SetSizeDelta({1000.0f, 150.0f});
            auto& line = costs.AddComponent<engine::ui::HorizontalLayoutGroup>();
            line.SetSpacing(10.0f);
            line.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            popup.NeedMaterialsGroup = costs.GetRectTransform();
            engine::GameObject& money = engine::GameObject::CreateUI("ElementMoney", &detail);
            money.GetRectTransform()->SetAnchoredPosition({0.0f, -100.0f});
            money.GetRectTransform()->SetSizeDelta({300.0f, 50.0f});
            // The cell is added while its object is off, so its label is in place before it
            // becomes active.
            money.SetActive(false);
            auto& moneyCell = money.AddComponent<::ElementMoney>();
            moneyCell.TextMoney = PopupLayout::Label(money, "TextMoney", {0.0f, 0.0f}, {300.0f, 50.0f}, 34,
                                                     PopupLayout::TitleColor);
            money.SetActive(true);
            popup.ElementMoney = &moneyCell;
            popup.ButtonResearch =
                PopupLayout::CaptionButton(detail, "ButtonResearch", {200.0f, -250.0f}, {320.0f, 100.0f},
                                           PopupLayout::ConfirmColor, "UI", "Research");
            popup.ButtonResearchBack =
                PopupLayout::CaptionButton(detail, "ButtonResearchBack", {-200.0f, -250.0f}, {320.0f, 100.0f},
                                           PopupLayout::CancelColor, "UI", "Back");
            // Neither group is switched off here; Show does that through ShowResearchGroup(false).
            popup.ObjectResearchGroup = &detail;
        });
}
