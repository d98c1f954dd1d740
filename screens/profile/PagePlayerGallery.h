#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScrollRect.h"
#include "screens/profile/ElementGallery_HuntingPoint.h"
#include "screens/profile/ElementGallery_Item.h"
#include "screens/profile/PageGalleryContent.h"

// The gallery page of the profile: a cell for every material, prop and piece of equipment of the item
// table and for every hunting point, in table order, behind four category toggles; each shows in full
// once the player has met it.
class PagePlayerGallery : public engine::Behaviour {
public:
    static constexpr int Type_Material = 1;
    static constexpr int Type_Props = 2;
    static constexpr int Type_Equipage = 3;

    engine::ObjRef<engine::ui::ScrollRect> ScrollRectGallery;
    std::vector<engine::ObjRef<ElementGallery_Item>> ElementGallery_Items;
    std::vector<engine::ObjRef<ElementGallery_HuntingPoint>> ElementGallery_HuntingPoints;
    PageGalleryContent PageGalleryContent_Material;
    PageGalleryContent PageGalleryContent_Props;
    PageGalleryContent PageGalleryContent_Equipage;
    PageGalleryContent PageGalleryContent_HuntingPoint;

    // Once: every cell, one after another.
    engine::Task<void> Init();
    // Each time the page is shown: every cell's discovered or undiscovered look.
    void ShowSet();

    // Discovered cells of a category (1 to 3 items, 0 hunting points) among the shown ones, and all shown.
    int DiscoveredCount(int type) const;
    int ShownCount(int type) const;

protected:
    void Awake() override;

private:
    engine::Task<bool> BuildItems(int type, PageGalleryContent& content);
    void OnToggle(PageGalleryContent& content, bool on);

    bool built_ = false;
    std::vector<engine::ScopedConnection> toggles_;
};
