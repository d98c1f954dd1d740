#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjRef.h"
#include "screens/building/BuildingPopupBase.h"
#include "screens/building/StoragePages.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/cells/ElementStorage.h"

// The storage building's popup: the storage use against the capacity and four pages of cells (all,
// equipment, props, materials), 7 to a line. Item count changes and equipment sales mark the pages
// for a rebuild, done once at the next frame however many changes arrived (a server reply applies its
// items one by one). The tab of the page shown is lit. The sort button cycles through four orders and
// the pages are rebuilt in the one chosen, which stays for later rebuilds and openings.
class PopupUI_BuildingStorage : public BuildingPopupBase {
public:
    static constexpr int PageCount = 4;
    // The UI texts of the four sort orders.
    static constexpr std::array<const char*, 4> SortLabels{"StorageSort_0", "StorageSort_1", "StorageSort_2",
                                                           "StorageSort_3"};
    static constexpr engine::Color TabSelected = PopupLayout::AccentColor;
    static constexpr engine::Color TabIdle{0.25f, 0.45f, 0.75f, 1.0f};

    std::array<engine::ObjRef<engine::ui::Button>, PageCount> ToggleType;
    std::array<engine::ObjRef<engine::RectTransform>, PageCount> RectContent;
    std::array<std::vector<engine::ObjRef<ElementStorage>>, PageCount> ElementStorages;
    engine::ObjRef<engine::ui::Text> TextStorageCount;
    engine::ObjRef<engine::ui::Button> ButtonSort;
    engine::ObjRef<engine::ui::Text> TextButtonSort;

    int StorageSortNow = 0;
    StoragePages::Page PageNow = StoragePages::Page::All;
    // How many rebuilds of the pages ran since the popup was made.
    int RebuildCount() const { return rebuilds_; }
    bool RebuildPending() const { return dirty_; }

    void Show(const BuildingRef& building, std::function<void()> callback);
    using PopupUIBase::Show;
    void Hide() override;
    void ClickSort();
    // The label of a sort order in the chosen language.
    static std::string SortLabel(int sort);
    void ShowPage(StoragePages::Page page);
    void RefreshScreen();
    // Marks the pages for the next frame's rebuild.
    void MarkDirty() { dirty_ = true; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task<void> RebuildPages(int generation);
    int generation_ = 0;
    int rebuilds_ = 0;
    bool dirty_ = false;
    engine::ScopedConnection itemChange_;
    std::vector<engine::ScopedConnection> connections_;
};
