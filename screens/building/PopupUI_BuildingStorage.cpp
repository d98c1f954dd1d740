/*
 * Fills four pages of pooled cells from the layouts StoragePages builds for the building's map,
 * and redraws them when the stock changes. Show starts the first rebuild directly. Afterwards item
 * changes, equipment sales and the sort button just set dirty_, and Update turns that mark into
 * one rebuild per frame. RebuildPages is a coroutine that waits for its cells, so a rebuild
 * carries a generation number and gives up once a newer one has started. Switching tabs needs no
 * rebuild, since the pages are filled together and ShowPage merely turns them on and off.
 */
#include "screens/building/PopupUI_BuildingStorage.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupCells.h"

void PopupUI_BuildingStorage::Show(const BuildingRef& building, std::function<void()> callback) {
    OpenFor(building, std::move(callback));
    // Connected per opening and dropped in Hide. Changes missed in between don't matter, because
    // Show rebuilds the pages anyway.
    itemChange_ = ItemManager::OnItemCountChange().Connect(
        [this](int, int itemID, int) {
            // An item without a table row, or one whose Typeid is 0, does not trigger a rebuild.
            const ItemData* item = TableManager::ItemTable.GetData(itemID);
            if (item != nullptr && item->Typeid != 0)
                MarkDirty();
        },
        Lifetime());
    // PageNow and StorageSortNow outlive a closing, so the popup opens again on the last tab and
    // in the last order.
    ShowPage(PageNow);
    RefreshScreen();
    // The first filling is at once; later changes wait for the frame.
    dirty_ = false;
    // Raising the number makes a rebuild still waiting from an earlier opening stop at its next
    // cell.
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return RebuildPages(generation); }).Forget();
}

// While the popup is hidden the mark is left standing rather than cleared, so the change is picked
// up on the first frame after it is back.
void PopupUI_BuildingStorage::Update() {
    if (!dirty_ || IsHide())
        return;
    dirty_ = false;
    const int generation = ++generation_;
    engine::RunOwned(Lifetime(), [this, generation] { return RebuildPages(generation); }).Forget();
}

// Works page by page: returns the old cells to the pool, builds the layout, then takes and fills
// one cell per entry. ElementStorages lists the cells in use, and the next rebuild hands back
// exactly what it finds there.
engine::Task<void> PopupUI_BuildingStorage::RebuildPages(int generation) {
    if (!Building())
        co_return;
    // Counts rebuilds begun, including those a newer one cuts short.
    ++rebuilds_;
    const int mapID = Building()->MapID;
    for (int page = 0; page < PageCount; ++page) {
        auto& cells = ElementStorages[static_cast<size_t>(page)];
        for (auto& cell : cells)
            PopupCells::Give(cell.Get());
        cells.clear();
        const std::vector<StoragePages::Cell> layout = StoragePages::Build(
            mapID, static_cast<StoragePages::Page>(page), static_cast<StoragePages::Order>(StorageSortNow));
        int used = 0;
        for (const StoragePages::Cell& entry : layout) {
            // The coroutine may be suspended here, and a newer rebuild can start meanwhile and
            // clear the same lists.
            auto* cell = co_await PopupCells::Take<ElementStorage>(
                "ElementStorage", RectContent[static_cast<size_t>(page)].Get());
            // The cell just taken is in no list yet, so it has to be given back here or the pool
            // would lose it. Cells already pushed are returned by the newer rebuild when it
            // reaches their page.
            if (generation != generation_) {
                PopupCells::Give(cell);
                co_return;
            }
            switch (entry.kind) {
                case StoragePages::Cell::Kind::Item:
                    cell->SetData_Item(entry.itemID, entry.count);
                    ++used;
                    break;
                case StoragePages::Cell::Kind::Equipage:
                    cell->SetData_Equipage(entry.equipageID);
                    ++used;
                    break;
                // Empty cells fill up the layout but don't count as used: 5 items, 2 pieces of
                // equipment and 14 empty cells make 7.
                case StoragePages::Cell::Kind::Empty:
                    cell->SetEmpty();
                    break;
            }
            cells.push_back(cell);
        }
        // The use is taken from the page that holds everything; the other pages would give just
        // their own part. With 7 used and a capacity of 50 the text reads 7/50.
        if (page == static_cast<int>(StoragePages::Page::All) && TextStorageCount)
            TextStorageCount->SetText(std::to_string(used) + "/" +
                                      std::to_string(StoragePages::Capacity(Building()->Level())));
    }
}

// Also records the page, which the next Show starts from. The value of the page doubles as the
// index into RectContent and ToggleType.
void PopupUI_BuildingStorage::ShowPage(StoragePages::Page page) {
    PageNow = page;
    for (int i = 0; i < PageCount; ++i) {
        const bool shown = i == static_cast<int>(page);
        if (RectContent[static_cast<size_t>(i)])
            RectContent[static_cast<size_t>(i)]->GetGameObject().SetActive(shown);
        // The tab of the page shown stands out.
        if (engine::ui::Button* tab = ToggleType[static_cast<size_t>(i)].Get())
            if (engine::ui::Graphic* face = tab->TargetGraphic())
                face->SetColor(shown ? TabSelected : TabIdle);
    }
}

// The sort must be 0 to 3, as it indexes SortLabels unchecked.
std::string PopupUI_BuildingStorage::SortLabel(int sort) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, SortLabels[static_cast<size_t>(sort)]);
}

void PopupUI_BuildingStorage::RefreshScreen() {
    if (TextButtonSort)
        LocalizedText::Attach(*TextButtonSort, "UI", SortLabels[static_cast<size_t>(StorageSortNow)]);
}

void PopupUI_BuildingStorage::ClickSort() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // Steps 0, 1, 2, 3 and back to 0. RebuildPages casts this number to StoragePages::Order, so
    // SortLabels must keep the sequence of that enum.
    StorageSortNow = (StorageSortNow + 1) % static_cast<int>(SortLabels.size());
    RefreshScreen();
    // Leaves the work to Update, so several clicks within one frame cost one rebuild.
    MarkDirty();
}

void PopupUI_BuildingStorage::Hide() {
    BuildingPopupBase::Hide();
    itemChange_.Disconnect();
}

void PopupUI_BuildingStorage::Awake() {
    BuildingPopupBase::Awake();
    // Unlike the item connection this one stays through Hide. A sale made while the popup is
    // closed sets the mark, which Show clears as it rebuilds.
    connections_.push_back(EquipageManager::OnSellEquipage().Connect([this] { MarkDirty(); }, Lifetime()));
    if (ButtonSort)
        connections_.push_back(ButtonSort->OnClick().Connect([this] { ClickSort(); }, Lifetime()));
    // The index is captured by value, because the handler runs long after the loop has ended.
    for (int i = 0; i < PageCount; ++i)
        if (ToggleType[static_cast<size_t>(i)])
            connections_.push_back(ToggleType[static_cast<size_t>(i)]->OnClick().Connect(
                [this, i] {
                    if (!IsShow())
                        return;
                    SoundManager::Instance().PlaySound(eSound::SE_Toggle);
                    ShowPage(static_cast<StoragePages::Page>(i));
                },
                Lifetime()));
}

void PopupUI_BuildingStorage::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingStorage", [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingStorage>();
            const engine::Vector2 size{1500.0f, 940.0f};
            engine::GameObject& group = BuildFrame(root, popup, size);
            const std::array<const char*, 4> tabs{"StorageAll", "StorageEquipage", "StorageProps",
                                                  "StorageMaterials"};
            // Tabs are 230 wide at a step of 250, centred at -540, -290, -40 and 210. The first is
            // lit to match PageNow's starting value.
            for (size_t i = 0; i < tabs.size(); ++i)
                popup.ToggleType[i] = PopupLayout::CaptionButton(
                    group, std::string("ToggleType") + std::to_string(i + 1),
                    {-540.0f + 250.0f * static_cast<float>(i), 330.0f}, {230.0f, 70.0f},
                    i == 0 ? TabSelected : TabIdle, "UI", tabs[i]);
            popup.TextStorageCount = PopupLayout::Label(group, "TextStorageCount", {440.0f, 330.0f},
                                                        {240.0f, 60.0f}, 40, PopupLayout::TitleColor);
            popup.ButtonSort = PopupLayout::TextButton(group, "ButtonSort", {640.0f, 330.0f}, {150.0f, 70.0f},
                                                       PopupLayout::CancelColor, "");
            // The caption is the button's own child, looked up by name; RefreshScreen later swaps
            // its text key.
            if (engine::GameObject* caption = popup.ButtonSort->GetGameObject().FindChild("Text")) {
                popup.TextButtonSort = caption->GetComponent<engine::ui::Text>();
                popup.TextButtonSort->SetFontSize(28);
                LocalizedText::Attach(*popup.TextButtonSort, "UI", SortLabels[0]);
            }
            PopupLayout::Box(group, "GridBack", {0.0f, -90.0f}, {1420.0f, 700.0f},
                             {0.07f, 0.09f, 0.15f, 0.92f});
            // The four page areas lie on the same spot, and ShowPage leaves one of them active.
            for (size_t i = 0; i < popup.RectContent.size(); ++i) {
                engine::GameObject& content =
                    engine::GameObject::CreateUI("RectContent" + std::to_string(i + 1), &group);
                content.GetRectTransform()->SetAnchoredPosition({0.0f, -90.0f});
                content.GetRectTransform()->SetSizeDelta({1400.0f, 680.0f});
                auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
                // Seven cells of 160 with six gaps of 28 take 1288 of the 1400 width; four lines
                // with three gaps of 10 take 670 of the 680 height.
                grid.SetCellSize({160.0f, 160.0f});
                grid.SetSpacing({28.0f, 10.0f});
                grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
                grid.SetConstraintCount(StoragePages::LineMaxCount);
                grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
                popup.RectContent[i] = content.GetRectTransform();
            }
        });
}
