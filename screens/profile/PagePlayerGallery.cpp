/*
 * Builds the gallery's cells once and repaints them at each showing. Init takes cells from the
 * pool one at a time, first for the three item types and then for the hunting points, and puts
 * each into its category's container. ShowSet lets the cells redraw themselves from the save,
 * while the toggles choose which container is active and scrolled. The two counting methods walk
 * the same cell lists and leave out cells that are switched off.
 */
#include "screens/profile/PagePlayerGallery.h"

#include <exception>
#include <string>

#include "core/assets/TemplateCloneOption.h"
#include "core/assets/eBundle.h"
#include "core/pool/PoolSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "player/profile/PlayerInfoManager.h"

void PagePlayerGallery::Awake() {
    // The handlers keep pointers to these four structs. They are members of the page, so the
    // pointers hold for as long as the page does.
    for (PageGalleryContent* content : {&PageGalleryContent_Material, &PageGalleryContent_Props,
                                        &PageGalleryContent_Equipage, &PageGalleryContent_HuntingPoint}) {
        if (content->ToggleType)
            toggles_.emplace_back(content->ToggleType->OnValueChanged().Connect(
                [this, content](bool on) { OnToggle(*content, on); }, Lifetime()));
    }
}

void PagePlayerGallery::OnToggle(PageGalleryContent& content, bool on) {
    if (!content.RectTransformContent)
        return;
    // Each toggle governs only its own container, so moving to another category takes two events:
    // one switches the old container off, the other shows the new one and gives it to the scroll
    // view.
    content.RectTransformContent->GetGameObject().SetActive(on);
    if (on && ScrollRectGallery)
        ScrollRectGallery->SetContent(content.RectTransformContent.Get());
}

engine::Task<bool> PagePlayerGallery::BuildItems(int type, PageGalleryContent& content) {
    // The ids are held in a local copy, because the loop is suspended while it waits for a cell.
    const std::vector<int> ids = TableManager::ItemTable.ListID();
    for (int id : ids) {
        const ItemData* row = TableManager::ItemTable.GetData(id);
        if (row == nullptr || row->Typeid != type)
            continue;
        TemplateCloneOption option;
        option.Parent = content.RectTransformContent.Get();
        ElementGallery_Item* cell = nullptr;
        try {
            cell = co_await PoolSystem::Get<ElementGallery_Item>(eBundle::ElementUI,
                                                                 ElementGallery_Item::TemplateName, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PagePlayerGallery: no item cell (") + error.what() + ")");
            // False tells Init to stop; the cells built so far stay in the list and in use.
            co_return false;
        }
        cell->SetData(id);
        ElementGallery_Items.emplace_back(cell);
    }
    co_return true;
}

engine::Task<void> PagePlayerGallery::Init() {
    if (built_)
        co_return;
    // Set before the first wait, so a second call during the build returns at once and does not
    // add the cells twice. It stays set after a failed build too, so the build runs at most once
    // per page.
    built_ = true;
    // The || stops at the first failure, so a failed category also skips the ones after it and the
    // hunting points.
    if (!co_await BuildItems(Type_Material, PageGalleryContent_Material) ||
        !co_await BuildItems(Type_Props, PageGalleryContent_Props) ||
        !co_await BuildItems(Type_Equipage, PageGalleryContent_Equipage))
        co_return;
    const std::vector<int> points = TableManager::SearchPointTable.ListID();
    for (int id : points) {
        TemplateCloneOption option;
        option.Parent = PageGalleryContent_HuntingPoint.RectTransformContent.Get();
        ElementGallery_HuntingPoint* cell = nullptr;
        try {
            cell = co_await PoolSystem::Get<ElementGallery_HuntingPoint>(
                eBundle::ElementUI, ElementGallery_HuntingPoint::TemplateName, option);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("PagePlayerGallery: no hunting-point cell (") + error.what() +
                               ")");
            co_return;
        }
        // SetData may switch a hidden point's cell off, but the cell is still added to the list,
        // and the counts sort it out by its active flag.
        cell->SetData(id);
        ElementGallery_HuntingPoints.emplace_back(cell);
    }
}

// Cells of all four categories are refreshed, including those whose container is switched off, so
// changing the toggle needs no further refresh.
void PagePlayerGallery::ShowSet() {
    for (const engine::ObjRef<ElementGallery_Item>& cell : ElementGallery_Items) {
        if (cell)
            cell->ShowHave();
    }
    for (const engine::ObjRef<ElementGallery_HuntingPoint>& cell : ElementGallery_HuntingPoints) {
        if (cell)
            cell->ShowHave();
    }
}

int PagePlayerGallery::ShownCount(int type) const {
    int count = 0;
    if (type == 0) {
        // The flag tested is the cell's own, so cells in a category that is not on display are
        // counted as well.
        for (const auto& cell : ElementGallery_HuntingPoints)
            count += cell && cell->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }
    for (const auto& cell : ElementGallery_Items) {
        // A cell does not store its type, so it is looked up by ItemID; an item without a row is
        // not counted.
        const ItemData* row = cell ? TableManager::ItemTable.GetData(cell->ItemID) : nullptr;
        count += row != nullptr && row->Typeid == type && cell->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    return count;
}

int PagePlayerGallery::DiscoveredCount(int type) const {
    int count = 0;
    if (type == 0) {
        for (const auto& cell : ElementGallery_HuntingPoints)
            count += cell && cell->GetGameObject().ActiveSelf() &&
                             PlayerInfoManager::HaveSearchPointUnlock(cell->SearchPointID)
                         ? 1
                         : 0;
        return count;
    }
    for (const auto& cell : ElementGallery_Items) {
        const ItemData* row = cell ? TableManager::ItemTable.GetData(cell->ItemID) : nullptr;
        // The test is that of ShownCount plus discovery, so the result cannot exceed it: five
        // shown materials with two received give 5 there and 2 here.
        count += row != nullptr && row->Typeid == type && cell->GetGameObject().ActiveSelf() &&
                         cell->IsDiscovered()
                     ? 1
                     : 0;
    }
    return count;
}
