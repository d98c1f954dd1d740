/*
 * Keeps a row of tabs and their pages in step with PageId, the one piece of state the layout is
 * derived from. A click goes to TabClicked if the owner set it, otherwise to OnPageOption, which
 * passes a real change on to PageSideReset. That stores the id, lays out the tabs and then informs
 * the owner through PageUpdate.
 */
#include "widgets/screen/GroupPageSideArea.h"

#include "engine/core/Transform.h"

void GroupPageSideArea::PageSideInit() {
    if (isInit)
        return;
    // Guards against connecting the buttons twice, which would run the handler twice per click. A
    // repeated call also skips the layout, so use PageObjSet to refresh.
    isInit = true;
    for (size_t i = 0; i < PageSideOption.size(); ++i) {
        const int index = static_cast<int>(i);
        if (auto* button = PageSideOption[i].ButtonPageOption.Get()) {
            clicks_.emplace_back(button->OnClick().Connect(
                [this, index] {
                    // Tested at click time, so the hook may be set after PageSideInit. It replaces
                    // the default handling: the owner's function must call OnPageOption or
                    // PageSideReset itself for the page to change.
                    if (TabClicked)
                        TabClicked(index);
                    else
                        OnPageOption(index);
                },
                Lifetime()));
        }
    }
    PageObjSet();
}

void GroupPageSideArea::PageObjSet() {
    for (size_t i = 0; i < PageSideOption.size(); ++i) {
        const PageSideElement& tab = PageSideOption[i];
        // A PageId that matches no tab leaves all the pages inactive.
        const bool selected = static_cast<int>(i) == PageId;
        const size_t look = selected ? 1 : 0;
        if (tab.PageObj)
            tab.PageObj->SetActive(selected);
        if (tab.TextPageOption)
            tab.TextPageOption->SetColor(selected ? TextColorOn : TextColorOff);
        if (auto* image = tab.ImagePageOption.Get()) {
            if (SpritePageOption[look]) {
                image->SetSprite(SpritePageOption[look]);
                // White shows the picture in its own colours, clearing a tint set earlier.
                image->SetColor(engine::Color::White());
            } else {
                image->SetColor(ColorPageOption[look]);
            }
            engine::Transform& transform = image->GetGameObject().GetTransform();
            const float scale = selected ? SelectedScale : 1.0f;
            transform.SetLocalScale({scale, scale, scale});
            // The local position is overwritten, not shifted, so a tab has to be placed through
            // the picture's parent.
            transform.SetLocalPosition({selected ? SelectedOffsetX : 0.0f, 0.0f, 0.0f});
        }
    }
}

void GroupPageSideArea::PageSideReset(int pageId) {
    // Stored first because PageObjSet reads it. PageUpdate comes last, so the owner finds the new
    // page already active.
    PageId = pageId;
    PageObjSet();
    if (PageUpdate)
        PageUpdate(pageId);
}

void GroupPageSideArea::OnPageOption(int pageId) {
    if (pageId == PageId)
        return;
    PageSideReset(pageId);
}

void GroupPageSideArea::ClosePageOption(int id) {
    if (id < 0 || static_cast<size_t>(id) >= PageSideOption.size())
        return;
    // The entry stays in the list, so the indices of the later tabs don't shift. PageId isn't
    // changed either; moving to another page is left to the caller.
    const PageSideElement& tab = PageSideOption[static_cast<size_t>(id)];
    if (tab.ButtonPageOption)
        tab.ButtonPageOption->GetGameObject().SetActive(false);
    if (tab.PageObj)
        tab.PageObj->SetActive(false);
}
